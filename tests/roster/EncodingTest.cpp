// Files of an older program in the Windows-1252 code page are read as such; UTF-8 is kept.

#include "roster/Encoding.h"
#include "roster/Federation.h"

#include "roster/CoreTestSupport.h"

#include <gtest/gtest.h>

namespace qorv {
namespace {

TEST(Encoding, ValidUtf8IsKeptAndAnythingElseIsWindows1252) {
    const struct {
        std::string in;
        std::string out;
        bool converted;
    } cases[] = {
        {"Jos\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8F\x86", "Jos\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8F\x86",
         false},
        {"plain", "plain", false},
        {"Jos\xE9", "Jos\xC3\xA9", true}, // é
        {"\x80 \x93quoted\x94 \x9F", "\xE2\x82\xAC \xE2\x80\x9Cquoted\xE2\x80\x9D \xC5\xB8", true},
        {"\xC0\xAF", "\xC3\x80\xC2\xAF", true},                 // an overlong form is not UTF-8
        {"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC", true}, // nor is a surrogate
        {"cut \xE2\x82", "cut \xC3\xA2\xE2\x80\x9A", true},     // nor a sequence cut short
        // Past the first words of plain bytes, and across the end of one.
        {"sixteen plain by\xE9", "sixteen plain by\xC3\xA9", true},
        {"1234567\xC3\xA9 and then some", "1234567\xC3\xA9 and then some", false},
        {std::string(40, 'a') + "\xE9", std::string(40, 'a') + "\xC3\xA9", true},
        {std::string(31, 'a') + "\xC3\xA9" + std::string(40, 'b'),
         std::string(31, 'a') + "\xC3\xA9" + std::string(40, 'b'), false},
        {std::string(140, 'a') + "\xE9", std::string(140, 'a') + "\xC3\xA9", true},
        {std::string(63, 'a') + "\xC3\xA9" + std::string(80, 'b'),
         std::string(63, 'a') + "\xC3\xA9" + std::string(80, 'b'), false},
    };
    for (const auto& c : cases) {
        std::string text = c.in;
        EXPECT_EQ(ConvertLegacyText(text), c.converted) << c.in;
        EXPECT_EQ(text, c.out);
    }
}

TEST(Encoding, OnlyTheLinesThatAreNotUtf8AreConverted) {
    const std::string cyrillic = "\xD0\x90\xD0\xBD\xD0\xB7\xD0\xB5\xD0\xBB\xD1\x8C"; // Анзель
    const struct {
        std::string in;
        std::string out;
        std::vector<int> converted;
    } cases[] = {
        {cyrillic + "\nplain\n", cyrillic + "\nplain\n", {}},
        // One Windows-1252 é among UTF-8 names leaves the names as they are.
        {cyrillic + "\nJos\xE9\r\n" + cyrillic, cyrillic + "\nJos\xC3\xA9\r\n" + cyrillic, {2}},
        // An overlong form, a surrogate, a sequence cut short at the line's end.
        {"\xC0\xAF\nok\n\xED\xA0\x80\ncut \xE2\x82\n",
         "\xC3\x80\xC2\xAF\nok\n\xC3\xAD\xC2\xA0\xE2\x82\xAC\ncut \xC3\xA2\xE2\x80\x9A\n",
         {1, 3, 4}},
        {"a\n\xE9", "a\n\xC3\xA9", {2}}, // a last line without its line end
    };
    for (const auto& c : cases) {
        std::string text = c.in;
        EXPECT_EQ(ConvertLegacyLines(text), c.converted) << c.in;
        EXPECT_EQ(text, c.out);
    }
}

TEST(Encoding, LineListsJoinRunsAndCountTheRest) {
    EXPECT_EQ(LineList({6}), "line 6");
    EXPECT_EQ(LineList({6, 9}), "lines 6 and 9");
    EXPECT_EQ(LineList({1, 2, 3, 4, 7, 9}), "lines 1-4, 7 and 9");
    std::vector<int> odd;
    for (int n = 1; n <= 60; n += 2)
        odd.push_back(n);
    EXPECT_EQ(LineList(odd), "lines 1, 3, 5, 7, 9, 11, 13, 15, 17, 19 and 20 more");
}

TEST(Encoding, Utf16IsToldApartWithAndWithoutAByteOrderMark) {
    const auto utf16 = [](std::string_view ascii, bool bigEndian) {
        std::string out;
        for (const char c : ascii)
            out += bigEndian ? std::string{'\0', c} : std::string{c, '\0'};
        return out;
    };
    const std::string fed = "Liga\r\n1 2 3\r\n";
    const struct {
        std::string text;
        bool utf16;
    } cases[] = {
        {"\xFF\xFE" + utf16(fed, false), true},
        {"\xFE\xFF" + utf16(fed, true), true},
        {utf16(fed, false), true},
        {utf16(fed, true), true},
        {fed, false},
        {"Jos\xE9\n", false},
        {"\xEF\xBB\xBF" + fed, false},
        {std::string(64, '\0'), false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LooksLikeUtf16(c.text), c.utf16) << testing::PrintToString(c.text);
}

TEST(Encoding, ALegacyFederationLoadsInUtf8AndSavesSo) {
    test::CTempDir dir;
    CFederation fed;
    fed.Reset();
    fed.m_name = "Liga Pe\xC3\xB1"
                 "a";
    ASSERT_TRUE(fed.Save(dir.Path("utf8.qfd")));
    const std::string utf8 = test::ReadFile(dir.Path("utf8.qfd"));
    std::string legacy = utf8;
    legacy.replace(legacy.find("\xC3\xB1"), 2, "\xF1");
    test::WriteFile(dir.Path("old.qfd"), legacy);

    CFederation loaded;
    ASSERT_TRUE(loaded.Load(dir.Path("old.qfd")));
    EXPECT_EQ(loaded.m_convertedLines, std::vector<int>{1});
    EXPECT_EQ(loaded.m_name, fed.m_name);
    ASSERT_TRUE(loaded.Save(dir.Path("old.qfd")));
    EXPECT_TRUE(loaded.m_convertedLines.empty()); // said once, at the first save
    EXPECT_EQ(test::ReadFile(dir.Path("old.qfd")), utf8);
    CFederation again;
    ASSERT_TRUE(again.Load(dir.Path("utf8.qfd")));
    EXPECT_TRUE(again.m_convertedLines.empty());

    // The same federation in UTF-16 is refused by name, and the one in memory is kept.
    std::string wide = "\xFF\xFE";
    for (const char c : utf8)
        wide += std::string{c, '\0'};
    test::WriteFile(dir.Path("wide.qfd"), wide);
    std::string error;
    EXPECT_FALSE(again.Load(dir.Path("wide.qfd"), &error));
    EXPECT_EQ(error, dir.Path("wide.qfd") + " is UTF-16; save it as UTF-8");
    EXPECT_EQ(again.m_name, fed.m_name);
    EXPECT_EQ(ReadFederationFile(dir.Path("wide.qfd"), again), error);
}

} // namespace
} // namespace qorv
