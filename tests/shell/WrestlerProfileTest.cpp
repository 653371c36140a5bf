// The wrestler editor's ".HTML": the fields stored (weight as typed), the page written under
// the first name and offered to the viewer; the federation is not marked changed.

#include "shell/WrestlerProfile.h"
#include "platform/Program.h"
#include "roster/Federation.h"
#include "shell/WrestlerEditing.h"
#include "support/ScriptedDesktop.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace qorv {
namespace {

class WrestlerProfileTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = (std::filesystem::temp_directory_path() / "qorv-profile-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so it needs the string's writable buffer,
        // and m_dir holds the real name only after this call. The program directory must be set
        // after it.
        ASSERT_NE(::mkdtemp(m_dir.data()), nullptr);
        m_oldDir = ProgramDir();
        SetProgramDir(m_dir);
        m_wrestler.m_name = "Old";
        CMove move;
        move.m_name = "Slam";
        m_wrestler.AppendMove(move);
        m_wrestler.m_strength = 3;
    }
    void TearDown() override {
        SetProgramDir(m_oldDir);
        std::filesystem::remove_all(m_dir);
    }
    // A page that was never written reads as an empty string, so a missing file shows up as failed
    // text checks in the caller.
    std::string Read(const std::string& name) {
        std::ifstream in(m_dir + "/" + name, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::string m_dir;
    std::string m_oldDir;
    CScopedSeam m_seam;
    CFederation m_federation;
    CWrestler m_wrestler;
};

TEST_F(WrestlerProfileTest, StoresTheFormAsTypedWritesThePageAndOpensItOnYes) {
    SWrestlerForm form;
    form.names = "Ace;The Ace";
    form.weight = "abc";
    form.height = ""; // not needed for the page
    form.hometown = "Harbor";
    // Without this entry the scripted desktop would answer No and nothing would be opened.
    m_seam.desktop.answers.push_back(EAnswer::Yes);
    ASSERT_TRUE(WriteWrestlerProfile(form, m_wrestler, m_federation));
    EXPECT_EQ(m_wrestler.m_name, "Ace;The Ace");
    EXPECT_EQ(m_wrestler.m_weight, "abc");
    EXPECT_FALSE(m_federation.m_changed);
    ASSERT_EQ(m_seam.desktop.messages.size(), 1u);
    // The file name follows ProgramDir() directly, so that path has to end in its own separator
    // even though m_dir was set without one. The page is named after the first name only.
    EXPECT_EQ(m_seam.desktop.messages[0].text, "Your File has been saved as\n" + ProgramDir() +
                                                   "Ace.htm\nWould you like to view it?");
    ASSERT_EQ(m_seam.desktop.opened.size(), 1u);
    EXPECT_EQ(m_seam.desktop.opened[0], ProgramDir() + "Ace.htm");
    const std::string page = Read("Ace.htm");
    // Searching backwards from position 0 can match only at the very start, so the result 0 means
    // the page begins with this text.
    EXPECT_EQ(
        page.rfind("<html><meta charset=\"utf-8\">\n<title>Ace</title>\n<body bgcolor=white>\n", 0),
        0u);
    EXPECT_NE(page.find(">weight</td><td><font face=\"verdana, arial, helvetica\" size=2 "
                        "color=black>abc</td>"),
              std::string::npos);
    EXPECT_NE(page.find("<td bgcolor=black>&nbsp;&nbsp</td><td >&nbsp;&nbsp</td>"),
              std::string::npos);
}

TEST_F(WrestlerProfileTest, RefusedOrUnwritablePagesSaySoAndOpenNothing) {
    auto other = std::make_unique<CWrestler>();
    other->m_name = "Ace";
    m_federation.AddWrestler(std::move(other));
    SWrestlerForm form;
    form.names = "Ace;The Ace";
    EXPECT_FALSE(WriteWrestlerProfile(form, m_wrestler, m_federation));
    // The duplicate is refused before anything is stored, so the old name survives.
    EXPECT_EQ(m_wrestler.m_name, "Old");
    form.names = "Deuce";
    // The new name passes the checks, so this second call fails at writing: the directory is
    // absent and is not created. Both failures must leave a message, in this order, and open
    // nothing.
    SetProgramDir(m_dir + "/missing");
    EXPECT_FALSE(WriteWrestlerProfile(form, m_wrestler, m_federation));
    ASSERT_EQ(m_seam.desktop.messages.size(), 2u);
    EXPECT_EQ(m_seam.desktop.messages[0].text, kWrestlerExists);
    EXPECT_EQ(m_seam.desktop.messages[1].text,
              "Could not save " + m_dir + "/missing/Deuce.htm" + ": no such file or directory");
    EXPECT_TRUE(m_seam.desktop.opened.empty());
}

} // namespace
} // namespace qorv
