// The roster tables in the main window: the tabs follow the federation, a filter typed
// after Ctrl+F keeps the rows that hold it, a column header sorts, and several rows
// selected are deleted after one question and come back with Undo.

#include "gui/RosterTable.h"
#include "gui/GuiSupport.h"
#include "gui/MainFrame.h"
#include "gui/RosterList.h"
#include "gui/RosterUndo.h"

#include "pages/ResultsLedger.h"
#include "roster/Federation.h"

#include <QAction>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>

using namespace qorv;
using namespace qorv::gui;

namespace {

// Checks the wrestler table of the main window against the federation it shows. Each test opens
// its own copy of the sample federation in a new main window, acts on it through keys, selections
// or the results ledger, and then reads the rows back through the view's model. Names in column 0
// identify the rows, because row numbers shift with every filter, sort and delete. Questions are
// answered from the seam's desktop, so an answer has to be set before the command that asks.
QStringList Names(QTableView* view) {
    QStringList names;
    for (int row = 0; row < view->model()->rowCount(); ++row)
        names << view->model()->index(row, 0).data().toString();
    return names;
}

} // namespace

class RosterTableTest : public QObject {
    Q_OBJECT

private slots:
    // The seam comes first because its directory receives the sample files. A fresh copy per test
    // keeps the ledger written by one test out of the other.
    void init() {
        m_seam = std::make_unique<test::CGuiSeam>();
        test::CopySampleProgramDir(m_seam->Path(""));
    }
    void cleanup() { m_seam.reset(); }

