#pragma once
// The parts of the rating that need nothing of a run: where a match stands on its card,
// points as quarter stars, and the show's rating. A run rates its card by them and the site
// rates a show of the ledger by them, so the two never tell a show apart.

#include <optional>
#include <vector>

namespace qorv {

// Where a match stands among the matches of its card.
enum class ECardPlace { Opener, Middle, MainEvent };

// Whether an entry of `kind` (a card kind) is rated: the matches, not segments or tournaments.
bool IsRatedKind(int kind);

// The place of each of a show's entries, given their kinds in card order (-1 for an entry of
// no kind): the first rated match opens, the last is the main event, everything else is the
// middle.
std::vector<ECardPlace> CardPlaces(const std::vector<int>& kinds);

// Points 0..100 as quarter stars: 5 points a quarter.
int QuartersOf(int points);

// The show's rating: the weighted mean of its matches' points (the main event counts most,
// the opener a little more than the middle), and its match of the night (highest points, a
// tie to the later match).
struct SShowRating {
    int points = 0;
    int quarters = 0;
    int matchOfTheNight = -1; // the entry's index; -1 for a show without rated matches
};
// From each entry's points (nullopt: not rated) and its place, both by entry.
SShowRating RateShowPoints(const std::vector<std::optional<int>>& points,
                           const std::vector<ECardPlace>& places);

} // namespace qorv
