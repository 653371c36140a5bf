/*
 * Rates a show from the points of its matches. CardPlaces turns the card's kinds into places,
 * RateShowPoints weights the points by those places, and QuartersOf brings the mean down to
 * quarter stars. Places and points are matched by index, so both lists must follow the same card
 * order.
 */
#include "narration/ShowRating.h"

#include "card/Card.h"
#include "narration/RatingWeights.h"

#include <algorithm>
#include <cmath>

namespace qorv {

bool IsRatedKind(int kind) {
    // A range test: it holds only while the rated kinds lie side by side between these two values.
    return kind >= kSingles && kind <= kBattleRoyal;
}

std::vector<ECardPlace> CardPlaces(const std::vector<int>& kinds) {
    std::vector<ECardPlace> places(kinds.size(), ECardPlace::Middle);
    const auto first = std::find_if(kinds.begin(), kinds.end(), IsRatedKind);
    if (first == kinds.end())
        return places;
    // Found from the back, so the index is counted from rend: with five entries and the last match
    // at index 3, rend - last is 4, less 1 gives 3.
    const auto last = std::find_if(kinds.rbegin(), kinds.rend(), IsRatedKind);
    places[first - kinds.begin()] = ECardPlace::Opener;
    // A card of one match: it is the main event.
    places[kinds.rend() - last - 1] = ECardPlace::MainEvent;
    return places;
}

int QuartersOf(int points) {
    // Integer division drops the rest: 87 points give 17 quarters, 100 give 20.
    return std::clamp(points, 0, 100) / 5;
}

SShowRating RateShowPoints(const std::vector<std::optional<int>>& points,
                           const std::vector<ECardPlace>& places) {
    using namespace rating;
    SShowRating show;
    double sum = 0;
    double weights = 0;
    int best = -1;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (!points[i])
            continue;
        const ECardPlace place = i < places.size() ? places[i] : ECardPlace::Middle;
        const double weight = place == ECardPlace::MainEvent ? kMainEventWeight
                              : place == ECardPlace::Opener  ? kOpenerWeight
                                                             : kMiddleWeight;
        sum += weight * *points[i];
        weights += weight;
        // `>=` hands a tie to the later match: 70, 85, 85 gives index 2.
        if (best < 0 || *points[i] >= best) {
            best = *points[i];
            show.matchOfTheNight = static_cast<int>(i);
        }
    }
    // Without a rated match the weights stay 0; the division is skipped and the points remain 0.
    if (weights > 0)
        show.points = static_cast<int>(std::lround(sum / weights));
    show.quarters = QuartersOf(show.points);
    return show;
}

} // namespace qorv
