// The report's default file name: every script kept, never two event names on one file,
// never an earlier show's report.

#include "narration/ReportName.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <set>

namespace qorv {
namespace {

TEST(ReportName, KeepsEveryScriptAndEscapesOnlyWhatAFileNameCannotHoldOrWouldHide) {
    const struct {
        std::string event;
        std::string name;
    } cases[] = {
        {"Harbor Havoc", "Harbor_Havoc.htm"}, // as before for plain names
        {"Москва", "Москва.htm"},
        {"Казань", "Казань.htm"},
        {"東京ドーム", "東京ドーム.htm"},
        {"Slam!", "Slam!.htm"},
        {"Slam?", "Slam?.htm"},
        {"A/B", "A%2FB.htm"},
        {"..", "%2E..htm"},
        {".hidden", "%2Ehidden.htm"},
        {"Line\nBreak\t", "Line%0ABreak%09.htm"},
        {"Harbor_Havoc", "Harbor%5FHavoc.htm"}, // not the name of "Harbor Havoc"
        {"100%", "100%25.htm"},
        {"\xC2\x85", "%C2%85.htm"},            // a C1 control character
        {"Bad \xFF byte", "Bad_%FF_byte.htm"}, // not UTF-8
        {"", "no event name.htm"},             // visible, and no event name gives it
        {"no event name", "no_event_name.htm"},
    };
    std::set<std::string> names;
    for (const auto& c : cases) {
        EXPECT_EQ(DefaultReportName(c.event, ".htm"), c.name) << c.event;
        names.insert(c.name);
    }
    EXPECT_EQ(names.size(), std::size(cases));
    EXPECT_EQ(DefaultReportName("Tuesday Night Tides", ".txt"), "Tuesday_Night_Tides.txt");
    // The longest event name (48 bytes) escaped whole still fits a file name.
    EXPECT_LE(DefaultReportName(std::string(48, '/'), ".htm").size(), 255u);
}

TEST(ReportName, AnEarlierShowsReportIsNeverTheDefaultAgain) {
    namespace fs = std::filesystem;
    std::string folder = (fs::temp_directory_path() / "qorv-names-XXXXXX").string();
    ASSERT_NE(::mkdtemp(folder.data()), nullptr);
    folder += "/";
    auto take = [&](const std::string& name) { std::ofstream(folder + name) << "week"; };
    const std::string ext = ".bbcode.txt";
    EXPECT_EQ(UnusedReportName(folder, "Monday Mayhem", ext, "2026-05-08"),
              "Monday_Mayhem.bbcode.txt");
    take("Monday_Mayhem.bbcode.txt");
    EXPECT_EQ(UnusedReportName(folder, "Monday Mayhem", ext, "2026-05-08"),
              "Monday_Mayhem_2026-05-08.bbcode.txt");
    take("Monday_Mayhem_2026-05-08.bbcode.txt");
    // A link that points nowhere is a name taken all the same.
    fs::create_symlink(folder + "gone", folder + "Monday_Mayhem_2026-05-08_2.bbcode.txt");
    EXPECT_EQ(UnusedReportName(folder, "Monday Mayhem", ext, "2026-05-08"),
              "Monday_Mayhem_2026-05-08_3.bbcode.txt");
    EXPECT_EQ(UnusedReportName(folder, "", ".htm", "2026-05-08"), "no event name.htm");
    fs::remove_all(folder);
}

} // namespace
} // namespace qorv
