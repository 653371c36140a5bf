// The figures of the odds: nearest-rank percentiles and shares rounded half up, exact on
// every machine; the same figures from any number of threads, and a stopped count keeps
// the runs of the first seeds, and the progress call may read the figures; a card booked
// again for a seed is the card booked afresh.

#include "runner/Odds.h"

#include "card/Card.h"
#include "card/CardFile.h"
#include "platform/Program.h"
#include "roster/Random.h"
#include "runner/OddsReport.h"
#include "support/ScriptedDesktop.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <numeric>
#include <sstream>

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

// The sample program directory, federation and card, copied: the runs read them only.
class OddsRunTest : public ::testing::Test {
protected:
    OddsRunTest() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "qorv-odds-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            ADD_FAILURE() << "no temporary directory";
        root = pattern + "/";
        std::filesystem::copy(QORV_SOURCE_DIR "/data", root + "data",
                              std::filesystem::copy_options::recursive);
        prog = root + "data/";
        m_oldProgramDir = ProgramDir();
        SetProgramDir(prog);
    }
    ~OddsRunTest() override {
        SetProgramDir(m_oldProgramDir);
        std::filesystem::remove_all(root);
    }

    // The JSON figures of `runs` runs from seed 1 on `jobs` threads; `stopAfter` runs added
    // set the stop flag. The runs made go to `made`.
    // With `rate`, the runs rate their matches (the figures printed leave the ratings out).
    std::string Count(int jobs, long long runs, long long stopAfter = -1, long long* made = nullptr,
                      const std::function<void(const COdds&, long long)>& progress = {},
                      bool rate = false) {
        const std::string fed = prog + "samples/sample.qfd";
        const std::string cardPath = prog + "samples/cards/harbor-havoc.json";
        SOddsSource source;
        EXPECT_FALSE(ReadOddsFederation(fed, source));
        source.settings = MakeRunSettings(1u, std::nullopt, false, prog, seam.clock);
        source.settings.ratings = rate;
        auto card = std::make_unique<CCard>();
        CRandom booking(1);
        EXPECT_FALSE(BookCardOnFederation(cardPath, fed, *source.federation, *card, booking));
        EXPECT_FALSE(ReadOddsCard(cardPath, source));
        COdds odds(*card, *source.federation);
        card.reset(); // it points into the federation the runs put back
        COddsCollector collector(odds, 1, runs);
        std::atomic<bool> stop{false};
        collector.onProgress = [&](long long done) {
            if (done == stopAfter)
                stop = true;
            if (progress)
                progress(odds, done);
        };
        RunOdds(source, jobs, collector, stop);
        EXPECT_FALSE(collector.Failure()) << *collector.Failure();
        if (made)
            *made = odds.Runs();
        SOddsHeader header;
        header.event = "Harbor Havoc";
        header.runsAsked = odds.Runs();
        header.runsDone = odds.Runs();
        std::ostringstream out;
        WriteOddsJson(out, header, odds);
        return out.str();
    }

    CScopedSeam seam{1, SDate{2026, 3, 14}};
    std::string root;
    std::string prog;

private:
    std::string m_oldProgramDir;
};

// Booking again from the first booking draws the same finishes as booking the card afresh
// from the same seed, and leaves the generator where the booking leaves it.
TEST_F(OddsRunTest, BookingAgainMakesTheDrawsOfABookingAfresh) {
    SOddsSource source;
    ASSERT_FALSE(ReadOddsFederation(prog + "samples/sample.qfd", source));
    ASSERT_FALSE(ReadOddsCard(prog + "samples/cards/harbor-havoc.json", source));
    CFederation& federation = *source.federation;
    CCard first;
    CRandom firstDraws(1);
    std::vector<bool> drawn;
    ASSERT_FALSE(
        BookParsedCard(*source.card, federation, first, firstDraws, {}, nullptr, prog, &drawn));
    ASSERT_EQ(static_cast<int>(drawn.size()), first.m_entryCount);
    bool finishesDiffer = false;
    for (std::uint32_t seed = 2; seed <= 6; ++seed) {
        ASSERT_TRUE(source.asRead->Restore(federation));
        CCard afresh;
        CRandom afreshDraws(seed);
        ASSERT_FALSE(
            BookParsedCard(*source.card, federation, afresh, afreshDraws, {}, nullptr, prog));
        CCard again;
        CRandom againDraws(seed);
        RebookCard(first, drawn, again, againDraws);
        EXPECT_EQ(again.m_eventName, afresh.m_eventName);
        EXPECT_EQ(again.m_format, afresh.m_format);
        ASSERT_EQ(again.m_entryCount, afresh.m_entryCount);
        for (int e = 0; e < afresh.m_entryCount; ++e) {
            EXPECT_TRUE(*again.m_entries[e] == *afresh.m_entries[e])
                << "seed " << seed << " entry " << e;
            finishesDiffer =
                finishesDiffer ||
                afresh.m_entries[e]->m_forcedLocation != first.m_entries[e]->m_forcedLocation ||
                afresh.m_entries[e]->m_forcedWay != first.m_entries[e]->m_forcedWay;
        }
        EXPECT_EQ(againDraws.Draw(1000), afreshDraws.Draw(1000)) << "seed " << seed;
    }
    EXPECT_TRUE(finishesDiffer);
}

TEST_F(OddsRunTest, AnyNumberOfThreadsGivesTheSameFigures) {
    long long made = 0;
    const std::string one = Count(1, 24, -1, &made);
    EXPECT_EQ(made, 24);
    EXPECT_EQ(Count(2, 24), one);
    EXPECT_EQ(Count(8, 24), one);
}

// Runs that rate nothing count no moves for a rating: the matches come out the same.
TEST_F(OddsRunTest, RatingTheMatchesChangesNoOtherFigure) {
    EXPECT_EQ(Count(1, 24, -1, nullptr, {}, true), Count(1, 24));
}

// The odds window copies the figures from the progress call while the workers go on: the
// call comes one at a time, with the runs added so far.
TEST_F(OddsRunTest, ProgressMayCopyTheFiguresAddedSoFar) {
    std::vector<long long> seen;
    const std::string all = Count(4, 24, -1, nullptr, [&](const COdds& odds, long long done) {
        const COdds snapshot = odds;
        seen.push_back(snapshot.Runs());
        EXPECT_EQ(snapshot.Runs(), done);
    });
    std::vector<long long> expected(24);
    std::iota(expected.begin(), expected.end(), 1);
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(all, Count(1, 24));
}

TEST_F(OddsRunTest, AStopKeepsTheRunsOfTheFirstSeeds) {
    long long made = 0;
    const std::string stopped = Count(2, 40, 3, &made);
    EXPECT_GE(made, 3);
    EXPECT_LT(made, 40);
    EXPECT_EQ(stopped, Count(1, made));
}

} // namespace
} // namespace qorv
