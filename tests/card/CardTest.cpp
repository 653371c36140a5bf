/*
 * Checks the card container, the finishes a gimmick offers for a match, and the one-line texts
 * that describe entries. The card tests fill small cards with entries that carry little more than
 * a list text, change them by index and compare the texts left in order, which covers count and
 * sequence at once. The option tests set flags on a gimmick's locations, let BuildWayOptions write
 * the result into an entry and read the options back as text. Every test builds its own objects,
 * so none depends on another having run.
 */
#include "card/Card.h"
#include "resources/Gimmick.h"
#include "roster/Federation.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace qorv {
namespace {

std::unique_ptr<CCardEntry> Entry(const std::string& text) {
    auto entry = std::make_unique<CCardEntry>();
    entry->m_listText = text;
    return entry;
}

// Stops at m_entryCount because the slots behind it are null and must not be dereferenced.
std::vector<std::string> Texts(const CCard& card) {
    std::vector<std::string> texts;
    for (int i = 0; i < card.m_entryCount; ++i)
        texts.push_back(card.m_entries[i]->m_listText);
    return texts;
}

CCard CardOf(std::initializer_list<const char*> texts) {
    CCard card;
    for (const char* text : texts)
        card.Append(Entry(text));
    return card;
}

TEST(Card, FullCardRefusesUntilAnEntryIsRemoved) {
    CFederation federation;
    // The count is set without records behind it. With ten wrestlers no roster minimum can fail,
    // so a refusal below comes from the full card alone.
    federation.m_wrestlerCount = 10;
    CCard card;
    for (int i = 0; i < kMaxEntries; ++i)
        ASSERT_TRUE(card.Append(Entry(std::to_string(i))));

    EXPECT_EQ(card.CheckAdd(kSingles, federation),
              "This event has reached the maximum of 100 matches.");
    EXPECT_EQ(card.CheckAdd(kCommercialBreak, federation),
              "This event has reached the maximum of 100 matches.");
    // Append holds the limit itself, so a caller that skips CheckAdd cannot push entry 99 out.
    EXPECT_FALSE(card.Append(Entry("extra")));
    EXPECT_EQ(card.m_entryCount, 100);
    EXPECT_EQ(card.m_entries[99]->m_listText, "99");

    card.Remove(0);
    EXPECT_EQ(card.CheckAdd(kSingles, federation), std::nullopt);
    EXPECT_TRUE(card.Append(Entry("extra")));
    EXPECT_EQ(card.m_entryCount, 100);
    EXPECT_EQ(card.m_entries[99]->m_listText, "extra");
}

struct SMinimumCase {
    int kind;
    int wrestlers;
    int teams;
    std::optional<std::string> message;
};

TEST(Card, RosterMinimumsPerKind) {
    const std::string fewWrestlers = "Insufficient Wrestlers to add this match";
    const std::string fewTeams = "Insufficient Teams to add this match";
    // Each minimum is tried one short and then exactly met, as with 2 and 3 wrestlers for a
    // three-way. The count that should not matter is 9 in the refused rows and 0 in the accepted
    // ones, so a check that reads the wrong count fails both.
    const std::vector<SMinimumCase> cases = {
        {kSingles, 0, 0, std::nullopt},
        {kThreeWay, 2, 9, fewWrestlers},
        {kThreeWay, 3, 0, std::nullopt},
        {kFourWay, 3, 9, fewWrestlers},
        {kFourWay, 4, 0, std::nullopt},
        {kTag, 9, 1, fewTeams},
        {kTag, 0, 2, std::nullopt},
        {kThreeWayTag, 9, 2, fewTeams},
        {kThreeWayTag, 0, 3, std::nullopt},
        {kFourWayTag, 9, 3, fewTeams},
        {kFourWayTag, 0, 4, std::nullopt},
        {kTagElimination, 9, 1, fewTeams},
        {kTagElimination, 0, 2, std::nullopt},
        {kBattleRoyal, 3, 9, std::string("Insufficient Wrestlers to add match")},
        {kBattleRoyal, 4, 0, std::nullopt},
        {kTextBlock, 0, 0, std::nullopt},
        {kCommercialBreak, 0, 0, std::nullopt},
        {kCrewChange, 0, 0, std::nullopt},
        {kTournament, 3, 9, fewWrestlers},
        {kTournament, 4, 0, std::nullopt},
    };
    const CCard card;
    for (const SMinimumCase& c : cases) {
        CFederation federation;
        federation.m_wrestlerCount = c.wrestlers;
        federation.m_teamCount = c.teams;
        EXPECT_EQ(card.CheckAdd(static_cast<EEntryKind>(c.kind), federation), c.message)
            << "kind " << c.kind << " with " << c.wrestlers << " wrestlers, " << c.teams
            << " teams";
    }
    CFederation federation;
    EXPECT_NE(card.CheckAdd(static_cast<EEntryKind>(12), federation), std::nullopt);
    EXPECT_NE(card.CheckAdd(static_cast<EEntryKind>(-1), federation), std::nullopt);
}

TEST(Card, RemoveKeepsTheOthersInOrderAndEmptiesTheFreedSlot) {
    CCard card = CardOf({"a", "b", "c", "d", "e"});
    card.m_entries[2]->m_textBody = "body";
    // With "c" gone, "d" and "e" move up to slots 2 and 3, and the old last slot 4 must become
    // null.
    card.Remove(2);
    EXPECT_EQ(Texts(card), (std::vector<std::string>{"a", "b", "d", "e"}));
    EXPECT_EQ(card.m_entries[4], nullptr);

    card.Remove(3);
    EXPECT_EQ(Texts(card), (std::vector<std::string>{"a", "b", "d"}));
    EXPECT_EQ(card.m_entries[3], nullptr);

    // Three entries are left, so 3 is the first index past the end. The slot exists in the array,
    // which means the entry count has to be the bound.
    card.Remove(3);
    card.Remove(-1);
    EXPECT_EQ(Texts(card), (std::vector<std::string>{"a", "b", "d"}));
}

TEST(Card, MovesSwapNeighboursButNotPastTheEnds) {
    CCard card = CardOf({"a", "b", "c"});
    card.MoveUp(0);
    card.MoveDown(2);
    EXPECT_EQ(Texts(card), (std::vector<std::string>{"a", "b", "c"}));
    // Up from 2 swaps "b" and "c"; down from 0 then swaps "a" and "c", giving c, a, b.
    card.MoveUp(2);
    EXPECT_EQ(Texts(card), (std::vector<std::string>{"a", "c", "b"}));
    card.MoveDown(0);
    EXPECT_EQ(Texts(card), (std::vector<std::string>{"c", "a", "b"}));
    // Index 3 has a valid neighbour at 2 but is itself empty; a swap would bring a null slot among
    // the counted entries.
    card.MoveUp(3);
    card.MoveDown(-1);
    EXPECT_EQ(Texts(card), (std::vector<std::string>{"c", "a", "b"}));

    card.Clear();
    EXPECT_EQ(card.m_entryCount, 0);
    EXPECT_EQ(card.m_entries[0], nullptr);
}

TEST(Card, EntriesKeptAsidePutTheCardBackWholeAndLeaveNoSlotBehind) {
    CCard card = CardOf({"a", "b", "c"});
    card.m_entries[1]->m_textBody = "body";
    const std::vector<CCardEntry> kept = card.Entries();
    card.Remove(0);
    card.MoveDown(0);
    card.SetEntries(kept);
    EXPECT_EQ(Texts(card), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(card.m_entries[1]->m_textBody, "body");
    card.SetEntries({});
    EXPECT_EQ(card.m_entryCount, 0);
    EXPECT_EQ(card.m_entries[0], nullptr);
}

TEST(Card, BlankEntry) {
    const CCardEntry entry;
    EXPECT_EQ(entry.m_kind, 0);
    // Winner 0 is the first participant, not the absence of a choice, which is -1; code that fills
    // a blank entry has to set this field.
    EXPECT_EQ(entry.m_forcedWinner, 0);
    EXPECT_EQ(entry.m_forcedWay, 0);
    EXPECT_FALSE(entry.m_textBody.has_value());
    EXPECT_EQ(entry.m_wrestlerCount + entry.m_teamCount, 0);
    EXPECT_EQ(entry.m_attacker, nullptr);
    // The far corner is read so that clearing which stops short of the last row would show.
    EXPECT_EQ(entry.m_interference[999][3], 0);
}

TEST(WayOptions, NamedLocationsInOrderWithTheirFinishes) {
    CGimmick gimmick;
    CLocation& ring = gimmick.m_locations[0];
    ring.m_name = "Ring";
    ring.m_pinfalls = ring.m_submissions = 1;
    // A location without a name offers nothing, whatever its flags.
    gimmick.m_locations[1].m_pinfalls = gimmick.m_locations[1].m_dq = 1;
    CLocation& floor = gimmick.m_locations[2];
    floor.m_name = "Floor";
    floor.m_dq = floor.m_countOut = floor.m_attackerWins = 1;
    CLocation& cage = gimmick.m_locations[4];
    cage.m_name = "Cage";
    cage.m_submissions = 1;

    CCardEntry entry;
    BuildWayOptions(gimmick, entry);
    ASSERT_EQ(entry.m_wayOptionCount, 6);
    // Within a location the order is fixed, whatever order the flags were set in, and each option
    // keeps the location's own index: Cage stays 4 although just two named locations come before
    // it.
    const std::vector<std::pair<std::pair<int, int>, std::string>> expected = {
        {{0, kWayPin}, "Pin at Ring"},      {{0, kWaySubmission}, "Submission at Ring"},
        {{2, kWayGetsTo}, "Gets to Floor"}, {{2, kWayCountOut}, "Countout at Floor"},
        {{2, kWayDq}, "DQ at Floor"},       {{4, kWaySubmission}, "Submission at Cage"},
    };
    for (int k = 1; k <= 6; ++k) {
        const SWayOption& option = entry.m_wayOptions[k];
        EXPECT_EQ(std::make_pair(option.location, option.way), expected[k - 1].first) << k;
        EXPECT_EQ(WayOptionText(gimmick, option), expected[k - 1].second) << k;
    }
    EXPECT_EQ(WayOptionText(gimmick, SWayOption{0, kWayAuto}), "Let Qorv book the match");

    // A gimmick without finishes leaves no options behind from the previous one.
    BuildWayOptions(CGimmick(), entry);
    EXPECT_EQ(entry.m_wayOptionCount, 0);
    EXPECT_EQ(entry.m_wayOptions[1].location, 0);
    EXPECT_EQ(entry.m_wayOptions[1].way, 0);
}

TEST(WayOptions, TenLocationsWithEveryFinishFillFifty) {
    CGimmick gimmick;
    for (int l = 0; l < kMaxLocations; ++l) {
        CLocation& location = gimmick.m_locations[l];
        location.m_name = "L" + std::to_string(l);
        location.m_pinfalls = location.m_submissions = location.m_attackerWins = 1;
        location.m_countOut = location.m_dq = 1;
    }
    CCardEntry entry;
    BuildWayOptions(gimmick, entry);
    // Ten locations with five finishes each give 50. Location 9 owns options 9 * 5 + 1 = 46 to 50,
    // from pin to DQ.
    ASSERT_EQ(entry.m_wayOptionCount, kMaxWayOptions);
    EXPECT_EQ(WayOptionText(gimmick, entry.m_wayOptions[50]), "DQ at L9");
    EXPECT_EQ(WayOptionText(gimmick, entry.m_wayOptions[46]), "Pin at L9");
}

TEST(ListText, EveryForm) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {ListTextTwo("Korvan", "Bob Smith", "World", "Standard"),
         "Korvan vs. Bob Smith (World) gimmick (Standard)"},
        {ListTextTeams("The Bulldogs", "Steel City", "Non-Title Match"),
         "The Bulldogs vs. Steel City (Non-Title Match)"},
        {ListTextThree("A", "B", "C", "Tag Belts", "Cage"),
         "A vs. B vs. C (Tag Belts) gimmick (Cage)"},
        {ListTextFour("A", "B", "C", "D", "Non-Title Match", "Standard"),
         "A vs. B vs. C vs. D (Non-Title Match) gimmick (Standard)"},
        {ListTextBattleRoyal(30, "Battle Royal", "World"),
         "30 Man Battle Royal (Battle Royal) (World)"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(text, expected);
    EXPECT_STREQ(kListTextCommercial, "Commercial Break");
    EXPECT_STREQ(kListTextCrew, "Commentary Team Change");
    EXPECT_STREQ(kListTextTournament, "8 Man Standard Tournament");
}

TEST(ListText, ClippedToTheFieldWithoutCuttingACharacter) {
    // The two-byte character would straddle the field's last byte.
    const std::string text = ListTextTwo(std::string(1998, 'x') + "\xC3\xA9", "y", "T", "G");
    // 1998 bytes are taken and the next character needs two, so it is dropped whole, and the text
    // behind it goes too instead of closing the gap.
    EXPECT_EQ(text, std::string(1998, 'x'));
}

} // namespace
} // namespace qorv
