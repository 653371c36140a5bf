// The booking rules shared by the booking dialogs and the card file.

#include "cli/BookingFixture.h"

#include "card/CardFile.h"
#include "roster/Random.h"

#include <set>

namespace qorv::test {
namespace {

class CBookingTest : public CBookingFixture {
protected:
    CBookingTest() { empty.m_name = "Nowhere"; }

    // BookMatch is given no kind as an argument; it finds it in the entry, so the kind has to be
    // set before the call.
    std::unique_ptr<CCardEntry> Entry(int kind) {
        auto entry = std::make_unique<CCardEntry>();
        entry->m_kind = static_cast<EEntryKind>(kind);
        return entry;
    }

    CGimmick empty;
};

TEST_F(CBookingTest, ThreeAndFourWayKindsDrawTheirFinishAtBookingTheOthersAtTheRun) {
    // The arena's four options as the entry numbers them from 1, with slot 0 left blank so that a
    // drawn number can index the table directly.
    const SWayOption options[5] = {
        {}, {0, kWayPin}, {0, kWaySubmission}, {0, kWayDq}, {1, kWayCountOut}};
    const std::vector<std::pair<int, std::vector<int>>> drawing = {
        {kThreeWay, {W("Sly"), W("Ace"), W("Duke")}},
        {kFourWay, {W("Sly"), W("Ace"), W("Duke"), W("Max")}},
        {kThreeWayTag, {T("Bulldogs"), T("Riders"), T("Kings")}},
        {kFourWayTag, {T("Bulldogs"), T("Riders"), T("Kings"), T("Steel City")}}};
    for (const auto& [kind, participants] : drawing) {
        std::set<int> drawn;
        // Fixed seeds keep the run repeatable, and forty of them are enough for each of the four
        // options to come up at least once, which the check after the loop needs.
        for (std::uint32_t seed = 1; seed <= 40; ++seed) {
            random.Seed(seed);
            // The test makes the draw itself first, notes the generator's state and seeds again,
            // so the booking starts from the same point. A booking that drew a second time, or
            // from another range, would end in another state or on another option.
            const int option = random.Draw(4) + 1;
            const std::uint32_t after = random.State();
            random.Seed(seed);
            auto entry = Entry(kind);
            ASSERT_EQ(BookMatch(Choice(participants), arena, federation, *entry, random),
                      std::nullopt);
            EXPECT_EQ(random.State(), after);
            EXPECT_EQ(entry->m_wayOptionCount, 4);
            EXPECT_EQ(entry->m_forcedLocation, options[option].location);
            EXPECT_EQ(entry->m_forcedWay, options[option].way);
            drawn.insert(option);
        }
        // Every option can come out of the draw, the last one included.
        EXPECT_EQ(drawn, (std::set<int>{1, 2, 3, 4})) << kind;

        // A finish chosen by hand is stored without a draw.
        SMatchChoice chosen = Choice(participants);
        // Option 4 is the count-out at Floor, so location 1 is expected, and a state still equal
        // to the seed shows that nothing was drawn.
        chosen.wayOption = 4;
        random.Seed(9);
        auto entry = Entry(kind);
        ASSERT_EQ(BookMatch(chosen, arena, federation, *entry, random), std::nullopt);
        EXPECT_EQ(random.State(), 9u);
        EXPECT_EQ(entry->m_forcedLocation, 1);
        EXPECT_EQ(entry->m_forcedWay, kWayCountOut);
    }

    // Two-sided kinds leave the finish to the run, drawing nothing, even on a gimmick
    // without a single finish.
    for (const auto& [kind, participants] : std::vector<std::pair<int, std::vector<int>>>{
             {kSingles, {W("Sly"), W("Ace")}},
             {kTag, {T("Bulldogs"), T("Riders")}},
             {kTagElimination, {T("Bulldogs"), T("Riders")}}}) {
        // The arena shows that a finish is left open although four are on offer, the empty gimmick
        // that having none is no ground for refusal here.
        for (const CGimmick* gimmick : {&arena, &empty}) {
            random.Seed(9);
            auto entry = Entry(kind);
            ASSERT_EQ(BookMatch(Choice(participants), *gimmick, federation, *entry, random),
                      std::nullopt);
            EXPECT_EQ(random.State(), 9u);
            EXPECT_EQ(entry->m_forcedWay, kWayAuto);
        }
    }

    // A battle royal always draws.
    SMatchChoice royal = Choice({W("Sly"), W("Ace"), W("Duke"), W("Max")});
    random.Seed(5);
    const int option = random.Draw(4) + 1;
    random.Seed(5);
    auto entry = Entry(kBattleRoyal);
    ASSERT_EQ(BookBattleRoyal(royal, arena, federation, *entry, random), std::nullopt);
    EXPECT_EQ(entry->m_forcedWay, options[option].way);
    EXPECT_EQ(entry->m_forcedLocation, options[option].location);
}

TEST_F(CBookingTest, ListTextsAndWhatTheEntryKeeps) {
    SMatchChoice singles = Choice({W("Korvan"), W("Bob Smith")});
    singles.title = "World";
    // The winner is an index into the participants and not into the roster, so 1 is Bob Smith.
    singles.winner = 1;
    auto entry = Entry(kSingles);
    ASSERT_EQ(BookMatch(singles, arena, federation, *entry, random), std::nullopt);
    EXPECT_EQ(entry->m_listText, "Korvan vs. Bob Smith (World) gimmick (Standard)");
    EXPECT_EQ(entry->m_title, "World");
    EXPECT_EQ(entry->m_forcedWinner, 1);
    EXPECT_EQ(entry->m_wrestlerCount, 2);
    EXPECT_EQ(entry->m_teamCount, 0);
    EXPECT_EQ(entry->m_wrestlers[0], federation.m_wrestlers[W("Korvan")].get());
    EXPECT_EQ(entry->m_gimmickPath, dir + "gimmicks/standard.q3g");

    // The names stand in an order of their own, so the text has to follow the participants as
    // given. Two-sided team matches leave the gimmick out of the text, the other forms here name
    // it.
    const struct {
        int kind;
        std::vector<std::string> names;
        const char* text;
    } forms[] = {
        {kTag, {"Bulldogs", "Riders"}, "Bulldogs vs. Riders (Non-Title Match)"},
        {kTagElimination, {"Kings", "Riders"}, "Kings vs. Riders (Non-Title Match)"},
        {kThreeWayTag,
         {"Kings", "Riders", "Bulldogs"},
         "Kings vs. Riders vs. Bulldogs (Non-Title Match) gimmick (Standard)"},
        {kFourWay,
         {"Max", "Sly", "Korvan", "Ace"},
         "Max vs. Sly vs. Korvan vs. Ace (Non-Title Match) gimmick (Standard)"},
    };
    for (const auto& form : forms) {
        std::vector<int> participants;
        // Participants are bare indices whose meaning hangs on the kind: into the teams for tag
        // kinds, into the wrestlers for the rest. A name looked up in the wrong list would book
        // somebody else or nobody.
        for (const std::string& name : form.names)
            participants.push_back(IsTagKind(static_cast<EEntryKind>(form.kind)) ? T(name)
                                                                                 : W(name));
        auto booked = Entry(form.kind);
        ASSERT_EQ(BookMatch(Choice(participants), arena, federation, *booked, random),
                  std::nullopt);
        EXPECT_EQ(booked->m_listText, form.text);
        EXPECT_EQ(IsTagKind(static_cast<EEntryKind>(form.kind)) ? booked->m_teamCount
                                                                : booked->m_wrestlerCount,
                  static_cast<int>(form.names.size()));
    }

    SMatchChoice royal = Choice({W("Sly"), W("Ace"), W("Duke"), W("Max"), W("Korvan")});
    royal.title = "World";
    royal.winner = 4;
    auto battle = Entry(kBattleRoyal);
    ASSERT_EQ(BookBattleRoyal(royal, arena, federation, *battle, random), std::nullopt);
    EXPECT_EQ(battle->m_listText, "5 Man Battle Royal (Standard) (World)");
    EXPECT_EQ(battle->m_forcedWinner, 4);
    EXPECT_EQ(battle->m_wrestlerCount, 5);

    auto text = Entry(kTextBlock);
    ASSERT_EQ(BookTextBlock("Backstage", "one\ntwo\nthree", *text), std::nullopt);
    EXPECT_EQ(text->m_listText, "Backstage");
    EXPECT_EQ(text->m_textBody, "one\ntwo\nthree");
    auto commercial = Entry(kCommercialBreak);
    BookCommercialBreak(*commercial);
    EXPECT_EQ(commercial->m_listText, "Commercial Break");

    // Tournament: "None" in any letter case leaves a slot empty.
    auto tournament = Entry(kTournament);
    // Empty slots stay where they are instead of closing up, so a wrestler keeps the place he was
    // given: Sly is still in slot 3. No gimmick is passed, so the tournament takes the standard
    // arena from the program directory, which the fixture has pointed at its own.
    BookTournament({"Korvan", "None", "NONE", "Sly", "none", "Ace", "Duke", "Max"}, "Sly",
                   federation, *tournament);
    EXPECT_EQ(tournament->m_listText, "8 Man Standard Tournament");
    EXPECT_EQ(tournament->m_gimmickPath, dir + "gimmicks/standard.q3g");
    EXPECT_EQ(tournament->m_wayOptionCount, 4);
    EXPECT_EQ(tournament->m_wrestlers[0], federation.m_wrestlers[W("Korvan")].get());
    for (int slot : {1, 2, 4})
        EXPECT_EQ(tournament->m_wrestlers[slot], nullptr);
    EXPECT_EQ(tournament->m_tournamentWinner, federation.m_wrestlers[W("Sly")].get());
}

TEST_F(CBookingTest, RunInsByParticipantsAreRefusedOthersMerge) {
    // Tag kinds: a member of a chosen team takes part, letter case included.
    federation.m_teams[T("Riders")]->m_members[2] = "sly";
    const std::vector<int> tag = {T("Bulldogs"), T("Riders")};
    EXPECT_TRUE(TakesPart(kTag, tag, W("Korvan"), federation));
    EXPECT_TRUE(TakesPart(kTag, tag, W("Max"), federation));
    // The slot now reads "sly", and as letter case counts here that is not the wrestler Sly. He
    // stays free to run in, which the bookings below rely on.
    EXPECT_FALSE(TakesPart(kTag, tag, W("Sly"), federation));
    EXPECT_FALSE(TakesPart(kTag, tag, W("Zack"), federation));
    EXPECT_TRUE(TakesPart(kSingles, {W("Sly"), W("Ace")}, W("Ace"), federation));
    EXPECT_FALSE(TakesPart(kSingles, {W("Sly"), W("Ace")}, W("Max"), federation));

    SMatchChoice choice = Choice(tag);
    // The four flags are the sides attacked. Sly's two records are joined flag by flag, 1000 and
    // 0100 giving 1100, while Zack's flags name a third and fourth side that a two-team match does
    // not have and are dropped.
    choice.runIns = {{W("Sly"), {true, false, false, false}},
                     {W("Sly"), {false, true, false, false}},
                     {W("Zack"), {false, false, true, true}}}; // beyond the two teams
    auto entry = Entry(kTag);
    ASSERT_EQ(BookMatch(choice, arena, federation, *entry, random), std::nullopt);
    EXPECT_EQ(entry->m_interference[W("Sly")], (std::array<unsigned char, 4>{1, 1, 0, 0}));
    EXPECT_EQ(entry->m_interference[W("Zack")], (std::array<unsigned char, 4>{0, 0, 0, 0}));

    // A participant with no flag set is no run-in; with one it is refused.
    choice.runIns = {{W("Korvan"), {}}};
    auto quiet = Entry(kTag);
    EXPECT_EQ(BookMatch(choice, arena, federation, *quiet, random), std::nullopt);
    choice.runIns = {{W("Korvan"), {false, true, false, false}}};
    auto refused = Entry(kTag);
    EXPECT_EQ(BookMatch(choice, arena, federation, *refused, random),
              "Korvan takes part in the match and cannot run in");
    // A refusal must leave the entry blank, so that a caller can correct the choice and book again
    // without clearing it.
    EXPECT_EQ(refused->m_listText, "");
    EXPECT_EQ(refused->m_teamCount, 0);
}

TEST_F(CBookingTest, ABookedEntryGivesBackTheChoiceThatBooksItAgain) {
    SMatchChoice singles = Choice({W("Sly"), W("Korvan")});
    singles.winner = 1;
    singles.wayOption = 4;
    singles.runIns = {{W("Max"), {true, false, false, false}}};
    SMatchChoice fourWayTag = Choice({T("Kings"), T("Riders"), T("Bulldogs"), T("Steel City")});
    fourWayTag.wayOption = 0; // drawn at booking: the edit offers the option drawn
    SMatchChoice tag = Choice({T("Riders"), T("Kings")});
    tag.runIns = {{W("Sly"), {false, true, false, false}}};
    for (auto [kind, choice] :
         {std::pair{int(kSingles), singles}, std::pair{int(kFourWayTag), fourWayTag},
          std::pair{int(kTag), tag}}) {
        auto booked = Entry(kind);
        ASSERT_EQ(BookMatch(choice, arena, federation, *booked, random), std::nullopt);
        // The way back is checked by use: the entry is turned into a choice, that choice is booked
        // into a second entry and the two entries are compared. The way option is not compared
        // directly, because the four-way tag went in with 0 and comes back with the number drawn.
        // Were 0 to come back, the second booking would draw afresh and could end on another
        // finish.
        const SMatchChoice back = ChoiceOfEntry(*booked, federation);
        EXPECT_EQ(back.participants, choice.participants);
        EXPECT_EQ(back.gimmickPath, choice.gimmickPath);
        EXPECT_EQ(back.title, choice.title);
        EXPECT_EQ(back.winner, choice.winner);
        EXPECT_EQ(back.runIns.size(), choice.runIns.size());
        auto again = Entry(kind);
        ASSERT_EQ(BookMatch(back, arena, federation, *again, random), std::nullopt);
        EXPECT_EQ(again->m_listText, booked->m_listText);
        EXPECT_EQ(again->m_forcedWay, booked->m_forcedWay);
        EXPECT_EQ(again->m_forcedLocation, booked->m_forcedLocation);
        EXPECT_EQ(again->m_forcedWinner, booked->m_forcedWinner);
        EXPECT_EQ(again->m_interference, booked->m_interference);
    }
    // An entry that was never booked has no options in which to find its finish, so the choice
    // falls back to 0, the finish left open.
    EXPECT_EQ(ChoiceOfEntry(*Entry(kSingles), federation).wayOption, 0);
}

TEST_F(CBookingTest, EditedAndInsertedEntriesTakeTheirPlace) {
    CCard card;
    for (const char* text : {"one", "three"}) {
        auto entry = Entry(kTextBlock);
        entry->m_listText = text;
        ASSERT_TRUE(card.Append(std::move(entry)));
    }
    auto two = Entry(kTextBlock);
    two->m_listText = "two";
    // Inserting at 1 pushes "three" from 1 to 2, which is why the replacement below goes to 2.
    ASSERT_TRUE(card.Insert(1, std::move(two)));
    auto edited = Entry(kTextBlock);
    edited->m_listText = "THREE";
    ASSERT_TRUE(card.Replace(2, std::move(edited)));
    // Three entries give the indices 0 to 2. Replace needs an entry that exists and is refused at
    // 3; Insert at 4 would leave a gap behind the last entry.
    EXPECT_FALSE(card.Replace(3, Entry(kTextBlock)));
    EXPECT_FALSE(card.Insert(4, Entry(kTextBlock)));
    ASSERT_EQ(card.m_entryCount, 3);
    EXPECT_EQ(card.m_entries[0]->m_listText, "one");
    EXPECT_EQ(card.m_entries[1]->m_listText, "two");
    EXPECT_EQ(card.m_entries[2]->m_listText, "THREE");
}

TEST_F(CBookingTest, BookingsThatCouldNotRunAreRefusedWithoutADraw) {
    // The repeated Sly stands first and third, so a comparison of neighbours alone would miss him.
    const struct {
        int kind;
        std::vector<std::string> names;
        const CGimmick* gimmick;
        const char* message;
    } refusals[] = {
        {kThreeWay, {"Sly", "Ace", "Sly"}, &arena, kDuplicateParticipants},
        {kTag, {"Kings", "Kings"}, &arena, kDuplicateParticipants},
        {kThreeWay, {"Sly", "Ace", "Max"}, &empty, kNoWayToFinish},
        {kFourWayTag, {"Kings", "Riders", "Bulldogs", "Steel City"}, &empty, kNoWayToFinish},
        {kTag, {"Kings", "Ghosts"}, &arena, "Ghosts has no wrestlers in the roster"},
        {kBattleRoyal, {"Sly", "Ace", "Max", "Duke"}, &empty, kNoWayToFinish},
        {kBattleRoyal, {"Sly", "Ace", "Max"}, &arena, kTooFewForBattleRoyal},
        {kBattleRoyal, {"Sly", "Ace", "Max", "Ace"}, &arena, kDuplicateParticipants},
    };
    for (const auto& refusal : refusals) {
        SCOPED_TRACE(refusal.message);
        std::vector<int> participants;
        for (const std::string& name : refusal.names)
            participants.push_back(IsTagKind(static_cast<EEntryKind>(refusal.kind)) ? T(name)
                                                                                    : W(name));
        auto entry = Entry(refusal.kind);
        // A refused booking must not move the generator: a draw spent on it would change the
        // finish of whatever is booked next from the same one.
        random.Seed(11);
        const auto message =
            refusal.kind == kBattleRoyal
                ? BookBattleRoyal(Choice(participants), *refusal.gimmick, federation, *entry,
                                  random)
                : BookMatch(Choice(participants), *refusal.gimmick, federation, *entry, random);
        EXPECT_EQ(message, refusal.message);
        EXPECT_EQ(random.State(), 11u);
        EXPECT_EQ(entry->m_listText, "");
        EXPECT_EQ(entry->m_wayOptionCount, 0);
    }
    // A team fields someone as soon as one member slot names a roster wrestler.
    federation.m_teams[T("Ghosts")]->m_members[5] = "Zack";
    auto entry = Entry(kTag);
    EXPECT_EQ(BookMatch(Choice({T("Kings"), T("Ghosts")}), arena, federation, *entry, random),
              std::nullopt);
    // 101 wrestlers are one too many for a battle royal.
    SMatchChoice crowd = Choice({});
    // The remainder keeps the indices within the first eight wrestlers, which repeats them many
    // times over. The expected message is that of the full match, so the size is checked before
    // the duplicates.
    for (int i = 0; i < 101; ++i)
        crowd.participants.push_back(i % 8);
    EXPECT_EQ(BookBattleRoyal(crowd, arena, federation, *entry, random), kBattleRoyalFull);
}

// What a card file books when it leaves keys out, and how its names are matched.
TEST_F(CBookingTest, TheCardFileBooksTheDefaultsAndDrawsInFileOrder) {
    const std::string card = R"({
      "event": "A Very Long Event Name That Runs On Past Forty-Eight Bytes",
      "entries": [
        { "kind": "three-way", "wrestlers": ["Sly", "Ace", "Duke"] },
        { "kind": "singles", "wrestlers": ["Korvan", "Sly"], "winner": "Sly",
          "finish": { "way": "dq", "location": "Ring" },
          "runins": [ { "wrestler": "Ace", "attacks": [1] }, { "wrestler": "Ace", "attacks": [2] } ] },
        { "kind": "tag", "teams": ["bulldogs", "Riders"], "winner": "RIDERS", "title": "tag titles" },
        { "kind": "battle-royal", "wrestlers": ["Sly", "Ace", "Duke", "Max"], "winner": "Max" },
        { "kind": "crew", "commentators": ["Jerry", null] },
        { "kind": "tournament", "bracket": ["NONE", null, "Sly", "Ace", "none", "Max", "Rex", "Zack"] },
        { "kind": "text", "description": "Promo" }
      ] })";
    const SWayOption options[5] = {
        {}, {0, kWayPin}, {0, kWaySubmission}, {0, kWayDq}, {1, kWayCountOut}};
    // Two entries in the file draw: the three-way and the battle royal name no finish. The singles
    // match names one and the tag match leaves it to the run, so the battle royal must get the
    // second number. Drawing both here, in that order, gives the options and the final state to
    // expect.
    random.Seed(11);
    const int threeWay = random.Draw(4) + 1;
    const int royal = random.Draw(4) + 1;
    const std::uint32_t after = random.State();

