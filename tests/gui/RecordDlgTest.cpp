// The team, title, commentator and referee editors and the federation options, driven
// through their widgets.

#include "gui/roster/CommentatorDlg.h"
#include "gui/roster/FedOptionsDlg.h"
#include "gui/roster/MoveDlg.h"
#include "gui/roster/RefereeDlg.h"
#include "gui/roster/TeamDlg.h"
#include "gui/roster/TitleDlg.h"
#include "roster/Federation.h"

#include "GuiSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QToolButton>

using namespace qorv;

namespace {

using qorv::test::Child;

} // namespace

// Works the record editors through their named child widgets and compares the record before and
// after OK or Cancel. The pattern shared by these tests is that a dialog holds the edits itself: a
// refused OK or a Cancel leaves the record as it was, and an accepted OK stores the checked
// values. Refusals arrive as messages in the scripted desktop, and file choices are queued there
// before the click that asks for them. Before each test, init builds a new seam and a small
// federation.
class RecordDlgTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        m_seam = std::make_unique<test::CGuiSeam>();
        m_federation = std::make_unique<CFederation>();
        // The names are given out of alphabetical order, so the team picker has to sort them.
        // "Ann;Annie" holds two names separated by a semicolon, and the picker shows only the
        // first.
        for (const char* name : {"Cy", "Ann;Annie", "Bo"}) {
            auto w = std::make_unique<CWrestler>();
            w->m_name = name;
            m_federation->AddWrestler(std::move(w));
        }
        // This team is there to be collided with: the team test tries its name in lower case.
        auto team = std::make_unique<CTeam>();
        team->m_name = "The Bulldogs";
        m_federation->AddTeam(std::move(team));
    }
    void cleanup() {
        // Released in the reverse order of init, so the federation goes while the seam still
        // stands.
        m_federation.reset();
        m_seam.reset();
    }

    void teamChecksAndStoresOnlyAtOk() {
        CTeam team;
        team.m_name = "Pair";
        team.m_members[0] = "Gone"; // no longer in the roster
        team.m_wins = 12345;
        gui::CTeamDlg dialog(team, *m_federation);
        // "Gone" matches no wrestler in the federation, so the dialog starts with an empty member
        // list. The record itself keeps the name until an accepted OK.
        QCOMPARE(Child<QListWidget>(&dialog, "membersList")->count(), 0);
        QCOMPARE(Child<QLineEdit>(&dialog, "winsEdit")->text(), QString("12345"));
        auto* name = Child<QLineEdit>(&dialog, "nameEdit");
        auto* ok = Child<QPushButton>(&dialog, "okButton");
        name->clear();
        // First of four OK clicks. The name is empty, so this one is refused for the name before
        // the members matter.
        ok->click();
        bool picked = false;
        // Set before the click on the add button, because the picker runs inside that click. The
        // flag shows afterwards that the picker did appear.
        test::OnNextModal(
            [](QWidget* picker) {
                QCOMPARE(picker->windowTitle(), QString("Wrestler List - Select Team"));
                auto* list = Child<QListWidget>(picker, "list");
                QCOMPARE(list->item(0)->text(), QString("Ann")); // first names, alphabetical
                list->setCurrentRow(0);
                Child<QPushButton>(picker, "addButton")->click();
                // Adding the same row twice leaves one member, so the next OK still finds the team
                // too small.
                Child<QPushButton>(picker, "addButton")->click(); // listed once
                Child<QPushButton>(picker, "okButton")->click();
            },
            &picked);
        Child<QPushButton>(&dialog, "addMemberButton")->click();
        QVERIFY(picked);
        name->setText("the bulldogs");
        // Both rules are broken here, one member and a name already taken, but only the member
        // count is reported. It is therefore checked before the name clash.
        ok->click();
        QCOMPARE(team.m_members[0], std::string("Gone"));
        test::OnNextModal([](QWidget* picker) {
            // The picker lists Ann, Bo and Cy, so row 1 is Bo. Closing the window without its OK
            // button still keeps what was added, as the stored members show below.
            Child<QListWidget>(picker, "list")->setCurrentRow(1);
            Child<QPushButton>(picker, "addButton")->click();
            picker->close();
        });
        Child<QPushButton>(&dialog, "addMemberButton")->click();
        // With two members the clash is reached: "the bulldogs" is refused against "The Bulldogs",
        // so case does not count.
        ok->click();
        name->setText("Bo"); // a singles wrestler's name is no obstacle
        ok->click();
        std::vector<std::string> texts;
        for (const auto& message : m_seam->Desktop().messages)
            texts.push_back(message.text);
        // Three messages for four OK clicks, in the order the checks were met; the fourth click
        // was accepted.
        QCOMPARE(texts, (std::vector<std::string>{
                            "The team must be given a name",
                            "The team must contain at least two wrestlers",
                            "There is already a team with this name in the roster"}));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(team.m_name, std::string("Bo"));
        // Ann and Bo take the first two places, so the vanished "Gone" is not carried along, and
        // the place after them is empty.
        QCOMPARE(team.m_members[0], std::string("Ann"));
        QCOMPARE(team.m_members[1], std::string("Bo"));
        QCOMPARE(team.m_members[2], std::string());
        // The five-digit count passes through the edit box and back without being cut.
        QCOMPARE(team.m_wins, 12345);
    }

    void titleTypeAndRequiredName() {
        CTitle title;
        title.m_name = "Belt";
        gui::CTitleDlg dialog(title);
        QVERIFY(Child<QRadioButton>(&dialog, "singlesRadio")->isChecked());
        // Spaces alone count as no name.
        Child<QLineEdit>(&dialog, "nameEdit")->setText("   ");
        Child<QRadioButton>(&dialog, "teamRadio")->setChecked(true);
        Child<QPushButton>(&dialog, "okButton")->click();
        QCOMPARE(m_seam->Desktop().messages.back().text,
                 std::string("The Title Must be given a name"));
        // The team button was already chosen when OK was refused, yet the record is still a
        // singles title: nothing is stored until all checks pass.
        QCOMPARE(title.m_isTeamTitle, 0);
        Child<QLineEdit>(&dialog, "nameEdit")->setText("Tag Belt");
        Child<QPushButton>(&dialog, "okButton")->click();
        QCOMPARE(title.m_name, std::string("Tag Belt"));
        QCOMPARE(title.m_isTeamTitle, 1);
    }

    void titleEditorShowsTheHolder() {
        CTitle title;
        title.m_name = "Belt";
        // The holder is found through the wrestler's own list of titles, by the title's name. The
        // expected text takes its name from the same wrestler, so the test does not rely on who
        // stands at index 0.
        m_federation->m_wrestlers[0]->AddTitle("Belt");
        const std::string holder = m_federation->m_wrestlers[0]->FirstName();
        gui::CTitleDlg dialog(title, *m_federation);
        QCOMPARE(Child<QLabel>(&dialog, "holderValue")->text(),
                 QString::fromStdString("Held by " + holder));
        title.m_name = "Other";
        // The same federation is used, but nobody carries "Other".
        gui::CTitleDlg vacant(title, *m_federation);
        QCOMPARE(Child<QLabel>(&vacant, "holderValue")->text(), QString("Vacant"));
    }

    void commentatorFileIsStoredByItsBareName() {
        CCommentator commentator;
        commentator.m_name = "Jim";
        gui::CCommentatorDlg dialog(commentator);
        QCOMPARE(Child<QComboBox>(&dialog, "alignmentCombo")->currentText(), QString("Neutral"));
        // One path is queued for two clicks. The first takes it, and the second finds none, which
        // the scripted desktop treats as a cancelled choice.
        m_seam->Desktop().files.push_back("/elsewhere/heel.qcm");
        Child<QPushButton>(&dialog, "changeButton")->click();
        Child<QPushButton>(&dialog, "changeButton")->click(); // cancelled: unchanged
        QCOMPARE(m_seam->Desktop().choices[0].initialName, std::string("*.qcm"));
        Child<QComboBox>(&dialog, "alignmentCombo")->setCurrentIndex(2);
        // Neither the chosen file nor the new alignment has reached the record yet; it still has
        // the file name it was created with.
        QCOMPARE(commentator.m_commentaryFile, std::string("default.qcm"));
        Child<QPushButton>(&dialog, "okButton")->click();
        // Only the file name is kept: "/elsewhere/heel.qcm" becomes "heel.qcm".
        QCOMPARE(commentator.m_commentaryFile, std::string("heel.qcm"));
        QCOMPARE(commentator.m_alignment, EAlignment::Heel);
    }

    void refereeSlidersShowAndStoreWithinRange() {
        CReferee referee;
        referee.m_name = "Ref";
        // Both values lie outside what the sliders allow, one below and one above: 0 is shown as
        // 1, and 12 ends up as 10.
        referee.m_countSpeed = 0;
        referee.m_stringency = 12;
        {
            gui::CRefereeDlg dialog(referee);
            QCOMPARE(Child<QSlider>(&dialog, "countSpeedSlider")->value(), 1);
            Child<QPushButton>(&dialog, "cancelButton")->click();
        }
        // Showing a corrected value is not a change; Cancel leaves the 0 in the record.
        QCOMPARE(referee.m_countSpeed, 0);
        gui::CRefereeDlg dialog(referee);
        // No slider is moved, yet OK stores the values the sliders hold, so a record out of range
        // is brought into range just by accepting it.
        Child<QPushButton>(&dialog, "okButton")->click();
        QCOMPARE(referee.m_countSpeed, 1);
        QCOMPARE(referee.m_stringency, 10);
    }

    void fedOptionsFillEmptyBoxesWithDefaults() {
        {
            gui::CFedOptionsDlg dialog(*m_federation);
            Child<QLineEdit>(&dialog, "nameEdit")->setText("Changed");
            Child<QPushButton>(&dialog, "cancelButton")->click();
        }
        QCOMPARE(m_federation->m_name, std::string("None"));
        // Adding wrestlers and a team in init did not raise this flag either, so the check after
        // OK shows that the dialog raises it.
        QCOMPARE(m_federation->m_changed, false);
        gui::CFedOptionsDlg dialog(*m_federation);
        for (const char* box : {"nameEdit", "ownerEdit", "websiteEdit", "fontColorEdit",
                                "backgroundColorEdit", "statMaxEdit"})
            Child<QLineEdit>(&dialog, box)->clear();
        // Typed key by key as a user would: the box takes 7 and 8 and refuses the 9, so 78 is
        // stored.
        QTest::keyClicks(Child<QLineEdit>(&dialog, "statMaxEdit"), "789");
        Child<QCheckBox>(&dialog, "onlyEndingsCheck")->setChecked(true);
        Child<QPushButton>(&dialog, "okButton")->click();
        QCOMPARE(m_federation->m_statMax, 78); // two digits
        QCOMPARE(m_federation->m_website, std::string("None"));
        QCOMPARE(m_federation->m_backgroundColor, std::string("white"));
        QCOMPARE(m_federation->m_fontColor, std::string("black"));
        QCOMPARE(m_federation->m_onlyEndings, 1);
        QCOMPARE(m_federation->m_changed, true);
    }

    void moveEditorDamageStopsAtItsBoundsAndCancelChangesNothing() {
        CMove move;
        move.m_name = "Slam";
        move.m_texts[0] = "#ATT# slams #REC#";
        move.m_damage = 2;
        {
            gui::CMoveDlg dialog(move, {"Suplex"});
            auto* name = Child<QLineEdit>(&dialog, "nameEdit");
            name->clear();
            Child<QPushButton>(&dialog, "okButton")->click(); // refused
            // From 2 the first click gives 1, and the other two change nothing.
            for (int i = 0; i < 3; ++i)
                Child<QToolButton>(&dialog, "lowerDamage")->click();
            QCOMPARE(Child<QProgressBar>(&dialog, "damageGauge")->value(), 1);
            Child<QPushButton>(&dialog, "cancelButton")->click();
        }
        QCOMPARE(move.m_name, std::string("Slam"));
        QCOMPARE(move.m_damage, 2);
        // An empty name gets the same message as a name that is not unique.
        QCOMPARE(m_seam->Desktop().messages.back().text,
                 std::string("Each move must be given a unique name"));
        gui::CMoveDlg dialog(move, {"Suplex"});
        // Twelve steps up from 2 would give 14, but the value stops at 11.
        for (int i = 0; i < 12; ++i)
            Child<QToolButton>(&dialog, "raiseDamage")->click();
        Child<QComboBox>(&dialog, "typeCombo")->setCurrentText("Cover (Pin)");
        Child<QPushButton>(&dialog, "okButton")->click(); // its own name is fine
        QCOMPARE(move.m_damage, 11);
        // The record keeps the type as a number, and the entry "Cover (Pin)" stands for 3.
        QCOMPARE(move.m_type, 3);
    }

private:
    std::unique_ptr<test::CGuiSeam> m_seam;
    // The dialogs are locals of each test, so they are gone before cleanup releases the federation
    // they were built on.
    std::unique_ptr<CFederation> m_federation;
};

QTEST_MAIN(RecordDlgTest)
#include "RecordDlgTest.moc"
