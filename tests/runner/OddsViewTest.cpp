// The odds as the window shows them: matches numbered as the booker counts them, bars in the
// order and with the shares of the JSON form, booked outcomes named, lengths in bins.

#include "runner/OddsView.h"

#include "card/Card.h"
#include "card/CardFile.h"
#include "platform/Program.h"
#include "roster/Federation.h"
#include "roster/Random.h"
#include "runner/OddsReport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace qorv {
namespace {

// "Tuesday Night Tides" booked on the sample federation; the runs are made up here.
class OddsViewTest : public ::testing::Test {
protected:
    OddsViewTest() {
        m_oldProgramDir = ProgramDir();
        SetProgramDir(QORV_SOURCE_DIR "/data/");
        EXPECT_TRUE(federation.Load(QORV_SOURCE_DIR "/data/samples/sample.qfd"));
        CRandom booking(1);
        EXPECT_EQ(BookCardFile(QORV_SOURCE_DIR "/data/samples/cards/tuesday-tides.json", federation,
                               card, booking),
                  std::nullopt);
        odds = std::make_unique<COdds>(card, federation);
    }
    ~OddsViewTest() override { SetProgramDir(m_oldProgramDir); }

    // The entry's participant at `position` in booking order, as a run's winner.
    int Participant(int entry, int position) {
        return odds->Entries()[entry].participants[position];
    }
    // One run in which every entry ended as `set` says; the others have no winner.
    void Add(std::map<int, SEntryResult> set, int times = 1) {
        std::vector<SEntryResult> run(odds->Entries().size());
        for (auto& [entry, result] : set)
            run[entry] = result;
        for (int i = 0; i < times; ++i)
            odds->Add(run);
    }
    nlohmann::json Json() {
        SOddsHeader header;
        header.ratings = true;
        header.runsAsked = header.runsDone = odds->Runs();
        std::ostringstream out;
        WriteOddsJson(out, header, *odds);
        return nlohmann::json::parse(out.str());
    }

