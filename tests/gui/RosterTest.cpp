// The roster editors from the main window: every record created, edited, cancelled and
// deleted through its dialog; the federation saved and read back to the same records; the
// move library editor; the federation options.

#include "gui/MainFrame.h"
#include "gui/RosterList.h"
#include "gui/RosterTable.h"
#include "roster/Federation.h"
#include "roster/MoveLibrary.h"
#include "roster/TextLines.h"

#include "GuiSupport.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QTreeWidget>

using namespace qorv;

namespace {

using qorv::test::Child;
using qorv::test::FileText;

// Works the roster editors as a user would: a main window action opens a dialog, and a callback
// registered beforehand fills it in while it is modal. Pickers opened from such a dialog use the
// same hook again from inside the callback. The results are read from the federation, the roster
// list, the shared move library and the saved files. File names and answers are queued on the
// seam's desktop before the command that asks for them. The move library is shared by all tests,
// so it is refilled before each one and emptied after it.
CMove NamedMove(const std::string& name) {
    CMove move;
    move.m_name = name;
    move.m_texts[0] = "#ATT# hits #REC#";
    return move;
}

// The action is looked up by object name without a null check, so a misspelt name crashes the test
// instead of failing it.
void Trigger(gui::CMainFrame& frame, const char* action) {
    frame.findChild<QAction*>(action)->trigger();
}

// Runs a command whose dialog is modal, acting on the dialog while it is open.
void WithDialog(gui::CMainFrame& frame, const char* action, std::function<void(QWidget*)> act) {
    // Set once the callback has run. The trigger returns only after the modal dialog has closed,
    // so the flag still exists whenever it is written, and a dialog that never opened leaves it
    // false.
    bool done = false;
    test::OnNextModal(std::move(act), &done);
    Trigger(frame, action);
    // A failing QVERIFY leaves only this helper. The test is marked as failed, but the caller goes
    // on with its next line.
    QVERIFY(done);
}

// Picks the first line of the picker that opens from `button`.
void PickFirst(QWidget* dialog, const char* button) {
    // Registered before the click, because the click does not return until the picker has closed.
    test::OnNextModal([](QWidget* picker) {
        Child<QListWidget>(picker, "list")->setCurrentRow(0);
        Child<QPushButton>(picker, "addButton")->click();
        Child<QPushButton>(picker, "okButton")->click();
    });
    Child<QPushButton>(dialog, button)->click();
}

} // namespace

class RosterTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        m_seam = std::make_unique<test::CGuiSeam>();
        // The library outlives each test, so whatever is in it goes before the two known moves are
        // added.
        MovesLibrary().Clear();
        MovesLibrary().Append(NamedMove("Suplex"));
        MovesLibrary().Append(NamedMove("Armbar"));
        // Also written to disk: the move library test expects these two moves back after its
        // editor has closed.
        MovesLibrary().Save(m_seam->Path("moves/moves.qms"));
        m_frame = std::make_unique<gui::CMainFrame>();
        // These tests work through the roster list, the last tab.
        m_frame->RosterTable().ShowList();
    }
    void cleanup() {
        // The tests leave the federation marked as changed, so the mark is taken off before the
        // window is destroyed. The window goes before the seam it works through.
        m_frame->Federation().m_changed = false;
        m_frame.reset();
        MovesLibrary().Clear();
        m_seam.reset();
    }

    // Builds one record of each kind, in an order in which each can refer to those before it: Bo
    // names Ace as his escort, and the team needs both wrestlers and the title. The federation is
    // then saved, loaded into a second object and saved again.
    void everyRecordIsCreatedThroughItsEditorAndReadsBackTheSame() {
        gui::CMainFrame& frame = *m_frame;
        WithDialog(frame, "actionNewWrestler", [](QWidget* d) {
            QCOMPARE(d->windowTitle(), QString("Wrestler Editor"));
            QCOMPARE(Child<QLineEdit>(d, "namesEdit")->text(), QString("New Wrestler 1"));
            // A semicolon separates alternative names. Other records refer to him by the first
            // one, "Ace", as the escort and the team member below show.
            Child<QLineEdit>(d, "namesEdit")->setText("Ace;The Ace");
            Child<QLineEdit>(d, "hometownEdit")->setText("Harbor");
            PickFirst(d, "addMoveButton");
            Child<QPushButton>(d, "okButton")->click();
        });
        WithDialog(frame, "actionNewWrestler", [](QWidget* d) {
            Child<QLineEdit>(d, "namesEdit")->setText("Bo");
            // The entry exists only because the first wrestler was accepted before this dialog
            // opened. The escort read back from the file shows that the choice took effect.
            Child<QComboBox>(d, "escortCombo")->setCurrentText("Ace");
            PickFirst(d, "addMoveButton");
            Child<QPushButton>(d, "okButton")->click();
        });
        WithDialog(frame, "actionNewTitle", [](QWidget* d) {
            Child<QLineEdit>(d, "nameEdit")->setText("Tag Belt");
            // Marks the title as a team title, which the file stores as 1. The team below picks it
            // as the first line of its title picker.
            Child<QRadioButton>(d, "teamRadio")->setChecked(true);
            Child<QPushButton>(d, "okButton")->click();
        });
        WithDialog(frame, "actionNewTeam", [](QWidget* d) {
            Child<QLineEdit>(d, "nameEdit")->setText("Pair");
            PickFirst(d, "addMemberButton");
            // The second member is on row 1, after Ace on row 0. This picker is closed without Ok,
            // and Bo still has to be on the team, so Add alone is enough.
            test::OnNextModal([](QWidget* picker) {
                Child<QListWidget>(picker, "list")->setCurrentRow(1);
                Child<QPushButton>(picker, "addButton")->click();
                picker->close();
            });
            Child<QPushButton>(d, "addMemberButton")->click();
            PickFirst(d, "addTitleButton");
            Child<QPushButton>(d, "okButton")->click();
        });
        WithDialog(frame, "actionNewCommentator", [](QWidget* d) {
            Child<QLineEdit>(d, "nameEdit")->setText("Jim");
            Child<QPushButton>(d, "okButton")->click();
        });
        WithDialog(frame, "actionNewReferee", [](QWidget* d) {
            Child<QLineEdit>(d, "nameEdit")->setText("Earl");
            Child<QSlider>(d, "stringencySlider")->setValue(9);
            Child<QPushButton>(d, "okButton")->click();
        });
        CFederation& fed = frame.Federation();
        QCOMPARE(fed.m_wrestlerCount, 2);
        QCOMPARE(fed.m_changed, true);

        // Save As takes its file name from this queue, so the name has to be there before the
        // command runs.
        m_seam->Desktop().files.push_back(m_seam->Path("fed.qfd"));
        Trigger(frame, "actionSaveAs");
        // The text of the first save, kept to compare with the save made from the loaded copy.
        const std::string saved = FileText(m_seam->Path("fed.qfd"));
        CFederation back;
        QVERIFY(back.Load(m_seam->Path("fed.qfd")));
        QCOMPARE(back.m_wrestlerCount, 2);
        QCOMPARE(back.m_wrestlers[0]->m_name, std::string("Ace;The Ace"));
        QCOMPARE(back.m_wrestlers[0]->m_hometown, std::string("Harbor"));
        // Suplex was put into the library first, yet the first line of the picker gave Armbar: the
        // picker lists moves alphabetically.
        QCOMPARE(back.m_wrestlers[0]->m_moves[0]->m_name, std::string("Armbar"));
        QCOMPARE(back.m_wrestlers[1]->m_escort, std::string("Ace"));
        QCOMPARE(back.m_teamCount, 1);
        QCOMPARE(back.m_teams[0]->m_members[0], std::string("Ace"));
        QCOMPARE(back.m_teams[0]->m_members[1], std::string("Bo"));
        QCOMPARE(back.m_teams[0]->m_titles[0], std::string("Tag Belt"));
        QCOMPARE(back.m_titleRecords[0]->m_isTeamTitle, 1);
        QCOMPARE(back.m_commentators[0]->m_name, std::string("Jim"));
        QCOMPARE(back.m_referees[0]->m_stringency, 9);
        QVERIFY(back.Save(m_seam->Path("again.qfd")));
        // Equal texts mean that loading lost nothing the file holds and that saving writes it in
        // the same form, including fields not compared one by one above.
        QCOMPARE(FileText(m_seam->Path("again.qfd")), saved);
    }

    void cancelledNewRecordsLeaveTheRosterAsItWas() {
        gui::CMainFrame& frame = *m_frame;
        for (const char* action : {"actionNewWrestler", "actionNewTeam", "actionNewTitle",
                                   "actionNewCommentator", "actionNewReferee"})
            WithDialog(frame, action,
                       [](QWidget* d) { Child<QPushButton>(d, "cancelButton")->click(); });
        CFederation& fed = frame.Federation();
        // The counts are summed to check all five kinds at once. One record left behind by any of
        // the cancelled dialogs would make the sum 1.
        QCOMPARE(fed.m_wrestlerCount + fed.m_teamCount + fed.m_titleCount + fed.m_commentatorCount +
                     fed.m_refereeCount,
                 0);
        // The flag stays set: an editor's changes made at once may have reached others.
        QCOMPARE(fed.m_changed, true);
        for (ESection section : kSections)
            QCOMPARE(frame.RosterList().SectionRow(section)->childCount(), 0);
    }

    void editRenamesTheRowAndDeleteAsksFirst() {
        gui::CMainFrame& frame = *m_frame;
        WithDialog(frame, "actionNewReferee", [](QWidget* d) {
            Child<QLineEdit>(d, "nameEdit")->setText("Earl");
            Child<QPushButton>(d, "okButton")->click();
        });
        // Nothing is selected by the test, so the new referee has to be the selection once his
        // editor closes with Ok.
        WithDialog(frame, "actionEditSelection", [](QWidget* d) {
            Child<QLineEdit>(d, "nameEdit")->setText("Hebner");
            Child<QPushButton>(d, "okButton")->click();
        });
        QTreeWidgetItem* referees = frame.RosterList().SectionRow(ESection::Referees);
        QCOMPARE(referees->childCount(), 1);
        // The row's text and the record are checked separately, because the list could still show
        // the old name after the record has changed.
        QCOMPARE(referees->child(0)->text(0), QString("Hebner"));
        QCOMPARE(frame.Federation().m_referees[0]->m_name, std::string("Hebner"));
        m_seam->Desktop().answers.push_back(EAnswer::Yes);
        Trigger(frame, "actionDeleteSelection");
        QCOMPARE(frame.Federation().m_refereeCount, 0);
        QCOMPARE(m_seam->Desktop().messages.back().text, std::string("Delete Hebner?"));
    }

    void sectionsShowArrowsAndOpenWithTheTreeKeys() {
        gui::CRosterList& list = m_frame->RosterList();
        QVERIFY(list.rootIsDecorated());
        for (ESection section : {ESection::Wrestlers, ESection::Teams}) {
            QTreeWidgetItem* row = list.SectionRow(section);
            // The tree handles these keys for its current item, so the section row has to be
            // current first.
            list.setCurrentItem(row);
            // A section may start open or closed. Closing an open one first gives both sections
            // the same starting point for the Right key.
            if (list.IsOpen(section))
                QTest::keyClick(&list, Qt::Key_Left);
            QVERIFY(!list.IsOpen(section));
            QTest::keyClick(&list, Qt::Key_Right);
            QVERIFY(list.IsOpen(section) && row->isExpanded());
            QTest::keyClick(&list, Qt::Key_Minus);
            QVERIFY(!list.IsOpen(section) && !row->isExpanded());
            QTest::keyClick(&list, Qt::Key_Plus);
            QVERIFY(list.IsOpen(section));
        }
    }

    // Other records refer to a wrestler by name, so a rename has to reach the team's members and
    // the other wrestler's escort, and a delete has to take the name out of the team.
    void renameAndDeleteKeepTeamsAndEscortsWhole() {
        gui::CMainFrame& frame = *m_frame;
        CFederation& f = frame.Federation();
        for (const char* name : {"Cole Ransom", "Brick Malone", "Dex Varga"}) {
            auto w = std::make_unique<CWrestler>();
            w->m_name = name;
            w->m_escort = "None";
            w->AppendMove(NamedMove("Suplex"));
            f.AddWrestler(std::move(w));
        }
        // The escort is the wrestler renamed below, so the rename has a reference outside the team
        // to follow.
        f.m_wrestlers[2]->m_escort = "Cole Ransom";
        auto team = std::make_unique<CTeam>();
        team->m_name = "Steel City Wrecking Crew";
        team->m_escort = "None";
        // Cole stands second on purpose of the checks: his rename must land in slot 1, and
        // deleting Brick must move him up to slot 0.
        team->m_members = {"Brick Malone", "Cole Ransom"};
        f.AddTeam(std::move(team));
        // The records were added straight to the federation and not through a dialog, so the list
        // has to be rebuilt before its rows can be used.
        frame.RosterList().Rebuild();

        frame.RosterList().OpenSection(ESection::Wrestlers);
        // Rows are alphabetical while the federation keeps the order of adding: Cole is the first
        // record but child 1, after Brick.
        frame.RosterList().SelectRow(
            frame.RosterList().SectionRow(ESection::Wrestlers)->child(1)); // Cole Ransom
        WithDialog(frame, "actionEditSelection", [](QWidget* d) {
            Child<QLineEdit>(d, "namesEdit")->setText("Cole Ransome");
            Child<QPushButton>(d, "okButton")->click();
        });
        // Refers to the team itself, which stays in the federation throughout, so the checks after
        // the delete can use it too.
        const CTeam& crew = *f.m_teams[0];
        QCOMPARE(crew.m_members[1], std::string("Cole Ransome"));
        QCOMPARE(f.m_wrestlers[f.FindWrestler("Dex Varga")]->m_escort, std::string("Cole Ransome"));

        // Deleting a member says so; Yes takes him off the team.
        frame.RosterList().SelectRow(
            frame.RosterList().SectionRow(ESection::Wrestlers)->child(0)); // Brick Malone
        m_seam->Desktop().answers.push_back(EAnswer::Yes);
        Trigger(frame, "actionDeleteSelection");
        QCOMPARE(m_seam->Desktop().messages.back().text,
                 std::string("Delete Brick Malone?\nHe is a member of Steel City Wrecking Crew."));
        // The members close up: with Brick gone, Cole moves from slot 1 to slot 0 and the count
        // falls from 2 to 1.
        QCOMPARE(crew.m_members[0], std::string("Cole Ransome"));
        QCOMPARE(crew.MemberCount(), 1);
        QVERIFY(f.DanglingReferences().empty());
    }

    // Follows the editor through two rounds on the same file, one ended with Ok and one with the
    // close box. While it is open the shared library holds the edited file's moves, and afterwards
    // it holds those of moves.qms again.
    void moveLibraryEditorSavesOnOkAndDiscardsOnClose() {
        gui::CMainFrame& frame = *m_frame;
        const std::string path = m_seam->Path("moves/new.qms");
        m_seam->Desktop().files.push_back(path);
        Trigger(frame, "actionMoves");
        // A QPointer turns null when its widget is destroyed, which is how the test sees that the
        // editor has gone.
        QPointer<QWidget> editor = frame.MoveLibraryEditor();
        QVERIFY(editor);
        QCOMPARE(editor->windowTitle(), QString::fromStdString(path));
        // Because the editor is not modal, the trigger returns while it is still open and the test
        // can act on it without a callback.
        QVERIFY(!editor->isModal());
        QCOMPARE(MovesLibrary().Count(), 0); // the new file's moves, none yet
        Trigger(frame, "actionMoves");       // at most one editor
        QCOMPARE(frame.MoveLibraryEditor(), editor.data());

        for (const char* name : {"Zed Drop", "Arm Drag"}) {
            // The dialog for a single move is modal, unlike the editor, so its callback has to be
            // in place before Add is pressed.
            test::OnNextModal([name](QWidget* d) {
                Child<QLineEdit>(d, "nameEdit")->setText(name);
                Child<QLineEdit>(d, "text1Edit")->setText("#ATT# moves");
                Child<QPushButton>(d, "okButton")->click();
            });
            Child<QPushButton>(editor, "addButton")->click();
        }
        auto* list = Child<QListWidget>(editor, "list");
        QCOMPARE(list->item(0)->text(), QString("Arm Drag")); // the list is alphabetical
        Child<QPushButton>(editor, "okButton")->click();
        // The editor is destroyed some time after the click, so the check keeps running the event
        // loop until the pointer is null.
        QTRY_VERIFY(!editor);
        const std::string text = FileText(path);
        // The file starts with the number of moves. Zed Drop was added first and comes first here,
        // although the list on screen shows Arm Drag above it.
        QVERIFY(text.rfind("2\r\nZed Drop\r\n", 0) == 0); // the library's order
        // The new file also holds two moves, so the count proves little by itself. The name on the
        // next line tells the two libraries apart.
        QCOMPARE(MovesLibrary().Count(), 2);
        QCOMPARE(MovesLibrary().At(0)->m_name, std::string("Suplex")); // moves.qms again

        // Changes closed away with the close box leave the file as it was.
        m_seam->Desktop().files.push_back(path);
        Trigger(frame, "actionMoves");
        editor = frame.MoveLibraryEditor();
        QVERIFY(editor);
        // The earlier list went with the first editor, so it has to be looked up again in the new
        // one.
        list = Child<QListWidget>(editor, "list");
        list->setCurrentRow(0);
        Child<QPushButton>(editor, "removeButton")->click();
        // Remove acts on the shared library at once, from 2 moves to 1. Only the file waits for
        // Ok.
        QCOMPARE(MovesLibrary().Count(), 1);
        editor->close();
        QTRY_VERIFY(!editor);
        QCOMPARE(FileText(path), text);
        QCOMPARE(MovesLibrary().At(0)->m_name, std::string("Suplex"));
        // Both of the setup's moves are back, so the removal did not carry over into the library
        // loaded again.
        QCOMPARE(MovesLibrary().Count(), 2);
    }

    void fedOptionsCommandOpensTheDialog() {
        WithDialog(*m_frame, "actionFedOptions", [](QWidget* d) {
            QCOMPARE(d->windowTitle(), QString("Federation Options"));
            Child<QLineEdit>(d, "nameEdit")->setText("Harbor Wrestling");
            Child<QPushButton>(d, "okButton")->click();
        });
        QCOMPARE(m_frame->Federation().m_name, std::string("Harbor Wrestling"));
    }

private:
    std::unique_ptr<test::CGuiSeam> m_seam;
    // Declared after the seam and therefore destroyed before it, even when cleanup has not run.
    std::unique_ptr<gui::CMainFrame> m_frame;
};

QTEST_MAIN(RosterTest)
#include "RosterTest.moc"
