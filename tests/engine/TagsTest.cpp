#include "engine/Tags.h"

#include "engine/DrawScript.h"
#include "engine/EngineFixture.h"

namespace qorv::test {
namespace {

class TagsTest : public CEngineFixture {
protected:
    TagsTest()
        : ace(AddWrestler("Ace")), abe(AddWrestler("Abe")), dee(AddWrestler("Dee")),
          don(AddWrestler("Don")), tex(AddWrestler("Tex")), fox(AddWrestler("Fox")) {}

    // Team of the given members, resolved and with the first in the ring.
    CTeam& Team(const std::string& name, std::initializer_list<CWrestler*> members) {
        CTeam& team = AddTeam(name);
        for (CWrestler* member : members) {
            team.m_memberPtrs[team.m_memberPtrCount++] = member;
        }
        team.m_activeMember = 0;
        entry.m_teams[entry.m_teamCount++] = &team;
        return team;
    }

    // Wreckers (Ace, Abe) against Outlaws (Dee, Don); Ace attacks Dee in the ring.
    void BookTag(int kind = kTag) {
        wreckers = &Team("Wreckers", {&ace, &abe});
        outlaws = &Team("Outlaws", {&dee, &don});
        entry.m_kind = static_cast<EEntryKind>(kind);
        entry.m_attacker = &ace;
        entry.m_defender = &dee;
    }

