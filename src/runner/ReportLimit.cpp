/*
 * Puts into words why the report of an entry grew past its limit. ReportLimitRefusal collects
 * everyone in the entry and tests whether any of them has a move he can do; if nobody has, the
 * match could never end, otherwise the size itself is given as the reason.
 */
#include "runner/ReportLimit.h"

#include "card/Card.h"
#include "engine/Moves.h"
#include "narration/ReportFormat.h"
#include "roster/Records.h"

#include <algorithm>
#include <vector>

namespace qorv {

namespace {

// The wrestlers of the entry, singles and teams alike.
std::vector<const CWrestler*> Participants(const CCardEntry& entry) {
    std::vector<const CWrestler*> all;
    for (int i = 0; i < std::clamp(entry.m_wrestlerCount, 0, kMaxEntryWrestlers); ++i)
        if (entry.m_wrestlers[i])
            all.push_back(entry.m_wrestlers[i]);
    for (int t = 0; t < std::clamp(entry.m_teamCount, 0, kMaxEntryTeams); ++t)
        if (entry.m_teams[t])
            for (const CWrestler* member : entry.m_teams[t]->m_memberPtrs)
                if (member)
                    all.push_back(member);
    return all;
}

bool CanLandAMove(const std::vector<const CWrestler*>& participants) {
    for (const CWrestler* attacker : participants) {
        // One opponent he can lift is enough. The search takes in all the others in the entry,
        // partners included, and finds nobody when he is alone.
        const bool canLift =
            std::any_of(participants.begin(), participants.end(), [&](const CWrestler* defender) {
                return defender != attacker && LiftTest(*attacker, *defender);
            });
        if (attacker->m_moveCount <= 0)
            return true; // the built-in moves, some of which need no lift
        for (int m = 0; m < std::clamp(attacker->m_moveCount, 0, kMaxMoves); ++m)
            if (attacker->m_moves[m] && (!attacker->m_moves[m]->m_lift || canLift))
                return true;
    }
    return false;
}

} // namespace

std::string ReportLimitRefusal(int number, const CCardEntry& entry) {
    const std::vector<const CWrestler*> participants = Participants(entry);
    // An entry without participants, such as one holding just text, has no moves to test and so
    // gets the size as its reason.
    const std::string why = !participants.empty() && !CanLandAMove(participants)
                                ? "the match cannot end: no wrestler can land a move"
                                : std::string("its report would pass ") + kMaxReportSize;
    return "entry " + std::to_string(number) + ": " + why;
}

} // namespace qorv
