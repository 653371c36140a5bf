// The match rating's rules that must hold whatever the weights, its text forms, and the
// show's rating.

#include "runner/Rating.h"
#include "card/Card.h"
#include "formats/ReportFormats.h"
#include "runner/CardRunner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qorv {
namespace {

// A singles match of fair length between a face and a heel, pinned without a finisher.
SRatingInput Match(int exchanges = 30) {
    // Every field a test leaves alone keeps the value set here, so two inputs from this function
    // differ only in what the test changes, and a gap in points comes from that change.
    SRatingInput in;
    in.exchanges = exchanges;
    in.way = kWayPin;
    in.tally.tried = {40, 35, 0, 0};
    in.tally.landed = {30, 25, 0, 0};
    in.tally.distinctMoves = 20;
    in.tally.advantageChanges = 10;
    in.wrestlers = {{0, 6, 6, 6, 6, 50, EAlignment::Face}, {1, 5, 7, 6, 5, 55, EAlignment::Heel}};
    return in;
}

int Points(const SRatingInput& in) {
    return RateMatch(in).points;
}

TEST(RatingTest, OneMoreNearFallNeverLowersARating) {
    // The braces around the constants give the list the single element type int, which the loop
    // needs to deduce its range.
    for (int exchanges : {3, 8, 30})
        for (int way : {int{kWayPin}, int{kWayDq}, -1})
            for (int after = 0; after <= 2; ++after) {
                SRatingInput in = Match(exchanges);
                in.way = way;
                // Counting starts at `after` because the near falls after a finisher are part of
                // all near falls. With `after` at 2 the passes go from 2 against 3 up to 11
                // against 12.
                for (int falls = after; falls < 12; ++falls) {
                    SCOPED_TRACE(std::to_string(exchanges) + " exchanges, way " +
                                 std::to_string(way) + ", " + std::to_string(falls));
                    in.tally.nearFalls = falls;
                    in.tally.nearFallsAfterFinisher = after;
                    const int before = Points(in);
                    in.tally.nearFalls = falls + 1;
                    EXPECT_GE(Points(in), before);
                    // The total stays raised, so this is one further near fall that also followed
                    // a finisher, measured against the same `before`. Equal points pass, which
                    // leaves room for a term that stops growing.
                    in.tally.nearFallsAfterFinisher = after + 1;
                    EXPECT_GE(Points(in), before) << "one more after a finisher";
                }
            }
}

TEST(RatingTest, FinishesRankFinisherThenPinThenCountOutThenDisqualification) {
    for (int exchanges : {12, 30}) {
        SRatingInput pin = Match(exchanges);
        SRatingInput finisher = pin;
        // The way stays a pin; the finisher is told apart by the tally's flag alone.
        finisher.tally.byFinisher = true;
        SRatingInput countOut = pin;
        countOut.way = kWayCountOut;
        SRatingInput dq = pin;
        dq.way = kWayDq;
        EXPECT_GT(Points(finisher), Points(pin));
        EXPECT_GT(Points(pin), Points(countOut));
        EXPECT_GT(Points(countOut), Points(dq));
        // Copied from the plain pin, so the run-in is the only difference between the two.
        SRatingInput runIn = pin;
        runIn.tally.runIns = 1;
        EXPECT_LT(Points(runIn), Points(pin)) << "a deciding run-in costs";
    }
}

TEST(RatingTest, ATitleCountsOnlyForAMatchOfStandardLength) {
    SRatingInput shortTitle = Match(3);
    shortTitle.titleAtStake = true;
    shortTitle.titleChanged = true;
    EXPECT_EQ(Points(shortTitle), Points(Match(3)));
    // `rfind` with position 0 matches only at the start of the name. Equal points alone would not
    // show that the title terms are absent, since terms could cancel out or be capped.
    for (const SRatingTerm& term : RateMatch(shortTitle).terms)
        EXPECT_NE(term.name.rfind("title", 0), 0u) << term.name;

    SRatingInput longTitle = Match(30);
    longTitle.titleAtStake = true;
    EXPECT_GT(Points(longTitle), Points(Match(30)));
}

TEST(RatingTest, AVeryShortMatchIsCappedAndSaysSo) {
    // Eight near falls and a finisher are there to push the points up; the match must still stay
    // below a plain pin of 30 exchanges.
    SRatingInput in = Match(2);
    in.tally.nearFalls = 8;
    in.tally.byFinisher = true;
    const SMatchRating rated = RateMatch(in);
    EXPECT_LT(rated.points, Points(Match(30)));
    EXPECT_NE(WhyWords(rated).find("cost: only two exchanges"), std::string::npos)
        << WhyWords(rated);
}

TEST(RatingTest, TheWhyLineNamesTheTwoLargestTermsForAndTheLargestAgainst) {
    SRatingInput in = Match();
    in.tally.nearFalls = 4;
    in.tally.nearFallsAfterFinisher = 1;
    in.way = kWayCountOut;
    const SMatchRating rated = RateMatch(in);
    const std::string why = WhyWords(rated);
    // The opening words are pinned to position 0, so the near falls must come first. The second
    // term in favour is left open, and only the cost after it is looked for.
    EXPECT_EQ(why.rfind("four near falls, one after a finisher; ", 0), 0u) << why;
    EXPECT_NE(why.find("; cost: count-out finish"), std::string::npos) << why;
    EXPECT_EQ(WhyLine(kHtmlFormat, rated),
              StarsText(kHtmlFormat, rated.quarters) + " \u2014 " + why);
    EXPECT_EQ(WhyLine(kTextFormat, rated), StarsText(kTextFormat, rated.quarters) + " - " + why);
}

TEST(RatingTest, StarsInQuarterStepsInEachFormsText) {
    struct SCase {
        int points;
        const char* glyphs;
        const char* plain;
    };
    // A quarter star takes five full points and the remainder is dropped: 59 gives 11 quarters,
    // two stars and three quarters, where rounding would give three stars. Below five points there
    // is no quarter to show, hence DUD.
    const SCase cases[] = {{0, "DUD", "DUD"},
                           {4, "DUD", "DUD"},
                           {5, "\u00BC", "1/4"},
                           {59, "\u2605\u2605\u00BE", "**3/4"},
                           {70, "\u2605\u2605\u2605\u00BD", "***1/2"},
                           {100, "\u2605\u2605\u2605\u2605\u2605", "*****"}};
    for (const SCase& c : cases) {
        const int quarters = QuartersOf(c.points);
        EXPECT_EQ(StarsText(kHtmlFormat, quarters), c.glyphs) << c.points;
        EXPECT_EQ(StarsText(kMarkdownFormat, quarters), c.glyphs) << c.points;
        EXPECT_EQ(StarsText(kTextFormat, quarters), c.plain) << c.points;
        EXPECT_EQ(StarsText(kBbcodeFormat, quarters), c.plain) << c.points;
    }
}

// Only points and quarters are filled in, with no terms, so this serves the show's rating but not
// the why line.
SMatchRating Rated(int points) {
    SMatchRating rating;
    rating.points = points;
    rating.quarters = QuartersOf(points);
    return rating;
}

TEST(RatingTest, TheShowWeighsTheMainEventMostAndSegmentsNotAtAll) {
    using P = ECardPlace;
    // opener 40, a segment, middle 40, main event 80.
    const SShowRating show = RateShow({Rated(40), std::nullopt, Rated(40), Rated(80)},
                                      {P::Opener, P::Middle, P::Middle, P::MainEvent});
    // The plain mean of the three matches is 53 in whole numbers; the show must beat it through
    // the main event's weight.
    EXPECT_GT(show.points, (40 + 40 + 80) / 3);
    // The index counts the segment too: the main event is the third match but stands at position 3
    // from zero.
    EXPECT_EQ(show.matchOfTheNight, 3);

    // Both shows hold 80, 40 and 60 with the main event at 60. Only opener and middle trade
    // ratings, so the difference comes from the weights of their places.
    const SShowRating openerHeavier =
        RateShow({Rated(80), Rated(40), Rated(60)}, {P::Opener, P::Middle, P::MainEvent});
    const SShowRating middleHeavier =
        RateShow({Rated(40), Rated(80), Rated(60)}, {P::Opener, P::Middle, P::MainEvent});
    EXPECT_GT(openerHeavier.points, middleHeavier.points);

    const SShowRating tie =
        RateShow({Rated(70), Rated(70), Rated(50)}, {P::Opener, P::Middle, P::MainEvent});
    EXPECT_EQ(tie.matchOfTheNight, 1) << "a tie goes to the later match";
    // With no rated match there is no index to give, so -1 stands for none.
    EXPECT_EQ(RateShow({std::nullopt}, {P::Middle}).matchOfTheNight, -1);
}

TEST(RatingTest, TheRecapsStarsFollowTheLedgerEntriesNotTheCards) {
    using P = ECardPlace;
    // Card entry 1 is empty and has no ledger entry; entry 2 is a segment.
    const std::vector<std::optional<SMatchRating>> ratings{Rated(40), std::nullopt, std::nullopt,
                                                           Rated(90)};
    const std::vector<P> places{P::Opener, P::Middle, P::Middle, P::MainEvent};
    // The first list holds the card index of each ledger entry, in ledger order, while ratings and
    // places are indexed by card entry.
    const SRecapStars stars = RecapStarsOf({0, 2, 3}, ratings, places, kHtmlFormat);
    EXPECT_EQ(stars.entries,
              (std::vector<std::string>{"\u2605\u2605", "", "\u2605\u2605\u2605\u2605\u00BD"}));
    // This is a ledger position: the main event is card entry 3 but the third ledger entry, so 2.
    EXPECT_EQ(stars.matchOfTheNight, 2);
    EXPECT_EQ(stars.show, StarsText(kHtmlFormat, RateShow(ratings, places).quarters));
    // A show with nothing rated gets empty text rather than DUD, which is kept for a rating of
    // under five points.
    EXPECT_TRUE(RecapStarsOf({0}, {std::nullopt}, {P::Middle}, kTextFormat).show.empty());
}

} // namespace
} // namespace qorv