    random.Seed(11);
    CCard booked;
    ASSERT_EQ(BookCardText(card, "card.json", federation, booked, random), std::nullopt);
    EXPECT_EQ(random.State(), after);
    ASSERT_EQ(booked.m_entryCount, 7);
    EXPECT_EQ(booked.m_eventName, "A Very Long Event Name That Runs On Past Forty-E");
    EXPECT_EQ(booked.m_format->id, EReportFormat::Html);

    const CCardEntry& three = *booked.m_entries[0];
    EXPECT_EQ(three.m_title, "Non-Title Match");
    EXPECT_EQ(three.m_forcedWinner, -1);
    EXPECT_EQ(three.m_gimmickPath, dir + "gimmicks/standard.q3g");
    EXPECT_EQ(three.m_forcedWay, options[threeWay].way);
    EXPECT_EQ(three.m_forcedLocation, options[threeWay].location);

    const CCardEntry& singles = *booked.m_entries[1];
    EXPECT_EQ(singles.m_forcedWinner, 1);
    EXPECT_EQ(singles.m_forcedWay, kWayDq);
    EXPECT_EQ(singles.m_forcedLocation, 0);
    // The file counts attacked sides from 1, the entry from 0, and the two records for Ace are
    // joined: sides 1 and 2 fill the columns 0 and 1.
    EXPECT_EQ(singles.m_interference[W("Ace")], (std::array<unsigned char, 4>{1, 1, 0, 0}));

