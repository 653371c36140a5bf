// Files the desktop hands the program: each kind opens its own window, and what the
// program has no window for, or the desktop cannot show, is said with its path.

#include "gui/GuiSupport.h"
#include "gui/MainFrame.h"
#include "gui/QorvApp.h"
#include "gui/QtDesktop.h"
#include "gui/resources/CommentaryDlg.h"
#include "gui/resources/GimmickDlg.h"
#include "gui/roster/MoveLibraryDlg.h"

#include "roster/Federation.h"
#include "roster/MoveLibrary.h"
#include "roster/Text.h"
#include "shell/FileKinds.h"
#include "shell/RecentFiles.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>

#include <filesystem>

using namespace qorv;
using namespace qorv::gui;

// Drives the main frame and the desktop layer with files from a scratch copy of the sample program
// directory, and checks the window, message or federation that results. Before each test, init
// builds a new scripted seam, whose Path gives the file names and whose Desktop collects messages
// that would otherwise appear in a box. A handler for a modal window has to be set before the call
// that opens the window, because that call does not return until the window closes. The page test
// calls CQtDesktop directly, so it meets a real message box.
class OpenFilesTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        // The seam has to exist first, since its Path names the directory the sample files are
        // copied into.
        m_seam = std::make_unique<test::CGuiSeam>();
        test::CopySampleProgramDir(m_seam->Path(""));
    }
    void cleanup() { m_seam.reset(); }

    void eachFileKindOpensItsOwnWindow() {
        CMainFrame frame;
        const std::string fed = m_seam->Path("sample.qfd");
        frame.OpenAnyFile(fed);
        QCOMPARE(frame.Federation().m_path, fed);
        // Kept as the baseline for the import further down, so that check does not depend on how
        // many wrestlers the sample holds.
        const int wrestlers = frame.Federation().m_wrestlerCount;
        QVERIFY(wrestlers > 0);

        bool gimmickShown = false;
        // The handler both checks the type and closes the dialog; without the close, OpenAnyFile
        // would not return. The flag stays false if no modal appears at all.
        test::OnNextModal([&](QWidget* modal) {
            gimmickShown = qobject_cast<CGimmickDlg*>(modal) != nullptr;
            modal->close();
        });
        frame.OpenAnyFile(m_seam->Path("gimmicks/Steel Cage.q3g"));
        QVERIFY(gimmickShown);

        frame.OpenAnyFile(m_seam->Path("commentary/heel.qcm"));
        // This editor does not block: the call has already returned, and the frame hands out the
        // window it keeps.
        QVERIFY(qobject_cast<CCommentaryDlg*>(frame.CommentaryEditor()));

        const std::string moves = m_seam->Path("moves/extra.qms");
        std::filesystem::copy_file(QORV_SOURCE_DIR "/data/moves/moves.qms", moves);
        frame.OpenAnyFile(moves);
        QVERIFY(qobject_cast<CMoveLibraryDlg*>(frame.MoveLibraryEditor()));

        // A wrestler file is imported into the open federation.
        CWrestler newcomer;
        newcomer.m_name = "Dax Harrow";
        const std::string qim = m_seam->Path("Dax Harrow.qim");
        QVERIFY(ExportWrestler(newcomer, qim));
        frame.OpenAnyFile(qim);
        QCOMPARE(frame.Federation().m_wrestlerCount, wrestlers + 1);
        // Nothing has been said by the four kinds opened so far, so the counts below start from
        // zero.
        QVERIFY(m_seam->Desktop().messages.empty());

        // Said plainly: a bank outside the commentary folder, a file of no known kind.
        const std::string stray = m_seam->Path("heel.qcm");
        // The copy has the same content as the bank that opened above, so only its folder can
        // cause the refusal.
        std::filesystem::copy_file(m_seam->Path("commentary/heel.qcm"), stray);
        frame.OpenAnyFile(stray);
        QCOMPARE(m_seam->Desktop().messages.size(), 1u);
        QCOMPARE(m_seam->Desktop().messages[0].text, *CommentaryOutsideFolder(stray, ProgramDir()));
        frame.OpenAnyFile(m_seam->Path("results/show.htm"));
        QCOMPARE(m_seam->Desktop().messages.size(), 2u);
        QCOMPARE(m_seam->Desktop().messages[1].text,
                 CannotOpenMessage(m_seam->Path("results/show.htm")));
        // Neither the editors, the import nor the two refusals replaced the federation opened at
        // the start.
        QCOMPARE(frame.Federation().m_path, fed);
    }

    // The Qt seam's box when nothing opens the page (the offscreen platform opens
    // nothing): the path in its text and a button that copies it.
    void aPageThatCannotBeShownGivesItsPathToCopy() {
        const std::string page = m_seam->Path("results/show.htm");
        bool seen = false;
        // A QVERIFY that fails in here leaves only the handler, not the test. That is why the flag
        // is set last: any failed step leaves it false for the check after the call.
        test::OnNextModal([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            QVERIFY(box->text().contains(QString::fromStdString(page)));
            test::Click(box, "copyPathButton");
            QVERIFY(box->isVisible()); // copying does not close it
            box->button(QMessageBox::Close)->click();
            seen = true;
        });
        CQtDesktop().OpenDocument(page);
        QVERIFY(seen);
        QCOMPARE(QApplication::clipboard()->text(), QString::fromStdString(page));
    }

    void openRecentListsTheLastFilesAndDropsAMissingOne() {
        const std::string a = m_seam->Path("a.qfd"), b = m_seam->Path("b.qfd");
        std::filesystem::copy_file(m_seam->Path("sample.qfd"), a);
        std::filesystem::copy_file(m_seam->Path("sample.qfd"), b);
        {
            CMainFrame frame;
            QVERIFY(!frame.RecentMenu()->isEnabled());
            // Opening a, b and then a again gives {a, b}: the newest comes first, and a reopened
            // file moves up instead of being listed twice.
            QVERIFY(frame.OpenFile(a));
            QVERIFY(frame.OpenFile(b));
            QVERIFY(frame.OpenFile(a));
            QCOMPARE(frame.RecentFiles(), std::vector<std::string>({a, b}));
            QStringList texts;
            for (QAction* action : frame.RecentMenu()->actions())
                texts << action->text();
            // The menu shows the position as the shortcut key and only the file name, not its
            // directory.
            QCOMPARE(texts, QStringList({"&1 a.qfd", "&2 b.qfd"}));

            // Index 1 is b in {a, b}. Opening it from the menu makes it the current federation, so
            // the failed opening of a below has something to leave in place.
            frame.RecentMenu()->actions()[1]->trigger();
            QCOMPARE(frame.Federation().m_path, b);
            std::filesystem::remove(a);
            frame.OpenRecent(a);
            QCOMPARE(frame.Federation().m_path, b);
            QCOMPARE(m_seam->Desktop().messages.back().text, FormatS(kRecentFileMissing, a));
            QCOMPARE(frame.RecentFiles(), std::vector<std::string>({b}));
            QCOMPARE(frame.RecentMenu()->actions().size(), 1);
        }
        // A later session shows the same list, and a start without a file reopens b.
        const std::string here = QDir::currentPath().toStdString();
        {
            CQorvApp app;
            SStartOptions options;
            options.programDir = QORV_SOURCE_DIR "/data";
            // The options name a program directory but no file, so b can only come from what the
            // earlier session stored.
            QVERIFY(app.InitInstance(options, false));
            QCOMPARE(app.MainFrame()->Federation().m_path, b);
            // Turned off in the File menu, the next start is empty.
            Child<QAction>(app.MainFrame(), "actionReopenLast")->trigger();
        }
        {
            CQorvApp app;
            SStartOptions options;
            options.programDir = QORV_SOURCE_DIR "/data";
            QVERIFY(app.InitInstance(options, false));
            // The switch governs only the reopening: the federation is empty while the recent list
            // still holds b.
            QVERIFY(app.MainFrame()->Federation().m_path.empty());
            QCOMPARE(app.MainFrame()->RecentFiles(), std::vector<std::string>({b}));
        }
        // The working directory belongs to the whole process, so the one saved before the two
        // sessions is put back for whatever runs next.
        QDir::setCurrent(QString::fromStdString(here));
    }

private:
    template <class T> static T* Child(QWidget* parent, const char* name) {
        return test::Child<T>(parent, name);
    }

    std::unique_ptr<test::CGuiSeam> m_seam;
};

QTEST_MAIN(OpenFilesTest)
#include "OpenFilesTest.moc"
