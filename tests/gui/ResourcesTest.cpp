// The commentary and commercial editors, and the main window's commands that open the
// resource editors.

#include "GuiSupport.h"

#include "gui/MainFrame.h"
#include "gui/resources/CommentaryDlg.h"
#include "gui/resources/CommercialDlg.h"
#include "resources/Commercials.h"
#include "roster/TextLines.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <filesystem>

using namespace qorv;
using namespace qorv::gui;

namespace {

using qorv::test::Child;

// Sends real key events, so the edit's length limit and its textEdited signal work as they do for
// a user; clear alone does not emit that signal. The old text is removed first, as the keys would
// otherwise add to it.
void Type(QWidget* dialog, const char* edit, const QString& text) {
    auto* line = Child<QLineEdit>(dialog, edit);
    line->clear();
    QTest::keyClicks(line, text);
}

// Counts newline characters, so a last line without one is not counted. A file that cannot be read
// gives -1, which keeps it apart from an empty file's 0.
int LineCount(const std::string& path) {
    std::string data;
    if (!ReadWholeFile(path, data))
        return -1;
    int lines = 0;
    for (char c : data)
        lines += c == '\n';
    return lines;
}

} // namespace

// Some tests drive an editor directly, others open it through the main window's command. In both
// cases the result is judged by reading the saved file back into a fresh object, not by asking the
// editor that wrote it.
class CResourcesTest : public QObject {
    Q_OBJECT

private slots:
    // A new seam for each test, so queued answers and recorded messages start empty and a count of
    // messages refers to that test alone.
    void init() { m_seam = std::make_unique<test::CGuiSeam>(); }
    void cleanup() { m_seam.reset(); }

    // An edit survives a change of line but not a change of category.
    void commentaryEditIsKeptOnlyOnALineChange() {
        auto* dlg = new CCommentaryDlg("new.qcm");
        dlg->setAttribute(Qt::WA_DeleteOnClose);
        dlg->show();
        auto* category = Child<QComboBox>(dlg, "categoryCombo");
        auto* lines = Child<QListWidget>(dlg, "lineList");
        QCOMPARE(category->count(), 25);
        QCOMPARE(category->itemText(24), QString("Random comment"));
        QCOMPARE(lines->count(), 20);
        // Rows count from 0 and their labels from 1, so row 2 reads "3 - ".
        QCOMPARE(lines->item(2)->text(), QString("3 - "));

        lines->setCurrentRow(2);
        Type(dlg, "lineEdit", "lost");
        category->setCurrentIndex(4);
        QCOMPARE(lines->currentRow(), 0);
        QCOMPARE(dlg->Bank().m_lines[0][2], std::string());

        lines->setCurrentRow(2);
        Type(dlg, "lineEdit", "#ATT# is out!");
        lines->setCurrentRow(3);
        QCOMPARE(dlg->Bank().m_lines[4][2], std::string("#ATT# is out!"));
        QCOMPARE(lines->item(2)->text(), QString("3 - #ATT# is out!"));
        QCOMPARE(Child<QLineEdit>(dlg, "lineEdit")->text(), QString());

        // Saving writes the whole bank, the line shown included.
        Type(dlg, "lineEdit", "Back in!");
        // The dialog deletes itself after a successful save; this pointer turns null when that has
        // happened, while dlg would be left dangling.
        QPointer<QWidget> alive(dlg);
        Child<QPushButton>(dlg, "saveButton")->click();
        QTRY_VERIFY(!alive);
        QVERIFY(m_seam->Desktop().messages.empty());
        const std::string path = m_seam->Path("commentary/new.qcm");
        // The length does not depend on how much was typed: the next test expects the same 520
        // from a bank with a single line filled in.
        QCOMPARE(LineCount(path), 520);
        CCommentaryBank back;
        QVERIFY(back.LoadPath(path));
        QCOMPARE(back.m_lines[4][2], std::string("#ATT# is out!"));
        QCOMPARE(back.m_lines[4][3], std::string("Back in!"));
    }

