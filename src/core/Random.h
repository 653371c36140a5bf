#pragma once
// The program's single pseudo-random generator. Every chance decision draws from it.

#include <cstdint>

namespace qorv {

// 0..n-1 for 1 <= n <= 65536; Random(0) gives 0.
int Random(int n);
// Seeds from the clock of the platform seam (a fixed clock in tests and with --seed).
void Randomize();

std::uint32_t GetSeed();
void SetSeed(std::uint32_t seed);

} // namespace qorv
