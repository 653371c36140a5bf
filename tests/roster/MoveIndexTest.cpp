#include "roster/MoveIndex.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace qorv::test {
namespace {

// What a scan of the whole list finds: moves from a and r of the type (-1: any), and every
// move of a type.
std::vector<int> ScanFrom(const CWrestler& w, int a, int r, int type) {
    std::vector<int> found;
    for (int i = 0; i < w.m_moveCount; ++i) {
        const CMove* m = w.m_moves[i].get();
        if (m && m->m_attackerStandingBefore == a && m->m_receiverStandingBefore == r &&
            (type < 0 || m->m_type == type))
            found.push_back(i);
    }
    return found;
}

std::vector<int> ScanOfType(const CWrestler& w, int type) {
    std::vector<int> found;
    for (int i = 0; i < w.m_moveCount; ++i)
        if (w.m_moves[i] && w.m_moves[i]->m_type == type)
            found.push_back(i);
    return found;
}

std::vector<int> Vector(std::span<const int> span) {
    return {span.begin(), span.end()};
}

// Positions and types from files may be anything: the common ones and odd ones (negative,
// large) must answer as a scan does, in list order, holes in the list skipped.
TEST(MoveIndexTest, AnswersAsAScanOfTheList) {
    std::mt19937 generator(7);
    const int values[] = {-3, -1, 0, 1, 2, 3, 4, 5, 9};
    auto pick = [&] { return values[generator() % std::size(values)]; };
    for (int round = 0; round < 20; ++round) {
        CWrestler w;
        const int count = static_cast<int>(generator() % kMaxMoves);
        for (int i = 0; i < count; ++i) {
            CMove move;
            move.m_attackerStandingBefore = pick();
            move.m_receiverStandingBefore = pick();
            move.m_type = pick();
            w.AppendMove(move);
        }
        for (int i = 0; i < count; i += 7)
            w.m_moves[i].reset();
        const CMoveIndex index(w);
        const CMoveIndex copy = index; // a copy answers as the original
        for (int a : values)
            for (int r : values)
                for (int type : values) {
                    EXPECT_EQ(Vector(index.From(a, r, type)), ScanFrom(w, a, r, type));
                    EXPECT_EQ(Vector(copy.From(a, r, type)), ScanFrom(w, a, r, type));
                }
        for (int type : values)
            EXPECT_EQ(Vector(index.OfType(type)), ScanOfType(w, type));
    }
}

} // namespace
} // namespace qorv::test
