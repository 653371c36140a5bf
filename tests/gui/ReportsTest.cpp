// The title history window and the rankings dialog, driven through their widgets.

#include "GuiSupport.h"

#include "gui/reports/RankingsDlg.h"
#include "gui/reports/TitleHistoryDlg.h"
#include "pages/TitleHistory.h"
#include "roster/Federation.h"
#include "roster/FileLock.h"
#include "roster/Text.h"
#include "roster/TextLines.h"
#include "shell/ChangedOnDisk.h"

#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace qorv;
using namespace qorv::gui;
using qorv::test::CGuiSeam;

namespace {

using qorv::test::Child;
using qorv::test::Click;
using qorv::test::FileText;

} // namespace

// Checks the two reports against the files they write: the title history window edits a list of
// lines and writes it back on closing, and the rankings dialog writes a page in a chosen order.
// Both work on a three-wrestler federation that init builds with a path inside the seam's
// directory. Answers and file names are queued on the scripted desktop before the click that needs
// them. The history windows are made on the heap and delete themselves on closing, so a test must
// not use a plain pointer to one after that.
class CReportsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<CGuiSeam> m_seam;
    std::unique_ptr<CFederation> m_federation;

    CScriptedDesktop& Seam() { return m_seam->Desktop(); }
    // Names in roster order, used to show that making a ranking page does not leave the roster
    // rearranged.
    std::vector<std::string> WrestlerNames() const {
        std::vector<std::string> names;
        for (int i = 0; i < m_federation->m_wrestlerCount; ++i)
            names.push_back(m_federation->m_wrestlers[i]->m_name);
        return names;
    }

