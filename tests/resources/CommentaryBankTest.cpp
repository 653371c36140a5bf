/*
 * Checks that commentary lines survive a trip through a file, that the number of placeholders kept
 * per line matches a fresh count, and that placeholder text is split and expanded by one set of
 * rules. The bank tests put files below the fixture's folder, load them and compare lines or
 * counts. The placeholder tests need no files: they hold the scanner and the counter against a
 * plain scan written out here, so a change to the rules has to be made in that scan too.
 */
#include "resources/CommentaryBank.h"

#include "resources/Placeholders.h"
#include "resources/ResourceFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace qorv {
namespace {

using test::CProgramDirTest;

using CommentaryBankFile = CProgramDirTest;

TEST_F(CommentaryBankFile, SavesAndReadsTheLinesInCategoryOrder) {
    CCommentaryBank bank;
    bank.m_lines[0][0] = "first";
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
    // One filled line, here the twentieth, is enough for a category to count as having lines.
    // Numbers below 0 or past the last category answer false.
    EXPECT_TRUE(back.HasLines(1));
    EXPECT_FALSE(back.HasLines(2));
    EXPECT_FALSE(back.HasLines(-1));
    EXPECT_FALSE(back.HasLines(kCategoryCount));
}

TEST_F(CommentaryBankFile, CountsThePlaceholdersOfEveryLineAsTheyAreSet) {
    // Eight shapes repeat over the 520 slots, 65 times each. In "#TOOLONGNAME# #REC#" the
    // eleven-letter name is too long, so its second "#" opens a new placeholder that the "#"
    // before REC closes: the name is a single space, REC is plain text and the count is 1.
    const std::vector<std::string> texts = {"",
                                            "#ATT#",
                                            "#ATT# hits #REC#",
                                            "# unclosed",
                                            "#TOOLONGNAME# #REC#",
                                            "##",
                                            "a#b#c#d#",
                                            std::string(49, '#') + "#" + std::string(48, '#')};
    std::string file;
    for (int line = 0; line < kCategoryCount * kLinesPerCategory; ++line)
        file += texts[static_cast<std::size_t>(line) % texts.size()] + "\r\n";
    Write("commentary/count.qcm", file);
    CCommentaryBank bank;
    ASSERT_TRUE(bank.Load("count.qcm"));
    const auto expectCounts = [&bank] {
        for (int c = 0; c < kCategoryCount; ++c)
            for (int i = 0; i < kLinesPerCategory; ++i)
                ASSERT_EQ(bank.Placeholders(c, i), CountPlaceholders(bank.m_lines[c][i]))
                    << c << " " << i << " " << bank.m_lines[c][i];
    };
    expectCounts();
    // Slot 7 holds 98 "#", the full width of a line. They pair up into 49 placeholders with empty
    // names, the highest count a line can have.
    EXPECT_EQ(bank.Placeholders(0, 7), 49);

    // SetLine has to bring the count of its own slot up to date, here from 1 to 0 and from 1 to 2,
    // without another Load.
    bank.SetLine(0, 1, "none now");
    bank.SetLine(3, 4, "#LOC# and #GND#");
    expectCounts();
    // Written past SetLine: counted at each call from then on.
    bank.ForgetCounts();
    // A direct write to m_lines leaves any kept count untouched, so it is only correct between
    // ForgetCounts and Recount. The old text held 2 placeholders, the new one holds 3.
    bank.m_lines[0][2] = "#A##B##C#";
    expectCounts();
    bank.Recount();
    expectCounts();
    const CCommentaryBank copy = bank;
    EXPECT_EQ(copy.Placeholders(0, 2), 3);
}

TEST_F(CommentaryBankFile, ShortLongAndMissingFiles) {
    // Lines may end in LF or CR LF, and the last may have no end. The 120 letters are cut to 98,
    // and the slots after the fourth line must come out empty, which is why [5][5] is filled
    // beforehand.
    Write("commentary/short.qcm", "one\n\n" + std::string(120, 'x') + "\r\nfour");
    CCommentaryBank bank;
    bank.m_lines[5][5] = "old";
    ASSERT_TRUE(bank.Load("short.qcm"));
    EXPECT_EQ(bank.m_lines[0][0], "one");
    EXPECT_EQ(bank.m_lines[0][1], "");
    EXPECT_EQ(bank.m_lines[0][2], std::string(98, 'x'));
    EXPECT_EQ(bank.m_lines[0][3], "four");
    EXPECT_EQ(bank.m_lines[5][5], "");

    // A file that cannot be opened must leave the bank as it was, unlike a short one, which clears
    // the rest.
    bank.m_lines[5][5] = "kept";
    EXPECT_FALSE(bank.Load("none.qcm"));
    EXPECT_EQ(bank.m_lines[5][5], "kept");

    // The name comes from a federation file: it never leaves the commentary folder.
    EXPECT_EQ(CCommentaryBank::PathFor("default.qcm"), Path("commentary/default.qcm"));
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
    // The lookup knows two names. Any other gives nullopt, which expands to nothing but still
    // counts as a placeholder and so still causes a redraw.
    const PlaceholderLookup lookup = [](std::string_view name) -> std::optional<std::string> {
        if (name == "ATT")
            return "Korvan";
        if (name == "REC")
            return "Rook";
        return std::nullopt;
    };
    for (const SCase& c : cases) {
        int redraws = 0;
        // The leading "<" shows that the result is appended to what the string already holds.
        std::string out = "<";
        ExpandPlaceholders(
            c.text, lookup, [&] { ++redraws; }, out);
        EXPECT_EQ(out, std::string("<") + c.expected) << c.text;
        EXPECT_EQ(redraws, c.redraws) << c.text;
    }
}

// The scan as it was first written (a search for each "#"), kept as the reference the one-pass
// scan and the count must equal: "p:" for a plain run, "n:" for a placeholder's name.
std::vector<std::string> ReferenceScan(std::string_view text) {
    std::vector<std::string> events;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t hash = text.find('#', i);
        if (hash == std::string_view::npos) {
            events.push_back("p:" + std::string(text.substr(i)));
            break;
        }
        // The run before a "#" is reported even when it is empty, so "#ATT#" gives "p:" and then
        // "n:ATT". The scanner must produce the same empty runs.
        events.push_back("p:" + std::string(text.substr(i, hash - i)));
        const std::size_t close = text.find('#', hash + 1);
        // Only the opening "#" is dropped here, and the scan goes on right behind it, so the "#"
        // that came too late may open the next placeholder. A nine-letter name has a distance of
        // 10 and passes; ten letters give 11 and do not.
        if (close == std::string_view::npos || close - hash > kPlaceholderReach) {
            i = hash + 1;
            continue;
        }
        events.push_back("n:" + std::string(text.substr(hash + 1, close - hash - 1)));
        i = close + 1;
    }
    return events;
}

