// The federation: defaults, look-ups, deletions, sorts, Tidy and the .qfd file.

#include "roster/Federation.h"
#include "roster/TextLines.h"

#include "roster/CoreTestSupport.h"

#include <gtest/gtest.h>

namespace qorv {
namespace {

// The text a save writes: tidied and sorted first.
std::string Saved(CFederation& fed) {
    // This works on the caller's own federation, so an index taken before the call may name
    // another record after it. Write alone neither repairs nor sorts.
    fed.TidyAndSort();
    CLineWriter out;
    fed.Write(out);
    return out.Data();
}

// Adds a wrestler with just a name and hands back the record, so a test can set further fields in
// place. The check is an EXPECT because gtest's ASSERT macros need a function that returns void.
CWrestler& AddWrestler(CFederation& fed, const std::string& name) {
    auto w = std::make_unique<CWrestler>();
    w->m_name = name;
    // The reference is taken before std::move empties w. It stays good because moving a unique_ptr
    // passes on the same object and does not relocate it.
    CWrestler& ref = *w;
    EXPECT_TRUE(fed.AddWrestler(std::move(w)));
    return ref;
}

CTeam& AddTeam(CFederation& fed, const std::string& name) {
    auto t = std::make_unique<CTeam>();
    t->m_name = name;
    CTeam& ref = *t;
    EXPECT_TRUE(fed.AddTeam(std::move(t)));
    return ref;
}

// The flag goes straight into the record: 1 makes a team title, and the default 0 an ordinary one.
void AddTitle(CFederation& fed, const std::string& name, int team = 0) {
    auto t = std::make_unique<CTitle>();
    t->m_name = name;
    t->m_isTeamTitle = team;
    EXPECT_TRUE(fed.AddTitle(std::move(t)));
}

std::vector<std::string> WrestlerNames(const CFederation& fed) {
    std::vector<std::string> names;
    // The count bounds the loop because slots behind it hold null pointers, as after Reset or a
    // deletion, and the body dereferences the slot.
    for (int i = 0; i < fed.m_wrestlerCount; ++i)
        names.push_back(fed.m_wrestlers[i]->m_name);
    return names;
}

std::vector<std::string> TeamNames(const CFederation& fed) {
    std::vector<std::string> names;
    for (int i = 0; i < fed.m_teamCount; ++i)
        names.push_back(fed.m_teams[i]->m_name);
    return names;
}

TEST(FederationFile, HeaderAfterConstructionAndAfterReset) {
    CFederation fed;
    // Five text lines come first, then one line of ten numbers: the counts of wrestlers, teams,
    // titles, commentators and referees, followed by block format, commentary, stat maximum (10),
    // match headings and endings only.
    EXPECT_EQ(Saved(fed), "None\r\nNone\r\nNone\r\nblack\r\nwhite\r\n0 0 0 0 0 1 1 10 1 0\r\n");
    fed.m_name = "Changed";
    fed.m_path = "/somewhere.qfd";
    AddWrestler(fed, "Bob");
    fed.Reset();
    EXPECT_EQ(fed.m_path, "");
    EXPECT_EQ(fed.m_wrestlers[0], nullptr);
    // Reset does not give quite the state of construction: the sixth number, the block format, is
    // 1 on a new federation and 0 after Reset. The rest of the text is the same.
    EXPECT_EQ(Saved(fed), "None\r\nNone\r\nNone\r\nblack\r\nwhite\r\n0 0 0 0 0 0 1 10 1 0\r\n");
}

TEST(FederationFile, SavingRepairsEscortsAndTitleSlotsAndSorts) {
    CFederation fed;
    AddWrestler(fed, "bob").m_escort = "Gone";
    CWrestler& adam = AddWrestler(fed, "Adam");
    // Carl is not in the roster yet. That does no harm, since names in escort and title fields are
    // plain text that is checked when the federation is tidied, not when it is set.
    adam.m_escort = "carl";
    adam.m_titles = {"World", "", "Deleted", "world"};
    AddWrestler(fed, "carl").m_escort = "Adam;Alias"; // escorts name the first alternative
    AddTitle(fed, "World");
    AddTeam(fed, "Zeta").m_titles[0] = "Deleted"; // team slots are left alone
    AddTeam(fed, "alpha");
    fed.m_changed = true;

    test::CTempDir dir;
    ASSERT_TRUE(fed.Save(dir.Path("fed.qfd")));
    const std::string text = test::ReadFile(dir.Path("fed.qfd"));
    EXPECT_FALSE(fed.m_changed);
    EXPECT_EQ(WrestlerNames(fed), (std::vector<std::string>{"Adam", "bob", "carl"}));
    // Sorting ignores letter case. By byte values "Zeta" would come first, as 'Z' is 0x5A and 'a'
    // is 0x61.
    EXPECT_EQ(TeamNames(fed), (std::vector<std::string>{"alpha", "Zeta"}));
    EXPECT_EQ(fed.m_wrestlers[0]->m_escort, "carl");
    EXPECT_EQ(fed.m_wrestlers[1]->m_escort, "None");
    // The escort text is compared as a whole with the first alternatives in the roster.
    // "Adam;Alias" equals none of them, so it becomes "None" although a wrestler called Adam
    // exists.
    EXPECT_EQ(fed.m_wrestlers[2]->m_escort, "None");
    EXPECT_NE(text.find("Adam||||carl\r\n"), std::string::npos);
    // Title slots are blanked where they stand and not closed up: slot 0 keeps "World", slot 1 was
    // empty, slot 2 lost "Deleted", and "world" is still in slot 3.
    EXPECT_NE(text.find("\r\nWorld|||world|||||||\r\n"), std::string::npos);
    EXPECT_EQ(fed.m_wrestlers[0]->m_titles[3], "world"); // found ignoring letter case
    EXPECT_EQ(fed.m_teams[1]->m_titles[0], "Deleted");
    EXPECT_LT(text.find("Adam|"), text.find("bob|"));
    EXPECT_LT(text.find("bob|"), text.find("carl|"));
}

// A copy written for a helper process or a preview leaves the open federation as it was:
// no repair, no sort, the changed flag untouched either way.
TEST(FederationFile, WritingACopyLeavesTheFederationAsItWas) {
    // Both values are tried because with one alone a Write that always set the flag, or always
    // cleared it, could go unnoticed.
    for (const bool changed : {false, true}) {
        CFederation fed;
        AddWrestler(fed, "carl").m_escort = "Gone";
        AddWrestler(fed, "Adam");
        AddTeam(fed, "Zeta");
        AddTeam(fed, "alpha");
        fed.m_changed = changed;

        CLineWriter out;
        // Write is called directly and not through Saved, which would tidy and sort the federation
        // before the checks below could see it as it was.
        fed.Write(out);
        EXPECT_EQ(fed.m_changed, changed);
        EXPECT_EQ(WrestlerNames(fed), (std::vector<std::string>{"carl", "Adam"}));
        EXPECT_EQ(TeamNames(fed), (std::vector<std::string>{"Zeta", "alpha"}));
        EXPECT_EQ(fed.m_wrestlers[0]->m_escort, "Gone");
        const std::string& text = out.Data();
        // The text also carries the escort that names nobody, so a copy written this way shows the
        // federation in its unrepaired state.
        EXPECT_NE(text.find("carl||||Gone\r\n"), std::string::npos);
        EXPECT_LT(text.find("carl|"), text.find("Adam|"));
    }
}

TEST(FederationLookups, LetterCaseRules) {
    CFederation fed;
    AddWrestler(fed, "Korvan;The Gray Wall");
    AddTeam(fed, "Steel City");
    AddTitle(fed, "World Title");
    auto c = std::make_unique<CCommentator>();
    c->m_name = "Jim Ross";
    fed.AddCommentator(std::move(c));
    auto r = std::make_unique<CReferee>();
    r->m_name = "Earl";
    fed.AddReferee(std::move(r));

    // A wrestler is found by the first alternative of the name, the part before ";", with letter
    // case counting. The second alternative and the full stored text both miss. Teams, titles,
    // commentators and referees are matched on the whole name, ignoring letter case.
    EXPECT_EQ(fed.FindWrestler("Korvan"), 0);
    // The test never sets the display name; the federation has filled it with the first
    // alternative by this point.
    EXPECT_EQ(fed.m_wrestlers[0]->m_displayName, "Korvan");
    EXPECT_EQ(fed.FindWrestler("korvan"), -1);
    EXPECT_EQ(fed.FindWrestler("The Gray Wall"), -1);
    EXPECT_EQ(fed.FindWrestler("Korvan;The Gray Wall"), -1);
    EXPECT_EQ(fed.FindTeam("STEEL city"), 0);
    EXPECT_EQ(fed.FindTeam("Steel"), -1);
    EXPECT_EQ(fed.FindTitle("world title"), 0);
    EXPECT_EQ(fed.FindCommentator("JIM ROSS"), 0);
    EXPECT_EQ(fed.FindReferee("earl"), 0);
    EXPECT_EQ(fed.FindReferee("Earle"), -1);
}

TEST(FederationLookups, FindWrestlerScansEveryFilledSlot) {
    CFederation fed;
    AddWrestler(fed, "A");
    AddWrestler(fed, "B");
    // A record taken out by hand leaves a gap; the look-up passes over it.
    fed.m_wrestlers[0].reset();
    // The result is the slot index, so B is still 1. Resetting a slot by hand neither shifts the
    // later records nor lowers the count.
    EXPECT_EQ(fed.FindWrestler("B"), 1);
    EXPECT_EQ(fed.FindWrestler("A"), -1);
}

TEST(FederationDeletions, MatchTheWholeFirstAlternativeExactly) {
    CFederation fed;
    AddWrestler(fed, "Rock Star");
    AddWrestler(fed, "Bobby");
    AddWrestler(fed, "Bob;Robert");
    AddWrestler(fed, "Carl");
    // "Rock" is merely the start of a stored name, and "rock star" on the next line differs in
    // letter case, so neither call may remove anything.
    fed.DeleteWrestler("Rock");
    fed.DeleteWrestler("rock star");
    EXPECT_EQ(fed.m_wrestlerCount, 4);
    // Bobby stands before Bob and begins with the same letters, so a comparison by prefix would
    // delete the wrong record. The match is "Bob;Robert", by its first alternative.
    fed.DeleteWrestler("Bob");
    EXPECT_EQ(WrestlerNames(fed), (std::vector<std::string>{"Rock Star", "Bobby", "Carl"}));
    // The records behind the deleted one move up, and the slot that was last is left null, not
    // holding a stale record.
    EXPECT_EQ(fed.m_wrestlers[3], nullptr);

    AddTeam(fed, "Steel City");
    fed.DeleteTeam("steel city"); // deletions compare exactly
    EXPECT_EQ(fed.m_teamCount, 1);
    fed.DeleteTeam("Steel City");
    EXPECT_EQ(fed.m_teamCount, 0);
}

TEST(FederationLists, AdditionsToAFullListAreRefused) {
    CFederation fed;
    // Fills the list to exactly its limit, so the next addition is the first one too many.
    for (int i = 0; i < kMaxTitles; ++i)
        AddTitle(fed, "T" + std::to_string(i));
    auto extra = std::make_unique<CTitle>();
    EXPECT_FALSE(fed.AddTitle(std::move(extra)));
    EXPECT_EQ(fed.m_titleCount, kMaxTitles);
    // A null record is refused even though this list has room; once stored, it would be counted
    // and then dereferenced by code that walks the list up to its count.
    EXPECT_FALSE(fed.AddWrestler(nullptr));
    EXPECT_EQ(ListFullMessage("titles", kMaxTitles),
              "The roster is full: a federation has room for 100 titles.");
}

TEST(FederationLists, TakeClosesTheGap) {
    CFederation fed;
    AddWrestler(fed, "A");
    AddWrestler(fed, "B");
    AddWrestler(fed, "C");
    // Taking hands ownership to the caller, so the record outlives its removal from the list,
    // unlike a deletion by name.
    auto taken = fed.TakeWrestler(0);
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken->m_name, "A");
    EXPECT_EQ(WrestlerNames(fed), (std::vector<std::string>{"B", "C"}));
    // Two records remain, in slots 0 and 1, so index 2 is the first past the end. Indexes out of
    // range on either side give null and leave the list alone.
    EXPECT_EQ(fed.TakeWrestler(2), nullptr);
    EXPECT_EQ(fed.TakeWrestler(-1), nullptr);
}

TEST(FederationSorts, RankingSortsKeepTheOrderOfEqualKeys) {
    CFederation fed;
    struct {
        const char* name;
        int wins, losses, push;
    } roster[] = {{"Loser", 2, 5, 50}, {"New", 0, 0, 80}, {"Even", 3, 3, 80}, {"Star", 9, 1, 10}};
    for (const auto& r : roster) {
        CWrestler& w = AddWrestler(fed, r.name);
        w.m_wins = r.wins;
        w.m_losses = r.losses;
        w.m_push = r.push;
    }
    // Ratios: Loser 0.5, New 1, Even 1, Star 5.
    fed.SortWrestlersBy(ERankingKey::Ratio);
    // The ratio is (wins + 1) / (losses + 1), which also copes with a wrestler without matches:
    // Loser 3/6, New 1/1, Even 4/4, Star 10/2. New and Even tie and keep the order in which they
    // were added.
    EXPECT_EQ(WrestlerNames(fed), (std::vector<std::string>{"Star", "New", "Even", "Loser"}));
    fed.SortWrestlersBy(ERankingKey::Push);
    // Each sort starts from the order the last one left. New and Even both have push 80, and New
    // stays in front because the ratio sort had it there.
    EXPECT_EQ(WrestlerNames(fed), (std::vector<std::string>{"New", "Even", "Loser", "Star"}));
    fed.SortWrestlersBy(ERankingKey::Losses);
    // Number keys sort from high to low, losses too, so the most beaten wrestler leads: 5, 3, 1,
    // 0.
    EXPECT_EQ(WrestlerNames(fed), (std::vector<std::string>{"Loser", "Even", "Star", "New"}));
    fed.SortWrestlersBy(ERankingKey::Wins);
    EXPECT_EQ(WrestlerNames(fed), (std::vector<std::string>{"Star", "Even", "Loser", "New"}));
    fed.SortWrestlersBy(ERankingKey::Name);
    // The name key runs the other way from the number keys, ascending.
    EXPECT_EQ(WrestlerNames(fed), (std::vector<std::string>{"Even", "Loser", "New", "Star"}));

    // Teams divide in whole numbers: 3/2 and 1/1 are both 1 and keep their order.
    CTeam& a = AddTeam(fed, "Ones");
    a.m_wins = 0;
    a.m_losses = 0;
    CTeam& b = AddTeam(fed, "Threes");
    b.m_wins = 2;
    b.m_losses = 1;
    CTeam& c = AddTeam(fed, "Alpha");
    c.m_wins = 1;
    // The divisor is losses plus one, here zero. Alpha was added last and is expected first, so
    // the guarded result ranks above the 1 of the other two teams.
    c.m_losses = -1; // a damaged file: no division by zero
    fed.SortTeamsBy(ERankingKey::Ratio);
    EXPECT_EQ(TeamNames(fed), (std::vector<std::string>{"Alpha", "Ones", "Threes"}));
    fed.SortTeamsBy(ERankingKey::Push);
    EXPECT_EQ(TeamNames(fed), (std::vector<std::string>{"Alpha", "Ones", "Threes"}));
}

TEST(FederationSorts, NameSortsFoldLettersAndKeepEqualNames) {
    CFederation fed;
    for (const char* name : {"b", "B", "a;z", "a b"})
        AddWrestler(fed, name);
    fed.SortWrestlers(); // the whole name counts, ";" included
    // A blank (0x20) sorts before ";" (0x3B), so "a b" precedes "a;z"; comparing first
    // alternatives alone would put "a" ahead. "b" and "B" are equal once folded and keep the order
    // in which they were added.
    EXPECT_EQ(WrestlerNames(fed), (std::vector<std::string>{"a b", "a;z", "b", "B"}));
}

TEST(FederationTitles, ClearTitleComparesLetterCase) {
    CFederation fed;
    CWrestler& w = AddWrestler(fed, "A");
    w.m_titles = {"World", "world", "", "World"};
    CTeam& t = AddTeam(fed, "T");
    t.m_titles[4] = "World";
    // Clearing matches the title text exactly, so slots 0 and 3 are emptied and "world" stays.
    // This is stricter than the repair at a save, which accepts "world" for a title named "World".
    fed.ClearTitleFromWrestlers("World");
    EXPECT_EQ(w.m_titles[0], "");
    EXPECT_EQ(w.m_titles[1], "world");
    EXPECT_EQ(w.m_titles[3], "");
    // The wrestler call leaves the teams' slots alone; a title removed from the whole federation
    // needs both calls.
    EXPECT_EQ(t.m_titles[4], "World");
    fed.ClearTitleFromTeams("World");
    EXPECT_EQ(t.m_titles[4], "");
}

// A federation with every stored field away from its default, in saved order.
void FillEverything(CFederation& fed) {
    fed.m_name = "Qorv Wrestling";
    fed.m_owner = "Ann Owner";
    fed.m_website = "https://example.org/qw";
    fed.m_fontColor = "#112233";
    fed.m_backgroundColor = "navy";
    // These settings differ from the 1, 1, 10, 1, 0 of a new federation, so a setting that is not
    // saved or not read back shows up as its default.
    fed.m_blockFormat = 0;
    fed.m_includeCommentary = 0;
    fed.m_statMax = 20;
    fed.m_matchHeadings = 0;
    fed.m_onlyEndings = 1;
    for (int i = 0; i < 3; ++i) {
        // Gives "Adam;Alt", "Bdam;Alt" and "Cdam;Alt". They are already in sorted order, so the
        // sort at a save does not change which index holds which wrestler.
        CWrestler& w = AddWrestler(fed, std::string(1, static_cast<char>('A' + i)) + "dam;Alt");
        w.m_hometown = "Town " + std::to_string(i);
        w.m_stable = "Stable";
        // The line break inside the text is there on purpose: the file is read line by line, and
        // this field must still come back whole.
        w.m_ringIntro = "Intro\r\nover two lines";
        // Bdam is the first alternative of the second wrestler, so the repair at a save keeps this
        // escort. A name outside the roster would become "None" and the comparison after loading
        // would not test the field.
        w.m_escort = i == 0 ? "Bdam" : "None";
        w.m_escortInterferes = 1;
        w.m_strength = 11 + i;
        w.m_speed = 12;
        w.m_vitality = 13;
        w.m_charisma = 14;
        w.m_wins = 15;
        w.m_losses = 16;
        w.m_alignment = EAlignment::Heel;
        w.m_push = 999;
        w.m_weight = "301";
        w.m_height = "7'1\"";
        // "World" is added as a title further down; without that record the save would blank this
        // slot.
        w.m_titles[2] = "World";
        // The wrestlers get 2, 3 and 4 moves. With unequal numbers, a reader that mixed up the
        // move counts would lose its place in the file.
        for (int m = 0; m < 2 + i; ++m) {
            CMove move;
            move.m_name = "Move " + std::to_string(m);
            move.m_texts = {"one #ATT#", "two", "three #REC#"};
            move.m_attackerStandingBefore = 1;
            move.m_attackerStandingAfter = 0;
            move.m_receiverStandingBefore = 1;
            move.m_receiverStandingAfter = 1;
            move.m_lift = 1;
            move.m_illegal = 1;
            move.m_highRisk = 1;
            move.m_damage = 11;
            move.m_type = m % 6;
            w.AppendMove(move);
        }
    }
    for (int i = 0; i < 2; ++i) {
        CTeam& t = AddTeam(fed, "Team " + std::to_string(i));
        t.m_finisher = "Finisher";
        t.m_escort = "Adam";
        t.m_escortInterferes = 1;
        t.m_introduction = "Team intro";
        t.m_wins = 7;
        t.m_losses = 8;
        t.m_members[0] = "Adam";
        t.m_members[1] = "Bdam";
        // The last member sits far behind the first two, so the empty slots between them must keep
        // their places through saving and loading.
        t.m_members[99] = "Last";
        t.m_titles[9] = "Tag";
    }
    AddTitle(fed, "Tag", 1);
    AddTitle(fed, "World", 0);
    for (int i = 0; i < 2; ++i) {
        auto c = std::make_unique<CCommentator>();
        c->m_name = "Caller " + std::to_string(i);
        c->m_alignment = EAlignment::Heel;
        c->m_commentaryFile = "loud.qcm";
        fed.AddCommentator(std::move(c));
        auto r = std::make_unique<CReferee>();
        r->m_name = "Ref " + std::to_string(i);
        r->m_countSpeed = 9;
        r->m_stringency = 2;
        fed.AddReferee(std::move(r));
    }
}

// Compares what the file stores for a move. The use mark m_used belongs to a match in progress and
// is left out; the snapshot test compares it separately.
void ExpectSameMove(const CMove& a, const CMove& b) {
    EXPECT_EQ(a.m_name, b.m_name);
    EXPECT_EQ(a.m_texts, b.m_texts);
    EXPECT_EQ(a.m_attackerStandingBefore, b.m_attackerStandingBefore);
    EXPECT_EQ(a.m_attackerStandingAfter, b.m_attackerStandingAfter);
    EXPECT_EQ(a.m_receiverStandingBefore, b.m_receiverStandingBefore);
    EXPECT_EQ(a.m_receiverStandingAfter, b.m_receiverStandingAfter);
    EXPECT_EQ(a.m_lift, b.m_lift);
    EXPECT_EQ(a.m_illegal, b.m_illegal);
    EXPECT_EQ(a.m_highRisk, b.m_highRisk);
    EXPECT_EQ(a.m_damage, b.m_damage);
    EXPECT_EQ(a.m_type, b.m_type);
}

// Compares the stored fields record by record and by position, so both federations must be in the
// same order. Path, changed flag, display names and match state are not looked at.
void ExpectSameFederation(const CFederation& a, const CFederation& b) {
    EXPECT_EQ(a.m_name, b.m_name);
    EXPECT_EQ(a.m_owner, b.m_owner);
    EXPECT_EQ(a.m_website, b.m_website);
    EXPECT_EQ(a.m_fontColor, b.m_fontColor);
    EXPECT_EQ(a.m_backgroundColor, b.m_backgroundColor);
    EXPECT_EQ(a.m_blockFormat, b.m_blockFormat);
    EXPECT_EQ(a.m_includeCommentary, b.m_includeCommentary);
    EXPECT_EQ(a.m_statMax, b.m_statMax);
    EXPECT_EQ(a.m_matchHeadings, b.m_matchHeadings);
    EXPECT_EQ(a.m_onlyEndings, b.m_onlyEndings);
    // The counts are ASSERTs because the loops below index both federations by the counts of the
    // first. A failure leaves this helper, but the calling test goes on.
    ASSERT_EQ(a.m_wrestlerCount, b.m_wrestlerCount);
    ASSERT_EQ(a.m_teamCount, b.m_teamCount);
    ASSERT_EQ(a.m_titleCount, b.m_titleCount);
    ASSERT_EQ(a.m_commentatorCount, b.m_commentatorCount);
    ASSERT_EQ(a.m_refereeCount, b.m_refereeCount);
    for (int i = 0; i < a.m_wrestlerCount; ++i) {
        const CWrestler& x = *a.m_wrestlers[i];
        const CWrestler& y = *b.m_wrestlers[i];
        EXPECT_EQ(x.m_name, y.m_name);
        EXPECT_EQ(x.m_hometown, y.m_hometown);
        EXPECT_EQ(x.m_stable, y.m_stable);
        EXPECT_EQ(x.m_ringIntro, y.m_ringIntro);
        EXPECT_EQ(x.m_escort, y.m_escort);
        EXPECT_EQ(x.m_escortInterferes, y.m_escortInterferes);
        EXPECT_EQ(x.m_strength, y.m_strength);
        EXPECT_EQ(x.m_speed, y.m_speed);
        EXPECT_EQ(x.m_vitality, y.m_vitality);
        EXPECT_EQ(x.m_charisma, y.m_charisma);
        EXPECT_EQ(x.m_wins, y.m_wins);
        EXPECT_EQ(x.m_losses, y.m_losses);
        EXPECT_EQ(x.m_alignment, y.m_alignment);
        EXPECT_EQ(x.m_push, y.m_push);
        EXPECT_EQ(x.m_weight, y.m_weight);
        EXPECT_EQ(x.m_height, y.m_height);
        EXPECT_EQ(x.m_titles, y.m_titles);
        // The move loop dereferences both lists up to this count, so a difference has to stop the
        // comparison here.
        ASSERT_EQ(x.m_moveCount, y.m_moveCount);
        for (int m = 0; m < x.m_moveCount; ++m)
            ExpectSameMove(*x.m_moves[m], *y.m_moves[m]);
    }
    for (int i = 0; i < a.m_teamCount; ++i) {
        const CTeam& x = *a.m_teams[i];
        const CTeam& y = *b.m_teams[i];
        EXPECT_EQ(x.m_name, y.m_name);
        EXPECT_EQ(x.m_finisher, y.m_finisher);
        EXPECT_EQ(x.m_escort, y.m_escort);
        EXPECT_EQ(x.m_escortInterferes, y.m_escortInterferes);
        EXPECT_EQ(x.m_introduction, y.m_introduction);
        EXPECT_EQ(x.m_wins, y.m_wins);
        EXPECT_EQ(x.m_losses, y.m_losses);
        EXPECT_EQ(x.m_members, y.m_members);
        EXPECT_EQ(x.m_titles, y.m_titles);
    }
    for (int i = 0; i < a.m_titleCount; ++i) {
        // The title records themselves are in m_titleRecords; m_titles on a wrestler or team
        // merely holds title names.
        EXPECT_EQ(a.m_titleRecords[i]->m_name, b.m_titleRecords[i]->m_name);
        EXPECT_EQ(a.m_titleRecords[i]->m_isTeamTitle, b.m_titleRecords[i]->m_isTeamTitle);
    }
    for (int i = 0; i < a.m_commentatorCount; ++i) {
        EXPECT_EQ(a.m_commentators[i]->m_name, b.m_commentators[i]->m_name);
        EXPECT_EQ(a.m_commentators[i]->m_alignment, b.m_commentators[i]->m_alignment);
        EXPECT_EQ(a.m_commentators[i]->m_commentaryFile, b.m_commentators[i]->m_commentaryFile);
    }
    for (int i = 0; i < a.m_refereeCount; ++i) {
        EXPECT_EQ(a.m_referees[i]->m_name, b.m_referees[i]->m_name);
        EXPECT_EQ(a.m_referees[i]->m_countSpeed, b.m_referees[i]->m_countSpeed);
        EXPECT_EQ(a.m_referees[i]->m_stringency, b.m_referees[i]->m_stringency);
    }
}

TEST(FederationFile, EveryFieldSurvivesSaveAndLoad) {
    test::CTempDir dir;
    const std::string path = dir.Path("full.qfd");
    CFederation fed;
    FillEverything(fed);
    fed.m_changed = true;
    ASSERT_TRUE(fed.Save(path));
    EXPECT_FALSE(fed.m_changed);
    EXPECT_EQ(fed.m_path, path);
    // No working file may be left beside the saved one after a successful save.
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp-qorv"));

    CFederation back;
    // Set beforehand so that the false after loading proves that Load clears the flag.
    back.m_changed = true;
    std::string error;
    ASSERT_TRUE(back.Load(path, &error)) << error;
    EXPECT_FALSE(back.m_changed);
    EXPECT_EQ(back.m_path, path);
    ExpectSameFederation(fed, back);
    // Saving what was loaded gives the same bytes again, which also covers anything in the file
    // that the field comparison passes over.
    EXPECT_EQ(Saved(back), test::ReadFile(path));
}

// A copy holds every field, and its records are its own.
TEST(FederationFile, CopyHoldsEveryFieldAndOwnsItsRecords) {
    CFederation fed;
    FillEverything(fed);
    fed.m_changed = 1;
    const auto copy = CopyFederation(fed);
    EXPECT_EQ(copy->m_changed, 1);
    ExpectSameFederation(fed, *copy);
    // A move is the deepest record, reached through the wrestler; had the copy shared either level
    // with the original, the change would show there too.
    copy->m_wrestlers[0]->m_moves[0]->m_name = "Changed";
    copy->m_wrestlers[0]->m_wins += 1;
    EXPECT_NE(fed.m_wrestlers[0]->m_moves[0]->m_name, "Changed");
    // The text of a save, made without touching the federation.
    const std::string text = FederationText(fed);
    EXPECT_EQ(fed.m_changed, 1);
    // Saved has to come second, since it tidies and sorts fed itself. Called earlier, it would
    // leave nothing to show that FederationText gets the same text without doing so.
    EXPECT_EQ(text, Saved(fed));
}

// Odds runs are made on one federation, each run undone before the next: what a run changes
// (records, titles, display names, match state, use marks) comes back; the moves stay put.
TEST(FederationFile, SnapshotPutsBackWhatARunChanges) {
    CFederation fed;
    FillEverything(fed);
    ASSERT_GT(fed.m_teamCount, 0);
    fed.m_wrestlers[1]->m_moves[0]->m_used = 1; // a mark from before is a mark to keep
    // A separate copy from the same moment is the yardstick, as fed is changed and restored in
    // place.
    const auto before = CopyFederation(fed);
    const CFederationSnapshot snapshot(fed);

    CWrestler& w = *fed.m_wrestlers[0];
    // The address is kept to show later that Restore writes into the existing moves and does not
    // replace them, so pointers to moves held across runs stay usable.
    const CMove* held = w.m_moves[1].get();
    w.m_wins += 3;
    w.m_titles[0] = "Belt";
    w.m_displayName = "Alt";
    w.m_standing = 0;
    w.m_health = 3;
    w.m_moves[0]->m_used = 1;
    w.m_moves[1]->m_used = 1;
    w.m_movesMarked = true;
    // The run removes a mark that was there before. Restore must set it to 1 again, so simply
    // zeroing the marks would fail the comparison below.
    fed.m_wrestlers[1]->m_moves[0]->m_used = 0;
    fed.m_wrestlers[1]->m_movesMarked = true;
    fed.m_teams[0]->m_losses += 1;
    // The team now points at a wrestler of this federation, as it would during a match. After
    // Restore the count of such pointers is back to 0.
    fed.m_teams[0]->m_memberPtrs[0] = &w;
    fed.m_teams[0]->m_memberPtrCount = 1;
    fed.m_changed = true;

    ASSERT_TRUE(snapshot.Restore(fed));
    ExpectSameFederation(*before, fed);
    EXPECT_EQ(fed.m_changed, before->m_changed);
    EXPECT_EQ(w.m_moves[1].get(), held);
    EXPECT_EQ(fed.m_teams[0]->m_memberPtrCount, 0);
    for (int i = 0; i < fed.m_wrestlerCount; ++i) {
        const CWrestler& x = *before->m_wrestlers[i];
        const CWrestler& y = *fed.m_wrestlers[i];
        EXPECT_EQ(x.m_displayName, y.m_displayName);
        EXPECT_EQ(x.m_standing, y.m_standing);
        EXPECT_EQ(x.m_health, y.m_health);
        EXPECT_FALSE(y.m_movesMarked);
        for (int m = 0; m < x.m_moveCount; ++m)
            EXPECT_EQ(x.m_moves[m]->m_used, y.m_moves[m]->m_used) << i << " " << m;
    }

    // A federation whose move lists are not the snapshot's is left as it is.
    fed.m_wrestlers[2]->m_wins = 99;
    // The second wrestler now has four moves where the snapshot knows three. Restore reports false
    // and writes nothing, so the 99 wins given to the third wrestler must still stand.
    fed.m_wrestlers[1]->AppendMove(CMove{});
    EXPECT_FALSE(snapshot.Restore(fed));
    EXPECT_EQ(fed.m_wrestlers[2]->m_wins, 99);
}

TEST(FederationFile, RefereeStraightAfterWrestlersReadsInPlace) {
    // With no teams, titles or commentators, the referee's lines come directly after the
    // wrestler's. The reader must start on the right line when the sections between are empty.
    CFederation fed;
    AddWrestler(fed, "Bob");
    auto r = std::make_unique<CReferee>();
    r->m_name = "Earl";
    r->m_countSpeed = 8;
    fed.AddReferee(std::move(r));
    CLineReader in(Saved(fed));
    CFederation back;
    ASSERT_TRUE(back.Read(in));
    ASSERT_EQ(back.m_refereeCount, 1);
    EXPECT_EQ(back.m_referees[0]->m_name, "Earl");
    EXPECT_EQ(back.m_referees[0]->m_countSpeed, 8);
}

TEST(FederationFile, SaveThatCannotWriteKeepsChangedSet) {
    test::CTempDir dir;
    CFederation fed;
    fed.m_changed = true;
    // The folder does not exist, so the file cannot be created. The unsaved state has to survive,
    // and the path that failed must not become the federation's own.
    EXPECT_FALSE(fed.Save(dir.Path("missing/dir/fed.qfd")));
    EXPECT_TRUE(fed.m_changed);
    EXPECT_EQ(fed.m_path, "");
    fed.m_changed = false;
    EXPECT_FALSE(fed.Save(dir.Path("missing/dir/fed.qfd")));
    // A failed save raises the flag even where it was down, so the federation counts as unsaved
    // afterwards.
    EXPECT_TRUE(fed.m_changed);
}

TEST(FederationFile, LoadOfAMissingFileKeepsTheRoster) {
    CFederation fed;
    AddWrestler(fed, "Bob");
    std::string error;
    EXPECT_FALSE(fed.Load("/nonexistent/qorv/fed.qfd", &error));
    EXPECT_EQ(error, "Could not open /nonexistent/qorv/fed.qfd");
    EXPECT_EQ(fed.m_wrestlerCount, 1);
}

// The numbers are the five record counts in file order: wrestlers, teams, titles, commentators,
// referees. The message is the complete error text expected for them.
struct RefusedCount {
    const char* numbers;
    const char* message;
};

TEST(FederationFile, CountsBeyondTheRoomAreRefusedWhole) {
    const RefusedCount cases[] = {
        {"1200 0 0 0 0", "The file lists 1200 wrestlers; a federation has room for 1000."},
        {"0 501 0 0 0", "The file lists 501 teams; a federation has room for 500."},
        {"0 0 101 0 0", "The file lists 101 titles; a federation has room for 100."},
        {"0 0 0 2147483647 0",
         "The file lists 2147483647 commentators; a federation has room for 100."},
        {"0 0 0 0 101", "The file lists 101 referees; a federation has room for 100."},
        {"1 0 0 0 0", "The file lists 400 moves for Big; a wrestler has room for 300."},
    };
    test::CTempDir dir;
    for (const auto& c : cases) {
        const std::string path = dir.Path("big.qfd");
        // One wrestler with 400 moves follows the counts. In the first five cases the message is
        // about the count and not about a cut file, so the counts are judged before the records
        // are read; in the last the single wrestler is accepted and the move count refused.
        test::WriteFile(path, std::string("Name\r\nOwner\r\nSite\r\nred\r\nblue\r\n") + c.numbers +
                                  " 1 0 5 0 1\r\nBig||||None\r\n0 1 1 1 1 0 0 0 "
                                  "1\r\n225\r\n6'3\"\r\n400\r\n");
        CFederation fed;
        AddWrestler(fed, "Kept");
        std::string error;
        EXPECT_FALSE(fed.Load(path, &error)) << c.numbers;
        EXPECT_EQ(error, c.message);
        // The roster in memory is left as it was.
        EXPECT_EQ(fed.m_name, "None");
        ASSERT_EQ(fed.m_wrestlerCount, 1);
        EXPECT_EQ(fed.m_wrestlers[0]->m_name, "Kept");
        EXPECT_EQ(fed.m_blockFormat, 1);
        EXPECT_EQ(fed.m_path, "");
    }
}

// A listing reads the wrestlers without their moves: it must keep everything else and refuse
// the same files at the same lines.
TEST(FederationFile, ReadingWithoutMovesKeepsTheRestAndRefusesAlike) {
    const std::string header = "A\r\nB\r\nC\r\nD\r\nE\r\n2 0 0 0 0 1 1 10 1 0\r\n";
    // A move takes five lines: its name, three texts, the last of them empty here, and a line of
    // nine numbers.
    const std::string move = "Slam\r\nhits\r\n#ATT# hits #REC# with a long slam.\r\n\r\n"
                             "1 0 0 0 1 5 2 0 0\r\n";
    // The title line stands behind the moves. A reader that passes over the moves must still find
    // where they end, or it would take the wrong line for "Gold".
    const std::string wrestler =
        "Bob;Bobby||||None\r\n0 7 5 5 5 1 2 0 50\r\n225\r\n6'3\"\r\n2\r\n" + move + move +
        "Gold||||||||||\r\n";
    // The first text is whole. The second loses 40 characters and so ends within the long text of
    // the last move, the third has an "x" among a move's numbers, and the fourth lists 301 moves
    // where 300 is the limit.
    const std::string cases[] = {
        header + wrestler + wrestler,
        header + wrestler + wrestler.substr(0, wrestler.size() - 40), // cut inside a move
        header + wrestler + "Al||||None\r\n0 7 5 5 5 1 2 0 50\r\n225\r\n6'3\"\r\n1\r\n" +
            "Slam\r\n\r\n\r\n\r\n1 0 x\r\n", // a move's number that does not read
        header + "Al||||None\r\n0 7 5 5 5 1 2 0 50\r\n225\r\n6'3\"\r\n301\r\n",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        CFederation kept;
        CFederation passed;
        // Both readers get the same text and file name, so the two errors can be compared word for
        // word.
        CLineReader keptIn(text, "f.qfd");
        CLineReader passedIn(text, "f.qfd");
        std::string keptError;
        std::string passedError;
        const bool read = kept.Read(keptIn, &keptError);
        EXPECT_EQ(passed.Read(passedIn, &passedError, EMoveReading::Passed), read);
        EXPECT_EQ(passedError, keptError);
        for (int i = 0; i < kept.m_wrestlerCount; ++i) {
            EXPECT_EQ(passed.m_wrestlers[i]->m_moveCount, 0);
            // The moves are dropped from the full reading, so that the saved texts below compare
            // what both ways of reading should have in common. This also covers wrestlers left
            // behind by a reading that was refused.
            kept.m_wrestlers[i]->ClearMoves();
        }
        EXPECT_EQ(Saved(passed), Saved(kept));
    }
}

// Found by fuzzing: the first referee behind a commentator kept the blanks before its name,
// a later one lost them, and the save's sort moved the name from one place to the other.
TEST(FederationFile, RefereeNamesReadTheSameWhereverTheSaveSortsThem) {
    CFederation fed;
    CLineReader in("F\r\nO\r\nW\r\nc\r\nb\r\n0 0 0 1 2 1 1 10 1 0\r\nJim\r\n1\r\ndefault.qcm\r\n"
                   " B\r\n5 5\r\n\x01x\r\n5 5\r\n");
    ASSERT_TRUE(fed.Read(in));
    // The blank before the name is dropped for the first referee behind the commentator, the place
    // where it used to be kept.
    EXPECT_EQ(fed.m_referees[0]->m_name, "B");
    CLineReader again(Saved(fed));
    CFederation back;
    ASSERT_TRUE(back.Read(again));
    ASSERT_EQ(back.m_refereeCount, 2);
    // The control character 0x01 sorts before 'B', so the save swaps the two referees and each is
    // now read from the other's place. The control character is part of the name and must not be
    // trimmed like a blank.
    EXPECT_EQ(back.m_referees[0]->m_name, "\x01x");
    EXPECT_EQ(back.m_referees[1]->m_name, "B");
}

TEST(FederationFile, DamagedOrCutFilesAreRefusedNamingTheLine) {
    // Five text lines, which puts the line of counts at 6 in the cases below.
    const std::string header = "A\r\nB\r\nC\r\nD\r\nE\r\n";
    const std::string bob =
        "Bob||||None\r\n0 7 5 5 5 1 2 0 50\r\n225\r\n6'3\"\r\n0\r\n||||||||||\r\n";
    // The line is where reading could not go on, counted from 1. The card file has four lines that
    // pass for header texts, so it fails at the missing fifth; an integer too large is reported at
    // its own line.
    const struct {
        std::string text;
        int line;
    } cases[] = {
        {"", 1},                                                          // nothing at all
        {"{\n  \"event\": \"Night\",\n  \"entries\": []\n}\n", 5},        // a card file
        {header + "not numbers\r\nBob||||\r\n", 6},                       // counts that do not read
        {header + "1 0 0 0 0 1 1 10\r\n" + bob, 7},                       // a short number line
        {header + "99999999999 0 0 0 0 1 1 10 1 0\r\n", 6},               // beyond any integer
        {header + "2 0 0 0 0 1 1 10 1 0\r\n" + bob, 13},                  // ends before its counts
        {header + "1 0 0 0 0 1 1 10 1 0\r\nBob||||None\r\n0 7 x\r\n", 8}, // a stat not a number
        {header + "0 0 0 0 1 1 1 10 1 0\r\nEarl\r\n5\r\n", 9},            // a referee cut short
    };
    test::CTempDir dir;
    const std::string path = dir.Path("damaged.qfd");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        test::WriteFile(path, c.text);
        CFederation fed;
        AddWrestler(fed, "Kept");
        // A successful load clears the flag, but a refused one must leave it, since the unsaved
        // roster is still the one in memory.
        fed.m_changed = true;
        std::string error;
        EXPECT_FALSE(fed.Load(path, &error));
        EXPECT_EQ(error, path + " is not a federation file, or is damaged (line " +
                             std::to_string(c.line) + ")");
        ASSERT_EQ(fed.m_wrestlerCount, 1);
        EXPECT_EQ(fed.m_wrestlers[0]->m_name, "Kept");
        EXPECT_TRUE(fed.m_changed);
        EXPECT_EQ(fed.m_path, "");
    }

    // Negative counts read as no records; a text longer than its field is clipped.
    CFederation fed;
    // The stat maximum is 7 and not the default 10, so the check below shows that the numbers
    // after the negative counts are still read from their proper places.
    CLineReader in(std::string(120, 'n') + "\r\nB\r\nC\r\nD\r\nE\r\n-3 -1 0 0 0 1 1 7 1 0\r\n");
    EXPECT_TRUE(fed.Read(in));
    EXPECT_EQ(fed.m_name, std::string(CFederation::kNameWidth, 'n'));
    EXPECT_EQ(fed.m_wrestlerCount, 0);
    EXPECT_EQ(fed.m_statMax, 7);
}

} // namespace
} // namespace qorv
