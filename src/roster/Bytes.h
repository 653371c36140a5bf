#pragma once
// Short byte runs compared, copied and searched word by word: names are mostly 8 to 16
// bytes, and a library call costs more than the work at that size.

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace qorv {

// Whether n bytes at x and y are the same.
inline bool SameBytes(const char* x, const char* y, std::size_t n) {
    if (n < 8 || n > 16)
        return std::memcmp(x, y, n) == 0;
    // Two words each, overlapping when n < 16.
    std::uint64_t x0, y0, x1, y1;
    std::memcpy(&x0, x, 8);
    std::memcpy(&y0, y, 8);
    std::memcpy(&x1, x + n - 8, 8);
    std::memcpy(&y1, y + n - 8, 8);
    return x0 == y0 && x1 == y1;
}

// Copies n bytes from y to x (apart).
inline void CopyBytes(char* x, const char* y, std::size_t n) {
    if (n < 8 || n > 16) {
        std::memcpy(x, y, n);
        return;
    }
    std::uint64_t y0, y1;
    std::memcpy(&y0, y, 8);
    std::memcpy(&y1, y + n - 8, 8);
    std::memcpy(x, &y0, 8);
    std::memcpy(x + n - 8, &y1, 8);
}

// Whether byte c is among the n bytes at x.
inline bool HasByte(const char* x, std::size_t n, char c) {
    if (n < 8 || n > 16)
        return n != 0 && std::memchr(x, c, n) != nullptr;
    const auto zeroIn = [](std::uint64_t v) {
        // Exact for "some byte is zero" (only which byte may be misread).
        return ((v - 0x0101010101010101u) & ~v & 0x8080808080808080u) != 0;
    };
    const std::uint64_t all = 0x0101010101010101u * static_cast<unsigned char>(c);
    std::uint64_t w0, w1;
    std::memcpy(&w0, x, 8);
    std::memcpy(&w1, x + n - 8, 8);
    return zeroIn(w0 ^ all) || zeroIn(w1 ^ all);
}

} // namespace qorv
