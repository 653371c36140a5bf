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

} // namespace

CMoveIndex::CMoveIndex(const CWrestler& wrestler) : m_moveCount(wrestler.m_moveCount) {
    const int count = std::clamp(wrestler.m_moveCount, 0, kMaxMoves);
    // A counting sort in one sweep: each move counted under its keys, the counts turned
    // into starts, then each move placed, in list order. Keys outside the tables go to the
    // sorted lists of the others.
    std::vector<std::pair<Key, int>> others[3];
    for (int pass = 0; pass < 2; ++pass) {
        int placed = 0;
        if (pass == 1) {
            // Starts: for each (a, r), any type first, then each type; then each type.
            for (auto& byR : m_from)
                for (auto& ranges : byR)
                    for (SRange& range : ranges) {
                        range.first = placed;
                        placed += range.count;
                        range.count = 0;
                    }
            for (SRange& range : m_ofType) {
                range.first = placed;
                placed += range.count;
                range.count = 0;
            }
            m_indexes.resize(static_cast<std::size_t>(placed));
        }
        const auto note = [&](SRange& range, int i) {
            if (pass == 1)
                m_indexes[static_cast<std::size_t>(range.first + range.count)] = i;
            ++range.count;
        };
        for (int i = 0; i < count; ++i) {
            const CMove* move = wrestler.m_moves[i].get();
            if (!move)
                continue;
            const int a = move->m_attackerStandingBefore;
            const int r = move->m_receiverStandingBefore;
            const int type = move->m_type;
            if (Tabled(a, r)) {
                note(m_from[a][r][0], i);
                if (Tabled(type))
                    note(m_from[a][r][type + 1], i);
            }
            if (Tabled(type))
                note(m_ofType[type], i);
            if (pass == 1) {
                if (!Tabled(a, r) || !Tabled(type))
                    others[0].push_back({{a, r, type}, i});
                if (!Tabled(a, r))
                    others[1].push_back({{a, r, 0}, i});
                if (!Tabled(type))
                    others[2].push_back({{type, 0, 0}, i});
            }
        }
    }
    SKeyed* keyed[3] = {&m_otherPositionsAndType, &m_otherPositions, &m_otherType};
    for (int k = 0; k < 3; ++k) {
        auto& rows = others[k];
        if (rows.empty())
            continue;
        // Pushed in list order: a stable sort by key keeps each key's moves in it.
        std::stable_sort(rows.begin(), rows.end(),
                         [](const auto& x, const auto& y) { return Less(x.first, y.first); });
        for (const auto& [key, i] : rows) {
            keyed[k]->keys.push_back(key);
            keyed[k]->indexes.push_back(i);
        }
    }
}

std::span<const int> CMoveIndex::SKeyed::Find(const std::array<int, 3>& key) const {
    const auto [first, last] = std::equal_range(keys.begin(), keys.end(), key, Less);
    return std::span<const int>(indexes).subspan(static_cast<std::size_t>(first - keys.begin()),
                                                 static_cast<std::size_t>(last - first));
}

std::span<const int> CMoveIndex::FromOthers(int a, int r, int type) const {
    if (type < 0)
        return m_otherPositions.Find({a, r, 0});
    return m_otherPositionsAndType.Find({a, r, type});
}

std::span<const int> CMoveIndex::OthersOfType(int type) const {
    return m_otherType.Find({type, 0, 0});
}

} // namespace qorv
