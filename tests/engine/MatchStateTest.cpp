/*
 * Checks the preparation of a match and the small writers of report text. PrepareParticipants is
 * judged by the wrestlers and teams it fills in, the others by the exact text they add to the
 * report. Where a text depends on chance, the test seeds the generator, makes the draw itself,
 * seeds again with the same number and then calls the function, which meets the same draw. An
 * unchanged generator state shows that nothing was drawn.
 */
#include "engine/MatchState.h"

#include "engine/EngineFixture.h"

#include <climits>
#include <set>

namespace qorv::test {
namespace {

using MatchStateTest = CEngineFixture;

// Vitality 5 gives 30 health and 10 energy, and 3 gives 18 and 6: six and two for each point.
// Partner is not in the singles pair and is prepared through his team.
TEST_F(MatchStateTest, PrepareGivesHealthEnergyAndFirstNameAndResolvesTeamMembers) {
    CWrestler& korvan = AddWrestler("Korvan;The Gray Wall");
    CWrestler& other = AddWrestler("Other");
    korvan.m_displayName = "The Gray Wall";
    korvan.m_vitality = 5;
    other.m_vitality = INT_MAX; // saturates instead of overflowing
    BookSingles(korvan, other);
    CWrestler& partner = AddWrestler("Partner");
    partner.m_vitality = 3;
    CTeam& team = AddTeam("The Pair");
    // No roster wrestler has this name, so the slot yields no pointer. The two names that are
    // found are packed together: slot 1 becomes pointer 0 and slot 5 becomes pointer 1.
    team.m_members[0] = "Nobody";
    team.m_members[1] = "Partner";
    // Matches "Korvan;The Gray Wall" by the part before the semicolon.
    team.m_members[5] = "Korvan"; // a gap before it: every slot is looked up
    entry.m_teams[0] = &team;
    entry.m_teamCount = 1;

    PrepareParticipants(entry, federation, context);

    EXPECT_EQ(korvan.m_health, 30);
    EXPECT_EQ(korvan.m_energy, 10);
    EXPECT_EQ(korvan.m_displayName, "Korvan");
    EXPECT_EQ(other.m_health, INT_MAX);
    EXPECT_EQ(partner.m_health, 18);
    EXPECT_EQ(partner.m_energy, 6);
    ASSERT_EQ(team.m_memberPtrCount, 2);
    EXPECT_EQ(team.m_memberPtrs[0], &partner);
    EXPECT_EQ(team.m_memberPtrs[1], &korvan);
    // The active member is checked by range alone; it must be a valid index into the two resolved
    // pointers.
    EXPECT_GE(team.m_activeMember, 0);
    EXPECT_LT(team.m_activeMember, 2);
}

TEST_F(MatchStateTest, DescribeWrestlerWritesEveryPhraseInOrder) {
    CWrestler& w = AddWrestler("Korvan");
    w.m_weight = "250";
    w.m_hometown = "Ashford";
    w.m_stable = "The Clan";
    w.m_escort = "Mara";
    // Slots 0 and 2 stay empty and must leave no stray comma; two titles also make it "belts".
    w.m_titles[1] = "Iron Belt";
    w.m_titles[3] = "Crown";
    w.m_charisma = 5;
    w.m_alignment = EAlignment::Heel;
    context.m_random.Seed(77);
    // The number of stars is this draw plus 2, so charisma 5 gives from two stars for a 0 to six
    // for a 4.
    const int drawn = context.m_random.Draw(5);
    context.m_random.Seed(77);
    DescribeWrestler(w, report, context.m_random);
    EXPECT_EQ(Text(), " weighing in at 250 pounds, from Ashford a member of The Clan accompanied "
                      "by Mara he holds the Iron Belt, Crown title belts, Korvan!!! (crowd boos " +
                          std::string(drawn + 2, '*') + ") ");
}

// The crowd's reaction is the part that needs a draw, and a neutral wrestler gets none. A single
// title reads "belt".
TEST_F(MatchStateTest, DescribeWrestlerLeavesOutEmptyPhrasesAndNeutralStopsAfterTheName) {
    CWrestler& w = AddWrestler("Quiet One", EAlignment::Neutral);
    w.m_weight.clear();
    w.m_titles[0] = "Crown";
    const std::uint32_t seed = context.m_random.State();
    DescribeWrestler(w, report, context.m_random);
    EXPECT_EQ(Text(), " he holds the Crown title belt, Quiet One!!! ");
    EXPECT_EQ(context.m_random.State(), seed); // nothing drawn
}

TEST_F(MatchStateTest, DescribeWrestlerStarCountFollowsCharisma) {
    CWrestler& w = AddWrestler("Face");
    w.m_weight.clear();
    w.m_charisma = 5;
    std::set<std::size_t> counts;
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        report.Clear();
        context.m_random.Seed(seed);
        DescribeWrestler(w, report, context.m_random);
        ASSERT_EQ(Text().rfind(", Face!!! (crowd cheers ", 0), 0u) << Text();
        counts.insert(std::count(Text().begin(), Text().end(), '*'));
    }
    // Two hundred seeds must show every count from 2 to 6 and nothing outside that range.
    EXPECT_EQ(counts, (std::set<std::size_t>{2, 3, 4, 5, 6}));

