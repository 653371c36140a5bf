// The team, title, commentator and referee editors' rules and the federation options.

#include "shell/RecordEditing.h"
#include "platform/Program.h"
#include "roster/Federation.h"
#include "shell/TeamEditing.h"
#include "support/ScriptedDesktop.h"

#include <gtest/gtest.h>

namespace qorv {
namespace {

// The roster holds three wrestlers in alphabetical order and one team, which the duplicate-name
// cases run into.
class RecordEditingTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"Ann", "Bo", "Cy"}) {
            auto w = std::make_unique<CWrestler>();
            w->m_name = name;
            m_federation.AddWrestler(std::move(w));
        }
        auto team = std::make_unique<CTeam>();
        team->m_name = "The Bulldogs";
        m_federation.AddTeam(std::move(team));
    }
    // Returns the texts without their titles, in the order shown since the list was last cleared.
    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        for (const auto& message : m_seam.desktop.messages)
            texts.push_back(message.text);
        return texts;
    }

    CScopedSeam m_seam;
    CFederation m_federation;
};

TEST_F(RecordEditingTest, TeamOkChecksInOrder) {
    struct SCase {
        std::string name;
        std::vector<std::string> members;
        std::string message;
    };
    // The checks run in the order name, members, duplicate, and stop at the first failure. A blank
    // name counts as empty. "the bulldogs" with one member hears about members although the name
    // is taken as well; with two members the clash shows, ignoring case.
    const SCase cases[] = {
        {"", {}, kTeamNameRequired},
        {" ", {"Ann", "Bo"}, kTeamNameRequired},
        {"the bulldogs", {"Ann"}, kTeamMembersRequired},
        {"the bulldogs", {"Ann", "Bo"}, kTeamExists},
        {"Ann", {"Ann", "Bo"}, ""}, // a singles wrestler's name is no obstacle
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        m_seam.desktop.messages.clear();
        STeamForm form;
        form.name = c.name;
        form.members = c.members;
        CTeam team;
        EXPECT_EQ(ConfirmTeam(form, team, m_federation), c.message.empty());
        EXPECT_EQ(Messages(), c.message.empty() ? std::vector<std::string>{}
                                                : std::vector<std::string>{c.message});
        // A refused form leaves the record's name empty, so nothing is stored before the checks
        // have passed.
        EXPECT_EQ(team.m_name, c.message.empty() ? c.name : "");
    }
}

TEST_F(RecordEditingTest, TeamOpensWithKnownMembersAndStoresOnlyAtOk) {
    CTeam team;
    team.m_name = "Pair";
    team.m_members[0] = "Cy";
    team.m_members[1] = "Gone"; // deleted from the roster
    team.m_members[2] = "Ann";
    team.m_wins = 12345;
    STeamForm form = OpenTeamForm(team, m_federation);
    // The stored order Cy, Gone, Ann becomes Ann, Cy: the name missing from the roster is left out
    // and the rest is put in order.
    EXPECT_EQ(form.members, (std::vector<std::string>{"Ann", "Cy"}));
    EXPECT_EQ(form.wins, "12345");
    EXPECT_TRUE(AddTeamMember(form, "Bo"));
    // "bo" is the same member as "Bo", so the second addition is refused.
    EXPECT_FALSE(AddTeamMember(form, "bo"));
    EXPECT_EQ(team.m_members[1], "Gone"); // nothing reached the record yet
    ASSERT_TRUE(ConfirmTeam(form, team, m_federation));
    EXPECT_EQ(team.m_members[0], "Ann");
    // Bo was added last but is stored between Ann and Cy. The slot after the last member is an
    // empty string.
    EXPECT_EQ(team.m_members[1], "Bo");
    EXPECT_EQ(team.m_members[2], "Cy");
    EXPECT_EQ(team.m_members[3], "");
    // The win count travels through the form as text and must come back as the same number.
    EXPECT_EQ(team.m_wins, 12345);
    // No escort was chosen, and the record says so with the word "None", not with an empty string.
    EXPECT_EQ(team.m_escort, "None");
}

TEST_F(RecordEditingTest, TeamListsStopAtTheirRoom) {
    STeamForm form;
    // AddTeamMember sees only the form, so invented names will do. It checks room and duplicates,
    // not whether the wrestler exists.
    for (int i = 0; i < kMaxMembers; ++i)
        EXPECT_TRUE(AddTeamMember(form, "W" + std::to_string(i)));
    EXPECT_FALSE(AddTeamMember(form, "One more"));
    for (int i = 0; i < kMaxTitleSlots; ++i)
        EXPECT_TRUE(AddTeamTitle(form, "T" + std::to_string(i)));
    EXPECT_FALSE(AddTeamTitle(form, "Eleventh"));
    EXPECT_EQ(MemberPickerLines(m_federation), (std::vector<std::string>{"Ann", "Bo", "Cy"}));
}

