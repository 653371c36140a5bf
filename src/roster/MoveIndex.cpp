#include "roster/MoveIndex.h"

#include <algorithm>

namespace qorv {

namespace {

using Key = std::array<int, 3>;

// Plain field by field: the library's three-way compare of arrays costs far more here.
bool Less(const Key& x, const Key& y) {
    if (x[0] != y[0])
        return x[0] < y[0];
    if (x[1] != y[1])
        return x[1] < y[1];
    return x[2] < y[2];
}

template <class KeyOf>
void Fill(std::vector<Key>& keys, std::vector<int>& indexes, const CWrestler& wrestler, int count,
          KeyOf key) {
    std::vector<std::pair<Key, int>> rows;
    rows.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        if (wrestler.m_moves[i])
            rows.push_back({key(*wrestler.m_moves[i]), i});
    std::sort(rows.begin(), rows.end(), [](const auto& x, const auto& y) {
        return Less(x.first, y.first) || (!Less(y.first, x.first) && x.second < y.second);
    });
    keys.reserve(rows.size());
    indexes.reserve(rows.size());
    for (const auto& [k, i] : rows) {
        keys.push_back(k);
        indexes.push_back(i);
    }
}

} // namespace

CMoveIndex::CMoveIndex(const CWrestler& wrestler) : m_moveCount(wrestler.m_moveCount) {
    const int count = std::clamp(wrestler.m_moveCount, 0, kMaxMoves);
    Fill(m_byPositionsAndType.keys, m_byPositionsAndType.indexes, wrestler, count,
         [](const CMove& m) {
             return std::array{m.m_attackerStandingBefore, m.m_receiverStandingBefore, m.m_type};
         });
    Fill(m_byPositions.keys, m_byPositions.indexes, wrestler, count, [](const CMove& m) {
        return std::array{m.m_attackerStandingBefore, m.m_receiverStandingBefore, 0};
    });
    Fill(m_byType.keys, m_byType.indexes, wrestler, count, [](const CMove& m) {
        return std::array{m.m_type, 0, 0};
    });
    // The tables are asked in ascending key order: each list is swept once, giving what
    // Find gives for each key.
    struct SSweep {
        const SKeyed& keyed;
        std::size_t at = 0;
        SRange Next(const Key& key) {
            const auto& keys = keyed.keys;
            while (at < keys.size() && Less(keys[at], key))
                ++at;
            std::size_t end = at;
            while (end < keys.size() && !Less(key, keys[end]))
                ++end;
            return {static_cast<int>(at), static_cast<int>(end - at)};
        }
    };
    SSweep positions{m_byPositions};
    SSweep positionsAndType{m_byPositionsAndType};
    for (int a = 0; a < kPositions; ++a) {
        for (int r = 0; r < kPositions; ++r) {
            m_from[a][r][0] = positions.Next({a, r, 0});
            for (int type = 0; type < kTypes; ++type)
                m_from[a][r][type + 1] = positionsAndType.Next({a, r, type});
        }
    }
    SSweep types{m_byType};
    for (int type = 0; type < kTypes; ++type)
        m_ofType[type] = types.Next({type, 0, 0});
}

CMoveIndex::SRange CMoveIndex::SKeyed::Find(const std::array<int, 3>& key) const {
    const auto [first, last] = std::equal_range(keys.begin(), keys.end(), key, Less);
    return {static_cast<int>(first - keys.begin()), static_cast<int>(last - first)};
}

std::span<const int> CMoveIndex::From(int a, int r, int type) const {
    if (type < 0)
        return m_byPositions.At(Tabled(a, r) ? m_from[a][r][0] : m_byPositions.Find({a, r, 0}));
    return m_byPositionsAndType.At(Tabled(a, r) && Tabled(type)
                                       ? m_from[a][r][type + 1]
                                       : m_byPositionsAndType.Find({a, r, type}));
}

std::span<const int> CMoveIndex::OfType(int type) const {
    return m_byType.At(Tabled(type) ? m_ofType[type] : m_byType.Find({type, 0, 0}));
}

} // namespace qorv