    const CCardEntry& tag = *booked.m_entries[2];
    // Team and title names match whatever their letter case, but the entry keeps the federation's
    // spelling: "tag titles" becomes "Tag Titles" in both the title and the list text.
    EXPECT_EQ(tag.m_teams[0], federation.m_teams[T("Bulldogs")].get());
    EXPECT_EQ(tag.m_forcedWinner, 1);
    EXPECT_EQ(tag.m_title, "Tag Titles");
    EXPECT_EQ(tag.m_forcedWay, kWayAuto);
    EXPECT_EQ(tag.m_listText, "Bulldogs vs. Riders (Tag Titles)");

    const CCardEntry& battle = *booked.m_entries[3];
    EXPECT_EQ(battle.m_gimmickPath, dir + "gimmicks/Battle Royal.q3g");
    EXPECT_EQ(battle.m_forcedWinner, 3);
    EXPECT_EQ(battle.m_forcedWay, options[royal].way);
    EXPECT_EQ(battle.m_forcedLocation, options[royal].location);

    // Referee and announcer left out: the first of each, as the dialog preselects.
    const CCardEntry& crew = *booked.m_entries[4];
    // Jerry is commentator 1. A null and the slots missing from the file both become -1, the mark
    // of an unused slot.
    EXPECT_EQ(crew.m_commentatorIndex, (std::array<int, 4>{1, -1, -1, -1}));
    EXPECT_EQ(crew.m_refereeIndex, 0);
    EXPECT_EQ(crew.m_announcerIndex, 0);

