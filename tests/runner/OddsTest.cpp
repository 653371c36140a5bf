// The figures of the odds: nearest-rank percentiles and shares rounded half up, exact on
// every machine.

#include "runner/Odds.h"

#include <gtest/gtest.h>

namespace qorv {
namespace {

TEST(OddsFigures, PercentilesTakeTheNearestRank) {
    struct SCase {
        std::map<int, long long> counts;
        int median;
        int p90;
    };
    const SCase cases[] = {
        {{}, 0, 0},
        {{{7, 1}}, 7, 7},
        // 10 values 1..10: rank 5 and rank 9.
        {{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}, {9, 1}, {10, 1}}, 5, 9},
        // 11 values: rank 6 and rank ceil(9.9) = 10.
        {{{1, 5}, {2, 1}, {3, 4}, {40, 1}}, 2, 3},
        {{{3, 9}, {50, 1}}, 3, 3},
        {{{3, 8}, {50, 2}}, 3, 50},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(Percentile(c.counts, 50), c.median);
        EXPECT_EQ(Percentile(c.counts, 90), c.p90);
    }
}

TEST(OddsFigures, SharesHaveOneDecimalRoundedHalfUp) {
    EXPECT_EQ(PerCent(1, 3), "33.3");
    EXPECT_EQ(PerCent(2, 3), "66.7");
    EXPECT_EQ(PerCent(1, 8), "12.5");
    EXPECT_EQ(PerCent(1, 16), "6.3");   // 6.25 goes up
    EXPECT_EQ(PerCent(1, 2000), "0.1"); // 0.05 goes up
    EXPECT_EQ(PerCent(1, 2001), "0.0");
    EXPECT_EQ(PerCent(1000, 1000), "100.0");
    EXPECT_EQ(PerCent(0, 0), "0.0");
}

} // namespace
} // namespace qorv
