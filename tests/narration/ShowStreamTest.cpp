// The show stream rendered in a format gives what writing the report in that format gives,
// for the hostile names too: markup, line breaks, bytes the stream uses as markers; stars and
// the home link. (A text escaped already is never escaped again: the stream keeps a name's
// bytes as they are, markers too.)
#include "formats/ShowStream.h"
#include "narration/ReportFormat.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qorv {
namespace {

// Writes the same report as the runner's writers would, into `report` in `format`.
void Write(CReport& report, const SReportFormat& format, const SReportFacts& facts) {
    report << format.header(facts);
    for (const std::string& name : std::vector<std::string>{
             "Ace & <Dax>", "Line\r\nBreak", std::string("Mark\x01\x1b\x10\x11"),
             "[b]Bold[/b] *star* _x_", "- list", "\x14\x41"})
        report << report.LineBreak() << report.Center() << report.Bold() << Name(name)
               << report.BoldEnd() << report.CenterEnd() << report.MoveBreak() << report.Quote()
               << "said " << report.Escape("by " + name) << report.LineBreak();
    report << "brought to you by " << format.homeLinkOpen << "Qorv from Hollrane."
           << format.homeLinkClose << report.LineBreak();
    for (int quarters : {0, 1, 11, 20})
        report << StarsText(format, quarters) << StarsDash(format) << Name("four near falls")
               << report.LineBreak();
    report << 42 << '!' << format.footer(facts);
}

TEST(ShowStreamTest, RendersEachFormatAsWritingInItDoes) {
    const SReportFacts facts{"Harbor & Havoc", "Tidewater <TCW>", "tcw.example/a b", "#000", "red"};
    for (const bool block : {false, true}) {
        CReport stream(kShowStreamFormat.fragments, kShowStreamFormat);
        Write(stream, kShowStreamFormat, facts);
        ASSERT_FALSE(CheckShowStream(stream.Text()));
        for (const SReportFormat* format : ReportFormats()) {
            if (format->recapMarkup)
                continue;
            SCOPED_TRACE(std::string(format->name) + (block ? " block" : ""));
            CReport direct(*format, block);
            Write(direct, *format, facts);
            EXPECT_EQ(RenderShowStream(stream.Text(), *format, block, facts), direct.Text());
        }
    }
}

TEST(ShowStreamTest, RefusesWhatNoRunWrites) {
    for (const std::string& bad : std::vector<std::string>{
             std::string("\x10\x40"
                         "cut short"),
             std::string("\x10\xff\xff\xff\xff\xff"), std::string("a\x11"), std::string("\x14"),
             std::string("\x14z"), std::string("\x1b\x01"), std::string("\x08"),
             std::string("\x10\x1bZ\x11")}) {
        EXPECT_TRUE(CheckShowStream(bad)) << bad;
        RenderShowStream(bad, kHtmlFormat, false, {}); // and renders without a crash
    }
    EXPECT_FALSE(CheckShowStream("plain\ttext\r\n"));
    EXPECT_EQ(RenderShowStream(std::string("\x10\x03"
                                           "a&b\x01"),
                               kHtmlFormat, false, {}),
              "a&amp;b<br>\n");
}

} // namespace
} // namespace qorv
