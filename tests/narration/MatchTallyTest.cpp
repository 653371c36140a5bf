#include "narration/MatchTally.h"

#include "card/Card.h"
#include "roster/Random.h"
#include "roster/Records.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace qorv {
namespace {

// Distinct moves are kept in a table that grows as they come: the count must be the number
// of different moves whatever their order, repeats and number (past several growths).
TEST(MatchTally, CountsDistinctMovesThroughTheTableGrowing) {
    std::vector<CMove> moves(700);
    CCardEntry entry;
    CWrestler attacker;
    entry.m_wrestlers[0] = &attacker;
    entry.m_wrestlerCount = 2;
    for (int limit : {1, 2, 31, 32, 33, 64, 65, 200, 700}) {
        SMatchTally tally;
        std::set<const CMove*> seen;
        CRandom random(static_cast<std::uint32_t>(limit));
        for (int i = 0; i < 3 * limit; ++i) {
            const CMove& move = moves[static_cast<std::size_t>(random.Draw(limit))];
            seen.insert(&move);
            if (i % 2)
                tally.Tried(entry, attacker, move, 0);
            else
                tally.Tried(0, move, 0);
            ASSERT_EQ(tally.distinctMoves, static_cast<int>(seen.size())) << limit << " " << i;
        }
        EXPECT_EQ(tally.tried[0], 3 * limit);
    }
}

} // namespace
} // namespace qorv
