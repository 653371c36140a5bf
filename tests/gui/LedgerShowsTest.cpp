// File > Shows…: the ledger's shows, Remove by keyboard after the seam's question, and
// Export of a show that has no stored copy.

#include "GuiSupport.h"

#include "gui/LedgerShowsDlg.h"
#include "pages/ResultsLedger.h"

#include <QPushButton>
#include <QTreeWidget>

using namespace qorv;
using namespace qorv::gui;
using qorv::test::CGuiSeam;
using qorv::test::Child;

// Works on a ledger file written by the test itself and checks both the rows in the window and the
// file as read back from disk.
class CLedgerShowsTest : public QObject {
    Q_OBJECT

private slots:
    void removeAsksWhatItCannotUndoThenTakesTheShowOut() {
        CGuiSeam seam;
        const std::string ledger = LedgerPath(ProgramDir());
        // The first arg() fills %1 with the event; the second fills both places of %2. For i = 2
        // that gives "Show 2", 2026-05-02 and results/r2.htm.
        const std::string line = R"({"federation":"Fed","event":"%1","date":"2026-05-0%2",)"
                                 R"("format":"html","report":"results/r%2.htm","entries":[]})";
        std::string text;
        for (int i = 1; i <= 3; ++i)
            text += QString::fromStdString(line)
                        .arg(QStringLiteral("Show %1").arg(i))
                        .arg(i)
                        .toStdString() +
                    "\n";
        QVERIFY(WriteFileSafely(ledger, text));

        CLedgerShowsDlg dialog(ledger);
        auto* shows = Child<QTreeWidget>(&dialog, "shows");
        QCOMPARE(shows->topLevelItemCount(), 3);
        // The first column counts from 1, so the row at index 1 reads "2".
        QCOMPARE(shows->topLevelItem(1)->text(0), QString("2"));
        QCOMPARE(shows->topLevelItem(1)->text(1), QString("2026-05-02"));
        QCOMPARE(shows->topLevelItem(1)->text(2), QString("Show 2"));
        QCOMPARE(shows->topLevelItem(1)->text(3), QString("html"));
        shows->setCurrentItem(shows->topLevelItem(1));
        auto* remove = Child<QPushButton>(&dialog, "removeButton");

        // No keeps the ledger; the question carries the words of `ledger remove`.
        seam.Desktop().answers = {EAnswer::No};
        // The key goes straight to the button, so the dialog need not be shown or hold the focus.
        QTest::keyClick(remove, Qt::Key_Space);
        QCOMPARE(ReadLedger(ledger).shows.size(), std::size_t{3});
        QCOMPARE(seam.Desktop().messages.size(), std::size_t{1});
        // Read from the file after the No, which is why the second show is still at index 1 to
        // compare the question with.
        SLedgerShow second = ReadLedger(ledger).shows[1];
        QVERIFY(seam.Desktop().messages[0].text.find(NotUndoneByRemoving(second)) !=
                std::string::npos);

        // Of shows 1, 2 and 3 the middle one goes, so index 1 now holds "Show 3" in the file, and
        // the tree has lost its row as well.
        seam.Desktop().answers = {EAnswer::Yes};
        QTest::keyClick(remove, Qt::Key_Space);
        const SLedger after = ReadLedger(ledger);
        QCOMPARE(after.shows.size(), std::size_t{2});
        QCOMPARE(after.shows[1].event, std::string("Show 3"));
        QCOMPARE(shows->topLevelItemCount(), 2);

        // Export the selected show; these were run by an older program.
        seam.Desktop().messages.clear();
        shows->setCurrentItem(shows->topLevelItem(0));
        auto* exportButton = Child<QPushButton>(&dialog, "exportButton");
        QCOMPARE(exportButton->text(), QString("&Export…"));
        QTest::keyClick(exportButton, Qt::Key_Space);
        QCOMPARE(seam.Desktop().messages.size(), std::size_t{1});
        // The ledger lines above name a report but no stored copy, so Export ends with this
        // message alone.
        QCOMPARE(seam.Desktop().messages[0].text,
                 std::string("Show 1, Show 1 of 2026-05-01, cannot be exported: the show has no "
                             "stored copy: it was run by an older program"));
        QVERIFY(seam.Desktop().choices.empty());
    }
};

QTEST_MAIN(CLedgerShowsTest)
#include "LedgerShowsTest.moc"
