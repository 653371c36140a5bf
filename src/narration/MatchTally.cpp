#include "narration/MatchTally.h"

#include "card/Booking.h"
#include "card/Card.h"
#include "roster/Records.h"

#include <functional>
#include <numeric>

namespace qorv {

int SMatchTally::SideOf(const CCardEntry& entry, const CWrestler* wrestler) {
    if (!wrestler)
        return -1;
    if (IsTagKind(entry.m_kind)) {
        const int teams = std::min(std::clamp(entry.m_teamCount, 0, kMaxEntryTeams), kSides);
        for (int t = 0; t < teams; ++t) {
            const CTeam* team = entry.m_teams[t];
            if (!team)
                continue;
            const int members = std::clamp(team->m_memberPtrCount, 0, kMaxMembers);
            for (int m = 0; m < members; ++m)
                if (team->m_memberPtrs[m] == wrestler)
                    return t;
        }
        return -1;
    }
    const int count = std::min(std::clamp(entry.m_wrestlerCount, 0, kMaxEntryWrestlers), kSides);
    for (int i = 0; i < count; ++i)
        if (entry.m_wrestlers[i] == wrestler)
            return i;
    return -1;
}

void SMatchTally::Note(const CMove& move, int location) {
    // Kept sorted: a match notes a move hundreds of times and a new one seldom.
    const auto at = std::lower_bound(m_moves.begin(), m_moves.end(), &move, std::less<>());
    if (at == m_moves.end() || *at != &move) {
        m_moves.insert(at, &move);
        distinctMoves = static_cast<int>(m_moves.size());
    }
    if (m_location >= 0 && location != m_location)
        ++locationChanges;
    m_location = location;
}

void SMatchTally::Tried(const CCardEntry& entry, const CWrestler& attacker, const CMove& move,
                        int location) {
    const int side = SideOf(entry, &attacker);
    if (side < 0)
        return;
    ++tried[side];
    Note(move, location);
}

void SMatchTally::Landed(const CCardEntry& entry, const CWrestler& attacker, const CMove& move) {
    const int side = SideOf(entry, &attacker);
    if (side < 0)
        return;
    ++landed[side];
    m_lastDamage = move.m_damage;
}

void SMatchTally::Dodged(const CCardEntry& entry, const CWrestler& attacker, const CMove& move,
                         int location) {
    const int side = SideOf(entry, &attacker);
    if (side < 0)
        return;
    ++tried[side];
    ++dodged[side];
    Note(move, location);
}

void SMatchTally::KickOut(int count) {
    if (count < 2) {
        ++weakCovers;
        return;
    }
    ++nearFalls;
    if (m_lastDamage >= kFinisherDamage)
        ++nearFallsAfterFinisher;
}

int SMatchTally::TotalTried() const {
    return std::accumulate(tried.begin(), tried.end(), 0);
}

int SMatchTally::TotalLanded() const {
    return std::accumulate(landed.begin(), landed.end(), 0);
}

} // namespace qorv
