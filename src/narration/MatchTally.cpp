/*
 * Turns the events of one match into per-side and whole-match counts. An attacker is resolved to a
 * side index, and a move by someone on no side changes nothing. Attempts and dodges also feed the
 * table of distinct moves and the location count. A hit leaves its damage behind for KickOut to
 * read, so it has to be reported before the cover that follows it.
 */
#include "narration/MatchTally.h"

#include "card/Booking.h"
#include "card/Card.h"
#include "roster/Records.h"

#include <bit>
#include <cstdint>
#include <numeric>

namespace qorv {

int SMatchTally::SideOf(const CCardEntry& entry, const CWrestler* wrestler) {
    if (!wrestler)
        return -1;
    if (IsTagKind(entry.m_kind)) {
        const int teams = std::min(std::clamp(entry.m_teamCount, 0, kMaxEntryTeams), kSides);
        for (int t = 0; t < teams; ++t) {
            const CTeam* team = entry.m_teams[t];
            // An empty team slot is passed over but keeps its number, so later teams' indexes do
            // not shift.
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

// The move must not be in the table yet: Note asks Holds first, and a second insert would count it
// twice.
void SMatchTally::Add(const CMove* move) {
    // Growing at half full keeps empty slots, which end every probe. With 64 slots, the 33rd move
    // (66 > 64) doubles the table to 128.
    if (2 * (m_seenCount + 1) > static_cast<int>(m_seen.size())) {
        std::vector<const CMove*> old(m_seen.empty() ? 64 : 2 * m_seen.size(), nullptr);
        old.swap(m_seen);
        // SlotOf uses this shift, so it is set before the old moves are placed again; 64 slots
        // give 58, leaving the top six bits.
        m_seenShift = 64 - std::countr_zero(m_seen.size());
        const std::size_t mask = m_seen.size() - 1;
        for (const CMove* seen : old) {
            if (!seen)
                continue;
            std::size_t at = SlotOf(seen);
            while (m_seen[at])
                at = (at + 1) & mask;
            m_seen[at] = seen;
        }
    }
    const std::size_t mask = m_seen.size() - 1;
    std::size_t at = SlotOf(move);
    while (m_seen[at])
        at = (at + 1) & mask;
    m_seen[at] = move;
    distinctMoves = ++m_seenCount;
}

void SMatchTally::Tried(const CCardEntry& entry, const CWrestler& attacker, const CMove& move,
                        int location) {
    Tried(SideOf(entry, &attacker), move, location);
}

void SMatchTally::Landed(const CCardEntry& entry, const CWrestler& attacker, const CMove& move) {
    Landed(SideOf(entry, &attacker), move.m_damage);
}

// Counts the attempt too, so a dodged move needs no separate Tried; the last hit's damage stays as
// it was.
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
