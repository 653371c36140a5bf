/*
 * Sets and reads the seed that Random() advances in the header's inline variable.
 */
#include "roster/Random.h"

#include "platform/Desktop.h"

namespace qorv {

void Randomize() {
    detail::g_randomSeed = Clock().Seconds();
}

std::uint32_t GetSeed() {
    return detail::g_randomSeed;
}

void SetSeed(std::uint32_t seed) {
    detail::g_randomSeed = seed;
}

} // namespace qorv
