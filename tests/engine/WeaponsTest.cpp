/*
 * Checks the use of weapons and the interference of an escort, both in a singles match where Ace
 * attacks Dee. UseWeapon gathers the unbroken weapons of the current location, draws one, draws
 * one of its uses and, if it can break, draws for that; the tests script those draws and compare
 * text, flags and blood. EscortInterference lets the escort do a move in the attacker's place, and
 * the tests follow the damage, the comment and the restored pair. Where nothing may happen, the
 * random state is compared as well, since a stray draw would shift all later ones.
 */
#include "engine/Weapons.h"

#include "engine/DrawScript.h"
#include "engine/EngineFixture.h"

#include <climits>

namespace qorv::test {
namespace {

// Starts each test on the floor with Ace and Dee booked; tests that need the ring set m_current to
// 0 themselves.
class WeaponsTest : public CEngineFixture {
protected:
    WeaponsTest() : ace(AddWrestler("Ace")), dee(AddWrestler("Dee")) {
        BookSingles(ace, dee);
        context.m_gimmick.m_current = 1; // the floor: weapons here, the chair everywhere
    }

    // Returns the weapon inside the shared gimmick, not a copy, so flags set through it are the
    // ones UseWeapon reads and changes.
    CWeapon& Chair() { return context.m_gimmick.m_weapons[0]; }

