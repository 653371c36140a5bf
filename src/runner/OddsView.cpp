/*
 * Turns the counted runs of a card into figures a window can draw: winner bars, a stacked chart of
 * finishes, a histogram of lengths and the expected rating. OddsView builds one view for each
 * entry that is not a segment, with FinishChart and LengthBins doing the chart work for plain
 * matches. Favourite, ExpectedStars and RatingRange then read a finished view and never go back to
 * the odds.
 */
#include "runner/OddsView.h"

#include "card/Card.h"
#include "formats/ReportFormats.h"
#include "runner/OddsReport.h"
#include "runner/Rating.h"

#include <algorithm>

namespace qorv {

namespace {

// Indexed directly by the way code, so the order must follow the codes from kWayPin to kWayDq.
constexpr const char* kWayLabels[5] = {"Pin", "Submission", "Gets to", "Count-out", "DQ"};
constexpr const char* kNoFinish = "No finish";

// Goes through whole tenths, so a share carries one decimal: 417 tenths become 41.7.
double Percent(long long runs, long long total) {
    return static_cast<double>(TenthsOfPerCent(runs, total)) / 10.0;
}

// A location without a name of its own is counted from 1: index 2 gives "location 3".
std::string PlaceName(const SEntryOdds& entry, int location) {
    if (location >= 0 && location < static_cast<int>(entry.locations.size()) &&
        !entry.locations[location].empty())
        return entry.locations[location];
    return "location " + std::to_string(location + 1);
}

SFinishChart FinishChart(const SEntryOdds& entry, long long runs) {
    SFinishChart chart;
    std::vector<int> ways;
    std::vector<int> places;
    // The ways most runs first, "no finish" last as "no winner" is; places in the gimmick's order.
    const auto rows = FinishRows(entry);
    std::map<int, long long> wayRuns;
    for (const auto& [key, count] : rows)
        wayRuns[key.first] += count;
    for (const auto& [way, count] : wayRuns)
        ways.push_back(way);
    // The map hands the ways over in rising code order and the sort is stable, so ways with equal
    // runs stay in that order.
    std::stable_sort(ways.begin(), ways.end(), [&](int a, int b) {
        if ((a < 0) != (b < 0))
            return b < 0;
        return wayRuns[a] > wayRuns[b];
    });
    for (const auto& [key, count] : rows)
        if (key.first >= 0 && std::find(places.begin(), places.end(), key.second) == places.end())
            places.push_back(key.second);
    std::sort(places.begin(), places.end());
    // Added after the sort, which would otherwise put -1 in front of the real places.
    if (wayRuns.count(-1))
        places.push_back(-1);
    for (int way : ways)
        chart.ways.push_back(way >= kWayPin && way <= kWayDq ? kWayLabels[way] : kNoFinish);
    for (int place : places)
        chart.places.push_back(place < 0 ? kNoFinish : PlaceName(entry, place));
    // Starts at zero because a way need not occur at every place; the rows below fill just the
    // pairs that did.
    chart.percent.assign(places.size(), std::vector<double>(ways.size(), 0.0));
    for (const auto& [key, count] : rows) {
        // Runs without a finish have no place, so they go to the -1 row added above.
        const int place = key.first < 0 ? -1 : key.second;
        const auto p = std::find(places.begin(), places.end(), place) - places.begin();
        const auto w = std::find(ways.begin(), ways.end(), key.first) - ways.begin();
        chart.percent[p][w] = Percent(count, runs);
    }
    return chart;
}

// The stars as glyphs, as the window draws them.
std::string Stars(int points) {
    return StarsText(kMarkdownFormat, QuartersOf(points));
}

std::vector<SLengthBin> LengthBins(const std::map<int, long long>& lengths) {
    std::vector<SLengthBin> bins;
    if (lengths.empty())
        return bins;
    const int first = lengths.begin()->first;
    const int last = lengths.rbegin()->first;
    // The span of lengths divided by kLengthBins, rounded up, so the bins never outnumber
    // kLengthBins. Lengths 10 to 75 give (65 + 30) / 30 = 3, hence 22 bins: 10-12, 13-15 and so on
    // to 73-75.
    const int width = std::max(1, (last - first + kLengthBins) / kLengthBins);
    for (int from = first; from <= last; from += width)
        bins.push_back({from, from + width - 1, 0});
    for (const auto& [length, runs] : lengths)
        bins[(length - first) / width].runs += runs;
    return bins;
}

} // namespace

std::vector<SOddsMatchView> OddsView(const COdds& odds) {
    std::vector<SOddsMatchView> matches;
    const long long runs = odds.Runs();
    const auto& entries = odds.Entries();
    for (std::size_t e = 0; e < entries.size(); ++e) {
        const SEntryOdds& entry = entries[e];
        if (entry.kind == EOddsKind::Segment)
            continue;
        SOddsMatchView match;
        match.entry = static_cast<int>(e);
        // Taken from the matches kept so far, so a skipped segment uses up no number: with a
        // segment at index 0, the match at index 1 is number 1.
        match.number = static_cast<int>(matches.size()) + 1;
        match.kind = entry.kind;
        match.heading = entry.heading;
        match.runs = runs;
        for (const auto& [index, count] : WinRows(entry))
            match.wins.push_back({OddsName(entry, index), count, Percent(count, runs), false});
        // Comes after the winners even when it has more runs than they do; Favourite relies on
        // that when it takes the front bar.
        if (const long long none = NoWinnerRuns(entry))
            match.wins.push_back({kNoWinnerBar, none, Percent(none, runs), true});
        if (entry.bookedWinner >= 0) {
            match.bookedWinner = OddsName(entry, entry.bookedWinner);
            const auto found = entry.wins.find(entry.bookedWinner);
            // With no runs yet nothing has ended as booked, hence the test for runs above 0.
            match.winsAsBooked = runs > 0 && found != entry.wins.end() && found->second == runs;
        }
        // Other kinds keep the empty chart, no bins and zero lengths.
        if (entry.kind == EOddsKind::Match) {
            match.finishes = FinishChart(entry, runs);
            if (entry.bookedFinish.first >= 0) {
                match.bookedFinish =
                    FinishName(entry, entry.bookedFinish.first, entry.bookedFinish.second);
                const auto found = entry.finishes.find(entry.bookedFinish);
                match.finishAsBooked =
                    runs > 0 && found != entry.finishes.end() && found->second == runs;
            }
            match.lengths = LengthBins(entry.lengths);
            match.median = Percentile(entry.lengths, 50);
            match.p90 = Percentile(entry.lengths, 90);
        }
        match.rating = ExpectedRating(entry.points);
        matches.push_back(std::move(match));
    }
    return matches;
}

std::pair<std::string, std::string> Favourite(const SOddsMatchView& match) {
    if (match.runs == 0 || match.wins.empty())
        return {};
    if (match.bookedWinner && match.winsAsBooked)
        return {*match.bookedWinner, kBookedShare};
    // The front bar is the winner with most runs, or the "no winner" bar if nobody won a run.
    const SOddsBar& top = match.wins.front();
    return {top.label, PerCent(top.runs, match.runs) + " %"};
}

std::string ExpectedStars(const SOddsMatchView& match) {
    return match.rating ? Stars(match.rating->points) : std::string();
}

std::string RatingRange(const SOddsMatchView& match) {
    if (!match.rating)
        return {};
    return "Expected " + Stars(match.rating->points) + "; 80 % of runs from " +
           Stars(match.rating->low) + " to " + Stars(match.rating->high);
}

} // namespace qorv