    CFederation federation;
    CCard card;
    std::unique_ptr<COdds> odds;

private:
    std::string m_oldProgramDir;
};

// The card: crew, text, singles (title, dq booked), singles (winner and submission booked),
// commercial, three-way, tag (winner booked), four-way, commercial, three-way tag, four-way
// tag, tag elimination, battle royal (winner booked), tournament (winner booked).
TEST_F(OddsViewTest, MatchesAreNumberedWithoutSegmentsAndNamedByTheirListText) {
    const auto view = OddsView(*odds);
    const std::vector<int> entries = {2, 3, 5, 6, 7, 9, 10, 11, 12, 13};
    ASSERT_EQ(view.size(), entries.size());
    for (std::size_t i = 0; i < view.size(); ++i) {
        EXPECT_EQ(view[i].number, static_cast<int>(i) + 1);
        EXPECT_EQ(view[i].entry, entries[i]);
        EXPECT_EQ(view[i].heading, card.m_entries[entries[i]]->m_listText);
    }
    EXPECT_EQ(view[8].kind, EOddsKind::BattleRoyal);
    EXPECT_EQ(view[9].kind, EOddsKind::Tournament);
    // Before any run: every participant has an empty bar, and there is no favourite yet.
    EXPECT_EQ(view[8].wins.size(), 8u);
    EXPECT_EQ(Favourite(view[0]), (std::pair<std::string, std::string>{}));
}

// Shares are the JSON form's, most first with ties in booking order, "no winner" last.
TEST_F(OddsViewTest, BarsAreTheJsonRowsWithNoWinnerLast) {
    // The three-way (entry 5): third wrestler 2 runs, first 1, second 1, not held 1.
    Add({{5, {Participant(5, 2), 0, 0, 0, 10}}}, 2);
    Add({{5, {Participant(5, 0), 0, 0, 0, 12}}});
    Add({{5, {Participant(5, 1), 1, 0, 0, 40}}});
    Add({});
    const auto view = OddsView(*odds);
    const SOddsMatchView& threeWay = view[2];
    const auto json = Json().at("entries")[2];
    ASSERT_EQ(threeWay.wins.size(), 4u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(threeWay.wins[i].label, json.at("wins")[i].at("name").get<std::string>());
        EXPECT_EQ(threeWay.wins[i].percent, json.at("wins")[i].at("percent").get<double>());
    }
    EXPECT_EQ(threeWay.wins[0].label, "Hollis Granger");
    EXPECT_EQ(threeWay.wins[1].label, "Kodiak");
    EXPECT_TRUE(threeWay.wins[3].noWinner);
    EXPECT_EQ(threeWay.wins[3].percent, 20.0);
    EXPECT_EQ(Favourite(threeWay),
              (std::pair<std::string, std::string>{"Hollis Granger", "40.0 %"}));

    // Finishes: pin 3 runs, submission 1, no finish 1; each way a stack of places.
    const SFinishChart& finishes = threeWay.finishes;
    EXPECT_EQ(finishes.ways, (std::vector<std::string>{"Pin", "Submission", "No finish"}));
    ASSERT_EQ(finishes.places.size(), 2u);
    EXPECT_EQ(finishes.places[1], "No finish");
    EXPECT_EQ(finishes.percent[0], (std::vector<double>{60.0, 20.0, 0.0}));
    EXPECT_EQ(finishes.percent[1], (std::vector<double>{0.0, 0.0, 20.0}));
    // Lengths 0, 10, 10, 12, 40: one bin per length below 30 values, median and p90 as printed.
    EXPECT_EQ(threeWay.median, json.at("length").at("median").get<int>());
    EXPECT_EQ(threeWay.p90, json.at("length").at("p90").get<int>());
    EXPECT_EQ(threeWay.lengths.size(), 21u); // 0..40 in twos
    EXPECT_EQ(threeWay.lengths.front().to, 1);
    long long binned = 0;
    for (const SLengthBin& bin : threeWay.lengths)
        binned += bin.runs;
    EXPECT_EQ(binned, 5);
}

// A booked winner and finish are named; "booked" stands for the share only while every run
// ended so.
TEST_F(OddsViewTest, BookedOutcomesAreNamedWhileTheRunsKeepThem) {
    const int wren = Participant(3, 1);
    Add({{3, {wren, kWaySubmission, 0, 0, 8}}, {12, {Participant(12, 7), -1, -1, 0, 0}}}, 3);
    auto view = OddsView(*odds);
    EXPECT_EQ(view[1].bookedWinner, "Tomasz Wren");
    EXPECT_TRUE(view[1].winsAsBooked);
    EXPECT_EQ(view[1].bookedFinish, FinishName(odds->Entries()[3], kWaySubmission, 0));
    EXPECT_TRUE(view[1].finishAsBooked);
    EXPECT_EQ(Favourite(view[1]), (std::pair<std::string, std::string>{"Tomasz Wren", "booked"}));
    EXPECT_EQ(Favourite(view[8]), (std::pair<std::string, std::string>{"Wade Pike", "booked"}));
    EXPECT_EQ(view[9].bookedWinner, "Mateo Sol");
    EXPECT_FALSE(view[9].winsAsBooked); // no run had a winner
    EXPECT_FALSE(view[2].bookedWinner);

    Add({{3, {Participant(3, 0), kWayPin, 0, 0, 8}}});
    view = OddsView(*odds);
    EXPECT_FALSE(view[1].winsAsBooked);
    EXPECT_FALSE(view[1].finishAsBooked);
    EXPECT_EQ(Favourite(view[1]), (std::pair<std::string, std::string>{"Tomasz Wren", "75.0 %"}));
}

// The expected stars are the mean and 80 % range the JSON form gives; the runs that did not
// rate the match (not held) count for nothing, and a tournament or an unrated match shows none.
TEST_F(OddsViewTest, RatingsAreTheJsonFiguresInStars) {
    EXPECT_EQ(RatingRange(OddsView(*odds)[0]), "");
    const int tournamentWinner = Participant(13, 0);
    for (int points : {40, 40, 45, 55, 69, 75, -1})
        Add({{2, {Participant(2, 0), kWayDq, 0, 0, 20, points}},
             {13, {tournamentWinner, -1, -1, 0, 0, 60}}});
    const auto view = OddsView(*odds);
    const auto json = Json().at("entries")[0].at("rating");
    ASSERT_TRUE(view[0].rating);
    EXPECT_EQ(view[0].rating->runs, 6);
    EXPECT_EQ(view[0].rating->points, json.at("points").get<int>());
    EXPECT_EQ(view[0].rating->low, json.at("p10").at("points").get<int>());
    EXPECT_EQ(view[0].rating->high, json.at("p90").at("points").get<int>());
    EXPECT_EQ(ExpectedStars(view[0]), "\u2605\u2605\u00BD"); // 54 points
    EXPECT_EQ(RatingRange(view[0]),
              "Expected \u2605\u2605\u00BD; 80 % of runs from \u2605\u2605 to "
              "\u2605\u2605\u2605\u00BE");
    for (std::size_t i = 1; i < view.size(); ++i) {
        EXPECT_FALSE(view[i].rating) << view[i].heading;
        EXPECT_EQ(ExpectedStars(view[i]), "");
    }
}

} // namespace
} // namespace qorv