private slots:
    void init() {
        m_seam = std::make_unique<CGuiSeam>();
        m_federation = std::make_unique<CFederation>();
        m_federation->m_name = "Harbor";
        // The history file's path is derived from this one, so changing it later points
        // TitleHistoryPath at another file.
        m_federation->m_path = m_seam->Path("harbor.qfd");
        const struct {
            const char* name;
            int wins, losses, push;
        } wrestlers[] = {{"Able", 1, 5, 90}, {"baker", 9, 1, 10}, {"Carver", 5, 9, 50}};
        // The figures pull the keys apart: most wins puts baker first, most losses Carver, highest
        // push Able. The lower-case "baker" shows that name order ignores case, since by character
        // code it would come after "Carver".
        for (const auto& w : wrestlers) {
            auto wrestler = std::make_unique<CWrestler>();
            wrestler->m_name = w.name;
            wrestler->m_wins = w.wins;
            wrestler->m_losses = w.losses;
            wrestler->m_push = w.push;
            m_federation->AddWrestler(std::move(wrestler));
        }
    }
    void cleanup() {
        m_federation.reset();
        m_seam.reset();
    }

    void titleHistoryDeletesResetsWritesThePageAndSavesOnClose() {
        const std::string history = TitleHistoryPath(*m_federation);
        // The temporary stream is closed at the end of this statement, so the whole file is on
        // disk before the window reads it.
        std::ofstream(history) << "A wins X title on 1/2/2026\nB wins X title on 1/3/2026\n"
                                  "C wins Y title on 1/4/2026\nD wins Y title on 1/5/2026\n";
        {
            auto* window = new CTitleHistoryDlg(*m_federation);
            window->setAttribute(Qt::WA_DeleteOnClose);
            window->show();
            QVERIFY(!window->isModal());
            auto* lines = Child<QListWidget>(window, "lines");
            QCOMPARE(lines->count(), 4);
            Click(window, "deleteLine"); // nothing selected: nothing deleted
            QCOMPARE(lines->count(), 4);
            lines->setCurrentRow(1);
            Click(window, "deleteLine");
            // Once B is gone the list is A, C, D, so row 2 is now D.
            lines->setCurrentRow(2);
            Click(window, "deleteLine");
            QCOMPARE(lines->count(), 2);
            // The file is untouched until the window closes; the page has what the list has.
            QCOMPARE(FileText(history).size(), std::size_t(4 * 27));
            // The html button asks a question after which the page is opened; Yes is what lets the
            // page show up in the opened list below.
            Seam().answers = {EAnswer::Yes};
            Click(window, "html");
            const std::string page = FileText(TitleHistoryPagePath(*m_federation));
            // The angle brackets tie the match to a whole line standing alone as the text of an
            // element. The page shows the edited list although the history file has not been
            // written yet.
            QVERIFY(page.find(">A wins X title on 1/2/2026<") != std::string::npos);
            QVERIFY(page.find("B wins") == std::string::npos);
            QVERIFY(page.find("D wins") == std::string::npos);
            QCOMPARE(Seam().opened, std::vector<std::string>{TitleHistoryPagePath(*m_federation)});
            Click(window, "close");
        }
        // Closing wrote the two lines left in the list, in their old order.
        QCOMPARE(FileText(history),
                 std::string("A wins X title on 1/2/2026\nC wins Y title on 1/4/2026\n"));
        {
            auto* window = new CTitleHistoryDlg(*m_federation);
            window->setAttribute(Qt::WA_DeleteOnClose);
            window->show();
            Click(window, "reset");
            QCOMPARE(Child<QListWidget>(window, "lines")->count(), 0);
            window->close(); // the close box writes back too
        }
        // A reset leaves an empty file rather than removing it. Its existence is checked apart
        // from its text, which alone would not tell the two cases apart.
        QVERIFY(std::filesystem::exists(history));
        QCOMPARE(FileText(history), std::string());
    }

    void titleHistoryGoesBackToItsOwnFederationsFile() {
        const std::string history = TitleHistoryPath(*m_federation);
        std::ofstream(history) << "A wins X title on 1/2/2026\nB wins X title on 1/3/2026\n";
        auto* window = new CTitleHistoryDlg(*m_federation);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
        Child<QListWidget>(window, "lines")->setCurrentRow(0);
        Click(window, "deleteLine");
        // Another federation is opened while the window stays open.
        m_federation->m_path = m_seam->Path("other.qfd");
        // The window keeps the path it was opened with. If it worked the path out again on
        // closing, the lines would land in the history of other.qfd.
        Click(window, "close");
        QCOMPARE(FileText(history), std::string("B wins X title on 1/3/2026\n"));
        // TitleHistoryPath now answers for other.qfd, and no file was made there.
        QVERIFY(!std::filesystem::exists(TitleHistoryPath(*m_federation)));
    }

    // Each row gives the answer to the question, the history file's text afterwards, the text of
    // the file chosen for saving aside, and whether the window closed. The text "all" is the disk
    // version with the appended R line; "mine" is the edited list, where A was deleted and R was
    // never seen.
    void titleHistoryAsksWhenARunAppendedMeanwhile_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("other");
        QTest::addColumn<bool>("closed");
        const QString all = "A wins X title on 1/2/2026\nB wins X title on 1/3/2026\n"
                            "R wins X title on 2/2/2026\n";
        const QString mine = "B wins X title on 1/3/2026\n";
        QTest::newRow("reload") << int(EAnswer::Reload) << all << "" << true;
        QTest::newRow("save as") << int(EAnswer::SaveAs) << all << mine << true;
        // Overwriting puts the edited list in place of the file, so the appended R line is lost
        // along with A.
        QTest::newRow("overwrite") << int(EAnswer::Overwrite) << mine << "" << true;
        QTest::newRow("cancel") << int(EAnswer::Cancel) << all << "" << false;
    }
    void titleHistoryAsksWhenARunAppendedMeanwhile() {
        QFETCH(int, answer);
        QFETCH(QString, file);
        QFETCH(QString, other);
        QFETCH(bool, closed);
        const std::string history = TitleHistoryPath(*m_federation);
        std::ofstream(history) << "A wins X title on 1/2/2026\nB wins X title on 1/3/2026\n";
        // A QPointer turns null when the window is destroyed, which lets the checks below ask
        // whether it is still there.
        QPointer<CTitleHistoryDlg> window = new CTitleHistoryDlg(*m_federation);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
        Child<QListWidget>(window, "lines")->setCurrentRow(0);
        // The deletion matters: a window with unchanged lines would close without asking, as the
        // last part of this test shows.
        Click(window, "deleteLine");
        // A run of the federation appends its line while the window is open.
        QVERIFY(AppendLines(history, {"R wins X title on 2/2/2026"}));
        Seam().answers = {EAnswer(answer)};
        // Queued for every row, but only the save-as answer leads to a file being written there.
        Seam().files = {m_seam->Path("mine.txt")};
        Click(window, "close");
        QCOMPARE(Seam().messages.back().text, FormatS(kChangedOnDiskQuestion, history));
        QCOMPARE(QString::fromStdString(FileText(history)), file);
        QCOMPARE(QString::fromStdString(FileText(m_seam->Path("mine.txt"))), other);
        // Deletion on close is deferred to the event loop, so a closed window may still exist
        // here; a hidden one counts as closed too.
        QCOMPARE(!window || !window->isVisible(), closed);
        if (window) {
            QCOMPARE(Child<QListWidget>(window, "lines")->count(), 1); // the lines stay
            // After a cancel the window is still open with its edit. Answering Reload this time
            // gives the edit up and lets it close, leaving the file as it was.
            Seam().answers = {EAnswer::Reload};
            window->close();
            QCOMPARE(QString::fromStdString(FileText(history)), file);
        }
        // Runs the event loop until the deferred deletion has happened, so no old window is left
        // when the next is made.
        QTRY_VERIFY(!window);

        // A window whose lines were not changed writes nothing and asks nothing.
        const std::size_t asked = Seam().messages.size();
        // The window reads the file before the S line is appended. The disk then differs from its
        // list, but with no edit to lose it neither asks nor writes, and the S line survives.
        window = new CTitleHistoryDlg(*m_federation);
        window->setAttribute(Qt::WA_DeleteOnClose);
        QVERIFY(AppendLines(history, {"S wins X title on 3/3/2026"}));
        window->close();
        QCOMPARE(Seam().messages.size(), asked);
        QVERIFY(FileText(history).ends_with("S wins X title on 3/3/2026\n"));
        QTRY_VERIFY(!window);
    }

    // Each row pairs a radio button with the order expected on the page. Wins, losses, ratio and
    // push run from the highest down. By ratio, baker has 9 to 1, Carver 5 to 9 (about 0.56) and
    // Able 1 to 5 (0.2), which happens to match the order by wins.
    void rankingsPageForEachKey_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("wins") << "byWins" << QStringList{"baker", "Carver", "Able"};
        QTest::newRow("losses") << "byLosses" << QStringList{"Carver", "Able", "baker"};
        QTest::newRow("ratio") << "byRatio" << QStringList{"baker", "Carver", "Able"};
        QTest::newRow("name") << "byName" << QStringList{"Able", "baker", "Carver"};
        QTest::newRow("push") << "byPush" << QStringList{"Able", "Carver", "baker"};
    }
    void rankingsPageForEachKey() {
        QFETCH(QString, key);
        QFETCH(QStringList, order);
        CRankingsDlg dialog(*m_federation);
        // Wins is the key chosen when the dialog opens, so the "wins" row changes nothing.
        QVERIFY(Child<QRadioButton>(&dialog, "byWins")->isChecked());
        Child<QRadioButton>(&dialog, key.toUtf8().constData())->setChecked(true);
        const std::string page = m_seam->Path("rank.htm");
        // One name for two clicks on create: the first uses it up, and the second is left with
        // none and counts as cancelled.
        Seam().files = {page};
        Click(&dialog, "create");
        const std::string text = FileText(page);
        std::size_t at = 0;
        for (const QString& name : order) {
            // Each search starts where the previous name was found, so a name that stands earlier
            // on the page than it should is not found and the check fails.
            const std::size_t found = text.find(">" + name.toStdString() + "</font>", at);
            QVERIFY2(found != std::string::npos, qPrintable(name));
            at = found;
        }
        QCOMPARE(WrestlerNames(), (std::vector<std::string>{"Able", "baker", "Carver"}));

        // Cancelled: nothing written, the roster still in name order.
        std::filesystem::remove(page);
        // The first page was removed just before, so a file found after this click could only come
        // from the cancelled run.
        Click(&dialog, "create");
        QVERIFY(!std::filesystem::exists(page));
        QCOMPARE(WrestlerNames(), (std::vector<std::string>{"Able", "baker", "Carver"}));
    }
};

QTEST_MAIN(CReportsTest)
#include "ReportsTest.moc"
