/*
 * Checks the store of commentary lines and the expansion of the placeholders inside such lines. A
 * bank is a table of categories with twenty lines each, saved as one flat file in which a line's
 * position alone says where it belongs, so empty lines count. Expansion appends to a caller's
 * string, asks a lookup for each name and calls back before each placeholder.
 */
#include "resources/CommentaryBank.h"

#include "resources/Placeholders.h"
#include "resources/ResourceFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace qorv {
namespace {

using test::CProgramDirTest;

using CommentaryBankFile = CProgramDirTest;

TEST_F(CommentaryBankFile, SavesAndReadsTheLinesInCategoryOrder) {
    CCommentaryBank bank;
    bank.m_lines[0][0] = "first";
    // Category and slot count from 0, lines from 1: 1 * 20 + 19 + 1 = 40, and 25 * 20 + 19 + 1 =
    // 520, the last line of the file.
    bank.m_lines[1][19] = "fortieth";
    bank.m_lines[25][19] = "last";
    ASSERT_TRUE(bank.Save("mine.qcm"));
    const std::string file = Read("commentary/mine.qcm");
    std::string expected;
    for (int line = 1; line <= 520; ++line)
        expected += (line == 1     ? "first"
                     : line == 40  ? "fortieth"
                     : line == 520 ? "last"
                                   : "") +
                    std::string("\r\n");
    EXPECT_EQ(file, expected);

    CCommentaryBank back;
    ASSERT_TRUE(back.Load("mine.qcm"));
    EXPECT_EQ(back.m_lines, bank.m_lines);
    EXPECT_TRUE(back.HasLines(1));
    // Category 2 holds no text. The numbers just outside the range, -1 and kCategoryCount, answer
    // false as well.
    EXPECT_FALSE(back.HasLines(2));
    EXPECT_FALSE(back.HasLines(-1));
    EXPECT_FALSE(back.HasLines(kCategoryCount));
}

TEST_F(CommentaryBankFile, ShortLongAndMissingFiles) {
    // Both kinds of line end are mixed, the third line is longer than the 98 characters kept, and
    // the last has no line end. An empty line still uses up its slot, so "four" lands in slot 3.
    Write("commentary/short.qcm", "one\n\n" + std::string(120, 'x') + "\r\nfour");
    CCommentaryBank bank;
    bank.m_lines[5][5] = "old";
    ASSERT_TRUE(bank.Load("short.qcm"));
    EXPECT_EQ(bank.m_lines[0][0], "one");
    EXPECT_EQ(bank.m_lines[0][1], "");
    EXPECT_EQ(bank.m_lines[0][2], std::string(98, 'x'));
    EXPECT_EQ(bank.m_lines[0][3], "four");
    // A successful load replaces the whole table, clearing slots the short file never reaches. A
    // failed load, below, leaves the table alone.
    EXPECT_EQ(bank.m_lines[5][5], "");

    bank.m_lines[5][5] = "kept";
    EXPECT_FALSE(bank.Load("none.qcm"));
    EXPECT_EQ(bank.m_lines[5][5], "kept");

    // The name comes from a federation file: it never leaves the commentary folder.
    EXPECT_EQ(CCommentaryBank::PathFor("default.qcm"), Path("commentary/default.qcm"));
    // Only the part after the last slash is used, so the leading "../.." has no effect.
    EXPECT_EQ(CCommentaryBank::PathFor("../../x/secret"), Path("commentary/secret"));
}

// ---- placeholders ----

TEST(Placeholders, ExpandAndRedrawBeforeEachPlaceholder) {
    struct SCase {
        const char* text;
        const char* expected;
        int redraws;
    };
    const SCase cases[] = {
        {"#ATT# hits #REC#", "Korvan hits Rook", 2},
        {"#ABCDEFGHIJKL# more", "ABCDEFGHIJKL more", 0}, // twelve letters: both "#" dropped
        {"#123456789#x", "x", 1},                        // nine: the longest name
        {"#1234567890#x", "1234567890x", 0},             // ten: not a placeholder
        {"Then #ATT", "Then ATT", 0},
        {"#att# and #XYZ# win", " and  win", 2}, // unknown names (case counts) vanish
        {"a##b", "ab", 1},
        {"#ATT##REC#", "KorvanRook", 2},
        {"#", "", 0},
        {"", "", 0},
    };
    const PlaceholderLookup lookup = [](std::string_view name) -> std::optional<std::string> {
        if (name == "ATT")
            return "Korvan";
        if (name == "REC")
            return "Rook";
        return std::nullopt;
    };
    for (const SCase& c : cases) {
        int redraws = 0;
        // The leading "<" must survive, which shows that the expansion appends to the string and
        // does not clear it.
        std::string out = "<";
        ExpandPlaceholders(
            c.text, lookup, [&] { ++redraws; }, out);
        EXPECT_EQ(out, std::string("<") + c.expected) << c.text;
        // Redraws are counted for unknown names too, so "#att# and #XYZ# win" gives 2 although
        // neither name yields text. A dropped "#" causes none.
        EXPECT_EQ(redraws, c.redraws) << c.text;
    }
}

} // namespace
} // namespace qorv
