/*
 * Checks the report formats' fragments, registry, file chooser strings and escapes against literal
 * expected text. The formats are reached in two ways: by id or name through the registry, and as
 * the named format objects, whose header, footer and escape are called directly. The escape cases
 * go from plain text between tags to values inside a tag, where a blank or a bracket is enough to
 * end the value. The tests share no state, so they can run in whatever order.
 */
#include "formats/ReportFormats.h"

#include <gtest/gtest.h>

namespace qorv {
namespace {

TEST(ReportFormats, FragmentsOfEachFormatWithAndWithoutBlockFormat) {
    // The expected fragments are filled by position, so a row depends on the member order of
    // CReportFormat. In the rows with the block format on, m_moveBreak is the one fragment that
    // differs from the same format's row without it: it becomes empty.
    struct SCase {
        EReportFormat format;
        bool blockFormat;
        CReportFormat expected;
    };
    const SCase cases[] = {
        {EReportFormat::Html,
         false,
         {"<br>\n", "<b>", "</b>", "<center>", "</center>", "<br>\n", ""}},
        {EReportFormat::Html, true, {"<br>\n", "<b>", "</b>", "<center>", "</center>", "", ""}},
        {EReportFormat::Text, false, {"\n", "", "", "", "", "\n", ""}},
        {EReportFormat::Text, true, {"\n", "", "", "", "", "", ""}},
        {EReportFormat::Bbcode, false, {"\n", "[b]", "[/b]", "[center]", "[/center]", "\n", ""}},
        {EReportFormat::Markdown, false, {"  \n", "**", "**", "", "", "\n\n", "> "}},
        {EReportFormat::Markdown, true, {"  \n", "**", "**", "", "", "", "> "}},
    };
    for (const SCase& c : cases) {
        const CReportFormat format = ChooseReportFormat(c.format, c.blockFormat);
        // Rows differ by format and flag alone, so the trace is what tells which of them a failed
        // fragment belongs to.
        SCOPED_TRACE(testing::Message()
                     << ReportFormatOf(c.format).name << " block " << c.blockFormat);
        EXPECT_EQ(format.m_lineBreak, c.expected.m_lineBreak);
        EXPECT_EQ(format.m_bold, c.expected.m_bold);
        EXPECT_EQ(format.m_boldEnd, c.expected.m_boldEnd);
        EXPECT_EQ(format.m_center, c.expected.m_center);
        EXPECT_EQ(format.m_centerEnd, c.expected.m_centerEnd);
        EXPECT_EQ(format.m_moveBreak, c.expected.m_moveBreak);
        EXPECT_EQ(format.m_quote, c.expected.m_quote);
    }
}

TEST(ReportFormats, TheRegistryFindsEveryFormatByItsOwnNameOnly) {
    // Pointers are compared, not contents: a lookup by name or by id has to give back the
    // registry's own object.
    for (const SReportFormat* format : ReportFormats()) {
        EXPECT_EQ(FindReportFormat(format->name), format);
        EXPECT_EQ(&ReportFormatOf(format->id), format);
    }
    // The lookup is exact in case, and an unknown or empty name gives null rather than a default
    // format.
    EXPECT_EQ(FindReportFormat("HTML"), nullptr);
    EXPECT_EQ(FindReportFormat(""), nullptr);
    EXPECT_EQ(ReportFormats().front()->id, EReportFormat::Html); // the dialog's default
}

TEST(ReportFormats, ChooserOfAFormat) {
    // A filter is the caption with its pattern in brackets, a bar, the pattern again, and two bars
    // that end the list.
    EXPECT_EQ(kHtmlFormat.ChooserFilter(), "Hypertext Document (*.htm)|*.htm||");
    EXPECT_EQ(kTextFormat.ChooserFilter(), "Text Document (*.txt)|*.txt||");
    EXPECT_EQ(kHtmlFormat.Pattern(), "*.htm");
    EXPECT_EQ(kBbcodeFormat.Pattern(), "*.bbcode.txt");
    EXPECT_EQ(kMarkdownFormat.ChooserFilter(), "Markdown Document (*.md)|*.md||");
    EXPECT_EQ(ReportFormatNameList(),
              "\"html\", \"text\", \"bbcode\", \"markdown\" or \"results\"");
}

TEST(ReportFormats, HtmlEscapesTheThreeMarkupCharactersAndQuotesOnlyInAttributes) {
    // Between tags a double quote is ordinary text and stays; inside an attribute, as in the next
    // check, it would end the value and so is replaced.
    EXPECT_EQ(HtmlEscape("<script>alert('x')</script> & \"Co\""),
              "&lt;script&gt;alert('x')&lt;/script&gt; &amp; \"Co\"");
    EXPECT_EQ(HtmlAttributeEscape("a\"b<"), "a&quot;b&lt;");
    EXPECT_EQ(HtmlEscape("José Ünal"), "José Ünal");
    // The plain runs between replacements, at either end and none at all.
    EXPECT_EQ(HtmlEscape(""), "");
    EXPECT_EQ(HtmlEscape("&<>"), "&amp;&lt;&gt;");
    // CR LF counts as one break, then the lone CR and the final LF as one each: two blanks, the
    // escaped ampersand, x, one blank.
    EXPECT_EQ(HtmlEscape("\r\n\r&x\n"), "  &amp;x ");
    EXPECT_EQ(kTextFormat.escape("<b> & "), "<b> & ");
}

TEST(ReportFormats, BbcodeNamesCannotOpenOrCloseATag) {
    const std::string zw = kBbcodeTagBreak;
    // The break goes behind each opening bracket; closing brackets stay as they are, since without
    // an opened tag they close nothing.
    EXPECT_EQ(BbcodeEscape("[b]Big[/b] [url=x]"),
              "[" + zw + "b]Big[" + zw + "/b] [" + zw + "url=x]");
    EXPECT_EQ(BbcodeEscape("José <&>"), "José <&>");
    // After the "[" that opens a play-by-play block, a text's start must not finish a tag.
    EXPECT_EQ(BbcodeEscape("/url] hits"), zw + "/url] hits");
    EXPECT_EQ(BbcodeEscape("url=javascript:x]Click"), zw + "url=javascript:x]Click");
    // The leading word is followed by a blank, not by a closing bracket or an equals sign, so no
    // break goes in front; the inner bracket still gets its own.
    EXPECT_EQ(BbcodeEscape("Jax hits Rex. [b] ]"), "Jax hits Rex. [" + zw + "b] ]");
}

TEST(ReportFormats, EveryEscapeWritesALineBreakAsOneBlank) {
    for (const SReportFormat* format : ReportFormats()) {
        SCOPED_TRACE(format->name);
        EXPECT_EQ(format->escape("Fall\nBrawl\r\nIII\rend"), "Fall Brawl III end");
    }
    // A second line would start a list or a rule in a chat message.
    EXPECT_EQ(MarkdownEscape("Night\n- one\n---"), "Night - one ---");
}

TEST(ReportFormats, ValuesInsideATagCannotLeaveIt) {
    EXPECT_EQ(HtmlAttributeValue("#FFEEDD"), "#FFEEDD");
    // The value stands without quotes in the tag, so a plain blank would end it and start a new
    // attribute. It is written as a character reference instead.
    EXPECT_EQ(HtmlAttributeValue("white onload=alert(1)"), "white&#32;onload=alert(1)");
    EXPECT_EQ(HtmlAttributeValue("a\"b'c`d<e>f&g\th"),
              "a&#34;b&#39;c&#96;d&#60;e&#62;f&#38;g&#9;h");
    // The ampersand is encoded although it may stand in a link, while the question mark and the
    // equals signs stay.
    EXPECT_EQ(PercentEncodedLink("http://a.example/x?y=1&z=\"'` <>\n", "()"),
              "http://a.example/x?y=1%26z=%22%27%60%20%3C%3E%0A");
    // Brackets are encoded here, and the existing %41 is kept as it is rather than having its
    // percent sign encoded again.
    EXPECT_EQ(PercentEncodedLink("http://a.example/(b)/é%41", "()"),
              "http://a.example/%28b%29/é%41");

    // Each format's header and footer with a federation that tries to break out.
    const SReportFacts facts{"Night", "Fed", "x.example/ onmouseover=alert(1) \"<script>",
                             "white onload=alert(1)", "red><script>x()</script>"};
    const std::string html = kHtmlFormat.header(facts) + kHtmlFormat.footer(facts);
    EXPECT_NE(html.find("<body bgcolor=white&#32;onload=alert(1)>"), std::string::npos) << html;
    EXPECT_NE(html.find("color=red&#62;&#60;script&#62;x()&#60;/script&#62;>"), std::string::npos)
        << html;
    EXPECT_NE(
        html.find("<a href=http://x.example/&#32;onmouseover=alert(1)&#32;&#34;&#60;script&#62;>"),
        std::string::npos)
        << html;
    EXPECT_NE(kBbcodeFormat.footer(facts).find(
                  "[url=http://x.example/%20onmouseover=alert(1)%20%22%3Cscript%3E]"),
              std::string::npos);
    // A raw closing bracket in the link would end the url tag early, so the text must not hold one
    // straight after the a.
    EXPECT_EQ(kBbcodeFormat.footer({"", "", "a]b[c", "", ""}).find("a]"), std::string::npos);
    EXPECT_NE(kMarkdownFormat.footer(facts).find(
                  "](http://x.example/%20onmouseover=alert%281%29%20%22%3Cscript%3E)"),
              std::string::npos);
}

TEST(ReportFormats, MarkdownEscapesMarkupAndALeadingListMark) {
    // Some marks are escaped wherever they stand, others by place: a dash or plus as the first
    // thing after leading blanks, a dot or closing bracket right after leading digits, an opening
    // bracket as the very first character. Hence "3. Ace" changes while "Mr. 3.5 - A + B" and
    // "2000" do not.
    struct SCase {
        const char* name;
        const char* escaped;
    };
    const SCase cases[] = {
        {"*Star* __Kid__", "\\*Star\\* \\_\\_Kid\\_\\_"},
        {"#1 [Contender]", "\\#1 \\[Contender\\]"},
        {"<i>A</i> & B\\", "\\<i\\>A\\</i\\> \\& B\\\\"},
        {"`x` ~y~ a|b", "\\`x\\` \\~y\\~ a\\|b"},
        {"-Dash", "\\-Dash"},
        {"+Plus", "\\+Plus"},
        {"3. Ace", "3\\. Ace"},
        {"12) Twelve", "12\\) Twelve"},
        {"  - Dash", "  \\- Dash"},
        {"\t7. Seven", "\t7\\. Seven"},
        {"(javascript:x) (a)", "\\(javascript:x) (a)"},
        {"Mr. 3.5 - A + B", "Mr. 3.5 - A + B"},
        {"2000", "2000"},
        {"José", "José"},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(MarkdownEscape(c.name), c.escaped) << c.name;
}

} // namespace
} // namespace qorv
