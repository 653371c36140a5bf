/*
 * Walks a match along the route its gimmick plans, one transition at a time, and tells each step
 * in one of that transition's texts. Both MoveTo overloads share Walk and differ only in how they
 * redraw the wrestlers' names before a placeholder. The generator is shared state: a report that
 * keeps nothing must use up as many draws as one that is written, or the rest of the match would
 * turn out differently.
 */
#include "narration/Route.h"

#include "card/Card.h"
#include "narration/MatchContext.h"
#include "narration/ReportFormat.h"
#include "resources/Gimmick.h"
#include "resources/Placeholders.h"
#include "roster/Random.h"
#include "roster/Records.h"

namespace qorv {

namespace {

// Draws of a transition text before the walk gives up.
constexpr int kTextDraws = 50;

// `redrawNames(attacker, defender, times)` draws both display names (either may be null) as
// `times` turns of PickAlternative(-1) for each would.
template <class RedrawNames>
bool Walk(CGimmick& gimmick, CReport* report, CCardEntry* entry, int target, CRandom& random,
          RedrawNames&& redrawNames) {
    const ERoutePlan plan = gimmick.PlanRoute(target, false, random);
    // Only kWalk has steps to tell. Any other plan ends here without text, as a success unless it
    // is kNoRoute.
    if (plan != ERoutePlan::kWalk)
        return plan != ERoutePlan::kNoRoute;

    CWrestler* attacker = entry ? entry->m_attacker : nullptr;
    CWrestler* defender = entry ? entry->m_defender : nullptr;
    const auto redraw = [&] { redrawNames(attacker, defender, 1); };

    // The route is a list of place indices ended by a negative one. A step needs two neighbours in
    // it, so the walk stops one short of kMaxLocations.
    for (int s = 0; s + 1 < kMaxLocations && gimmick.m_route[s] >= 0 && gimmick.m_route[s + 1] >= 0;
         ++s) {
        const CTransition& t =
            gimmick.m_locations[gimmick.m_route[s]].m_transitions[gimmick.m_route[s + 1]];
        // Empty texts are drawn again. If all three are empty, k stays -1 and the walk fails, with
        // the earlier steps already told and m_current at the last place reached.
        int k = -1;
        for (int draw = 0; draw < kTextDraws && k < 0; ++draw) {
            const int drawn = random.Draw(3);
            if (!t.m_texts[drawn].empty())
                k = drawn;
        }
        if (k < 0)
            return false;
        // The text itself is not needed, but its placeholders would each have redrawn the names,
        // so those draws are made in one go.
        if (report && !report->Keeps()) {
            redrawNames(attacker, defender, CountPlaceholders(t.m_texts[k]));
        } else if (report) {
            // A name other than ATT or REC, or a wrestler who is absent, adds nothing to the text;
            // the redraw before it has happened all the same.
            const auto lookup = [&](std::string_view name, CReport& out) {
                CWrestler* wrestler = name == "ATT" ? attacker : name == "REC" ? defender : nullptr;
                if (wrestler)
                    out << Name(wrestler->m_displayName) << ' ';
            };
            WritePlaceholders(*report, t.m_texts[k], lookup, redraw);
            *report << " " << report->MoveBreak();
        }
        // Advanced after each step, also without a report, so that the gimmick stands where the
        // told part of the route ends.
        gimmick.m_current = gimmick.m_route[s + 1];
    }
    return true;
}

} // namespace

bool MoveTo(CGimmick& gimmick, CReport* report, CCardEntry* entry, int target, CRandom& random) {
    return Walk(gimmick, report, entry, target, random,
                [&](CWrestler* attacker, CWrestler* defender, int times) {
                    // The attacker draws before the defender in each turn; swapping them would
                    // give each the other's draw.
                    for (; times > 0; --times) {
                        if (attacker)
                            attacker->PickAlternative(-1, random);
                        if (defender)
                            defender->PickAlternative(-1, random);
                    }
                });
}

bool MoveTo(CMatchContext& context, CReport* report, CCardEntry* entry, int target) {
    // A text nobody keeps redraws the names of all its placeholders at once: the same draws.
    return Walk(context.m_gimmick, report, entry, target, context.m_random,
                [&](CWrestler* attacker, CWrestler* defender, int times) {
                    context.RedrawNames(attacker, defender, times);
                });
}

} // namespace qorv
