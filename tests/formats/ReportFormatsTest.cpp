#include "formats/ReportFormats.h"

#include <gtest/gtest.h>

namespace qorv {
namespace {

TEST(ReportFormats, FragmentsOfEachFormatWithAndWithoutBlockFormat) {
    struct SCase {
        EReportFormat format;
        bool blockFormat;
        CReportFormat expected;
    };
    const SCase cases[] = {
        {EReportFormat::Html, false, {"<br>\n", "<b>", "</b>", "<center>", "</center>", "<br>\n"}},
        {EReportFormat::Html, true, {"<br>\n", "<b>", "</b>", "<center>", "</center>", ""}},
        {EReportFormat::Text, false, {"\n", "", "", "", "", "\n"}},
        {EReportFormat::Text, true, {"\n", "", "", "", "", ""}},
    };
    for (const SCase& c : cases) {
        const CReportFormat format = ChooseReportFormat(c.format, c.blockFormat);
        SCOPED_TRACE(testing::Message()
                     << ReportFormatOf(c.format).name << " block " << c.blockFormat);
        EXPECT_EQ(format.m_lineBreak, c.expected.m_lineBreak);
        EXPECT_EQ(format.m_bold, c.expected.m_bold);
        EXPECT_EQ(format.m_boldEnd, c.expected.m_boldEnd);
        EXPECT_EQ(format.m_center, c.expected.m_center);
        EXPECT_EQ(format.m_centerEnd, c.expected.m_centerEnd);
        EXPECT_EQ(format.m_moveBreak, c.expected.m_moveBreak);
    }
}

TEST(ReportFormats, TheRegistryFindsEveryFormatByItsOwnNameOnly) {
    for (const SReportFormat* format : ReportFormats()) {
        EXPECT_EQ(FindReportFormat(format->name), format);
        EXPECT_EQ(&ReportFormatOf(format->id), format);
    }
    EXPECT_EQ(FindReportFormat("HTML"), nullptr);
    EXPECT_EQ(FindReportFormat(""), nullptr);
    EXPECT_EQ(ReportFormats().front()->id, EReportFormat::Html); // the dialog's default
}

TEST(ReportFormats, ChooserOfAFormat) {
    EXPECT_EQ(kHtmlFormat.ChooserFilter(), "Hypertext Document (*.htm)|*.htm||");
    EXPECT_EQ(kTextFormat.ChooserFilter(), "Text Document (*.txt)|*.txt||");
    EXPECT_EQ(kHtmlFormat.Pattern(), "*.htm");
}

TEST(ReportFormats, HtmlEscapesTheThreeMarkupCharactersAndQuotesOnlyInAttributes) {
    EXPECT_EQ(HtmlEscape("<script>alert('x')</script> & \"Co\""),
              "&lt;script&gt;alert('x')&lt;/script&gt; &amp; \"Co\"");
    EXPECT_EQ(HtmlAttributeEscape("a\"b<"), "a&quot;b&lt;");
    EXPECT_EQ(HtmlEscape("José Ünal"), "José Ünal");
    EXPECT_EQ(kTextFormat.escape("<b> & "), "<b> & ");
}

} // namespace
} // namespace qorv
