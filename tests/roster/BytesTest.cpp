#include "roster/Bytes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace qorv {
namespace {

// The word-by-word paths against the library's, for every length near 8 and 16 and a
// differing or sought byte at every position, bytes with the high bit and zero among them.
TEST(Bytes, WordPathsAnswerAsTheLibrary) {
    const char specials[] = {';', '\0', '\x80', '\xFF', '\x3A', '\x3C', '\x01'};
    for (std::size_t n = 0; n <= 20; ++n) {
        const std::string base(n, 'a');
        EXPECT_TRUE(SameBytes(base.data(), base.data(), n));
        EXPECT_FALSE(HasByte(base.data(), n, ';')) << n;
        for (std::size_t at = 0; at < n; ++at) {
            for (const char c : specials) {
                std::string other = base;
                other[at] = c;
                EXPECT_FALSE(SameBytes(base.data(), other.data(), n)) << n << " " << at;
                EXPECT_EQ(HasByte(other.data(), n, ';'), c == ';') << n << " " << at << " " << +c;
                EXPECT_EQ(HasByte(other.data(), n, c), true) << n << " " << at << " " << +c;
                std::string copy(n, 'z');
                CopyBytes(copy.data(), other.data(), n);
                EXPECT_EQ(copy, other) << n << " " << at;
            }
        }
    }
}

} // namespace
} // namespace qorv
