// The typed codes: one counter per code, a broken sequence starts over, "S" deletes.

#include "shell/TypedCodes.h"

#include <gtest/gtest.h>

#include <string>

namespace qorv {
namespace {

// Which codes complete while typing `text`, one entry per completion.
std::string Completions(CTypedCodes& codes, std::string_view text) {
    std::string done;
    for (char c : text) {
        const auto result = codes.Type(c);
        for (int i = 0; i < kTypedCodeCount; ++i)
            if (result.completed[i])
                done += static_cast<char>('0' + i);
    }
    return done;
}

TEST(TypedCodes, EachCodeCompletesAndABrokenSequenceIsNotARestart) {
    const std::string random(kTypedCodes[0]);
    const std::string stable(kTypedCodes[2]);
    struct SCase {
        std::string typed;
        std::string completions;
    };
    const SCase cases[] = {
        {random, "0"},
        {std::string(kTypedCodes[1]), "1"},
        {stable, "2"},
        {std::string(kTypedCodes[3]), "3"},
        // The first character twice: the second breaks the sequence and does not restart it.
        {random.substr(0, 1) + random, ""},
        {random.substr(0, 1) + random + random, "0"},
        {random + random, "00"},
        {stable.substr(0, 4) + "x" + stable.substr(4), ""},
        {"", ""},
    };
    for (const SCase& c : cases) {
        CTypedCodes codes;
        EXPECT_EQ(Completions(codes, c.typed), c.completions) << c.typed;
    }
}

TEST(TypedCodes, CapitalSAsksForADeletionAndBreaksSequences) {
    CTypedCodes codes;
    EXPECT_TRUE(codes.Type('S').deleteSelection);
    EXPECT_FALSE(codes.Type('s').deleteSelection);
    const std::string random(kTypedCodes[0]);
    EXPECT_EQ(Completions(codes, random.substr(0, 2) + "S" + random.substr(2)), "");
}

} // namespace
} // namespace qorv