    void findSortAndDeleteSeveral() {
        CMainFrame frame;
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        QVERIFY(frame.OpenFile(m_seam->Path("sample.qfd")));
        CRosterTable& table = frame.RosterTable();
        QTableView* wrestlers = table.View(ETable::Wrestlers);
        // Taken as a plain number before anything is filtered or deleted, so it stays the baseline
        // for the later counts.
        const int all = frame.Federation().m_wrestlerCount;
        QCOMPARE(wrestlers->model()->rowCount(), all);
        QStringList sorted = Names(wrestlers);
        QStringList byName = sorted;
        // std::sort is not stable, so this order is exact only while no two sample names differ by
        // letter case alone.
        std::sort(byName.begin(), byName.end(), [](const QString& a, const QString& b) {
            return a.compare(b, Qt::CaseInsensitive) < 0;
        });
        // Nothing has been sorted by the test yet, so this checks the order in which the table
        // opens.
        QCOMPARE(sorted, byName);

        // Ctrl+F goes to the find box; typing keeps the matching rows.
        QTest::keyClick(&frame, Qt::Key_F, Qt::ControlModifier);
        QVERIFY(table.FindBox()->hasFocus());
        const QString first = sorted[0];
        QTest::keyClicks(table.FindBox(), first);
        // Other names may contain the typed text too, so the test asks for at least one row and
        // fewer than all, not for exactly one.
        QVERIFY(wrestlers->model()->rowCount() >= 1);
        QVERIFY(wrestlers->model()->rowCount() < all);
        QVERIFY(Names(wrestlers).contains(first));
        // The steps below index rows up to all - 1, so the filter has to be gone first.
        table.FindBox()->clear();
        QCOMPARE(wrestlers->model()->rowCount(), all);

        // The titles column sorts by how many are held: the champions last when ascending.
        wrestlers->sortByColumn(4, Qt::AscendingOrder);
        const int last = all - 1;
        // A wrestler without titles has an empty cell. The two checks therefore need a sample with
        // at least one champion and at least one wrestler who holds nothing.
        QVERIFY(!wrestlers->model()->index(last, 4).data().toString().isEmpty());
        QVERIFY(wrestlers->model()->index(0, 4).data().toString().isEmpty());

        // Two rows selected, one question naming both, both gone.
        wrestlers->sortByColumn(0, Qt::AscendingOrder);
        wrestlers->selectRow(0);
        // selectRow replaces the selection. Select without Clear adds row 1 to it, and Rows widens
        // the single index to the whole row.
        wrestlers->selectionModel()->select(wrestlers->model()->index(1, 0),
                                            QItemSelectionModel::Select |
                                                QItemSelectionModel::Rows);
        // Read before the delete, since afterwards rows 0 and 1 hold other wrestlers.
        const QString a = Names(wrestlers)[0], b = Names(wrestlers)[1];
        m_seam->Desktop().answers = {EAnswer::No};
        frame.DeleteSelection();
        QCOMPARE(frame.Federation().m_wrestlerCount, all);
        const std::string question = m_seam->Desktop().messages.back().text;
        // rfind with position 0 can match only at the start, so this is a prefix test.
        QVERIFY(question.rfind("Delete these 2 records?", 0) == 0);
        QVERIFY(question.find(a.toStdString()) != std::string::npos);
        QVERIFY(question.find(b.toStdString()) != std::string::npos);
        m_seam->Desktop().answers = {EAnswer::Yes};
        // Nothing is selected again here: the two rows have to stay selected after the No.
        frame.DeleteSelection();
        QCOMPARE(frame.Federation().m_wrestlerCount, all - 2);
        QCOMPARE(wrestlers->model()->rowCount(), all - 2);
        QVERIFY(!Names(wrestlers).contains(a) && !Names(wrestlers).contains(b));
        QVERIFY(frame.Federation().m_changed);

        // Edit ▸ Undo names the step; Ctrl+Z brings both back, Ctrl+Shift+Z takes them again.
        QAction* undo = frame.findChild<QAction*>("actionUndo");
        // findChild gives null for an unknown object name, so the pointer is tested before it is
        // used.
        QVERIFY(undo && undo->isEnabled());
        QCOMPARE(undo->text(), QString("&Undo Delete 2 Records"));
        QTest::keyClick(&frame, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(frame.Federation().m_wrestlerCount, all);
        QVERIFY(Names(wrestlers).contains(a) && Names(wrestlers).contains(b));
        QAction* redo = frame.findChild<QAction*>("actionRedo");
        QCOMPARE(redo->text(), QString("&Redo Delete 2 Records"));
        QTest::keyClick(&frame, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(wrestlers->model()->rowCount(), all - 2);
        QVERIFY(!undo->text().isEmpty());

        // One deleted from the list: named after him.
        frame.RosterTable().ShowList();
        CRosterList& list = frame.RosterList();
        list.OpenSection(ESection::Wrestlers);
        list.SelectRow(list.FindRow(ESection::Wrestlers, Names(wrestlers)[0].toStdString()));
        // Kept before the delete, because row 0 is someone else once he is gone.
        const QString c = Names(wrestlers)[0];
        m_seam->Desktop().answers = {EAnswer::Yes};
        frame.DeleteSelection();
        QCOMPARE(undo->text(), QString("&Undo Delete Wrestler '%1'").arg(c));
        QVERIFY(frame.Undo().Undo());
        QVERIFY(Names(wrestlers).contains(c));
        frame.Federation().m_changed = false;
    }

    // The record column says where its figures come from; a show of the federation in the
    // results ledger replaces the federation's records at the next refresh.
    void recordsComeFromTheLedgerWhenItHasShows() {
        CMainFrame frame;
        QVERIFY(frame.OpenFile(m_seam->Path("sample.qfd")));
        const CFederation& fed = frame.Federation();
        QTableView* wrestlers = frame.RosterTable().View(ETable::Wrestlers);
        const int record = RecordColumn(ETable::Wrestlers);
        // Reads the header anew at each call, so the same lambda serves before and after the
        // refresh.
        auto tip = [&] {
            return wrestlers->model()->headerData(record, Qt::Horizontal, Qt::ToolTipRole);
        };
        QCOMPARE(tip().toString(), QString("Wins and losses, from the federation's records"));

        const std::string winner = fed.m_wrestlers[0]->FirstName();
        const std::string loser = fed.m_wrestlers[1]->FirstName();
        SLedgerShow show;
        // The show has to carry this federation's name to count for its records.
        show.federation = fed.m_name;
        show.event = "Harbor Havoc";
        SLedgerEntry match;
        match.kind = "singles";
        match.participants = {winner, loser};
        match.winner = winner;
        // The braces copy the match, so it must be filled in completely before this line.
        show.entries = {match};
        QVERIFY(AppendLedgerShow(LedgerPath(m_seam->Path("")), show));
        frame.RosterTable().Refresh();
        QCOMPARE(tip().toString(), QString("Wins and losses, from the results ledger, 1 show"));
        // A name without a row gives an empty string, which fails the comparisons below instead of
        // passing unnoticed.
        auto cell = [&](const std::string& name) {
            for (int row = 0; row < wrestlers->model()->rowCount(); ++row)
                if (wrestlers->model()->index(row, 0).data().toString().toStdString() == name)
                    return wrestlers->model()->index(row, record).data().toString();
            return QString();
        };
        // One singles match gives the winner 1–0 and the loser 0–1. The third wrestler took no
        // part and shows 0–0, whatever the federation's own records say.
        QCOMPARE(cell(winner), QString("1\u20130"));
        QCOMPARE(cell(loser), QString("0\u20131"));
        QCOMPARE(cell(fed.m_wrestlers[2]->FirstName()), QString("0\u20130"));
    }

private:
    std::unique_ptr<test::CGuiSeam> m_seam;
};

QTEST_MAIN(RosterTableTest)
#include "RosterTableTest.moc"
