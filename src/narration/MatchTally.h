#pragma once
// What happened in one match, counted where the engine narrates it, for the match rating.
// Counting draws nothing and changes nothing of the match.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace qorv {

struct CCardEntry;
struct CMove;
struct CWrestler;

struct SMatchTally {
    // Sides are the booked wrestlers (singles kinds) or teams (tag kinds), in booking order;
    // a battle royal's wrestlers beyond the last side are counted on no side.
    static constexpr int kSides = 4;
    // A move of at least this damage is of the finishers' weight (the knockout moves).
    static constexpr int kFinisherDamage = 8;

    std::array<int, kSides> tried{};  // moves attempted, dodged ones too
    std::array<int, kSides> landed{}; // moves that hit
    std::array<int, kSides> dodged{}; // moves of the side the opponent dodged
    int distinctMoves = 0;
    int nearFalls = 0;              // covers kicked out of at two
    int nearFallsAfterFinisher = 0; // of which right after a move of the finishers' weight
    int weakCovers = 0;             // covers broken at one
    int submissionsEscaped = 0;
    int advantageChanges = 0;
    int locationChanges = 0; // the fight went on somewhere else
    int weaponsUsed = 0;
    int interferences = 0; // an escort stepping in
    int runIns = 0;        // wrestlers sent in by the booking
    int chants = 0;
    bool byFinisher = false; // the finish came from the winner's own finisher

    // Where the side of `wrestler` is among the entry's sides; -1 for none (an escort, a
    // wrestler running in).
    static int SideOf(const CCardEntry& entry, const CWrestler* wrestler);

    void Tried(const CCardEntry& entry, const CWrestler& attacker, const CMove& move, int location);
    void Landed(const CCardEntry& entry, const CWrestler& attacker, const CMove& move);
    // The same for an attacker whose side (SideOf) the caller found, once for both.
    void Tried(int side, const CMove& move, int location) {
        if (side < 0)
            return;
        ++tried[side];
        Note(move, location);
    }
    void Landed(int side, int damage) {
        if (side < 0)
            return;
        ++landed[side];
        m_lastDamage = damage;
    }
    void Dodged(const CCardEntry& entry, const CWrestler& attacker, const CMove& move,
                int location);
    // A cover broken before three: `count` is how far the referee got.
    void KickOut(int count);

    int TotalTried() const;
    int TotalLanded() const;

private:
    // A move seen before is found inline: the table is rarely added to.
    void Note(const CMove& move, int location) {
        if (!Holds(&move))
            Add(&move);
        if (m_location >= 0 && location != m_location)
            ++locationChanges;
        m_location = location;
    }
    std::size_t SlotOf(const CMove* move) const {
        return static_cast<std::size_t>(
            (static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(move)) *
             0x9E3779B97F4A7C15u) >>
            m_seenShift);
    }
    bool Holds(const CMove* move) const {
        if (m_seen.empty())
            return false;
        const std::size_t mask = m_seen.size() - 1;
        for (std::size_t at = SlotOf(move);; at = (at + 1) & mask) {
            if (m_seen[at] == move)
                return true;
            if (!m_seen[at])
                return false;
        }
    }
    void Add(const CMove* move);
    // Distinct moves seen, by address, in an open-addressed table: a power of two in size,
    // at most half full (a match notes a move hundreds of times and a new one seldom).
    std::vector<const CMove*> m_seen;
    int m_seenCount = 0;
    int m_seenShift = 0;  // 64 - log2 of the table's size
    int m_location = -1;  // where the last move was tried
    int m_lastDamage = 0; // of the last move that hit
};

} // namespace qorv
