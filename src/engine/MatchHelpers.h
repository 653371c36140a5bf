#pragma once
// Small helpers of the refereeing, weapons, tags and finishes: names that tolerate a missing
// record, participants by position, legal men, and the bounded draws of roster/Random.h.

#include "card/Card.h"
#include "engine/MatchState.h"
#include "narration/MatchContext.h"
#include "roster/Random.h"
#include "roster/Records.h"

#include <algorithm>
#include <climits>
#include <string>
#include <string_view>

namespace qorv {

// The narrated name of a wrestler; empty when there is none (a booking that lost a record).
// A view of the name: a redraw changes what it shows.
inline std::string_view NameOf(const CWrestler* wrestler) {
    return wrestler ? std::string_view(wrestler->m_displayName) : std::string_view();
}

inline std::string_view RefereeName(const CMatchContext& context) {
    return context.m_referee ? std::string_view(context.m_referee->m_name) : std::string_view();
}

// Singles participant i (0-based), or null beyond the booked count.
inline CWrestler* Participant(const CCardEntry& entry, int i) {
    const int count = std::min(entry.m_wrestlerCount, kMaxEntryWrestlers);
    return i >= 0 && i < count ? entry.m_wrestlers[i] : nullptr;
}

// The member of a team in the ring, or null when the team has no resolved member.
inline CWrestler* LegalMan(const CTeam* team) {
    if (!team) {
        return nullptr;
    }
    const int count = std::min(team->m_memberPtrCount, kMaxMembers);
    const int active = team->m_activeMember;
    return active >= 0 && active < count ? team->m_memberPtrs[active] : nullptr;
}

inline CTeam* TeamAt(const CCardEntry& entry, int i) {
    const int count = std::min(entry.m_teamCount, kMaxEntryTeams);
    return i >= 0 && i < count ? entry.m_teams[i] : nullptr;
}

// Members resolved against the roster for this match (not the named slots of the record).
inline int ResolvedMemberCount(const CTeam& team) {
    return std::clamp(team.m_memberPtrCount, 0, kMaxMembers);
}

} // namespace qorv
