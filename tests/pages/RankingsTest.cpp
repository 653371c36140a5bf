/*
 * Checks the rankings page as exact text, with an empty roster, in the order of each ranking key,
 * and when its file cannot be created. Most tests write the page to the fixture's folder and read
 * it back. Writing may rank the roster by the chosen key, but the federation must be in name order
 * again afterwards, even if the save fails.
 */
#include "pages/Rankings.h"

#include "pages/RankingsFixture.h"

namespace qorv {
namespace {

using RankingsTest = test::CRankingsFixture;
using test::kFont;
using test::RowNames;

TEST_F(RankingsTest, PageText) {
    // Only the first of the alternative names appears in the table.
    AddWrestler("Rock;The Rock", 3, 1, 50);
    m_federation.m_wrestlers[0]->m_height = "6'5\"";
    m_federation.m_wrestlers[0]->m_weight = "260";
    AddTeam("Bulldogs", 2, 0);
    // An empty optional means success; a failed save returns the message instead.
    ASSERT_EQ(WriteRankingsPage(m_federation, ERankingKey::Wins, m_dir + "/rank.htm"),
              std::nullopt);
    const std::string f = kFont;
    // The whole page is compared, so any change to spacing, attributes or line breaks fails here.
    // The quotes in the height stay as they are, and no newline follows the closing html tag.
    EXPECT_EQ(Page("rank.htm"), "<html><meta charset=\"utf-8\">\n<title>Rankings</title>\n<body "
                                "bgcolor=white>\n<center>\n<table border=1>\n"
                                "<tr><td colspan=6 align=center>" +
                                    f +
                                    "<b>Singles Roster</b></td></tr>\n"
                                    "<tr><td>" +
                                    f + "#</td><td>" + f + "Name</td><td>" + f + "Height</td><td>" +
                                    f + "Weight</td><td>" + f + "W</td><td>" + f +
                                    "L</td></tr>\n"
                                    "<tr><td>" +
                                    f + "1</td><td>" + f + "Rock</font></td><td>" + f +
                                    "6'5\"</td><td>" + f + "260</td><td>" + f + "3</td><td>" + f +
                                    "1</td></tr>\n"
                                    "</table><p><table border=1>\n"
                                    "<tr><td colspan=4 align=center>" +
                                    f +
                                    "<b>Team Roster</b></td></tr>\n"
                                    "<tr><td>" +
                                    f + "#</td><td>" + f + "Name</td><td>" + f + "W</td><td>" + f +
                                    "L</td></tr>\n"
                                    "<tr><td>" +
                                    f + "1</td><td>" + f + "Bulldogs</font></td><td>" + f +
                                    "2</td><td>" + f +
                                    "0</td></tr>\n"
                                    "</table>\n</center>\n</body>\n</html>");
}

TEST_F(RankingsTest, EmptyRosterKeepsBothTablesWithTheirHeaders) {
    const std::string page = RankingsPage(m_federation);
    EXPECT_NE(page.find("Singles Roster"), std::string::npos);
    // The heading row runs straight into the end of the table, which proves that no wrestler row
    // lies between them.
    EXPECT_NE(page.find("Weight</td><td>" + kFont + "W</td><td>" + kFont + "L</td></tr>\n</table>"),
              std::string::npos);
    EXPECT_TRUE(page.ends_with("<td>" + kFont + "W</td><td>" + kFont +
                               "L</td></tr>\n</table>\n</center>\n</body>\n</html>"));
}

TEST_F(RankingsTest, EachKeyOrdersTheTablesAndNameOrderComesBack) {
    AddWrestler("Ace", 5, 1, 10);
    AddWrestler("bob", 3, 0, 90);
    AddWrestler("Cid", 7, 9, 50);
    AddTeam("Zed", 1, 5);
    AddTeam("alpha", 4, 0);
    AddTeam("Mid", 5, 9);
    // Name order ignores case: bob stands between Ace and Cid, although a plain byte comparison
    // would put it last. The checks after each write expect this order.
    m_federation.SortWrestlers();
    m_federation.SortTeams();

    struct SCase {
        const char* key;
        std::vector<std::string> wrestlers;
        std::vector<std::string> teams;
    };
    // Wins, losses and push run from high to low, so the most losses come first. For the ratio,
    // bob has 3 of 3, Ace 5 of 6 and Cid 7 of 16; among the teams alpha has 4 of 4, Mid 5 of 14
    // and Zed 1 of 6. AddTeam sets no push, and the order expected of the teams under that key is
    // also their name order.
    const SCase cases[] = {
        {"wins", {"Cid", "Ace", "bob"}, {"Mid", "alpha", "Zed"}},
        {"losses", {"Cid", "Ace", "bob"}, {"Mid", "Zed", "alpha"}},
        {"ratio", {"bob", "Ace", "Cid"}, {"alpha", "Mid", "Zed"}},
        {"name", {"Ace", "bob", "Cid"}, {"alpha", "Mid", "Zed"}},
        {"push", {"bob", "Cid", "Ace"}, {"alpha", "Mid", "Zed"}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.key);
        const std::optional<ERankingKey> key = ParseRankingKey(c.key);
        ASSERT_TRUE(key.has_value());
        ASSERT_EQ(WriteRankingsPage(m_federation, *key, m_dir + "/rank.htm"), std::nullopt);
        const std::string page = Page("rank.htm");
        EXPECT_EQ(RowNames(page, false), c.wrestlers);
        EXPECT_EQ(RowNames(page, true), c.teams);
        // These look at the federation itself, not the page: whatever the key, the roster is back
        // in name order before the next case.
        EXPECT_EQ(m_federation.m_wrestlers[0]->m_name, "Ace");
        EXPECT_EQ(m_federation.m_wrestlers[2]->m_name, "Cid");
        EXPECT_EQ(m_federation.m_teams[0]->m_name, "alpha");
        EXPECT_EQ(m_federation.m_teams[2]->m_name, "Zed");
    }
    // Keys are matched with their case, and an empty key is refused rather than given a default.
    EXPECT_EQ(ParseRankingKey("Wins"), std::nullopt);
    EXPECT_EQ(ParseRankingKey(""), std::nullopt);
}

TEST_F(RankingsTest, PageThatCannotBeCreatedIsRefused) {
    AddWrestler("Ace", 5, 1, 10);
    AddWrestler("bob", 3, 0, 90);
    // The parent folder does not exist, so the file cannot be opened. The message names the full
    // path and the reason.
    EXPECT_EQ(WriteRankingsPage(m_federation, ERankingKey::Push, m_dir + "/missing/rank.htm"),
              "Could not save " + m_dir + "/missing/rank.htm: no such file or directory");
    // By push bob would lead with 90 to 10, so Ace in front shows that the failed save left the
    // roster in name order.
    EXPECT_EQ(m_federation.m_wrestlers[0]->m_name, "Ace");
}

} // namespace
} // namespace qorv
