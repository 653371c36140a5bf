// The generator and the choice of a name alternative.

#include "roster/Random.h"
#include "roster/Records.h"
#include "support/ScriptedDesktop.h"

#include <gtest/gtest.h>

namespace qorv {
namespace {

// Pins the random generator to known values, then checks how a wrestler's display name is picked
// from a semicolon-separated name. SetSeed makes each draw repeatable, and GetSeed shows the state
// a draw leaves behind. Here one step from seed 1 gives 1 * 1103515245 + 12345 = 1103527590.
TEST(Random, SeedOneGivesTheKnownFirstDraw) {
    SetSeed(1);
    EXPECT_EQ(Random(100), 25);
    EXPECT_EQ(GetSeed(), 1103527590u);
    EXPECT_EQ(Random(0), 0);
    EXPECT_EQ(Random(1), 0);
}

TEST(Random, RandomizeSeedsFromTheClock) {
    CScopedSeam seam(4242);
    // Starts from another seed, so 4242 can only come from Randomize.
    SetSeed(1);
    Randomize();
    EXPECT_EQ(GetSeed(), 4242u);
}

struct AlternativeCase {
    const char* name;
    int index;
    std::uint32_t seed; // seeds 1 and 2 draw 0 and 1 from Random(2) or Random(3)
    const char* expected;
    bool draws;
};

class PickAlternativeTest : public ::testing::TestWithParam<AlternativeCase> {};

TEST_P(PickAlternativeTest, ChoosesTheAlternativeAndDrawsOnlyOutOfRange) {
    const AlternativeCase& c = GetParam();
    CWrestler wrestler;
    wrestler.m_name = c.name;
    SetSeed(c.seed);
    wrestler.PickAlternative(c.index);
    EXPECT_EQ(wrestler.m_displayName, c.expected);
    // A draw moves the seed on, so an unchanged seed means that no draw took place.
    EXPECT_EQ(GetSeed() != c.seed, c.draws);
}

// An index in range picks directly, even an empty part: "A;;B" at 1 gives "". Out of range, a draw
// chooses among all parts: index 3 with seed 2 draws 1, again "". A single name still draws, and
// spaces are kept.
INSTANTIATE_TEST_SUITE_P(
    Cases, PickAlternativeTest,
    ::testing::Values(AlternativeCase{"Korvan;The Gray Wall", 0, 1, "Korvan", false},
                      AlternativeCase{"Korvan;The Gray Wall", 1, 1, "The Gray Wall", false},
                      AlternativeCase{"Korvan;The Gray Wall", 2, 1, "Korvan", true},
                      AlternativeCase{"Korvan;The Gray Wall", -1, 2, "The Gray Wall", true},
                      AlternativeCase{"Rock Star", 0, 1, "Rock Star", false},
                      AlternativeCase{"Rock Star", 5, 2, "Rock Star", true},
                      AlternativeCase{"A;;B", 1, 1, "", false},
                      AlternativeCase{"A;;B", 2, 1, "B", false},
                      AlternativeCase{"A;;B", 3, 2, "", true},
                      AlternativeCase{"A;", 1, 1, "", false},
                      AlternativeCase{" A ; B", 1, 1, " B", false},
                      AlternativeCase{"", 0, 1, "", false}, AlternativeCase{"", -1, 1, "", true}));

// FirstName works from m_name alone, with no PickAlternative call before it.
TEST(PickAlternativeTest, FirstNameNeedsNoDraw) {
    CWrestler wrestler;
    wrestler.m_name = "Korvan;The Gray Wall";
    EXPECT_EQ(wrestler.FirstName(), "Korvan");
    wrestler.m_name = "Rock Star";
    EXPECT_EQ(wrestler.FirstName(), "Rock Star");
}

} // namespace
} // namespace qorv