TEST(Placeholders, ScanAndCountEqualTheReferenceScan) {
    std::vector<std::string> texts = {
        "",
        "#",
        "##",
        "###",
        "a#",
        "#a",
        "#ATT",
        "Then #ATT# ",
        "#ATT##REC#",
        "#ATT#REC#",
        "x#123456789#y",
        "x#1234567890#y",
        "#123456789##1234567890#",
        "##########",
        "#ATT# hits #REC# in #LOC# as #REF# counts",
        "ends with a hash #",
        "#unclosed and long",
        "#ABCDEFGHIJKL# more #ATT#",
    };
    // Every spread of a few "#" over short and longer texts, the run of plain text between
    // them included.
    for (int length : {1, 5, 12, 17, 33, 70}) {
        // Each of the 64 bit patterns chooses among six positions, b * 7 % length. In a text of 70
        // they lie 7 apart, so neighbours pair up, while a gap of 14 is too wide. Doubling the
        // text also tests pairs that form across the seam.
        for (unsigned bits = 0; bits < 64; ++bits) {
            std::string text(static_cast<std::size_t>(length), 'a');
            for (int b = 0; b < 6; ++b)
                if (bits >> b & 1)
                    text[static_cast<std::size_t>(b * 7 % length)] = '#';
            texts.push_back(text);
            texts.push_back(text + text);
        }
    }
    for (const std::string& text : texts) {
        std::vector<std::string> events;
        ScanPlaceholders(
            text, [&](std::string_view plain) { events.push_back("p:" + std::string(plain)); },
            [&](std::string_view name) { events.push_back("n:" + std::string(name)); });
        const std::vector<std::string> expected = ReferenceScan(text);
        EXPECT_EQ(events, expected) << text;
        const auto names = std::count_if(expected.begin(), expected.end(),
                                         [](const std::string& e) { return e[0] == 'n'; });
        EXPECT_EQ(CountPlaceholders(text), names) << text;
    }
}

} // namespace
} // namespace qorv