    CWrestler& ace;
    CWrestler& abe;
    CWrestler& dee;
    CWrestler& don;
    CWrestler& tex;
    CWrestler& fox;
    CTeam* wreckers = nullptr;
    CTeam* outlaws = nullptr;
};

TEST_F(TagsTest, NoTagAtALocationWithoutTagging) {
    BookTag();
    context.m_gimmick.m_current = 1; // the floor
    const std::uint32_t seed = context.m_random.State();
    Tag(entry, context, federation, report);
    EXPECT_EQ(Text(), "");
    EXPECT_EQ(context.m_random.State(), seed);
    EXPECT_EQ(entry.m_attacker, &ace); // not even the advantage switch
    EXPECT_EQ(entry.m_defender, &dee);
    EXPECT_EQ(wreckers->m_activeMember, 0);
}

TEST_F(TagsTest, NoTagInSinglesKindsOrForATeamOfOne) {
    for (int kind : {kSingles, kThreeWay, kFourWay, kBattleRoyal}) {
        BookSingles(ace, dee);
        entry.m_kind = static_cast<EEntryKind>(kind);
        const std::uint32_t seed = context.m_random.State();
        Tag(entry, context, federation, report);
        EXPECT_EQ(context.m_random.State(), seed) << kind;
        EXPECT_EQ(entry.m_attacker, &ace);
    }
    // A tag elimination team down to one member draws its team, then cannot tag.
    CTeam& lone = Team("Lone", {&ace});
    Team("Outlaws", {&dee, &don});
    entry.m_kind = kTagElimination;
    CScriptedDraws draws(context.m_random, {{2, 0}});
    Tag(entry, context, federation, report);
    EXPECT_TRUE(draws.AllDrawn());
    EXPECT_EQ(Text(), "");
    EXPECT_EQ(entry.m_attacker, &ace);
    EXPECT_EQ(lone.m_activeMember, 0);
}

TEST_F(TagsTest, ATagBringsInThePartnerAndTheOpponentsAttack) {
    BookTag();
    CScriptedDraws draws(context.m_random, {{2, 0}, {2, 0}, {2, 1}, {5, 4}, {3, 1}});
    Tag(entry, context, federation, report);
    EXPECT_TRUE(draws.AllDrawn());
    EXPECT_EQ(Text(), "\n\n[Ace brings in Abe for Wreckers. \n");
    EXPECT_EQ(wreckers->m_activeMember, 1);
    EXPECT_EQ(entry.m_attacker, &dee);
    EXPECT_EQ(entry.m_defender, &abe);
}

TEST_F(TagsTest, TagSentences) {
    const char* sentences[4] = {"Dee tags in Don. \n", "Don tagged in by Dee. \n",
                                "Dee makes the tag to Don. \n", "Dee tags Don. \n"};
    for (int draw = 0; draw < 4; ++draw) {
        entry = CCardEntry();
        federation.m_teamCount = 0;
        report.Clear();
        context.m_blockOpen = true;
        BookTag(kTagElimination);
        CScriptedDraws draws(context.m_random, {{2, 1}, {2, 1}, {5, draw}, {3, 2}});
        Tag(entry, context, federation, report);
        EXPECT_TRUE(draws.AllDrawn());
        EXPECT_EQ(Text(), sentences[draw]);
        EXPECT_EQ(entry.m_attacker, &ace); // Don came in; the Wreckers' legal man attacks him
        EXPECT_EQ(entry.m_defender, &don);
    }
}

// Two moves of the double team by members of the Outlaws (the built-in weak move, each
// placeholder redrawing both names), then the double-team comment; Ace takes no damage.
TEST_F(TagsTest, ADoubleTeamWritesTheMovesAndTheCommentWithoutDamage) {
    BookTag();
    context.m_commentators[1] = nullptr;
    GiveLines("jim.qcm", 18, "#REC# is outnumbered!");
    const SDraw name{1, 0};
    CScriptedDraws draws(context.m_random,
                         {{2, 1}, {2, 1}, {5, 0}, {3, 0}, {3, 1}, // Don tags in, two moves
                          {2, 0}, {2, 0}, {3, 0}, name,   name,   name, name, // Dee punches
                          {2, 1}, {2, 0}, {3, 1}, name,   name,   name, name, // Don clotheslines
                          {20},   name,   name});                             // the comment
    Tag(entry, context, federation, report);
    EXPECT_TRUE(draws.AllDrawn());
    EXPECT_EQ(Text(), "\n\n[Dee tags in Don. \nDee punches Ace repeatedly. \nDon clotheslines Ace. "
                      "\n]\n\nJim - Ace is outnumbered! ");
    EXPECT_EQ(ace.m_health, 30);
    EXPECT_EQ(ace.m_standing, 1);
    // The last of the double team defends against the Wreckers' legal man.
    EXPECT_EQ(entry.m_attacker, &ace);
    EXPECT_EQ(entry.m_defender, &don);
}

TEST_F(TagsTest, ThreeWaySwitchMakesTheThirdWrestlerAttack) {
    BookSingles(ace, dee);
    entry.m_kind = kThreeWay;
    entry.m_wrestlers[2] = &tex;
    entry.m_wrestlerCount = 3;
    CScriptedDraws draws(context.m_random, {{3, 0}, {3, 1}, {3, 2}, {3, 2}, {3, 1}});
    SwitchAdvantage(entry, context.m_random);
    EXPECT_TRUE(draws.AllDrawn());
    EXPECT_EQ(entry.m_attacker, &tex);
    EXPECT_EQ(entry.m_defender, &dee);
}

struct SSwitchCase {
    const char* what;
    int kind;
    int count; // wrestlers booked, from Ace Abe Dee Don Tex Fox
    DrawScript draws;
    int attacker; // index among the six, -1 = unchanged
    int defender;
};

TEST_F(TagsTest, SwitchesByKind) {
    CWrestler* six[6] = {&ace, &abe, &dee, &don, &tex, &fox};
    const SSwitchCase cases[] = {
        {"singles swap", kSingles, 2, {}, 1, 0},
        {"four-way", kFourWay, 4, {{4, 3}, {4, 3}, {4, 1}}, 3, 1},
        {"battle royal of six", kBattleRoyal, 6, {{6, 5}, {6, 2}}, 5, 2},
        {"battle royal of one", kBattleRoyal, 1, {{1, 0}, {1, 0}}, 0, 0},
        {"three-way of the same two", kThreeWay, 3, {{3, 0}, {3, 1}}, 0, 1},
        {"unknown kind", kTextBlock, 2, {}, 0, 1},
    };
    for (const SSwitchCase& c : cases) {
        SCOPED_TRACE(c.what);
        entry = CCardEntry();
        entry.m_kind = static_cast<EEntryKind>(c.kind);
        for (int i = 0; i < c.count; ++i) {
            entry.m_wrestlers[i] = six[i];
        }
        entry.m_wrestlerCount = c.count;
        if (c.kind == kThreeWay) { // booked with Ace twice: nobody else to attack
            entry.m_wrestlers[2] = &ace;
        }
        entry.m_attacker = &ace;
        entry.m_defender = c.count > 1 ? &abe : &ace;
        CScriptedDraws draws(context.m_random, c.draws);
        SwitchAdvantage(entry, context.m_random);
        EXPECT_TRUE(draws.AllDrawn());
        EXPECT_EQ(entry.m_attacker, six[c.attacker]);
        EXPECT_EQ(entry.m_defender, six[c.defender]);
    }
}

TEST_F(TagsTest, ThreeAndFourTeamSwitchesPickLegalMen) {
    CTeam& first = Team("First", {&ace, &abe});
    CTeam& second = Team("Second", {&dee, &don});
    CTeam& third = Team("Third", {&tex, &fox});
    first.m_activeMember = 1;
    third.m_activeMember = 1;
    entry.m_kind = kThreeWayTag;
    entry.m_attacker = &abe;
    entry.m_defender = &dee;
    CScriptedDraws draws(context.m_random, {{3, 2}, {3, 2}, {3, 0}});
    SwitchAdvantage(entry, context.m_random);
    EXPECT_TRUE(draws.AllDrawn());
    EXPECT_EQ(entry.m_attacker, &fox);
    EXPECT_EQ(entry.m_defender, &abe);

    // A team without resolved members is never drawn as the defender.
    CTeam& empty = Team("Empty", {});
    entry.m_kind = kFourWayTag;
    CScriptedDraws four(context.m_random, {{4, 1}, {4, 3}, {4, 1}, {4, 2}});
    SwitchAdvantage(entry, context.m_random);
    EXPECT_TRUE(four.AllDrawn());
    EXPECT_EQ(entry.m_attacker, &dee);
    EXPECT_EQ(entry.m_defender, &fox);
    (void)second;
    (void)empty;
}

} // namespace
} // namespace qorv::test
