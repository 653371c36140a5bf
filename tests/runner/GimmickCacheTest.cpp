// The run's gimmick cache: a match after the first on the same file gets the gimmick as
// Load gives it, and a file that cannot be opened behaves as a failed Load every time.

#include "runner/FlowFixture.h"
#include "runner/FlowSteps.h"

namespace qorv::test {
namespace {

using GimmickCacheTest = CFlowFixture;

TEST_F(GimmickCacheTest, ALaterMatchGetsTheGimmickFreshAsLoadGivesIt) {
    auto entry = Match(kSingles);
    CGimmick expected;
    ASSERT_TRUE(expected.Load(gimmickPath));
    LoadMatchGimmick(*entry, context);
    // A match leaves run-time state behind in the gimmick.
    context.m_gimmick.m_current = 1;
    context.m_gimmick.m_previous = 1;
    context.m_gimmick.m_locations[0].m_blood = 4;
    context.m_gimmick.m_locations[1].m_distance = 2;
    context.m_gimmick.m_weapons[0].m_willBreak = 2;
    context.m_gimmick.m_route[0] = 1;
    // The file changing during the run does not matter: it is read once a run.
    ASSERT_TRUE(MakeFlowArena("Changed").Save(gimmickPath));

    LoadMatchGimmick(*entry, context);

    const CGimmick& g = context.m_gimmick;
    EXPECT_EQ(g.m_name, expected.m_name);
    EXPECT_EQ(g.m_current, 0);
    EXPECT_EQ(g.m_previous, 0);
    EXPECT_EQ(g.m_route, expected.m_route);
    EXPECT_EQ(g.m_params, expected.m_params);
    for (int i = 0; i < kMaxLocations; ++i) {
        const CLocation& a = g.m_locations[i];
        const CLocation& b = expected.m_locations[i];
        EXPECT_EQ(a.m_name, b.m_name);
        EXPECT_EQ(a.m_blood, b.m_blood);
        EXPECT_EQ(a.m_distance, b.m_distance);
        EXPECT_EQ(a.m_pinfalls, b.m_pinfalls);
        for (int k = 0; k < kMaxLocations; ++k)
            EXPECT_EQ(a.m_transitions[k].m_texts, b.m_transitions[k].m_texts);
    }
    for (int w = 0; w < kMaxWeapons; ++w) {
        EXPECT_EQ(g.m_weapons[w].m_name, expected.m_weapons[w].m_name);
        EXPECT_EQ(g.m_weapons[w].m_willBreak, expected.m_weapons[w].m_willBreak);
    }
}

TEST_F(GimmickCacheTest, AFileThatCannotBeOpenedKeepsThePreviousGimmickEveryTime) {
    auto entry = Match(kSingles);
    entry->m_gimmickPath = dir + "gimmicks/missing.q3g";
    context.m_gimmick.m_name = "Previous";
    for (int time = 0; time < 2; ++time) {
        context.m_gimmick.m_current = 1;
        context.m_gimmick.m_previous = 1;
        context.m_gimmick.m_locations[0].m_blood = 3;
        LoadMatchGimmick(*entry, context);
        EXPECT_EQ(context.m_gimmick.m_name, "Previous");
        EXPECT_EQ(context.m_gimmick.m_current, 0);
        EXPECT_EQ(context.m_gimmick.m_previous, 0);
        EXPECT_EQ(context.m_gimmick.m_locations[0].m_blood, 3);
    }
    // Once the file is there, the next match reads it.
    ASSERT_TRUE(MakeFlowArena("Arrived").Save(entry->m_gimmickPath));
    LoadMatchGimmick(*entry, context);
    EXPECT_EQ(context.m_gimmick.m_name, "Arrived");
}

} // namespace
} // namespace qorv::test
