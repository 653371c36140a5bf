#pragma once
// A wrestler's moves by the positions and type they are done from, so that a move draw
// finds its candidates without going through the whole move list.

#include "roster/Records.h"

#include <array>
#include <span>
#include <vector>

namespace qorv {

class CMoveIndex {
public:
    CMoveIndex() = default;
    explicit CMoveIndex(const CWrestler& wrestler);

    // Whether the index was made from the move list as it is now (as far as its length
    // tells: a run never edits moves, a test may add some).
    bool Fits(const CWrestler& wrestler) const { return m_moveCount == wrestler.m_moveCount; }

    // Indexes of the moves done from attacker position a and receiver position r, of
    // `type` (-1: any type), in list order.
    std::span<const int> From(int a, int r, int type) const {
        if (!Tabled(a, r) || (type >= 0 && !Tabled(type)))
            return FromOthers(a, r, type);
        return At(m_from[a][r][type < 0 ? 0 : type + 1]);
    }
    // Indexes of every move of `type`, whatever its positions, in list order.
    std::span<const int> OfType(int type) const {
        return Tabled(type) ? At(m_ofType[type]) : OthersOfType(type);
    }

private:
    // Where a key's moves lie in m_indexes.
    struct SRange {
        int first = 0;
        int count = 0;
    };
    // Moves whose key lies outside the tables (positions or types no match asks about, read
    // from a file), sorted by key, then by index; nearly always none.
    struct SKeyed {
        std::vector<std::array<int, 3>> keys;
        std::vector<int> indexes;
        std::span<const int> Find(const std::array<int, 3>& key) const;
    };

    // The positions and types a match asks about, answered from a table.
    static constexpr int kPositions = 4; // 0..3 for a and r
    static constexpr int kTypes = 6;     // 0..5
    static bool Tabled(int a, int r) {
        return a >= 0 && a < kPositions && r >= 0 && r < kPositions;
    }
    static bool Tabled(int type) { return type >= 0 && type < kTypes; }

    std::span<const int> At(SRange range) const {
        return std::span<const int>(m_indexes).subspan(static_cast<std::size_t>(range.first),
                                                       static_cast<std::size_t>(range.count));
    }
    std::span<const int> FromOthers(int a, int r, int type) const;
    std::span<const int> OthersOfType(int type) const;

    int m_moveCount = 0;
    // The tabled moves of every key in one list, key after key, each key's in list order.
    std::vector<int> m_indexes;
    // By a and r: any type first, then each type.
    std::array<std::array<std::array<SRange, kTypes + 1>, kPositions>, kPositions> m_from{};
    std::array<SRange, kTypes> m_ofType{};
    SKeyed m_otherPositionsAndType; // (a, r, type)
    SKeyed m_otherPositions;        // (a, r, 0)
    SKeyed m_otherType;             // (type, 0, 0)
};

} // namespace qorv
