// Files the desktop hands the program: each kind opens its own window, and what the
// program has no window for, or the desktop cannot show, is said with its path.

#include "gui/GuiSupport.h"
#include "gui/MainFrame.h"
#include "gui/QtDesktop.h"
#include "gui/resources/CommentaryDlg.h"
#include "gui/resources/GimmickDlg.h"
#include "gui/roster/MoveLibraryDlg.h"

#include "roster/Federation.h"
#include "roster/MoveLibrary.h"
#include "shell/FileKinds.h"

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>

#include <filesystem>

using namespace qorv;
using namespace qorv::gui;

class OpenFilesTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        m_seam = std::make_unique<test::CGuiSeam>();
        test::CopySampleProgramDir(m_seam->Path(""));
    }
    void cleanup() { m_seam.reset(); }

    void eachFileKindOpensItsOwnWindow() {
        CMainFrame frame;
        const std::string fed = m_seam->Path("sample.qfd");
        frame.OpenAnyFile(fed);
        QCOMPARE(frame.Federation().m_path, fed);
        const int wrestlers = frame.Federation().m_wrestlerCount;
        QVERIFY(wrestlers > 0);

        bool gimmickShown = false;
        test::OnNextModal([&](QWidget* modal) {
            gimmickShown = qobject_cast<CGimmickDlg*>(modal) != nullptr;
            modal->close();
        });
        frame.OpenAnyFile(m_seam->Path("gimmicks/Steel Cage.q3g"));
        QVERIFY(gimmickShown);

        frame.OpenAnyFile(m_seam->Path("commentary/heel.qcm"));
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
        QVERIFY(m_seam->Desktop().messages.empty());

        // Said plainly: a bank outside the commentary folder, a file of no known kind.
        const std::string stray = m_seam->Path("heel.qcm");
        std::filesystem::copy_file(m_seam->Path("commentary/heel.qcm"), stray);
        frame.OpenAnyFile(stray);
        QCOMPARE(m_seam->Desktop().messages.size(), 1u);
        QCOMPARE(m_seam->Desktop().messages[0].text, *CommentaryOutsideFolder(stray, ProgramDir()));
        frame.OpenAnyFile(m_seam->Path("results/show.htm"));
        QCOMPARE(m_seam->Desktop().messages.size(), 2u);
        QCOMPARE(m_seam->Desktop().messages[1].text,
                 CannotOpenMessage(m_seam->Path("results/show.htm")));
        QCOMPARE(frame.Federation().m_path, fed);
    }

    // The Qt seam's box when nothing opens the page (the offscreen platform opens
    // nothing): the path in its text and a button that copies it.
    void aPageThatCannotBeShownGivesItsPathToCopy() {
        const std::string page = m_seam->Path("results/show.htm");
        bool seen = false;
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

private:
    std::unique_ptr<test::CGuiSeam> m_seam;
};

QTEST_MAIN(OpenFilesTest)
#include "OpenFilesTest.moc"
