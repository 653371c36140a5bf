// The generator and the choice of a name alternative.

#include "roster/Random.h"
#include "roster/Records.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace qorv {
namespace {

// Tests that random draws can be repeated from a seed, that skipping and conditional drawing end
// in the state plain draws would reach, and that choosing a name alternative uses a draw only when
// the index is out of range. The usual method is to run two generators from one seed and compare
// State(), which shows a draw too many or too few even where the results agree. An observer
// records the draws that happen inside a call.
TEST(Random, SeedOneGivesTheKnownFirstDraw) {
    CRandom random(1);
    EXPECT_EQ(random.Draw(100), 25);
    EXPECT_EQ(random.State(), 1103527590u);
    EXPECT_EQ(random.Draw(0), 0);
    EXPECT_EQ(random.Draw(1), 0);

    // Reseeding starts the same sequence again; another generator is not moved by it.
    CRandom other(1);
    random.Seed(1);
    EXPECT_EQ(random.State(), 1u);
    EXPECT_EQ(random.Draw(100), 25);
    EXPECT_EQ(other.State(), 1u);
}

TEST(Random, SkipLeavesTheStateThoseDrawsWouldLeave) {
    // The last step count is too large to draw one by one, so it is left out of that comparison
    // and checked by splitting alone. Zero must leave the seed as it is.
    for (unsigned steps : {0u, 1u, 2u, 3u, 7u, 64u, 97u, 1000u, 0x80000001u}) {
        CRandom drawn(77);
        for (unsigned i = 0; i < (steps > 5000 ? 0 : steps); ++i)
            drawn.Draw(3);
        CRandom skipped(77);
        skipped.Skip(steps);
        if (steps <= 5000) {
            EXPECT_EQ(skipped.State(), drawn.State()) << steps;
        }
        // Two skips make one of their sum.
        CRandom twice(77);
        // The second part is the remainder and not another half, so odd counts add up: 7 is
        // skipped as 3 and then 4.
        twice.Skip(steps / 2);
        twice.Skip(steps - steps / 2);
        EXPECT_EQ(twice.State(), skipped.State()) << steps;
    }
}

// Keeps the range and the result of each reported draw, so a test can count and inspect draws made
// inside Until.
struct SSeenDraws final : IDrawObserver {
    std::vector<std::pair<int, int>> draws;
    void Drew(int n, int drawn) override { draws.emplace_back(n, drawn); }
};

TEST(Random, UntilDrawsUntilTheNumberFitsAndEndsWhenNoneCan) {
    for (std::uint32_t seed : {1u, 2u, 3u, 77u}) {
        // Replayed by hand: plain draws until one is odd.
        CRandom replay(seed);
        int expected = replay.Draw(10);
        while (expected % 2 == 0)
            expected = replay.Draw(10);

        CRandom random(seed);
        SSeenDraws seen;
        random.Observe(&seen);
        EXPECT_EQ(random.Until(10, [](int i) { return i % 2 == 1; }), expected) << seed;
        // Equal states mean Until stopped at the first fitting number and drew nothing after it.
        EXPECT_EQ(random.State(), replay.State()) << seed;
        ASSERT_FALSE(seen.draws.empty());
        EXPECT_EQ(seen.draws.back(), std::make_pair(10, expected));
        for (const auto& [n, drawn] : seen.draws) {
            EXPECT_EQ(n, 10);
            EXPECT_TRUE(drawn >= 0 && drawn < 10);
        }
    }

    // Nothing fits: one draw, returned as it is. An empty range draws Draw(0).
    struct SCase {
        int n;
        int expected;
    };
    // The predicate refuses every number, so Until has to end by itself; without that the test
    // would hang. For range 5 the expected value is the first draw of a fresh generator with the
    // same seed, and for 0 and -3 it is 0.
    for (const SCase& c : {SCase{5, CRandom(1).Draw(5)}, SCase{0, 0}, SCase{-3, 0}}) {
        CRandom random(1);
        SSeenDraws seen;
        random.Observe(&seen);
        EXPECT_EQ(random.Until(c.n, [](int) { return false; }), c.expected) << c.n;
        EXPECT_EQ(seen.draws.size(), 1u) << c.n;
        // Taking the observer off must stop the reports: the next draw happens, yet the count
        // stays at 1.
        random.Observe(nullptr);
        random.Draw(5);
        EXPECT_EQ(seen.draws.size(), 1u);
    }
}

struct AlternativeCase {
    const char* name;
    int index;
    std::uint32_t seed; // seeds 1 and 2 draw 0 and 1 from Draw(2) or Draw(3)
    const char* expected;
    // Whether the generator's state must have moved away from the seed.
    bool draws;
};

class PickAlternativeTest : public ::testing::TestWithParam<AlternativeCase> {};

TEST_P(PickAlternativeTest, ChoosesTheAlternativeAndDrawsOnlyOutOfRange) {
    const AlternativeCase& c = GetParam();
    CWrestler wrestler;
    wrestler.m_name = c.name;
    CRandom random(c.seed);
    wrestler.PickAlternative(c.index, random);
    EXPECT_EQ(wrestler.m_displayName, c.expected);
    EXPECT_EQ(random.State() != c.seed, c.draws);
}

// An index out of range is replaced by a draw among the alternatives: "Korvan;The Gray Wall" with
// index 2 and seed 1 draws 0 and gives "Korvan". Empty alternatives count, so "A;;B" has three and
// index 3 with seed 2 draws 1, the empty middle one. "Rock Star" with index 5 can give only
// itself, but the draw is still used up. Blanks around a name are kept.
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

TEST(PickAlternativeTest, FirstNameNeedsNoDraw) {
    CWrestler wrestler;
    wrestler.m_name = "Korvan;The Gray Wall";
    EXPECT_EQ(wrestler.FirstName(), "Korvan");
    wrestler.PickFirstAlternative();
    EXPECT_EQ(wrestler.m_displayName, "Korvan");
    wrestler.m_name = "Rock Star";
    EXPECT_EQ(wrestler.FirstName(), "Rock Star");
}

// PickFirstAlternative has its own short path: it must give what PickAlternative(0) gives,
// over a display name of anything, for odd names and names clipped to the width.
TEST(PickAlternativeTest, FirstAlternativeIsPickAlternativeZero) {
    const std::string wide(CWrestler::kDisplayNameWidth + 4, 'w');
    // The two-byte letter straddles the width, so a clip at the exact byte would leave half of it.
    const std::string cutUtf8 = std::string(CWrestler::kDisplayNameWidth - 1, 'u') + "\xC3\xA9x";
    for (const std::string& name :
         {std::string(), std::string(";"), std::string("A;"), std::string(";B"),
          std::string("A;;B"), std::string("Solo"), wide, wide + ";B", cutUtf8, "B;" + cutUtf8,
          std::string("Wrestler 0012;The Number 12"), std::string("Wrestler 0012"),
          std::string("Wrestler 00123;B"), std::string("Wrest;er 0012"),
          std::string("Wrestler 0012;Th;x")}) {
        // Some of these old display names equal the new one, share its start, or match its length
        // with a semicolon inside. They would expose a short path that keeps the old text because
        // it looks like the right one already.
        for (const char* before :
             {"", "A", "Someone else", "Wrestler 0012", "Wrest;er 0012", "Wrestler 0012;Th"}) {
            CWrestler first;
            CWrestler zero;
            first.m_name = zero.m_name = name;
            first.m_displayName = zero.m_displayName = before;
            first.PickFirstAlternative();
            CRandom random(3);
            zero.PickAlternative(0, random);
            EXPECT_EQ(first.m_displayName, zero.m_displayName) << name << " / " << before;
        }
    }
}

} // namespace
} // namespace qorv
