// Who holds a title and since when, and the question before a held title changes hands.

#include "shell/TitleHolders.h"

#include "roster/Federation.h"

#include <gtest/gtest.h>

namespace qorv {
namespace {

class TitleHoldersTest : public ::testing::Test {
protected:
    void SetUp() override {
        AddWrestler("Cole Ransom;The Harbor Hawk", "Tidewater Heavyweight");
        AddWrestler("Vic Sable", "");
        auto team = std::make_unique<CTeam>();
        team->m_name = "Harbor Patrol";
        team->AddTitle("Tidewater Tag");
        fed.AddTeam(std::move(team));
    }
    void AddWrestler(const std::string& name, const std::string& title) {
        auto w = std::make_unique<CWrestler>();
        w->m_name = name;
        if (!title.empty())
            w->AddTitle(title);
        fed.AddWrestler(std::move(w));
    }
    CFederation fed;
};

TEST_F(TitleHoldersTest, HolderAndSinceWhen) {
    const std::vector<std::string> history = {
        "Cole Ransom wins Tidewater Heavyweight title on 1/2/2023",
        "Vic Sable wins Tidewater Heavyweight title on 5/6/2023",
        "Cole Ransom wins Tidewater Heavyweight title on 3/14/2024",
        "Cole Ransom wins Tidewater Heavyweight Women's title on 4/1/2024",
        "a line no one can read",
    };
    const auto holders = TitleHolders(fed, "Tidewater Heavyweight", false);
    ASSERT_EQ(holders, std::vector<std::string>{"Cole Ransom"});
    EXPECT_EQ(TitleHolderText(holders, "Tidewater Heavyweight", history),
              "Held by Cole Ransom since 3/14/2024");
    EXPECT_EQ(TitleHolderText(holders, "Tidewater Heavyweight", {}), "Held by Cole Ransom");
    EXPECT_EQ(TitleHolderText(TitleHolders(fed, "Tidewater Tag", true), "Tidewater Tag", {}),
              "Held by Harbor Patrol");
    EXPECT_EQ(TitleHolderText(TitleHolders(fed, "Tidewater Tag", false), "Tidewater Tag", {}),
              "Vacant");
    // Two holders (a file written by hand): both named, no date.
    fed.m_wrestlers[1]->AddTitle("Tidewater Heavyweight");
    EXPECT_EQ(TitleHolderText(TitleHolders(fed, "Tidewater Heavyweight", false),
                              "Tidewater Heavyweight", history),
              "Held by Cole Ransom and Vic Sable");
}

TEST_F(TitleHoldersTest, TheQuestionNamesTheChampion) {
    const std::string belt = "Tidewater Heavyweight";
    EXPECT_EQ(TakeTitleQuestion(fed, {}, belt), "Take the " + belt + " title from Cole Ransom?");
    EXPECT_EQ(TakeTitleQuestion(fed, {}, "Vacant Belt"), std::nullopt);
    // Not asked when the editor's list would refuse the title anyway.
    EXPECT_EQ(TakeTitleQuestion(fed, {"TIDEWATER HEAVYWEIGHT"}, belt), std::nullopt);
    EXPECT_EQ(TakeTitleQuestion(fed, std::vector<std::string>(10, "x"), belt), std::nullopt);
    // The champion's own editor: he is out of the roster, no one else holds it.
    auto champion = fed.TakeWrestler(0);
    EXPECT_EQ(TakeTitleQuestion(fed, {}, belt), std::nullopt);
}

} // namespace
} // namespace qorv
