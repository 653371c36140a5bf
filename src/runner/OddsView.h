#pragma once
// The odds of a card as the odds window shows them: the card's matches numbered as the
// booker counts them, each with its favourite, and the bars of its charts. Every figure is
// taken from the rows the text and JSON forms print, so the two cannot disagree.

#include "runner/Odds.h"

#include <optional>
#include <string>
#include <vector>

namespace qorv {

// One bar: what it is of, its runs and its share as the JSON form gives it (41.7).
struct SOddsBar {
    std::string label;
    long long runs = 0;
    double percent = 0;
    bool noWinner = false; // the runs in which the match was not held
};

// The finishes as stacked bars: one bar per way, one part per place of the gimmick.
struct SFinishChart {
    std::vector<std::string> ways;            // most runs first; "No finish" last when it occurs
    std::vector<std::string> places;          // in the gimmick's order
    std::vector<std::vector<double>> percent; // [place][way]
};

// The runs of one range of lengths, from and to included.
struct SLengthBin {
    int from = 0;
    int to = 0;
    long long runs = 0;
};

struct SOddsMatchView {
    int entry = 0;  // the entry's index in the card
    int number = 0; // 1 for the card's first match; segments are not counted
    EOddsKind kind = EOddsKind::Match;
    std::string heading; // the entry's list text
    long long runs = 0;
    // The winners, most runs first (ties in booking order), then "no winner" when it occurs.
    std::vector<SOddsBar> wins;
    // The name of the booked winner, and whether every run ended with it.
    std::optional<std::string> bookedWinner;
    bool winsAsBooked = false;
    // Finishes and length: matches only.
    SFinishChart finishes;
    std::optional<std::string> bookedFinish; // "Pin at the ring"
    bool finishAsBooked = false;
    std::vector<SLengthBin> lengths; // at most kLengthBins, no gaps from the shortest on
    int median = 0;
    int p90 = 0;
    // The expected rating, once a run has rated the match (never for tournaments).
    std::optional<SExpectedRating> rating;
};

inline constexpr int kLengthBins = 30;
inline constexpr const char* kNoWinnerBar = "no winner";
inline constexpr const char* kBookedShare = "booked";

// The matches of the card (segments left out) with the figures of the runs added so far.
std::vector<SOddsMatchView> OddsView(const COdds& odds);

// The favourite's line in the list of matches: ("Cole Ransom", "41.7 %"), or the booked
// winner with "booked" when every run ended as booked; ("", "") before any run.
std::pair<std::string, std::string> Favourite(const SOddsMatchView& match);

// The expected stars in the list of matches ("★★¾"); empty before a run rated the match.
std::string ExpectedStars(const SOddsMatchView& match);
// The expected stars with the range of 80 % of the runs, for the chosen match: "Expected ★★¾;
// 80 % of runs from ★★ to ★★★½"; empty before a run rated the match.
std::string RatingRange(const SOddsMatchView& match);

} // namespace qorv
