/*
 * Checks how a report assembles its text from a format's breaks, bold marks and name escaping, and
 * how a fresh match context starts and counts its commentators.
 */
#include "narration/ReportFormat.h"
#include "narration/MatchContext.h"
#include "roster/Records.h"

#include <gtest/gtest.h>

namespace qorv {
namespace {

TEST(ReportFormat, ATextReportInBlockFormatRunsABlockOnOneLine) {
    CReport report(kTextFormat, true);
    report << report.Bold() << "Jim" << report.BoldEnd() << ": hello" << report.LineBreak();
    // The move break adds nothing in this mode, so both sentences share a line, while the line
    // break above still writes a newline.
    report << "["
           << "A hits B. " << report.MoveBreak() << "B falls. " << report.MoveBreak() << "]";
    EXPECT_EQ(report.Text(), "Jim: hello\n[A hits B. B falls. ]");
}

TEST(ReportFormat, NamesGoThroughTheFormatsEscapeAndTextsDoNot) {
    CReport web(kHtmlFormat, false);
    web << Name("Tom & <Jerry>") << " hits <b>";
    EXPECT_EQ(web.Text(), "Tom &amp; &lt;Jerry&gt; hits <b>");
    CReport text(kTextFormat, false);
    text << Name("Tom & <Jerry>");
    EXPECT_EQ(text.Text(), "Tom & <Jerry>");
}

TEST(MatchContext, StartsWithNoBlockAndNoCount) {
    const CMatchContext context;
    EXPECT_FALSE(context.m_blockOpen);
    // The count starts at -1, which keeps "no count" apart from a count of 0.
    EXPECT_EQ(context.m_countOutCount, -1);
    EXPECT_TRUE(context.m_gimmick.m_name.empty());
    EXPECT_EQ(context.m_referee, nullptr);
    EXPECT_EQ(context.m_speaker, nullptr);
    EXPECT_EQ(context.FilledCommentators(), 0);
}

TEST(MatchContext, CountsFilledCommentatorSlots) {
    CCommentator jim;
    CCommentator jerry;
    CMatchContext context;
    context.m_commentators = {&jim, nullptr, &jerry, nullptr};
    EXPECT_EQ(context.FilledCommentators(), 2);
    // Slots are counted, not people: two commentators entered twice give 4.
    context.m_commentators = {&jim, &jerry, &jim, &jerry};
    EXPECT_EQ(context.FilledCommentators(), 4);
}

} // namespace
} // namespace qorv
