/*
 * Holds the wrestler profile page to an exact text and checks where it lands on disk. The page
 * tests render the sample wrestler from Korvan() in memory and compare strings, with Bar()
 * building the expected stat cells. The file tests write through WriteProfilePage into a temporary
 * directory that stands as the program directory for the length of one test. Between them, the
 * file name test covers how a name becomes one harmless path component.
 */
#include "pages/ProfilePage.h"
#include "platform/Program.h"
#include "roster/Federation.h"
#include "roster/TextLines.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace qorv {
namespace {

const std::string kFont = "<font face=\"verdana, arial, helvetica\" size=2 color=black>";

// Builds the ten cells of a stat row, the first `filled` of them black. A count of 0 leaves all
// ten plain, and the text has to match the page byte for byte.
std::string Bar(int filled) {
    std::string bar;
    for (int i = 0; i < 10; ++i)
        bar += i < filled ? "<td bgcolor=black>&nbsp;&nbsp</td>" : "<td >&nbsp;&nbsp</td>";
    return bar;
}

// The values sit on the edges of what the page must handle: a stat above the ten cells, a stat of
// 0, an empty stable, a weight that is no number, and a gap between titles.
CWrestler Korvan() {
    CWrestler wrestler;
    wrestler.m_name = "Korvan;The Hammer";
    wrestler.m_displayName = "Korvan";
    wrestler.m_hometown = "Ashford";
    wrestler.m_stable = "";
    wrestler.m_escort = "None";
    wrestler.m_strength = 3;
    // Above the ten cells of a bar: the page is expected to stop at Bar(10), the same as for the
    // charisma of exactly 10.
    wrestler.m_speed = 12;
    wrestler.m_vitality = 0;
    wrestler.m_charisma = 10;
    wrestler.m_weight = "abc";
    wrestler.m_height = "6'3\"";
    wrestler.m_wins = 12;
    wrestler.m_losses = 4;
    wrestler.m_titles[0] = "World";
    // Slot 1 stays empty, and the page lists World and Tag with no blank line between them.
    wrestler.m_titles[2] = "Tag";
    return wrestler;
}

TEST(ProfilePage, PageText) {
    const CFederation federation;
    const std::string f = kFont;
    EXPECT_EQ(ProfilePage(Korvan(), federation),
              "<html><meta charset=\"utf-8\">\n<title>Korvan</title>\n<body bgcolor=white>\n"
              "<center>\n<table border=\".5\">\n<tr><td align=center colspan=13>" +
                  f +
                  "<b>Korvan</b></font></td></tr>\n"
                  "<tr><td>" +
                  f + "Strength</font></td>" + Bar(3) + "<td align=left>" + f +
                  "Hometown</font></td><td align=left>" + f +
                  "Ashford&nbsp;</font></td></tr>"
                  "\n<tr><td>" +
                  f + "Speed</font></td>" + Bar(10) + "<td align=left>" + f +
                  "Stable</font></td><td align=left>" + f +
                  "&nbsp;</font></td></tr>"
                  "\n<tr><td>" +
                  f + "Vitality</font></td>" + Bar(0) + "<td align=left>" + f +
                  "Escort</font></td><td align=left>" + f +
                  "None</font></td></tr>"
                  "\n<tr><td>" +
                  f + "Charisma</font></td>" + Bar(10) + "<td align=center colspan=2>" + f +
                  "Titles</font></td></tr>\n"
                  "<tr><td colspan=11 rowspan=2 align=center valign=top><table width=100% "
                  "border=0><tr><td>" +
                  f + "weight</td><td>" + f + "abc</td><td>" + f + "Height</td><td>" + f +
                  "6'3\"</td></tr><tr><td>" + f + "Wins</td><td>" + f + "12</td><td>" + f +
                  "Losses</td><td>" + f +
                  "4</td></tr></table></td><td colspan=2 rowspan=2 align=left valign=top>" + f +
                  "World<br>Tag<br>&nbsp;</td></tr>\n"
                  "</table>\n</center>\n");
}

// The cells are spelled out here instead of coming from Bar(), so a mistake in that helper cannot
// hide a mistake in the page.
TEST(ProfilePage, StrengthThreeColoursThreeCellsOfTen) {
    const std::string page = ProfilePage(Korvan(), CFederation());
    EXPECT_NE(page.find("Strength</font></td><td bgcolor=black>&nbsp;&nbsp</td><td "
                        "bgcolor=black>&nbsp;&nbsp</td><td bgcolor=black>&nbsp;&nbsp</td><td "
                        ">&nbsp;&nbsp</td><td >&nbsp;&nbsp</td><td >&nbsp;&nbsp</td><td "
                        ">&nbsp;&nbsp</td><td >&nbsp;&nbsp</td><td >&nbsp;&nbsp</td><td "
                        ">&nbsp;&nbsp</td><td align=left>"),
              std::string::npos);
}

TEST(ProfilePage, FileNameStaysInTheProgramDirectory) {
    // A leading dot, each slash and each control character become an underscore, while later dots,
    // spaces and UTF-8 bytes stay. So "../../etc/passwd" turns into "_._.._etc_passwd": only the
    // very first dot is replaced, and without slashes the rest cannot climb out. An empty name
    // still needs a base, hence "_".
    const std::pair<std::string, std::string> cases[] = {
        {"Korvan", "Korvan.htm"},
        {"Bob Smith", "Bob Smith.htm"},
        {"../../etc/passwd", "_._.._etc_passwd.htm"},
        {".hidden", "_hidden.htm"},
        {"a/b", "a_b.htm"},
        {"tab\there\nnew\x7f", "tab_here_new_.htm"},
        {"", "_.htm"},
        {"Se\xC3\xB1or", "Se\xC3\xB1or.htm"},
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(ProfilePageFileName(name), expected) << name;
    // 255 bytes is the usual limit for one file name. The 299 letters plus ".htm" would come to
    // 303, so the name has to be cut.
    EXPECT_LE(ProfilePageFileName(std::string(299, 'x')).size(), 255u);
}

class ProfilePageFileTest : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the six X's in place, so it needs a writable buffer, and afterwards
        // pattern holds the real directory name.
        std::string pattern =
            (std::filesystem::temp_directory_path() / "qorv-profile-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
        // The program directory is shared by the whole process. It is read before it is replaced,
        // so that TearDown can put it back for the tests that follow.
        m_oldProgramDir = ProgramDir();
        SetProgramDir(m_dir);
    }
    void TearDown() override {
        SetProgramDir(m_oldProgramDir);
        std::filesystem::remove_all(m_dir);
    }
    std::string m_dir;
    std::string m_oldProgramDir;
};

TEST_F(ProfilePageFileTest, WrittenUnderTheFirstAlternative) {
    CWrestler wrestler = Korvan();
    // The display name is set to the second alternative on purpose: both the file name and the
    // title must still come from the first part of "Korvan;The Hammer".
    wrestler.m_displayName = "The Hammer";
    std::string path;
    ASSERT_TRUE(WriteProfilePage(wrestler, CFederation(), &path));
    EXPECT_EQ(path, m_dir + "/Korvan.htm");
    std::string page;
    ASSERT_TRUE(ReadWholeFile(path, page));
    EXPECT_TRUE(page.starts_with("<html><meta charset=\"utf-8\">\n<title>Korvan</title>"));
}

TEST_F(ProfilePageFileTest, NameThatWouldLeaveTheDirectoryIsWrittenInsideIt) {
    CWrestler wrestler = Korvan();
    wrestler.m_name = "../escape";
    std::string path;
    ASSERT_TRUE(WriteProfilePage(wrestler, CFederation(), &path));
    EXPECT_EQ(path, m_dir + "/_._escape.htm");
    EXPECT_TRUE(std::filesystem::exists(path));
}

TEST_F(ProfilePageFileTest, PageThatCannotBeCreatedIsRefused) {
    // The writer is not expected to create a missing program directory; it reports failure
    // instead.
    SetProgramDir(m_dir + "/missing");
    CWrestler wrestler = Korvan();
    EXPECT_FALSE(WriteProfilePage(wrestler, CFederation()));
}

} // namespace
} // namespace qorv