    // Charisma outside any STATMAX: no stars when not positive, a bounded number when huge.
    for (int charisma : {-4, 0, INT_MAX}) {
        report.Clear();
        w.m_charisma = charisma;
        DescribeWrestler(w, report, context.m_random);
        const auto stars = std::count(Text().begin(), Text().end(), '*');
        EXPECT_LE(stars, 1000) << charisma;
        // Without stars the brackets and the word before them remain. For INT_MAX only the upper
        // bound is checked, since the count is drawn.
        if (charisma <= 0) {
            EXPECT_EQ(Text(), ", Face!!! (crowd cheers ) ");
        }
    }
}

// A draw of eleven picks the entry. The last three are empty, so for 8, 9 and 10 the report holds
// just the opening of the block.
TEST_F(MatchStateTest, GetsUpWritesOneOfEightSentencesOrNothingButAlwaysOpensTheBlock) {
    const std::string expected[11] = {"Kal climbs to his feet. \n",
                                      "Kal moves back to his feet. \n",
                                      "Kal gets back to his feet. \n",
                                      "Kal is up again. \n",
                                      "Kal stands up. \n",
                                      "Kal is back on his feet. \n",
                                      "Kal gets up. \n",
                                      "Now Kal standing. \n",
                                      "",
                                      "",
                                      ""};
    std::set<int> seen;
    for (std::uint32_t seed = 1; seen.size() < 11 && seed < 1000; ++seed) {
        context.m_random.Seed(seed);
        const int r = context.m_random.Draw(11);
        seen.insert(r);
        context.m_random.Seed(seed);
        report.Clear();
        // GetsUp leaves the block open, so it is closed before each seed to make the opening
        // appear again.
        context.m_blockOpen = false;
        GetsUp("Kal", report, context);
        EXPECT_EQ(Text(), "\n\n[" + expected[r]);
        EXPECT_TRUE(context.m_blockOpen);
    }
    EXPECT_EQ(seen.size(), 11u);

    // An open block is not opened again.
    report.Clear();
    // The block is still open from the last pass of the loop, so this call must add no bracket.
    context.m_random.Seed(1);
    GetsUp("Kal", report, context);
    EXPECT_EQ(Text().find('['), std::string::npos);
}

TEST_F(MatchStateTest, DebugTracesAppearOnlyInDebugMode) {
    // Debug mode is off at this point. Once it is on, the same trace goes out exactly as passed,
    // without opening a block.
    DebugTrace(context, report, "[DEBUG - fight]");
    EXPECT_EQ(Text(), "");
    context.m_settings.debug = true;
    DebugTrace(context, report, "[DEBUG - fight]");
    EXPECT_EQ(Text(), "[DEBUG - fight]");
}

} // namespace
} // namespace qorv::test
