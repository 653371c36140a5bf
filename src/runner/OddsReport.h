#pragma once
// The odds of a card as text for people and as JSON for scripts: the rows of each match
// in the order shown, the same figures whatever split of the runs made them.

#include "runner/Odds.h"

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace qorv {

// What the figures are of: the card's event, the runs asked for and made, the first seed.
struct SOddsHeader {
    std::string event;
    long long runsAsked = 0;
    long long runsDone = 0;
    std::uint32_t firstSeed = 1;
    bool partial = false; // stopped before every run asked for was made
    bool ratings = false; // the expected rating of each match too
};

// The rows of an entry's share table in the order shown, (roster index, runs): most runs
// first, ties in booking order; every participant has a row, winners outside the booking
// follow them. "No winner" is not among them.
std::vector<std::pair<int, long long>> WinRows(const SEntryOdds& entry);
// The finishes, ((way, location), runs), most runs first.
std::vector<std::pair<std::pair<int, int>, long long>> FinishRows(const SEntryOdds& entry);
// The name of a participant or winner; "roster #N" for one the federation did not name.
std::string OddsName(const SEntryOdds& entry, int index);
// The runs in which the entry had no winner (the match was not held).
long long NoWinnerRuns(const SEntryOdds& entry);

void WriteOddsText(std::ostream& out, const SOddsHeader& header, const COdds& odds);
void WriteOddsJson(std::ostream& out, const SOddsHeader& header, const COdds& odds);

// The text form of figures given in the JSON form (WriteOddsJson's output, from this
// process or another); nullopt when `json` is not such figures.
std::optional<std::string> OddsTextFromJson(const std::string& json);

} // namespace qorv
