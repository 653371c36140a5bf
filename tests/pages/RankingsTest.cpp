/*
 * Checks the rankings page from its text to the dialogs around it. Tests fill a federation through
 * the fixture's helpers, then have the page built as a string, written to a given path, or saved
 * through CreateRankings, which asks for the file on a scripted desktop. RowNames() reads the
 * order of the rows back out of the HTML. Ranking sorts the federation's own arrays, so several
 * tests also check that name order is back afterwards, including when the save fails or is
 * cancelled.
 */
#include "pages/Rankings.h"
#include "platform/Program.h"
#include "support/ScriptedDesktop.h"
#include "roster/Federation.h"
#include "roster/TextLines.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>

namespace qorv {
namespace {

const std::string kFont = "<font face=\"verdana, arial, helvetica\" size=2 color=black>";

// Gives each test its own directory, an empty federation and a desktop that records dialogs and
// plays back prepared replies. TearDown restores the program directory whether or not the test
// changed it.
class RankingsTest : public testing::Test {
protected:
    void SetUp() override {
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

    // Sets just the fields that the ranking keys sort by. A failed ASSERT in here leaves this
    // helper only, and the calling test carries on.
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
std::vector<std::string> RowNames(const std::string& page, bool teams) {
    // The heading divides the page into the singles table and the team table. It must be present,
    // because substr throws when asked to start at npos.
    const std::size_t split = page.find("Team Roster");
    const std::string part = teams ? page.substr(split) : page.substr(0, split);
    // Only the name cells close their font tag before the cell ends; headings, ranks and numbers
    // go straight to the closing td. That difference is what makes the pattern pick out names
    // alone.
    static const std::regex row("color=black>([^<]*)</font></td>");
    std::vector<std::string> names;
    for (std::sregex_iterator it(part.begin(), part.end(), row), end; it != end; ++it)
        names.push_back((*it)[1]);
    return names;
}

TEST_F(RankingsTest, PageText) {
    AddWrestler("Rock;The Rock", 3, 1, 50);
    // Index 0 is the wrestler just added, since the roster was empty. The helper has no parameters
    // for height and weight, so they are filled in here.
    m_federation.m_wrestlers[0]->m_height = "6'5\"";
    m_federation.m_wrestlers[0]->m_weight = "260";
    AddTeam("Bulldogs", 2, 0);
    ASSERT_TRUE(WriteRankingsPage(m_federation, kRankByWins, m_dir + "/rank.htm"));
    const std::string f = kFont;
    EXPECT_EQ(Page("rank.htm"),
              "<html>\n<title>Rankings</title>\n<body bgcolor=white>\n<center>\n<table border=1>\n"
              "<tr><td colspan=6 align=center>" +
                  f +
                  "<b>Singles Roster</b></td></tr>\n"
                  "<tr><td>" +
                  f + "#</td><td>" + f + "Name</td><td>" + f + "Height</td><td>" + f +
                  "Weight</td><td>" + f + "W</td><td>" + f +
                  "L</td></tr>\n"
                  "<tr><td>" +
                  f + "1</td><td>" + f + "Rock</font></td><td>" + f + "6'5\"</td><td>" + f +
                  "260</td><td>" + f + "3</td><td>" + f +
                  "1</td></tr>\n"
                  "</table><p><table border=1>\n"
                  "<tr><td colspan=4 align=center>" +
                  f +
                  "<b>Team Roster</b></td></tr>\n"
                  "<tr><td>" +
                  f + "#</td><td>" + f + "Name</td><td>" + f + "W</td><td>" + f +
                  "L</td></tr>\n"
                  "<tr><td>" +
                  f + "1</td><td>" + f + "Bulldogs</font></td><td>" + f + "2</td><td>" + f +
                  "0</td></tr>\n"
                  "</table>\n</center>\n</body>\n</html>");
}

TEST_F(RankingsTest, EmptyRosterKeepsBothTablesWithTheirHeaders) {
    const std::string page = RankingsPage(m_federation);
    EXPECT_NE(page.find("Singles Roster"), std::string::npos);
    // The header row runs straight into the closing table tag, which proves that no data row was
    // written.
    EXPECT_NE(page.find("Weight</td><td>" + kFont + "W</td><td>" + kFont + "L</td></tr>\n</table>"),
              std::string::npos);
    EXPECT_TRUE(page.ends_with("<td>" + kFont + "W</td><td>" + kFont +
                               "L</td></tr>\n</table>\n</center>\n</body>\n</html>"));
}

// The records are chosen so that the keys give different orders. By losses the highest count
// leads: Cid 9, Ace 1, bob 0. By ratio bob's 3-0 beats Ace's 5-1 and Cid's 7-9, so a record
// without losses must sort first and not trip a division. Name order ignores case, as bob comes
// before Cid. Teams have no push, so that key leaves them in name order.
TEST_F(RankingsTest, EachKeyOrdersTheTablesAndNameOrderComesBack) {
    AddWrestler("Ace", 5, 1, 10);
    AddWrestler("bob", 3, 0, 90);
    AddWrestler("Cid", 7, 9, 50);
    AddTeam("Zed", 1, 5);
    AddTeam("alpha", 4, 0);
    AddTeam("Mid", 5, 9);
    m_federation.SortWrestlers();
    m_federation.SortTeams();

    struct SCase {
        const char* key;
        std::vector<std::string> wrestlers;
        std::vector<std::string> teams;
    };
    const SCase cases[] = {
        {"wins", {"Cid", "Ace", "bob"}, {"Mid", "alpha", "Zed"}},
        {"losses", {"Cid", "Ace", "bob"}, {"Mid", "Zed", "alpha"}},
        {"ratio", {"bob", "Ace", "Cid"}, {"alpha", "Mid", "Zed"}},
        {"name", {"Ace", "bob", "Cid"}, {"alpha", "Mid", "Zed"}},
        {"push", {"bob", "Cid", "Ace"}, {"alpha", "Mid", "Zed"}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.key);
        const std::optional<int> key = ParseRankingKey(c.key);
        ASSERT_TRUE(key.has_value());
        ASSERT_TRUE(WriteRankingsPage(m_federation, *key, m_dir + "/rank.htm"));
        const std::string page = Page("rank.htm");
        EXPECT_EQ(RowNames(page, false), c.wrestlers);
        EXPECT_EQ(RowNames(page, true), c.teams);
        // Checked after every key, so each round starts from name order and no sort leaks into the
        // next.
        EXPECT_EQ(m_federation.m_wrestlers[0]->m_name, "Ace");
        EXPECT_EQ(m_federation.m_wrestlers[2]->m_name, "Cid");
        EXPECT_EQ(m_federation.m_teams[0]->m_name, "alpha");
        EXPECT_EQ(m_federation.m_teams[2]->m_name, "Zed");
    }
    // Keys are matched with case, and an empty key is no key.
    EXPECT_EQ(ParseRankingKey("Wins"), std::nullopt);
    EXPECT_EQ(ParseRankingKey(""), std::nullopt);
}

TEST_F(RankingsTest, PageThatCannotBeCreatedIsRefused) {
    AddWrestler("Ace", 5, 1, 10);
    AddWrestler("bob", 3, 0, 90);
    EXPECT_FALSE(WriteRankingsPage(m_federation, kRankByPush, m_dir + "/missing/rank.htm"));
    // By push bob's 90 would put him first, so Ace in front shows that the order is restored on
    // the failure path too.
    EXPECT_EQ(m_federation.m_wrestlers[0]->m_name, "Ace");
}

TEST_F(RankingsTest, CreateAsksForTheFileAndOffersToOpenIt) {
    // The suggested file name below is built from the program directory, so this has to come
    // before CreateRankings.
    SetProgramDir(m_dir);
    AddWrestler("Ace", 5, 1, 10);
    AddWrestler("bob", 3, 0, 90);

    // Cancelled: nothing written, roster back in name order.
    EXPECT_FALSE(CreateRankings(m_federation, kRankByPush));
    // No file was prepared, which the desktop treats as a cancelled dialog. The question was still
    // asked once, and cancelling brings up no message.
    ASSERT_EQ(m_seam.desktop.choices.size(), 1u);
    EXPECT_EQ(m_seam.desktop.choices[0].filter, "HTML files (*.htm)|*.htm|All files (*.*)|*.*||");
    EXPECT_EQ(m_seam.desktop.choices[0].initialName, m_dir + "/*.htm");
    EXPECT_EQ(m_seam.desktop.choices[0].defaultExt, "htm");
    EXPECT_TRUE(m_seam.desktop.messages.empty());
    EXPECT_EQ(m_federation.m_wrestlers[0]->m_name, "Ace");

    // A chosen path and a Yes to the offer to view it: the page is written in push order and then
    // opened.
    m_seam.desktop.files = {m_dir + "/rank.htm"};
    m_seam.desktop.answers = {EAnswer::Yes};
    EXPECT_TRUE(CreateRankings(m_federation, kRankByPush));
    EXPECT_EQ(RowNames(Page("rank.htm"), false), (std::vector<std::string>{"bob", "Ace"}));
    ASSERT_EQ(m_seam.desktop.messages.size(), 1u);
    EXPECT_EQ(m_seam.desktop.messages[0].text,
              "Your File has been saved.\nWould you like to view it?");
    EXPECT_EQ(m_seam.desktop.opened, (std::vector<std::string>{m_dir + "/rank.htm"}));
    EXPECT_EQ(m_federation.m_wrestlers[0]->m_name, "Ace");

    // Cleared so that the count below covers the failed save alone: one error message and no offer
    // to view the file.
    m_seam.desktop.messages.clear();
    m_seam.desktop.files = {m_dir + "/missing/rank.htm"};
    EXPECT_FALSE(CreateRankings(m_federation, kRankByWins));
    ASSERT_EQ(m_seam.desktop.messages.size(), 1u);
    EXPECT_EQ(m_seam.desktop.messages[0].text,
              "Could not save " + m_dir + "/missing/rank.htm: no such file or directory");
}

} // namespace
} // namespace qorv
