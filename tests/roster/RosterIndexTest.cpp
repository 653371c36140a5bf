// The roster index answers as the federation's look-ups do, a pass over each list.

#include "roster/RosterIndex.h"
#include "roster/Federation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qorv {
namespace {

// Builds a federation whose names repeat, differ only in letter case, are empty or overlong, then
// builds an index from it and puts the same names to both. Each answer is a position in the
// matching list, or -1 for none. Comparing the two shows only that they agree, so literal
// positions checked afterwards pin down the answers themselves.
TEST(RosterIndex, AnswersAsTheLinearLookUps) {
    const std::string longName(CWrestler::kDisplayNameWidth + 5, 'L');
    // The order matters: the checks at the end name positions in this list, so a new name belongs
    // after the last one.
    const std::vector<std::string> wrestlers = {
        "Korvan;The Gray Wall",
        "korvan",
        "Korvan;Second Korvan",
        "Ash",
        "",
        "Bree;",
        ";Nameless",
        longName,
        "\xC3\x89mile",
        "\xC3\xA9mile",
        "Zed",
    };
    const std::vector<std::string> teams = {"Steel City", "STEEL CITY",    "Ash Crew",
                                            "",           "\xC3\x89quipe", "steel city"};
    const std::vector<std::string> titles = {"World Title", "world title", "Tag Belts"};

    CFederation fed;
    for (const std::string& name : wrestlers) {
        auto w = std::make_unique<CWrestler>();
        w->m_name = name;
        ASSERT_TRUE(fed.AddWrestler(std::move(w)));
    }
    // A gap, as a record taken out by hand leaves: both pass over it.
    fed.m_wrestlers[3].reset();
    for (const std::string& name : teams) {
        auto t = std::make_unique<CTeam>();
        t->m_name = name;
        ASSERT_TRUE(fed.AddTeam(std::move(t)));
    }
    for (const std::string& name : titles) {
        auto t = std::make_unique<CTitle>();
        t->m_name = name;
        ASSERT_TRUE(fed.AddTitle(std::move(t)));
    }
    // Built only once the gap exists, so the index has to cope with an empty slot.
    const CRosterIndex index(fed);

    // The overlong name is asked for whole and cut to the display width, since either form could
    // match differently.
    std::vector<std::string> asked = {
        "Korvan",
        "korvan",
        "KORVAN",
        "The Gray Wall",
        "Korvan;The Gray Wall",
        "Ash",
        "",
        "Bree",
        "Bree;",
        "Nameless",
        longName,
        longName.substr(0, CWrestler::kDisplayNameWidth),
        "\xC3\x89mile",
        "\xC3\xA9mile",
        "\xC3\xA9MILE",
        "Zed",
        "Zed ",
        "Nobody",
        "Steel City",
        "steel CITY",
        "Steel",
        "Ash Crew",
        "\xC3\xA9quipe",
        "\xC3\x89QUIPE",
        "World Title",
        "WORLD TITLE",
        "Tag Belts",
        "Tag Belt",
    };
    for (const std::string& name : asked) {
        SCOPED_TRACE(name);
        EXPECT_EQ(index.Wrestler(name), fed.FindWrestler(name));
        EXPECT_EQ(index.Team(name), fed.FindTeam(name));
        EXPECT_EQ(index.Title(name), fed.FindTitle(name));
    }
    // The first of equal names, letter case counting for wrestlers only; absent names none.
    EXPECT_EQ(index.Wrestler("Korvan"), 0);
    EXPECT_EQ(index.Wrestler("korvan"), 1);
    // Slot 4 holds the empty name; the emptied slot 3 before it still counts as a position.
    EXPECT_EQ(index.Wrestler(""), 4);
    EXPECT_EQ(index.Wrestler("Ash"), -1);
    // Slot 5 is spelled exactly so, yet "Steel City" in slot 0 comes first.
    EXPECT_EQ(index.Team("steel city"), 0);
    EXPECT_EQ(index.Team(""), 3);
    EXPECT_EQ(index.Title("WORLD TITLE"), 0);
    EXPECT_EQ(index.Title("Nobody"), -1);
}

TEST(RosterIndex, EmptyRosterFindsNothing) {
    const CFederation fed;
    const CRosterIndex index(fed);
    // Even the empty name gives -1 here, as no record bears it.
    EXPECT_EQ(index.Wrestler(""), -1);
    EXPECT_EQ(index.Team("Any"), -1);
    EXPECT_EQ(index.Title("Any"), -1);
}

} // namespace
} // namespace qorv
