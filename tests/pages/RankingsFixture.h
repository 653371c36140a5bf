/*
 * Gives each test an empty federation and a temporary folder of its own, with helpers to fill the
 * roster and read a written page back. SetUp remembers the program folder and TearDown restores it
 * before deleting the temporary one, so a test may change it without affecting the next. RowNames
 * reduces a page to its names, so a test can compare the order alone.
 */
#pragma once
// A federation in a temporary folder for the rankings page's tests and the rankings
// command's, and the names of a page's rows.

#include "platform/Program.h"
#include "roster/Federation.h"
#include "roster/TextLines.h"
#include "support/ScriptedDesktop.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

namespace qorv::test {

// Must match the page's tag character for character; the row pattern in RowNames relies on its
// ending, "color=black>".
inline const std::string kFont = "<font face=\"verdana, arial, helvetica\" size=2 color=black>";

class CRankingsFixture : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X characters in place, so the string must be writable and
        // afterwards holds the real path.
        std::string pattern =
            (std::filesystem::temp_directory_path() / "qorv-rankings-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
        m_oldProgramDir = ProgramDir();
    }
    void TearDown() override {
        SetProgramDir(m_oldProgramDir);
        std::filesystem::remove_all(m_dir);
    }

    void AddWrestler(const std::string& name, int wins, int losses, int push) {
        auto wrestler = std::make_unique<CWrestler>();
        wrestler->m_name = name;
        wrestler->m_wins = wins;
        wrestler->m_losses = losses;
        wrestler->m_push = push;
        ASSERT_TRUE(m_federation.AddWrestler(std::move(wrestler)));
    }
    void AddTeam(const std::string& name, int wins, int losses) {
        auto team = std::make_unique<CTeam>();
        team->m_name = name;
        team->m_wins = wins;
        team->m_losses = losses;
        ASSERT_TRUE(m_federation.AddTeam(std::move(team)));
    }
    std::string Page(const std::string& name) const {
        std::string page;
        ReadWholeFile(m_dir + "/" + name, page);
        return page;
    }

    std::string m_dir;
    std::string m_oldProgramDir;
    CFederation m_federation;
    CScopedSeam m_seam;
};

// The names of the rows, in page order, of the table before or after "Team Roster".
inline std::vector<std::string> RowNames(const std::string& page, bool teams) {
    // The page must contain the heading: without it, asking for the teams throws
    // std::out_of_range, and asking for the wrestlers searches the whole page.
    const std::size_t split = page.find("Team Roster");
    const std::string part = teams ? page.substr(split) : page.substr(0, split);
    // Only name cells close their font tag before the cell ends, so "Rock</font></td>" matches
    // while "3</td>" and the column headings do not. The captured text is still escaped as in the
    // page.
    static const std::regex row("color=black>([^<]*)</font></td>");
    std::vector<std::string> names;
    for (std::sregex_iterator it(part.begin(), part.end(), row), end; it != end; ++it)
        names.push_back((*it)[1]);
    return names;
}

} // namespace qorv::test
