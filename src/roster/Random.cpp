#include "roster/Random.h"

#include "platform/Desktop.h"

namespace qorv {

namespace {
std::uint32_t g_seed = 1;
}

int Random(int n) {
    g_seed = g_seed * 1103515245u + 12345u;
    return static_cast<int>(((g_seed >> 16) * static_cast<std::uint32_t>(n)) >> 16);
}

void Randomize() {
    g_seed = Clock().Seconds();
}

std::uint32_t GetSeed() {
    return g_seed;
}

void SetSeed(std::uint32_t seed) {
    g_seed = seed;
}

} // namespace qorv