    CWrestler& ace;
    CWrestler& dee;
};

TEST_F(WeaponsTest, AWeaponThatWillBreakBreaksOnceAndDrawsBlood) {
    Chair().m_willBreak = 1;
    Chair().m_bleeding = 1;
    {
        // One candidate, one use, then the break draw, where 0 breaks it. The braces end the
        // script before the random state is read below.
        CScriptedDraws draws(context.m_random, {{1, 0}, {1, 0}, {2, 0}});
        UseWeapon(report, entry, context);
        EXPECT_TRUE(draws.AllDrawn());
    }
    EXPECT_EQ(Text(), "\n\n[Ace swings a steel chair and hits Dee. \nDee breaks a steel chair. \n"
                      "Dee is bleeding as a result. \n");
    // The flag moves from 1, can break, to 2, broken. The blood goes to the location of the fight
    // and to no other.
    EXPECT_EQ(Chair().m_willBreak, 2);
    EXPECT_EQ(context.m_gimmick.m_locations[1].m_blood, 1);
    EXPECT_EQ(context.m_gimmick.m_locations[0].m_blood, 0);
    EXPECT_EQ(dee.m_health, 30); // a weapon does no damage

    // Broken: no longer a candidate, so nothing is drawn or written again.
    report.Clear();
    const std::uint32_t seed = context.m_random.State();
    UseWeapon(report, entry, context);
    EXPECT_EQ(Text(), "");
    EXPECT_EQ(context.m_random.State(), seed);
}

TEST_F(WeaponsTest, OnlyAWeaponThatWillBreakDrawsForIt) {
    // With the flag unset the script ends after the weapon and its use; a third draw would not be
    // covered by it.
    CScriptedDraws unbreakable(context.m_random, {{1, 0}, {1, 0}});
    UseWeapon(report, entry, context);
    EXPECT_TRUE(unbreakable.AllDrawn());

    Chair().m_willBreak = 1;
    report.Clear();
    CScriptedDraws holds(context.m_random, {{1, 0}, {1, 0}, {2, 1}});
    UseWeapon(report, entry, context);
    EXPECT_TRUE(holds.AllDrawn());
    EXPECT_EQ(Text(), "Ace swings a steel chair and hits Dee. \n");
    // A chair that held keeps its 1, so its next use draws for breaking again.
    EXPECT_EQ(Chair().m_willBreak, 1);
}

TEST_F(WeaponsTest, UsesAreDrawnInTheirListedOrder) {
    CWeapon& all = Chair();
    all.m_name = "a chain";
    all.m_cut = all.m_throwAt = all.m_whip = all.m_choke = 1;
    // These seven flags join the chair's own swing, which makes the eight uses. The index drawn
    // follows the order of the sentences below, with swing at 0 and slam at 7.
    all.m_thrownInto = all.m_shoots = all.m_slammedOn = 1;
    const char* sentences[8] = {
        "Ace swings a chain and hits Dee. \n", "Ace cuts Dee with a chain. \n",
        "Ace throws a chain at Dee. \n",       "Ace whips Dee with a chain. \n",
        "Ace chokes Dee with a chain. \n",     "Ace throws Dee into a chain. \n",
        "Ace shoots a chain at Dee. \n",       "Ace slams Dee on to a chain. \n"};
    for (int use = 0; use < 8; ++use) {
        report.Clear();
        // With the block already open, no bracket comes before the sentence and the texts can be
        // compared bare.
        context.m_blockOpen = true;
        CScriptedDraws draws(context.m_random, {{1, 0}, {8, use}});
        UseWeapon(report, entry, context);
        EXPECT_EQ(Text(), sentences[use]);
        EXPECT_TRUE(draws.AllDrawn());
    }
}

TEST_F(WeaponsTest, CandidatesAreTheUnbrokenWeaponsOfThisLocation) {
    // This setting makes UseWeapon write out its candidates, which lets the test read the list
    // itself.
    context.m_settings.debug = true;
    CWeapon& elsewhere = context.m_gimmick.m_weapons[1];
    elsewhere.m_name = "a ladder";
    // Weapon locations are numbered from 1 while m_current starts at 0, so the floor is 2 here and
    // 1 there.
    elsewhere.m_location = 1; // the ring only
    CWeapon& here = context.m_gimmick.m_weapons[2];
    here.m_name = "a table";
    here.m_location = 2; // the floor; without a use of its own it writes no sentence
    CWeapon& broken = context.m_gimmick.m_weapons[3];
    broken.m_name = "a broken cane";
    broken.m_willBreak = 2;
    broken.m_whip = 1;

    // The range of 2 shows that just the chair and the table are left. Index 1 takes the table,
    // which has no use, so no second draw follows, although the block has been opened.
    CScriptedDraws draws(context.m_random, {{2, 1}});
    UseWeapon(report, entry, context);
    EXPECT_TRUE(draws.AllDrawn());
    EXPECT_EQ(Text(), "Weapons that can be used from here:\na steel chair\na table\n\n\n[");
}

TEST_F(WeaponsTest, NoWeaponIsUsedWhereWeaponsAreNotAllowed) {
    context.m_gimmick.m_current = 0; // the ring: the chair is at all locations, but not here
    const std::uint32_t seed = context.m_random.State();
    UseWeapon(report, entry, context);
    EXPECT_EQ(Text(), "");
    EXPECT_EQ(context.m_random.State(), seed);
}

TEST_F(WeaponsTest, AnEscortWhoIsNotInTheRosterNeverInterferes) {
    for (const char* escort : {"None", "Ghost", ""}) {
        ace.m_escort = escort;
        // With interference switched on, the failed look-up is the only thing that holds the
        // escort back, and it does so before a draw is made.
        ace.m_escortInterferes = 1;
        const std::uint32_t seed = context.m_random.State();
        EscortInterference(report, entry, context, federation);
        EXPECT_EQ(Text(), "") << escort;
        EXPECT_EQ(context.m_random.State(), seed);
        EXPECT_EQ(dee.m_health, 30);
        EXPECT_EQ(entry.m_attacker, &ace);
    }
    AddWrestler("Manny");
    ace.m_escort = "Manny";
    ace.m_escortInterferes = 0; // found, but not sent in
    EscortInterference(report, entry, context, federation);
    EXPECT_EQ(Text(), "");
}

// The escort, who has no moves, does the built-in weak move "#ATT# punches #REC# repeatedly."
// (each placeholder redraws both names: two draws of Draw(1)).
TEST_F(WeaponsTest, TheEscortStandsInForTheAttackerAndInterferesAtADqLocation) {
    CWrestler& manny = AddWrestler("Manny");
    ace.m_escort = "Manny";
    ace.m_escortInterferes = 1;
    context.m_gimmick.m_current = 0; // the ring has DQ
    context.m_includeCommentary = false;
    // One draw for the text, then two placeholders with two name draws each.
    const DrawScript move = {{3, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}};

    DrawScript interfering = move;
    // At a DQ location a Draw(2) follows the move: 0 adds the interfering sentence, 1 leaves it
    // out. The damage of 3 is taken either way, from 30 to 27 to 24.
    interfering.push_back({2, 0});
    CScriptedDraws draws(context.m_random, interfering);
    EscortInterference(report, entry, context, federation);
    EXPECT_TRUE(draws.AllDrawn());
    EXPECT_EQ(Text(), "\n\n[Manny punches Dee repeatedly. \nManny is interfering! ");
    EXPECT_EQ(dee.m_health, 27);
    EXPECT_EQ(manny.m_health, 30);
    // Manny held the attacker's place only for the length of the move.
    EXPECT_EQ(entry.m_attacker, &ace);
    EXPECT_EQ(entry.m_defender, &dee);

    report.Clear();
    DrawScript quiet = move;
    quiet.push_back({2, 1});
    CScriptedDraws quietDraws(context.m_random, quiet);
    EscortInterference(report, entry, context, federation);
    EXPECT_TRUE(quietDraws.AllDrawn());
    EXPECT_EQ(Text(), "Manny punches Dee repeatedly. \n");
    EXPECT_EQ(dee.m_health, 24);
}

TEST_F(WeaponsTest, TheDoubleTeamCommentComesBeforeTheInterferingSentence) {
    AddWrestler("Manny");
    ace.m_escort = "Manny";
    ace.m_escortInterferes = 1;
    context.m_gimmick.m_current = 0;
    context.m_commentators[1] = nullptr; // one voice: no speaker is drawn
    GiveLines("jim.qcm", 18, "Two on one!");
    // The draw for the interfering sentence, {2, 0}, comes before the {20} of the comment,
    // although the text shows them the other way round. Swapping the two steps would change the
    // draws without changing what is said.
    DrawScript script = {{3, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}, {2, 0}, {20}};
    CScriptedDraws draws(context.m_random, script);
    EscortInterference(report, entry, context, federation);
    EXPECT_TRUE(draws.AllDrawn());
    EXPECT_EQ(Text(),
              "\n\n[Manny punches Dee repeatedly. \n]\n\nJim - Two on one! Manny is interfering! ");
}

TEST_F(WeaponsTest, AnEscortsDamageOutOfRangeSaturatesTheHealth) {
    CWrestler& manny = AddWrestler("Manny");
    // Taking INT_MIN from 30 would give 2147483678, more than an int can hold, so the subtraction
    // has to stop at INT_MAX instead of overflowing.
    manny.AppendMove(MakeMove("Huge Hug", kWithoutAdvantage, 1, 1, 1, 1, INT_MIN, "#ATT# hugs."));
    ace.m_escort = "Manny";
    ace.m_escortInterferes = 1;
    context.m_includeCommentary = false;
    EscortInterference(report, entry, context, federation);
    EXPECT_EQ(dee.m_health, INT_MAX);
    EXPECT_EQ(dee.m_standing, 1); // positions do not change
}

} // namespace
} // namespace qorv::test
