// Team members named more than once in one preparation: each slot resolves to the wrestler
// the roster scan finds, as if every slot were looked up on its own.

#include "engine/MatchState.h"

#include "engine/EngineFixture.h"

namespace qorv::test {
namespace {

using PrepareLookupTest = CEngineFixture;

TEST_F(PrepareLookupTest, RepeatedNamesAndEmptySlotsResolveAsSeparateLookUps) {
    CWrestler& early = AddWrestler("Early;The Dawn");
    CWrestler& korvan = AddWrestler("Korvan;The Gray Wall");
    CWrestler& late = AddWrestler("Late;The Dusk");
    // Display names off their first alternative: every scan passing them resets them.
    early.m_displayName = "The Dawn";
    late.m_displayName = "The Dusk";
    CTeam& first = AddTeam("First");
    first.m_members[0] = "Korvan";
    first.m_members[3] = "Korvan";
    CTeam& second = AddTeam("Second");
    second.m_members[0] = "Nobody";
    second.m_members[1] = "Korvan";
    entry.m_teams[0] = &first;
    entry.m_teams[1] = &second;
    entry.m_teamCount = 2;

    PrepareParticipants(entry, federation, context);

    ASSERT_EQ(first.m_memberPtrCount, 2);
    EXPECT_EQ(first.m_memberPtrs[0], &korvan);
    EXPECT_EQ(first.m_memberPtrs[1], &korvan);
    ASSERT_EQ(second.m_memberPtrCount, 1);
    EXPECT_EQ(second.m_memberPtrs[0], &korvan);
    // The empty slots and "Nobody" scan the whole roster.
    EXPECT_EQ(early.m_displayName, "Early");
    EXPECT_EQ(korvan.m_displayName, "Korvan");
    EXPECT_EQ(late.m_displayName, "Late");
}

TEST_F(PrepareLookupTest, FirstAlternativeIsPickedWithoutADrawAndClipped) {
    CWrestler& w = AddWrestler(std::string(400, 'a') + ";B");
    w.m_displayName = "B";
    context.m_random.Seed(5);
    const int next = context.m_random.Draw(1000);
    context.m_random.Seed(5);
    w.PickFirstAlternative();
    EXPECT_EQ(w.m_displayName, std::string(CWrestler::kDisplayNameWidth, 'a'));
    w.PickFirstAlternative(); // already held: unchanged
    EXPECT_EQ(w.m_displayName, std::string(CWrestler::kDisplayNameWidth, 'a'));
    EXPECT_EQ(context.m_random.Draw(1000), next);
}

} // namespace
} // namespace qorv::test