    // Cancel, No and Yes to "Would you like to save before closing?".
    void commentaryCloseQuestion() {
        const std::string path = m_seam->Path("commentary/q.qcm");
        auto* dlg = new CCommentaryDlg("q.qcm");
        dlg->setAttribute(Qt::WA_DeleteOnClose);
        QPointer<QWidget> alive(dlg);
        dlg->show();
        Type(dlg, "lineEdit", "Typed");
        auto& desktop = m_seam->Desktop();
        // Taken in order: Cancel for the button's question, Yes for the close that follows.
        desktop.answers = {EAnswer::Cancel, EAnswer::Yes};
        Child<QPushButton>(dlg, "cancelButton")->click();
        // Cancel must leave the dialog both alive and on screen; the checks after it still use
        // dlg.
        QVERIFY(alive && dlg->isVisible());
        QCOMPARE(desktop.messages.back().text,
                 std::string("Would you like to save before closing?"));
        QVERIFY(!std::filesystem::exists(path));
        dlg->close(); // as the window's close button
        QTRY_VERIFY(!alive);
        // Yes saved on the way out, though the save button was never pressed.
        QCOMPARE(LineCount(path), 520);

        auto* again = new CCommentaryDlg("q.qcm");
        again->setAttribute(Qt::WA_DeleteOnClose);
        alive = again;
        again->show();
        QCOMPARE(Child<QLineEdit>(again, "lineEdit")->text(), QString("Typed"));
        Type(again, "lineEdit", "Not kept");
        desktop.answers = {EAnswer::No};
        // Escape has to raise the same question as the button and the close box. With No the new
        // text is dropped, so the file still holds "Typed".
        QTest::keyClick(again, Qt::Key_Escape);
        QTRY_VERIFY(!alive);
        CCommentaryBank back;
        QVERIFY(back.LoadPath(path));
        QCOMPARE(back.m_lines[0][0], std::string("Typed"));
    }

    // A bank that cannot be written is reported and the editor keeps the user's text.
    void commentarySaveFailureKeepsTheEditorOpen() {
        // With its folder gone the bank has nowhere to be written, which makes the save fail.
        std::filesystem::remove_all(m_seam->Path("commentary"));
        // On the stack and without WA_DeleteOnClose, so it can be examined after the failed save
        // and is destroyed at the end of the test.
        CCommentaryDlg dlg("gone.qcm");
        dlg.show();
        Type(&dlg, "lineEdit", "Keep me");
        Child<QPushButton>(&dlg, "saveButton")->click();
        QVERIFY(dlg.isVisible());
        QCOMPARE(m_seam->Desktop().messages.size(), std::size_t(1));
        QVERIFY(m_seam->Desktop().messages[0].text.starts_with("Could not save "));
        QCOMPARE(Child<QLineEdit>(&dlg, "lineEdit")->text(), QString("Keep me"));
        // The text is still unsaved, so the close asks again; No lets the dialog go.
        m_seam->Desktop().answers = {EAnswer::No};
        dlg.close();
    }

    void commercialsWithoutComDatShowTheMessageAndNoWindow() {
        CMainFrame frame;
        // The command stays enabled without its file; the lack is reported only when the command
        // runs.
        QVERIFY(frame.findChild<QAction*>("actionCommercials")->isEnabled());
        frame.Commercials();
        QVERIFY(!frame.CommercialEditor());
        QCOMPARE(m_seam->Desktop().messages.size(), std::size_t(1));
        QCOMPARE(m_seam->Desktop().messages[0].text, std::string(kCommercialsMissing));
    }

    // Edits reach their slot on a slot change and at the save; the 199th character is
    // dropped; the main window keeps one editor open at most.
    void commercialEditorStoresAndWrites() {
        Commercials start;
        start[1] = "Buy #FED# shirts";
        // The file must exist first, because the command opens no editor without it.
        QVERIFY(WriteCommercials(ProgramDir(), start));
        CMainFrame frame;
        frame.Commercials();
        QWidget* dlg = frame.CommercialEditor();
        QVERIFY(dlg);
        // The second call must hand back the same editor, not replace it and lose what was typed.
        frame.Commercials();
        QCOMPARE(frame.CommercialEditor(), dlg);
        auto* list = Child<QListWidget>(dlg, "commercialList");
        QCOMPARE(list->count(), 20);
        QCOMPARE(list->item(1)->text(), QString("2 - \"Buy #FED# shirts\""));
        // One character more than the slot takes: 199 keys are sent and 198 stay.
        Type(dlg, "commercialEdit", QString(199, 'c'));
        // Moving to slot 1 stores the text in slot 0 and rewrites that row's label. The text typed
        // next gets no such move and is stored by the save.
        list->setCurrentRow(1);
        QCOMPARE(list->item(0)->text(), "1 - \"" + QString(198, 'c') + "\"");
        Type(dlg, "commercialEdit", "Tickets for #EVENT#");
        // Being the default button, it is also the one that Enter presses.
        QCOMPARE(Child<QPushButton>(dlg, "saveButton")->isDefault(), true);
        Child<QPushButton>(dlg, "saveButton")->click();
        QTRY_VERIFY(!frame.CommercialEditor());
        const auto back = ReadCommercials(ProgramDir());
        QVERIFY(back);
        QCOMPARE((*back)[0], std::string(198, 'c'));
        QCOMPARE((*back)[1], std::string("Tickets for #EVENT#"));
    }

