#pragma once
// The odds of a card as text for people and as JSON for scripts: the rows of each match
// in the order shown, the same figures whatever split of the runs made them.

#include "runner/Odds.h"

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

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

void WriteOddsText(std::ostream& out, const SOddsHeader& header, const COdds& odds);
void WriteOddsJson(std::ostream& out, const SOddsHeader& header, const COdds& odds);

// The text form of figures given in the JSON form (WriteOddsJson's output, from this
// process or another); nullopt when `json` is not such figures.
std::optional<std::string> OddsTextFromJson(const std::string& json);

} // namespace qorv
