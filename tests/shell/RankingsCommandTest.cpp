// The rankings dialog's "Create" through the scripted seam: the chooser, the page, the
// "view it?" question and a page that cannot be created.

#include "shell/RankingsCommand.h"

#include "pages/RankingsFixture.h"

namespace qorv {
namespace {

using RankingsCommandTest = test::CRankingsFixture;
using test::RowNames;

// Goes through the three ends of the command: a cancelled chooser, a page written and opened, and
// a page that can't be written. Only the second returns true.
TEST_F(RankingsCommandTest, CreateAsksForTheFileAndOffersToOpenIt) {
    SetProgramDir(m_dir);
    AddWrestler("Ace", 5, 1, 10);
    AddWrestler("bob", 3, 0, 90);

    // Cancelled: nothing written, roster back in name order.
    EXPECT_FALSE(CreateRankings(m_federation, ERankingKey::Push));
    ASSERT_EQ(m_seam.desktop.choices.size(), 1u);
    EXPECT_EQ(m_seam.desktop.choices[0].filter, "HTML files (*.htm)|*.htm|All files (*.*)|*.*||");
    EXPECT_EQ(m_seam.desktop.choices[0].initialName, m_dir + "/*.htm");
    EXPECT_EQ(m_seam.desktop.choices[0].defaultExt, "htm");
    EXPECT_TRUE(m_seam.desktop.messages.empty());
    EXPECT_EQ(m_federation.m_wrestlers[0]->m_name, "Ace");

    m_seam.desktop.files = {m_dir + "/rank.htm"};
    m_seam.desktop.answers = {EAnswer::Yes};
    EXPECT_TRUE(CreateRankings(m_federation, ERankingKey::Push));
    // By push bob's 90 comes before Ace's 10, the reverse of the name order, so the page can't
    // pass by simply following the roster.
    EXPECT_EQ(RowNames(Page("rank.htm"), false), (std::vector<std::string>{"bob", "Ace"}));
    ASSERT_EQ(m_seam.desktop.messages.size(), 1u);
    EXPECT_EQ(m_seam.desktop.messages[0].text,
              "Your File has been saved.\nWould you like to view it?");
    EXPECT_EQ(m_seam.desktop.opened, (std::vector<std::string>{m_dir + "/rank.htm"}));
    // The ranking order is for the page only; afterwards the roster must be in name order again,
    // with Ace first.
    EXPECT_EQ(m_federation.m_wrestlers[0]->m_name, "Ace");

    m_seam.desktop.messages.clear();
    // The folder doesn't exist, so the save error is the one message and the question about
    // viewing isn't asked.
    m_seam.desktop.files = {m_dir + "/missing/rank.htm"};
    EXPECT_FALSE(CreateRankings(m_federation, ERankingKey::Wins));
    ASSERT_EQ(m_seam.desktop.messages.size(), 1u);
    EXPECT_EQ(m_seam.desktop.messages[0].text,
              "Could not save " + m_dir + "/missing/rank.htm: no such file or directory");
}

} // namespace
} // namespace qorv