    void commercialCloseQuestion() {
        QVERIFY(WriteCommercials(ProgramDir(), Commercials{}));
        CMainFrame frame;
        frame.Commercials();
        QPointer<QWidget> dlg = frame.CommercialEditor();
        Type(dlg, "commercialEdit", "Unsaved");
        // One answer for each of the two clicks: Cancel keeps the editor and its text, No closes
        // it without saving.
        m_seam->Desktop().answers = {EAnswer::Cancel, EAnswer::No};
        Child<QPushButton>(dlg, "cancelButton")->click();
        QVERIFY(dlg && dlg->isVisible());
        QCOMPARE(m_seam->Desktop().messages.back().text, std::string("Would you like to save?"));
        Child<QPushButton>(dlg, "cancelButton")->click();
        QTRY_VERIFY(!dlg);
        // Read without a check for failure, as the file was written at the start of the test. Slot
        // 0 is still empty, so "Unsaved" never reached it.
        QCOMPARE((*ReadCommercials(ProgramDir()))[0], std::string());
    }

    // The commentary command reads the chosen bank's name from the commentary folder and
    // opens one editor at most.
    void commentaryCommandOpensOneEditor() {
        CCommentaryBank bank;
        bank.m_lines[0][0] = "What a move!";
        QVERIFY(bank.SavePath(m_seam->Path("commentary/crew.qcm")));
        // The chosen path lies in another folder, where this test puts no bank. The text shown
        // below can therefore only come from the bank of that name in the commentary folder.
        m_seam->Desktop().files = {m_seam->Path("elsewhere/crew.qcm")};
        CMainFrame frame;
        frame.Commentary();
        QWidget* dlg = frame.CommentaryEditor();
        QVERIFY(dlg);
        QCOMPARE(Child<QLineEdit>(dlg, "lineEdit")->text(), QString("What a move!"));
        frame.Commentary();
        QCOMPARE(frame.CommentaryEditor(), dlg);
        // The second command asked for no file: it found the open editor before getting that far.
        QCOMPARE(m_seam->Desktop().choices.size(), std::size_t(1));
        m_seam->Desktop().answers = {EAnswer::No};
        dlg->close();
        QTRY_VERIFY(!frame.CommentaryEditor());
    }

    // Closing the main window closes the editors, but not past their Cancel.
    void mainWindowWaitsForAnEditorThatStays() {
        QVERIFY(WriteCommercials(ProgramDir(), Commercials{}));
        CMainFrame frame;
        frame.show();
        frame.Commercials();
        QPointer<QWidget> dlg = frame.CommercialEditor();
        // Nothing is typed here, yet the editor still asks when it is closed. Cancel makes the
        // main window's first close fail; No lets the second one through.
        m_seam->Desktop().answers = {EAnswer::Cancel, EAnswer::No};
        QVERIFY(!frame.close());
        QVERIFY(frame.isVisible() && dlg && dlg->isVisible());
        QVERIFY(frame.close());
        QTRY_VERIFY(!dlg);
    }

    // The gimmick command runs the editor on the chosen file, modal.
    void gimmicksCommandRunsTheEditor() {
        const std::string path = m_seam->Path("gimmicks/fresh.q3g");
        m_seam->Desktop().files = {path};
        CMainFrame frame;
        bool done = false;
        // Set up before the command, because Gimmicks returns only when the modal editor has
        // closed. The flag proves that the editor really opened.
        test::OnNextModal(
            [](QWidget* editor) {
                QCOMPARE(editor->windowTitle(), QString("Gimmick Editor"));
                Child<QPushButton>(editor, "cancelButton")->click();
            },
            &done);
        frame.Gimmicks();
        QVERIFY(done);
        // The file did not exist when it was chosen, and cancelling must not create it.
        QVERIFY(!std::filesystem::exists(path));
    }

private:
    std::unique_ptr<test::CGuiSeam> m_seam;
};

// The included moc file needs the whole class above it, so it comes last.
QTEST_MAIN(CResourcesTest)
#include "ResourcesTest.moc"
