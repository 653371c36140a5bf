// The random wrestler: its draws in their order and the ranges they give.

#include "roster/RandomWrestler.h"

#include "roster/Random.h"

#include <gtest/gtest.h>

namespace qorv {
namespace {

// Tests the random wrestler by replaying its draws by hand with a second generator from the same
// seed, then over 300 seeds by its ranges alone. The order of the draws is part of what is
// checked: swapping two of them would give a seed a different wrestler.
TEST(RandomWrestler, DrawsNameHometownStatisticsAlignmentWeightHeightInOrder) {
    for (std::uint32_t seed : {1u, 2u, 77u, 123456u}) {
        CRandom replay(seed); // the generator's draws by hand
        const int f = replay.Draw(kRandomFirstNames);
        const int k = replay.Draw(kRandomNicknames);
        const int s = replay.Draw(kRandomSurnames);
        const int town = replay.Draw(kRandomHometowns);
        int stats[4];
        // 5 plus a draw of 0 to 4 gives 5 to 9, in the order strength, speed, vitality, charisma.
        for (int& stat : stats)
            stat = 5 + replay.Draw(5);
        const int alignment = replay.Draw(3);
        const int weight = 150 + replay.Draw(150);
        // Inches are drawn before feet, though the height text shows feet first.
        const int inches = replay.Draw(12);
        const int feet = 5 + replay.Draw(2);
        const std::uint32_t end = replay.State();

        CRandom random(seed);
        const auto w = GenerateRandomWrestler(random);
        EXPECT_EQ(w->m_name, std::string(kRandomFirstName[f]) + " \"" + kRandomNickname[k] + "\" " +
                                 kRandomSurname[s]);
        EXPECT_EQ(w->m_hometown, kRandomHometown[town]);
        EXPECT_EQ(w->m_strength, stats[0]);
        EXPECT_EQ(w->m_speed, stats[1]);
        EXPECT_EQ(w->m_vitality, stats[2]);
        EXPECT_EQ(w->m_charisma, stats[3]);
        EXPECT_EQ(w->m_alignment, static_cast<EAlignment>(alignment));
        EXPECT_EQ(w->m_weight, std::to_string(weight));
        EXPECT_EQ(w->m_height, std::to_string(feet) + "'" + std::to_string(inches) + "\"");
        // Equal end states show that the generator made no draw beyond those replayed.
        EXPECT_EQ(random.State(), end) << seed;
        EXPECT_EQ(w->m_moveCount, 0);
        EXPECT_EQ(w->m_push, 50);
        EXPECT_TRUE(w->m_stable.empty());
    }
}

TEST(RandomWrestler, StaysInItsRanges) {
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        CRandom random(seed * 7919u);
        const auto w = GenerateRandomWrestler(random);
        for (int stat : {w->m_strength, w->m_speed, w->m_vitality, w->m_charisma}) {
            EXPECT_GE(stat, 5);
            EXPECT_LE(stat, 9);
        }
        const int weight = std::stoi(w->m_weight);
        EXPECT_GE(weight, 150);
        // The highest draw from 150 is 149, so the top weight is 150 + 149 = 299.
        EXPECT_LE(weight, 299);
        EXPECT_LE(w->m_height.size(), CWrestler::kHeightWidth);
        EXPECT_TRUE(w->m_height[0] == '5' || w->m_height[0] == '6');
    }
}

} // namespace
} // namespace qorv
