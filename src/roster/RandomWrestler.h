#pragma once
// The random wrestler a typed code adds to the roster.

#include "roster/Records.h"

#include <memory>

namespace qorv {

inline constexpr int kRandomFirstNames = 29;
inline constexpr int kRandomNicknames = 21;
inline constexpr int kRandomSurnames = 16;
inline constexpr int kRandomHometowns = 12;

extern const char* const kRandomFirstName[kRandomFirstNames];
extern const char* const kRandomNickname[kRandomNicknames];
extern const char* const kRandomSurname[kRandomSurnames];
extern const char* const kRandomHometown[kRandomHometowns];

// Draws from `random` (the caller seeds it) name, hometown, statistics, alignment, weight and
// height in that order; everything else keeps a new wrestler's defaults. Not yet in a roster.
std::unique_ptr<CWrestler> GenerateRandomWrestler(CRandom& random);

} // namespace qorv
