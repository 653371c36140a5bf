#include "narration/ReportFormat.h"
#include "narration/MatchContext.h"
#include "roster/Records.h"

#include <gtest/gtest.h>

namespace qorv {
namespace {

struct SFormatCase {
    bool forWeb;
    bool blockFormat;
    CReportFormat expected;
};

TEST(ReportFormat, FragmentsOfEachFormat) {
    const SFormatCase cases[] = {
        {true, false, {"<br>\n", "<b>", "</b>", "<center>", "</center>", "<br>\n"}},
        {true, true, {"<br>\n", "<b>", "</b>", "<center>", "</center>", ""}},
        {false, false, {"\n", "", "", "", "", "\n"}},
        {false, true, {"\n", "", "", "", "", ""}},
    };
    for (const SFormatCase& c : cases) {
        const CReportFormat format = ChooseReportFormat(c.forWeb, c.blockFormat);
        SCOPED_TRACE(testing::Message() << "web " << c.forWeb << " block " << c.blockFormat);
        EXPECT_EQ(format.m_lineBreak, c.expected.m_lineBreak);
        EXPECT_EQ(format.m_bold, c.expected.m_bold);
        EXPECT_EQ(format.m_boldEnd, c.expected.m_boldEnd);
        EXPECT_EQ(format.m_center, c.expected.m_center);
        EXPECT_EQ(format.m_centerEnd, c.expected.m_centerEnd);
        EXPECT_EQ(format.m_moveBreak, c.expected.m_moveBreak);
    }
}

TEST(ReportFormat, ATextReportInBlockFormatRunsABlockOnOneLine) {
    CReport report(ChooseReportFormat(false, true));
    report << report.Bold() << "Jim" << report.BoldEnd() << ": hello" << report.LineBreak();
    report << "["
           << "A hits B. " << report.MoveBreak() << "B falls. " << report.MoveBreak() << "]";
    EXPECT_EQ(report.Text(), "Jim: hello\n[A hits B. B falls. ]");
}

TEST(MatchContext, StartsWithNoBlockAndNoCount) {
    const CMatchContext context;
    EXPECT_FALSE(context.m_blockOpen);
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
    context.m_commentators = {&jim, &jerry, &jim, &jerry};
    EXPECT_EQ(context.FilledCommentators(), 4);
}

} // namespace
} // namespace qorv
