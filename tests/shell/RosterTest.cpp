// The roster as the main window shows it: default names, records created, taken out for
// their editor and put back, deleted.

#include "shell/Roster.h"

#include "roster/Federation.h"
#include "roster/Random.h"
#include "support/ScriptedDesktop.h"

#include <gtest/gtest.h>

namespace qorv {
namespace {

// Stores the name as given, semicolon-separated alternatives included, and appends the wrestler.
// The assert returns from this helper alone, so a refused add marks the test as failed but the
// caller runs on.
void AddWrestler(CFederation& f, const std::string& name) {
    auto w = std::make_unique<CWrestler>();
    w->m_name = name;
    ASSERT_TRUE(f.AddWrestler(std::move(w)));
}

// Traces the search for a free number: "New Wrestler 1;The First" uses up 1 through its first
// alternative and "new wrestler 2" uses up 2 despite its small letters, so 3 is offered. Each
// section counts for itself, which is why the other four still begin at 1.
TEST(ShellRoster, DefaultNamesTakeTheFirstFreeNumberIgnoringCase) {
    CFederation f;
    EXPECT_EQ(DefaultRecordName(f, ESection::Wrestlers), "New Wrestler 1");
    AddWrestler(f, "New Wrestler 1;The First");
    AddWrestler(f, "new wrestler 2");
    EXPECT_EQ(DefaultRecordName(f, ESection::Wrestlers), "New Wrestler 3");
    // Only the first alternative counts.
    AddWrestler(f, "Someone;New Wrestler 3");
    EXPECT_EQ(DefaultRecordName(f, ESection::Wrestlers), "New Wrestler 3");

    EXPECT_EQ(DefaultRecordName(f, ESection::Teams), "New Team 1");
    EXPECT_EQ(DefaultRecordName(f, ESection::Titles), "New Title 1");
    EXPECT_EQ(DefaultRecordName(f, ESection::Commentators), "New Commentator 1");
    EXPECT_EQ(DefaultRecordName(f, ESection::Referees), "New Referee 1");

    // All 254 taken: 254 again.
    CFederation full;
    for (int k = 1; k <= 254; ++k) {
        auto r = std::make_unique<CReferee>();
        r->m_name = "NEW REFEREE " + std::to_string(k);
        // The add runs for every k, because it stands to the left of the "or". Up to kMaxReferees
        // it has to succeed; beyond that a refusal is accepted, so the loop can run past the end
        // of the list.
        ASSERT_TRUE(full.AddReferee(std::move(r)) || k > kMaxReferees);
    }
    // Only 100 referees fit; the name after them is 101.
    EXPECT_EQ(DefaultRecordName(full, ESection::Referees), "New Referee 101");
}

TEST(ShellRoster, CreateTakeAndPutBack) {
    CScopedSeam seam;
    CFederation f;
    AddWrestler(f, "Rook;Big Rook");
    AddWrestler(f, "Korvan");
    // Cleared so that the flag checked after CreateRecord shows what that call did and not what
    // the two adds left behind.
    f.m_changed = false;

    const auto name = CreateRecord(f, ESection::Wrestlers);
    ASSERT_TRUE(name);
    EXPECT_EQ(*name, "New Wrestler 1");
    EXPECT_EQ(f.m_wrestlerCount, 3);
    EXPECT_TRUE(f.m_changed);
    // Takes back the record just appended, so the count goes from 3 to 2 and Rook and Korvan keep
    // their places.
    RemoveLastRecord(f, ESection::Wrestlers);
    EXPECT_EQ(f.m_wrestlerCount, 2);

    // Taken out for the editor: the list closes up; cancelled, it comes back last.
    auto taken = TakeRecord(f, ESection::Wrestlers, "Rook");
    ASSERT_TRUE(taken);
    EXPECT_EQ(f.m_wrestlerCount, 1);
    f.m_changed = false;
    // The last argument tells whether the editor was confirmed. With false the record is still
    // returned to the list, now behind Korvan at index 1, but the federation is not marked as
    // changed.
    EXPECT_EQ(PutBackRecord(f, std::move(*taken), false), "Rook");
    EXPECT_EQ(f.m_wrestlers[1]->FirstName(), "Rook");
    EXPECT_FALSE(f.m_changed);

    // Confirmed with a new name: its row text is the new first alternative.
    taken = TakeRecord(f, ESection::Wrestlers, "Rook");
    ASSERT_TRUE(taken);
    // The record is a variant, and std::get throws if it holds another type than the section's
    // own. The name is edited while the wrestler is outside the federation, so the list's display
    // name can only catch up when he is put back.
    std::get<std::unique_ptr<CWrestler>>(taken->record)->m_name = "Castle;Rook";
    EXPECT_EQ(PutBackRecord(f, std::move(*taken), true), "Castle");
    EXPECT_EQ(f.m_wrestlers[1]->m_displayName, "Castle");
    EXPECT_TRUE(f.m_changed);

    EXPECT_FALSE(TakeRecord(f, ESection::Wrestlers, "castle")); // exact first alternative
    // An unknown name gives an empty optional, also when the section has no records at all.
    EXPECT_FALSE(TakeRecord(f, ESection::Teams, "Nobody"));

    CreateRecord(f, ESection::Titles);
    EXPECT_TRUE(TakeRecord(f, ESection::Titles, "new title 1")); // titles ignore case
}

TEST(ShellRoster, DeleteTakesOnlyTheNamedRecordAndAFullListIsRefused) {
    CScopedSeam seam;
    CFederation f;
    AddWrestler(f, "Bobby");
    AddWrestler(f, "Bob");
    f.m_changed = false;
    // "Bob" is the beginning of "Bobby", who stands first in the list; a search by prefix would
    // delete the wrong wrestler.
    DeleteRecord(f, ESection::Wrestlers, "Bob");
    ASSERT_EQ(f.m_wrestlerCount, 1);
    EXPECT_EQ(f.m_wrestlers[0]->FirstName(), "Bobby");
    EXPECT_TRUE(f.m_changed);

    // Begins at the current count, so exactly the free places are filled and the next create is
    // the first one refused.
    for (int i = f.m_titleCount; i < kMaxTitles; ++i)
        ASSERT_TRUE(CreateRecord(f, ESection::Titles));
    EXPECT_FALSE(CreateRecord(f, ESection::Titles));
    ASSERT_EQ(seam.desktop.messages.size(), 1u);
    EXPECT_EQ(seam.desktop.messages[0].text, ListFullMessage("titles", kMaxTitles));
    EXPECT_EQ(f.m_titleCount, kMaxTitles);
}

TEST(ShellRoster, RandomWrestlerGoesLastAndMarksTheFederation) {
    CScopedSeam seam;
    CFederation f;
    AddWrestler(f, "Amos");
    f.m_changed = false;
    CRandom random(seam.clock.seconds);
    const auto row = CreateRandomWrestler(f, random);
    ASSERT_TRUE(row);
    ASSERT_EQ(f.m_wrestlerCount, 2);
    // Compared with the list entry and not with a fixed name, so the test holds whatever name is
    // drawn.
    EXPECT_EQ(*row, f.m_wrestlers[1]->FirstName());
    EXPECT_TRUE(f.m_changed);

    // Each add raises the count, which both ends the loop and gives the next wrestler a new name:
    // W2, W3 and so on.
    while (f.m_wrestlerCount < kMaxWrestlers)
        AddWrestler(f, "W" + std::to_string(f.m_wrestlerCount));
    f.m_changed = false;
    EXPECT_FALSE(CreateRandomWrestler(f, random));
    EXPECT_FALSE(f.m_changed);
    ASSERT_EQ(seam.desktop.messages.size(), 1u);
    EXPECT_EQ(seam.desktop.messages[0].text, ListFullMessage("wrestlers", kMaxWrestlers));
}

TEST(ShellRoster, SectionRowsListFirstAlternativesInListOrder) {
    CFederation f;
    AddWrestler(f, "Zed;Zeddy");
    AddWrestler(f, "Amos");
    // Zed stays before Amos: the rows follow the list and are not sorted.
    EXPECT_EQ(SectionRows(f, ESection::Wrestlers), (std::vector<std::string>{"Zed", "Amos"}));
    EXPECT_TRUE(SectionRows(f, ESection::Teams).empty());
    EXPECT_STREQ(SectionName(ESection::Wrestlers), "Singles Roster");
    EXPECT_STREQ(SectionName(ESection::Referees), "Referees");
}

// A team with members, an escorted wrestler and an escorted team, around "Brick Malone".
struct SNamedRoster {
    CFederation f;
    SNamedRoster() {
        AddWrestler(f, "Brick Malone;The Brick");
        AddWrestler(f, "Cole Ransom");
        AddWrestler(f, "Dex Varga");
        // Index 2 is Dex Varga, the third one added. Brick Malone is thereby named in three kinds
        // of place: a wrestler's escort, a team's member slot and a team's escort.
        f.m_wrestlers[2]->m_escort = "Brick Malone";
        for (const char* name : {"Steel City Wrecking Crew", "Harbor Hawks"}) {
            auto team = std::make_unique<CTeam>();
            team->m_name = name;
            // "None" is the stored word for having no escort, and the check for dangling
            // references does not take it for a missing wrestler.
            team->m_escort = "None";
            f.AddTeam(std::move(team));
        }
        f.m_teams[0]->m_members[0] = "Brick Malone";
        f.m_teams[0]->m_members[1] = "Dex Varga";
        f.m_teams[1]->m_members[0] = "Cole Ransom";
        f.m_teams[1]->m_escort = "Brick Malone";
        f.m_changed = 0;
    }
};

TEST(ShellRoster, ARenamedWrestlerStaysOnHisTeamsAndEscorts) {
    CScopedSeam seam;
    SNamedRoster r;
    auto taken = TakeRecord(r.f, ESection::Wrestlers, "Brick Malone");
    ASSERT_TRUE(taken);
    std::get<std::unique_ptr<CWrestler>>(taken->record)->m_name = "Brick Malony;The Brick";
    EXPECT_EQ(PutBackRecord(r.f, std::move(*taken), true), "Brick Malony");
    EXPECT_EQ(r.f.m_teams[0]->m_members[0], "Brick Malony");
    EXPECT_EQ(r.f.m_teams[0]->m_members[1], "Dex Varga");
    EXPECT_EQ(r.f.m_teams[1]->m_escort, "Brick Malony");
    // Looked up again because the order has changed: taking Brick out moved Dex from index 2 to 1,
    // and Brick came back last. A negative result means not found.
    const int dex = r.f.FindWrestler("Dex Varga");
    ASSERT_GE(dex, 0);
    EXPECT_EQ(r.f.m_wrestlers[dex]->m_escort, "Brick Malony");
    EXPECT_TRUE(r.f.DanglingReferences().empty());

    // Cancelled, nothing is renamed (the editor stored nothing to keep).
    auto again = TakeRecord(r.f, ESection::Wrestlers, "Cole Ransom");
    std::get<std::unique_ptr<CWrestler>>(again->record)->m_name = "Cole Ransome";
    PutBackRecord(r.f, std::move(*again), false);
    EXPECT_EQ(r.f.m_teams[1]->m_members[0], "Cole Ransom");
}

TEST(ShellRoster, DeletingAWrestlerSaysWhereHeIsNamedAndTakesHimOff) {
    CScopedSeam seam;
    SNamedRoster r;
    // Memberships come first, then escorts, with teams named before wrestlers.
    EXPECT_EQ(DeleteQuestion(r.f, ESection::Wrestlers, "Brick Malone"),
              "Delete Brick Malone?\nHe is a member of Steel City Wrecking Crew.\n"
              "He is the escort of Harbor Hawks and Dex Varga.");
    EXPECT_EQ(DeleteQuestion(r.f, ESection::Wrestlers, "Cole Ransom"),
              "Delete Cole Ransom?\nHe is a member of Harbor Hawks.");
    // Harbor Hawks has a member and an escort of its own, but the question lists only places that
    // name the record to be deleted, and here there are none.
    EXPECT_EQ(DeleteQuestion(r.f, ESection::Teams, "Harbor Hawks"), "Delete Harbor Hawks?");

    DeleteRecord(r.f, ESection::Wrestlers, "Brick Malone");
    // The member after him moves up, so the team still counts him.
    EXPECT_EQ(r.f.m_teams[0]->m_members[0], "Dex Varga");
    EXPECT_EQ(r.f.m_teams[0]->MemberCount(), 1);
    EXPECT_EQ(r.f.m_teams[1]->m_escort, "None");
    const int dex = r.f.FindWrestler("Dex Varga");
    ASSERT_GE(dex, 0);
    EXPECT_EQ(r.f.m_wrestlers[dex]->m_escort, "None");
    EXPECT_TRUE(r.f.DanglingReferences().empty());
    EXPECT_EQ(r.f.m_changed, 1);
}

TEST(ShellRoster, DanglingReferencesNameTheOwnerAndTheMissingName) {
    SNamedRoster r;
    r.f.m_teams[0]->m_members[2] = "Ghost";
    r.f.m_teams[1]->m_escort = "Nobody";
    r.f.m_wrestlers[2]->m_escort = "Phantom";
    // Wrestlers are reported before teams, and teams in list order. Steel City Wrecking Crew still
    // has Brick Malone and Dex Varga in its first two slots; both exist, so only "Ghost" is listed
    // for it.
    EXPECT_EQ(r.f.DanglingReferences(),
              (std::vector<std::string>{
                  R"(wrestler "Dex Varga": escort "Phantom" names no wrestler)",
                  R"(team "Steel City Wrecking Crew": member "Ghost" names no wrestler)",
                  R"(team "Harbor Hawks": escort "Nobody" names no wrestler)"}));
}

} // namespace
} // namespace qorv