TEST_F(RecordEditingTest, SmallEditorsRequireANameTheFileCanKeep) {
    CTitle title;
    // Blanks alone do not make a name, and the leading blank of " Belt" is cut off before storing.
    EXPECT_FALSE(ConfirmTitle("  ", true, title));
    EXPECT_TRUE(ConfirmTitle(" Belt", true, title));
    EXPECT_EQ(title.m_name, "Belt");
    EXPECT_EQ(title.m_isTeamTitle, 1);
    CCommentator commentator;
    EXPECT_FALSE(ConfirmCommentator("", "x.qcm", EAlignment::Heel, commentator));
    // The refused call had "x.qcm" to offer, yet the record still has its default bank: a missing
    // name blocks the other values too.
    EXPECT_EQ(commentator.m_commentaryFile, "default.qcm");
    EXPECT_TRUE(ConfirmCommentator("Jim", "x.qcm", EAlignment::Heel, commentator));
    EXPECT_EQ(commentator.m_alignment, EAlignment::Heel);
    CReferee referee;
    EXPECT_FALSE(ConfirmReferee("\t", 3, 4, referee));
    EXPECT_TRUE(ConfirmReferee("Ref", 3, 4, referee));
    EXPECT_EQ(referee.m_countSpeed, 3);
    EXPECT_EQ(referee.m_stringency, 4);
    // Three refusals gave three messages in call order; the accepted calls added none.
    EXPECT_EQ(Messages(), (std::vector<std::string>{kTitleNameRequired, kCommentatorNameRequired,
                                                    kRefereeNameRequired}));
}

TEST_F(RecordEditingTest, SlidersAndCommentaryFileName) {
    // Stored values outside the slider's 1 to 10 are pulled to the nearer end, so 0 shows as 1 and
    // 99 as 10, while 7 stays.
    EXPECT_EQ(RefereeSliderPosition(0), 1);
    EXPECT_EQ(RefereeSliderPosition(7), 7);
    EXPECT_EQ(RefereeSliderPosition(99), 10);
    // The folder is dropped and only the file name is kept. The chooser accordingly starts in the
    // "commentary" folder under the program directory.
    EXPECT_EQ(CommentaryFileName("/elsewhere/banks/heel.qcm"), "heel.qcm");
    SetProgramDir("/prog/");
    EXPECT_EQ(CommentaryBankChoice().directory, "/prog/commentary/");
    EXPECT_EQ(CommentaryBankChoice().filter,
              "QORV Commentary files (*.qcm)|*.qcm|All files (*.*)|*.*||");
}

TEST_F(RecordEditingTest, FedOptionsDefaultsForEmptyBoxesAndStatMaxParsing) {
    SFedOptionsForm form = FedOptionsFormOf(m_federation);
    EXPECT_EQ(form.statMax, "10");
    form.name = form.owner = form.website = form.fontColor = form.backgroundColor = "";
    form.blockFormat = false;
    form.onlyEndings = true;
    // Leading digits decide: a blank or a minus sign may come before them, "5x" stops at the x,
    // and a text that starts with no number gives 0. No range is applied, so -3 and 99 are stored
    // as typed.
    const std::pair<std::string, int> statMaxes[] = {{"", 0},   {"0", 0},  {" 7", 7}, {"-3", -3},
                                                     {"5x", 5}, {"x5", 0}, {"99", 99}};
    for (const auto& [typed, stored] : statMaxes) {
        form.statMax = typed;
        StoreFedOptions(form, m_federation);
        EXPECT_EQ(m_federation.m_statMax, stored) << typed;
    }
    // Empty boxes do not store empty strings: the three texts become "None" and the colours fall
    // back to black on white.
    EXPECT_EQ(m_federation.m_name, "None");
    EXPECT_EQ(m_federation.m_owner, "None");
    EXPECT_EQ(m_federation.m_website, "None");
    EXPECT_EQ(m_federation.m_backgroundColor, "white");
    EXPECT_EQ(m_federation.m_fontColor, "black");
    EXPECT_EQ(m_federation.m_blockFormat, 0);
    EXPECT_EQ(m_federation.m_onlyEndings, 1);
    EXPECT_TRUE(m_federation.m_changed);
}

} // namespace
} // namespace qorv
