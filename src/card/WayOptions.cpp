/*
 * Lists the finishes a gimmick's named locations allow, words them for display and books one into
 * a card entry. BuildWayOptions fills the entry's list, which LastOptionOfWay and DrawOption then
 * choose from by number; TakeOption copies the chosen location and way into the entry. Options are
 * numbered from 1, and 0 means none, so the list must be built before a choice is made.
 */
#include "card/Card.h"

#include "resources/Gimmick.h"
#include "roster/Random.h"
#include "roster/Text.h"

#include <algorithm>

namespace qorv {

// Indexed by way code, so the order must match `allows` in BuildWayOptions.
const char* const kWayOptionForms[5] = {"Pin at %s", "Submission at %s", "Gets to %s",
                                        "Countout at %s", "DQ at %s"};

void BuildWayOptions(const CGimmick& gimmick, CCardEntry& entry) {
    entry.m_wayOptions = {};
    int count = 0;
    for (int l = 0; l < kMaxLocations; ++l) {
        const CLocation& location = gimmick.m_locations[l];
        if (location.m_name.empty())
            continue;
        const int allows[5] = {location.m_pinfalls, location.m_submissions, location.m_attackerWins,
                               location.m_countOut, location.m_dq};
        for (int way = kWayPin; way <= kWayDq; ++way) {
            // Ten locations times five finishes fill the list exactly; never more.
            if (allows[way] != 0 && count < kMaxWayOptions)
                entry.m_wayOptions[++count] = SWayOption{l, way};
        }
    }
    // The increment comes before each store, so this is also the number of the last option, and
    // slot 0 stays at its default.
    entry.m_wayOptionCount = count;
}

std::string WayOptionText(const CGimmick& gimmick, const SWayOption& option) {
    if (option.way < kWayPin || option.way > kWayDq)
        return kLetQorvBook;
    const std::string name = option.location >= 0 && option.location < kMaxLocations
                                 ? gimmick.m_locations[option.location].m_name
                                 : std::string();
    return FormatS(kWayOptionForms[option.way], name);
}

// Later matches overwrite earlier ones: pins as options 1 and 4 give 4. A way not offered gives 0,
// which TakeOption turns into kWayAuto.
int LastOptionOfWay(const CCardEntry& entry, int way) {
    int taken = 0;
    const int count = std::min(entry.m_wayOptionCount, kMaxWayOptions);
    for (int k = 1; k <= count; ++k) {
        if (entry.m_wayOptions[k].way == way)
            taken = k;
    }
    return taken;
}

// A number outside the list resets only the way; m_forcedLocation keeps its old value.
void TakeOption(CCardEntry& entry, int k) {
    if (k <= 0 || k > std::min(entry.m_wayOptionCount, kMaxWayOptions)) {
        entry.m_forcedWay = kWayAuto;
        return;
    }
    entry.m_forcedLocation = entry.m_wayOptions[k].location;
    entry.m_forcedWay = entry.m_wayOptions[k].way;
}

void DrawOption(CCardEntry& entry, CRandom& random) {
    const int count = std::clamp(entry.m_wayOptionCount, 0, kMaxWayOptions);
    const int drawn = random.Draw(count);
    // The draw counts from 0 and options from 1, so a drawn 0 takes option 1.
    TakeOption(entry, count > 0 ? drawn + 1 : 0);
}

} // namespace qorv
