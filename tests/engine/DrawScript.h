#pragma once
// Seeds chosen for a script of draws, so that a test names the chances it expects and then
// checks the exact text. The generator is the real one (the run's own): a seed is found
// whose next draws give the scripted values, and the state after them tells whether a
// routine drew exactly those and no more.

#include "roster/Random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace qorv::test {

struct SDraw {
    int n;          // Draw(n)
    int value = -1; // the value it must give; -1 takes any
};
using DrawScript = std::vector<SDraw>;

// The first seed whose next draws follow the script; `random` is left at that seed.
inline std::uint32_t SeedFor(CRandom& random, const DrawScript& script) {
    for (std::uint32_t seed = 1; seed < 50'000'000u; ++seed) {
        CRandom trial(seed);
        bool follows = true;
        for (const SDraw& draw : script) {
            const int value = trial.Draw(draw.n);
            if (draw.value >= 0 && value != draw.value) {
                follows = false;
                break;
            }
        }
        if (follows) {
            random.Seed(seed);
            return seed;
        }
    }
    ADD_FAILURE() << "no seed follows the script";
    return 1;
}

// The generator's state after `count` more draws from `seed`.
inline std::uint32_t SeedAfter(std::uint32_t seed, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        seed = seed * 1103515245u + 12345u;
    }
    return seed;
}

// Seeds `random` for the script and remembers where it must stand afterwards.
class CScriptedDraws {
public:
    CScriptedDraws(CRandom& random, const DrawScript& script)
        : m_random(random), m_end(SeedAfter(SeedFor(random, script), script.size())) {}
    // True when exactly the scripted draws were made since construction.
    bool AllDrawn() const { return m_random.State() == m_end; }

private:
    const CRandom& m_random;
    std::uint32_t m_end;
};

// The value that the latest Draw(n) of `random` gave, read back from its state.
inline int LastDraw(const CRandom& random, int n) {
    return static_cast<int>(((random.State() >> 16) * static_cast<std::uint32_t>(n)) >> 16);
}

} // namespace qorv::test