    const CCardEntry& tournament = *booked.m_entries[5];
    for (int slot : {0, 1, 4})
        EXPECT_EQ(tournament.m_wrestlers[slot], nullptr) << slot;
    EXPECT_EQ(tournament.m_wrestlers[2], federation.m_wrestlers[W("Sly")].get());
    EXPECT_EQ(tournament.m_tournamentWinner, nullptr);
    EXPECT_EQ(tournament.m_gimmickPath, dir + "gimmicks/standard.q3g");

    EXPECT_EQ(booked.m_entries[6]->m_textBody, "");
}

TEST_F(CBookingTest, SegmentChecks) {
    // Slots must be filled from the first on without a gap, and at least one must be used. The
    // number is which commentator sits there and plays no part in the check, so 1 in the first
    // slot passes while 0 behind an empty slot does not.
    const struct {
        std::array<int, 4> slots;
        bool accepted;
    } crews[] = {{{0, 1, -1, -1}, true},
                 {{1, -1, -1, -1}, true},
                 {{0, -1, 1, -1}, false},
                 {{-1, -1, -1, -1}, false},
                 {{-1, 0, -1, -1}, false}};
    for (const auto& crew : crews) {
        auto entry = Entry(kCrewChange);
        const auto message = BookCrewChange(crew.slots, 0, 1, *entry);
        if (crew.accepted) {
            EXPECT_EQ(message, std::nullopt);
            EXPECT_EQ(entry->m_commentatorIndex, crew.slots);
            EXPECT_EQ(entry->m_announcerIndex, 1);
            EXPECT_EQ(entry->m_listText, "Commentary Team Change");
        } else {
            EXPECT_EQ(message, "The Commentator slots must be used in order.");
            EXPECT_EQ(entry->m_listText, "");
        }
    }
    // The description is required and is checked before anything is stored, as the absent body
    // shows. An empty body is allowed and is kept as an empty string.
    auto text = Entry(kTextBlock);
    EXPECT_EQ(BookTextBlock("", "body", *text), "Please provide a discription");
    EXPECT_FALSE(text->m_textBody.has_value());
    ASSERT_EQ(BookTextBlock("Promo", "", *text), std::nullopt);
    EXPECT_EQ(text->m_textBody, "");
}

