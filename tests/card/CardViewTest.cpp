// The card as it reads: the summary line per entry, and the warnings about a wrestler booked
// twice, a title match without its champion and a team title on wrestlers.

#include "card/CardView.h"

#include "card/Card.h"
#include "roster/Federation.h"

#include <gtest/gtest.h>

namespace qorv {
namespace {

class CardViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"Cole Ransom;The Harbor Hawk", "Vic Sable", "Ace", "Bo"}) {
            auto w = std::make_unique<CWrestler>();
            w->m_name = name;
            fed.AddWrestler(std::move(w));
        }
        fed.m_wrestlers[0]->AddTitle("Tidewater Heavyweight");
        for (auto [name, team] : {std::pair{"Tidewater Heavyweight", 0}, std::pair{"Tag", 1}}) {
            auto title = std::make_unique<CTitle>();
            title->m_name = name;
            title->m_isTeamTitle = team;
            fed.AddTitle(std::move(title));
        }
        auto team = std::make_unique<CTeam>();
        team->m_name = "Crew";
        team->m_members[0] = "Ace";
        team->m_members[1] = "Vic Sable";
        team->AddTitle("Tag");
        fed.AddTeam(std::move(team));
    }
    CCardEntry& Singles(int one, int two, const std::string& title = kNonTitleMatch) {
        auto entry = std::make_unique<CCardEntry>();
        entry->m_kind = kSingles;
        entry->m_wrestlers[0] = fed.m_wrestlers[one].get();
        entry->m_wrestlers[1] = fed.m_wrestlers[two].get();
        entry->m_wrestlerCount = 2;
        entry->m_title = title;
        entry->m_forcedWinner = -1;
        entry->m_forcedWay = kWayAuto;
        entry->m_listText = "stored";
        CCardEntry& added = *entry;
        card.Append(std::move(entry));
        return added;
    }
    CFederation fed;
    CCard card;
};

TEST_F(CardViewTest, SummaryReadsLikeACard) {
    CCardEntry& match = Singles(0, 1, "Tidewater Heavyweight");
    EXPECT_EQ(EntrySummary(match), "Ransom vs. Sable \u2014 Tidewater Heavyweight");
    match.m_forcedWinner = 1;
    match.m_forcedWay = kWayPin;
    EXPECT_EQ(EntrySummary(match),
              "Ransom vs. Sable \u2014 Tidewater Heavyweight \u2014 Sable by pin");
    match.m_title = kNonTitleMatch;
    match.m_forcedWinner = -1;
    match.m_forcedWay = kWayDq;
    EXPECT_EQ(EntrySummary(match), "Ransom vs. Sable \u2014 by DQ");
    match.m_forcedWinner = 0;
    match.m_forcedWay = kWayAuto;
    EXPECT_EQ(EntrySummary(match), "Ransom vs. Sable \u2014 Ransom wins");
    // The stored list text is the report's and stays as it was.
    EXPECT_EQ(match.m_listText, "stored");
    CCardEntry segment;
    segment.m_kind = kCommercialBreak;
    segment.m_listText = kListTextCommercial;
    EXPECT_EQ(EntrySummary(segment), kListTextCommercial);
}

TEST_F(CardViewTest, WarningsForDoubtfulBookings) {
    Singles(0, 1);
    EXPECT_TRUE(CardWarnings(card, fed).empty());

    // The champion (Ransom) is not in a match for his title; Sable is booked twice.
    Singles(2, 1, "Tidewater Heavyweight");
    // A team title on two wrestlers.
    Singles(3, 2, "Tag");
    // A tag match: Crew holds its title; Sable is on Crew, so he is booked a third time.
    auto tag = std::make_unique<CCardEntry>();
    tag->m_kind = kTag;
    tag->m_teams[0] = fed.m_teams[0].get();
    tag->m_teams[1] = fed.m_teams[0].get();
    tag->m_teamCount = 2;
    tag->m_title = "Tag";
    card.Append(std::move(tag));

    const std::vector<std::string> expected = {
        "Line 2: the Tidewater Heavyweight title is at stake, but Cole Ransom, its champion, is "
        "not in the match",
        "Line 3: the Tag title is a team title, on a match of wrestlers",
        "Ace is booked on lines 2, 3 and 4",
        "Vic Sable is booked on lines 1, 2 and 4",
    };
    EXPECT_EQ(CardWarnings(card, fed), expected);
}

} // namespace
} // namespace qorv
