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
    };
    for (const auto& c : cases) {
        std::string text = c.in;
        EXPECT_EQ(ConvertLegacyText(text), c.converted) << c.in;
        EXPECT_EQ(text, c.out);
    }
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
    EXPECT_TRUE(loaded.m_convertedEncoding);
    EXPECT_EQ(loaded.m_name, fed.m_name);
    ASSERT_TRUE(loaded.Save(dir.Path("old.qfd")));
    EXPECT_FALSE(loaded.m_convertedEncoding); // said once, at the first save
    EXPECT_EQ(test::ReadFile(dir.Path("old.qfd")), utf8);
    CFederation again;
    ASSERT_TRUE(again.Load(dir.Path("utf8.qfd")));
    EXPECT_FALSE(again.m_convertedEncoding);
}

} // namespace
} // namespace qorv
