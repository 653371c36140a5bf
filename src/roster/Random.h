#pragma once
// The program's single pseudo-random generator. Every chance decision draws from it.

#include <algorithm>
#include <cstdint>

namespace qorv {

namespace detail {
inline std::uint32_t g_randomSeed = 1;
// Sees every draw (its range and the number drawn) when set: the tests' draw signature.
inline void (*g_drawObserver)(int n, int drawn) = nullptr;
} // namespace detail

// 0..n-1 for 1 <= n <= 65536; Random(0) gives 0. Inline: a run draws tens of thousands.
inline int Random(int n) {
    detail::g_randomSeed = detail::g_randomSeed * 1103515245u + 12345u;
    const int drawn =
        static_cast<int>(((detail::g_randomSeed >> 16) * static_cast<std::uint32_t>(n)) >> 16);
    if (detail::g_drawObserver)
        detail::g_drawObserver(n, drawn);
    return drawn;
}
// Seeds from the clock of the platform seam (a fixed clock in tests and with --seed).
void Randomize();

// Draws Random(n) until `fits` accepts the number drawn. When no number of 0..n-1 can be
// accepted it draws once and returns that, so a "draw until it differs" always ends.
template <class Fits> int DrawUntil(int n, Fits fits) {
    bool any = false;
    for (int i = 0; i < n && !any; ++i)
        any = fits(i);
    if (!any)
        return Random(std::max(n, 0));
    for (;;) {
        const int i = Random(n);
        if (fits(i))
            return i;
    }
}

std::uint32_t GetSeed();
void SetSeed(std::uint32_t seed);

} // namespace qorv