// A card names a wrestler as the roster's look-up finds him: by the first alternative as a
// display name holds it, the first of two with one name, never by a later alternative.
TEST_F(CBookingTest, CardFilesFindWrestlersAsTheRosterLookUpDoes) {
    // Both wrestlers are looked up under their old names before the change. Afterwards two of the
    // roster have Sly as first alternative, while "Twin" and "Max" are left as later alternatives.
    federation.m_wrestlers[W("Duke")]->m_name = "Sly;Twin";
    federation.m_wrestlers[W("Max")]->m_name = std::string(310, 'L') + ";Max";
    const std::string sly = "Sly";
    const std::string clipped(CWrestler::kDisplayNameWidth, 'L');
    for (const std::string& name : {sly, clipped, std::string("Twin"), std::string("Max"),
                                    std::string(310, 'L'), std::string("sly"), std::string()}) {
        // The answer is asked from the roster and not written down here: the card file has to
        // agree with FindWrestler, whatever it finds for each name.
        const int expected = federation.FindWrestler(name);
        const std::string card =
            R"({ "entries": [ { "kind": "singles", "wrestlers": [")" + name + R"(", "Ace"] } ] })";
        CCard booked;
        const auto error = BookCardText(card, "card.json", federation, booked, random);
        // A name the roster does not find must fail the card. Ace is counted with those because he
        // is the opponent already, and a wrestler may not meet himself.
        if (expected < 0 || expected == W("Ace")) {
            EXPECT_NE(error, std::nullopt) << name;
            continue;
        }
        ASSERT_EQ(error, std::nullopt) << name;
        // Records are compared rather than names, since two wrestlers answer to Sly.
        EXPECT_EQ(booked.m_entries[0]->m_wrestlers[0], federation.m_wrestlers[expected].get())
            << name;
    }
}

} // namespace
} // namespace qorv::test
