/*
 * Checks the gimmick file format and the route logic that works on a loaded gimmick. The file
 * tests build the expected text by hand or save a gimmick and load it into a second one, covering
 * both weapon forms, clipping, and refusal of damaged files. The route tests build locations in
 * memory, link them with Connect and look at what CompleteRoutes adds or leaves alone. The last
 * test covers copying a transition over one that already holds texts.
 */
#include "resources/Gimmick.h"

#include "resources/ResourceFixture.h"
#include "roster/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace qorv {
namespace {

using test::CProgramDirTest;

// A location without name, floor text or transitions is saved as nothing but its separators,
// followed by eight numbers.
const std::string kFreeLocation(42, '|');

// The text of a gimmick with no content besides its name: a line of twelve parameters, one line
// per location, one per weapon. The first location's numbers are passed in because it follows
// rules of its own; in the others only the fourth number, whether fighting is allowed, is 1.
std::string DefaultFile(const std::string& name, const std::string& firstLocationNumbers) {
    std::string file = name + "\r\n3 3 4 2 4 3 5 3 3 3 10 6\r\n";
    file += kFreeLocation + firstLocationNumbers + "\r\n";
    for (int i = 1; i < kMaxLocations; ++i)
        file += kFreeLocation + "0 0 0 1 0 0 0 0\r\n";
    for (int i = 0; i < kMaxWeapons; ++i)
        file += "|0 2 0 0 0 0\r\n";
    return file;
}

// The slot of a transition is the number of the location it leads to, and the target's name is
// copied at the moment of the call. Name the locations first, or the target stays empty.
void Connect(CGimmick& g, int from, int to, std::array<std::string, 3> texts) {
    g.m_locations[from].m_transitions[to].m_target = g.m_locations[to].m_name;
    g.m_locations[from].m_transitions[to].m_texts = std::move(texts);
}

using GimmickFileTest = CProgramDirTest;

TEST_F(GimmickFileTest, NewGimmickIsSavedWithDefaultsAndPinsAtTheFirstLocation) {
    CGimmick g;
    for (int i = 0; i < kMaxLocations; ++i) {
        EXPECT_EQ(g.m_locations[i].m_index, i);
        EXPECT_EQ(g.m_weapons[i].m_index, i);
    }
    ASSERT_TRUE(g.Save(Path("gimmicks/new.q3g")));
    // The first location's leading 1, a win by pinfall, does not come from the object: a fresh
    // gimmick holds 0 there, as the last check of the first CompleteRoutes test shows.
    EXPECT_EQ(Read("gimmicks/new.q3g"), DefaultFile("", "1 0 0 1 0 0 0 0"));
}

TEST_F(GimmickFileTest, WeaponsInBothForms) {
    CGimmick g;
    g.m_weapons[0].m_name = "Chair";
    g.m_weapons[0].m_location = 2;
    g.m_weapons[0].m_swing = 1;
    g.m_weapons[0].m_bleeding = 1;
    g.m_weapons[1].m_name = "Table";
    g.m_weapons[1].m_slammedOn = 1;
    g.m_weapons[1].m_willBreak = 2; // broken during a match: stored as "will break"
    g.m_weapons[1].m_thrownInto = 1;
    ASSERT_TRUE(g.Save(Path("gimmicks/w.q3g")));
    const std::string file = Read("gimmicks/w.q3g");
    // The flags of a weapon are packed into one number: swing and bleeding make 1056, and slammed
    // on, thrown into and will break make 26. The second number is the location plus 2, so
    // location 2 is written as 4 and location 0 as 2, values that a 0/1 flag in the older form
    // never takes.
    EXPECT_NE(file.find("\r\nChair|1056 4 0 0 0 0\r\nTable|26 2 0 0 0 0\r\n"), std::string::npos);

    CGimmick back;
    ASSERT_TRUE(back.Load(Path("gimmicks/w.q3g")));
    const CWeapon& chair = back.m_weapons[0];
    EXPECT_EQ(chair.m_name, "Chair");
    EXPECT_EQ(chair.m_flags, 1056);
    EXPECT_EQ(chair.m_location, 2);
    EXPECT_EQ(chair.m_swing, 1);
    EXPECT_EQ(chair.m_bleeding, 1);
    // The sum covers the flags that were not set, so a bit unpacked into the wrong field shows up
    // here.
    EXPECT_EQ(chair.m_choke + chair.m_whip + chair.m_throwAt + chair.m_cut + chair.m_slammedOn +
                  chair.m_shoots + chair.m_thrownInto + chair.m_willBreak,
              0);
    const CWeapon& table = back.m_weapons[1];
    EXPECT_EQ(table.m_slammedOn, 1);
    EXPECT_EQ(table.m_thrownInto, 1);
    EXPECT_EQ(table.m_willBreak, 1);
    EXPECT_EQ(table.m_location, 0);

    // The older form: six 0/1 flags swing, choke, whip, throw at, cut, bleeding.
    std::string old = DefaultFile("Old", "1 0 0 1 0 0 0 0");
    // Replaces the first weapon line only; 12 is the length of the text searched for. The second
    // number is now 1, a choke flag and not a location.
    old.replace(old.find("|0 2 0 0 0 0"), 12, "Pipe|1 1 0 0 0 1");
    Write("gimmicks/old.q3g", old);
    ASSERT_TRUE(back.Load(Path("gimmicks/old.q3g")));
    // The slot held the chair at location 2 before this load, so the checks below also show that
    // its old values do not linger.
    const CWeapon& pipe = back.m_weapons[0];
    EXPECT_EQ(pipe.m_name, "Pipe");
    EXPECT_EQ(pipe.m_swing, 1);
    EXPECT_EQ(pipe.m_choke, 1);
    EXPECT_EQ(pipe.m_bleeding, 1);
    EXPECT_EQ(pipe.m_whip + pipe.m_throwAt + pipe.m_cut + pipe.m_slammedOn + pipe.m_willBreak, 0);
    EXPECT_EQ(pipe.m_location, 0);
}

TEST_F(GimmickFileTest, LoadReadsFieldsAndKeepsTheFirstLocationFightable) {
    CGimmick g;
    g.m_name = "Cage";
    g.m_params[kWeapon] = 7;
    g.m_locations[0].m_name = "Ring";
    g.m_locations[0].m_floor = "mat";
    g.m_locations[1].m_name = "Cage top";
    g.m_locations[1].m_attackerWins = 1;
    g.m_locations[1].m_canFight = 0;
    g.m_locations[1].m_dq = 1;
    // Only the middle text is filled, so the empty ones around it must keep their places in the
    // file for it to come back as number 1.
    Connect(g, 0, 1, {"", "#ATT# climbs", ""});
    ASSERT_TRUE(g.Save(Path("gimmicks/cage.q3g")));

    CGimmick back;
    // Both location indexes belong to a running match, not to the file. They are set to 1 here
    // because Load must return them to the first location.
    back.m_current = 1;
    back.m_previous = 1;
    ASSERT_TRUE(back.Load(Path("gimmicks/cage.q3g")));
    EXPECT_EQ(back.m_name, "Cage");
    EXPECT_EQ(back.m_params[kWeapon], 7);
    EXPECT_EQ(back.m_locations[0].m_floor, "mat");
    EXPECT_EQ(back.m_locations[1].m_attackerWins, 1);
    EXPECT_EQ(back.m_locations[1].m_canFight, 0);
    EXPECT_EQ(back.m_locations[1].m_dq, 1);
    EXPECT_EQ(back.m_locations[0].m_transitions[1].m_target, "Cage top");
    EXPECT_EQ(back.m_locations[0].m_transitions[1].m_texts[1], "#ATT# climbs");
    EXPECT_EQ(back.m_current, 0);
    EXPECT_EQ(back.m_previous, 0);

    // Written by hand: the first location claims to end the match and forbids fighting.
    std::string file = DefaultFile(std::string(120, 'n'), "0 0 1 0 0 0 0 0");
    Write("gimmicks/odd.q3g", file);
    ASSERT_TRUE(back.Load(Path("gimmicks/odd.q3g")));
    // The name of 120 letters is cut to 98 and the file still loads: excess length is no reason to
    // refuse it.
    EXPECT_EQ(back.m_name, std::string(98, 'n'));
    // The numbers "0 0 1 0" asked for a win by the attacker and no fighting. For the first
    // location Load overrides both, since a match starts there.
    EXPECT_EQ(back.m_locations[0].m_attackerWins, 0);
    EXPECT_EQ(back.m_locations[0].m_canFight, 1);
    EXPECT_TRUE(back.m_locations[1].m_name.empty()); // everything read before is gone
}

TEST_F(GimmickFileTest, ShortOrMissingFiles) {
    // A file cut short, or a number that does not read, refuses the whole file: the
    // gimmick keeps what it held, and only the two location indexes go back to 0.
    const std::string whole = DefaultFile("Full", "1 0 0 1 0 0 0 0");
    const struct {
        const char* name;
        std::string text;
        int line;
    } cases[] = {
        {"short.q3g", "Short\n1 2 3", 2},
        {"cut.q3g", whole.substr(0, whole.find("\n", whole.size() / 2) + 1),
         static_cast<int>(std::count(whole.begin(), whole.begin() + whole.size() / 2, '\n')) + 2},
        {"words.q3g", "Words\n3 3 4 2 4 3 5 3 3 three 10 6\n", 2},
        {"card.q3g", "{ \"event\": \"Night\",\n  \"entries\": [] }\n", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Write(std::string("gimmicks/") + c.name, c.text);
        CGimmick g;
        g.m_name = "Kept";
        g.m_locations[2].m_name = "Old";
        g.m_current = 2;
        g.m_previous = 3;
        // The old message must be replaced, so that a caller reusing one string never shows the
        // reason of an earlier load.
        std::string error = "stale";
        EXPECT_FALSE(g.Load(Path(std::string("gimmicks/") + c.name), &error));
        EXPECT_EQ(error, Path(std::string("gimmicks/") + c.name) +
                             " is not a gimmick file, or is damaged (line " +
                             std::to_string(c.line) + ")");
        EXPECT_EQ(g.m_name, "Kept");
        EXPECT_EQ(g.m_locations[2].m_name, "Old");
        EXPECT_EQ(g.m_current, 0);
        EXPECT_EQ(g.m_previous, 0);
    }
    // The whole file, even without its last line end, reads.
    Write("gimmicks/whole.q3g", whole.substr(0, whole.size() - 2));
    CGimmick g;
    EXPECT_TRUE(g.Load(Path("gimmicks/whole.q3g")));
    EXPECT_EQ(g.m_name, "Full");

    g.m_name = "Kept";
    g.m_current = 2;
    g.m_previous = 3;
    std::string error = "stale";
    EXPECT_FALSE(g.Load(Path("gimmicks/none.q3g"), &error));
    // A missing file clears the message instead of giving one, which lets a caller tell it from a
    // damaged file. The indexes go back to 0 here too.
    EXPECT_EQ(error, "");
    EXPECT_EQ(g.m_name, "Kept");
    EXPECT_EQ(g.m_current, 0);
    EXPECT_EQ(g.m_previous, 0);

    EXPECT_FALSE(g.Save(Path("no-such-folder/g.q3g")));
}

TEST_F(GimmickFileTest, AnyContentLoadsOrIsRefusedAndEveryRouteSearchEnds) {
    // The fixed seed gives the same 60 files on each run, so a failure can be repeated.
    std::mt19937 gen(2024);
    const std::string alphabet = "|||||0123456789  -\r\n\n#ATab\xff";
    CRandom random;
    for (int round = 0; round < 60; ++round) {
        std::string data(gen() % 3000, ' ');
        for (char& c : data)
            c = alphabet[gen() % alphabet.size()];
        Write("gimmicks/fuzz.q3g", data);
        CGimmick g;
        // The result is ignored on purpose: after a refusal the searches run on a fresh gimmick,
        // otherwise on whatever was read. The test has no expectations of its own; it passes when
        // each call returns.
        g.Load(Path("gimmicks/fuzz.q3g"));
        // Starts at -1 so that a target which is no location is tried as well.
        for (int target = -1; target < kMaxLocations; ++target) {
            g.PlanRoute(target, false, random);
            g.CanReach(target);
        }
        g.CompleteRoutes();
    }
}

TEST(GimmickRoutes, CompleteRoutesLinksUnreachableLocationsAndLetsMatchesEnd) {
    CGimmick g;
    g.m_locations[0].m_name = "Ring";
    g.m_locations[1].m_name = "Floor";
    g.m_locations[3].m_name = "Roof";
    Connect(g, 0, 1, {"#ATT# rolls out", "", ""});
    Connect(g, 1, 0, {"#ATT# rolls in", "", ""});
    g.m_current = 1;
    g.CompleteRoutes();

    // The Roof has a name but no way in, so it gets a link from the first location with a text
    // made from both names. Slot 2 has no name and must not be linked.
    const CTransition& added = g.m_locations[0].m_transitions[3];
    EXPECT_EQ(added.m_target, "Roof");
    EXPECT_EQ(added.m_texts[0], "#ATT# and #REC# move from Ring to Roof");
    EXPECT_EQ(g.m_locations[0].m_transitions[1].m_texts[0], "#ATT# rolls out"); // reachable
    EXPECT_FALSE(g.m_locations[0].m_transitions[2].Exists());
    // CompleteRoutes also moves the match back to the first location, from 1 here. As no location
    // could end the match, the first one now allows pinfalls.
    EXPECT_EQ(g.m_current, 0);
    EXPECT_EQ(g.m_locations[0].m_pinfalls, 1);

    // A gimmick that can already end a match keeps its first location as it was.
    CGimmick outside;
    outside.m_locations[0].m_name = "Ring";
    outside.m_locations[4].m_countOut = 1;
    outside.CompleteRoutes();
    EXPECT_EQ(outside.m_locations[0].m_pinfalls, 0);
}

TEST(GimmickRoutes, CompleteRoutesUsesTheTransitionsItHasJustAdded) {
    // The Roof cannot be reached until the Ring is linked to the Attic; the Attic leads on.
    CGimmick g;
    g.m_locations[0].m_name = "Ring";
    g.m_locations[3].m_name = "Attic";
    g.m_locations[5].m_name = "Roof";
    Connect(g, 3, 5, {"climb", "", ""});
    g.CompleteRoutes();
    // Locations are handled in rising order. Attic (3) is linked first, and by the time Roof (5)
    // is looked at, it can be reached through the Attic, so it gets no link of its own. Working
    // out what is reachable only once, before the loop, would add a needless one.
    EXPECT_EQ(g.m_locations[0].m_transitions[3].m_texts[0],
              "#ATT# and #REC# move from Ring to Attic");
    EXPECT_FALSE(g.m_locations[0].m_transitions[5].Exists());

    // Texts are clipped to their width.
    CGimmick longNames;
    longNames.m_locations[0].m_name = std::string(48, 'a');
    longNames.m_locations[1].m_name = std::string(48, 'b');
    longNames.CompleteRoutes();
    // The unclipped text would have 26 + 48 + 4 + 48 = 126 characters. Cut at 98 it keeps the
    // whole first name and 20 letters of the second.
    EXPECT_EQ(longNames.m_locations[0].m_transitions[1].m_texts[0],
              ("#ATT# and #REC# move from " + std::string(48, 'a') + " to " + std::string(48, 'b'))
                  .substr(0, 98));
}

TEST(GimmickRoutes, ResetLocationEmptiesOneSlot) {
    CGimmick g;
    CLocation& l = g.m_locations[4];
    l.m_name = "Pit";
    l.m_floor = "mud";
    l.m_pinfalls = l.m_submissions = l.m_attackerWins = l.m_countOut = 1;
    l.m_weaponsHere = l.m_canTag = l.m_dq = l.m_blood = 1;
    l.m_canFight = 0;
    Connect(g, 4, 0, {"a", "b", "c"});
    Connect(g, 0, 4, {"d", "", ""});
    // The slot is reset in place, so the reference l stays good and m_index keeps its 4. Fighting
    // goes back to 1, not 0, as that is the state of an unused location.
    g.ResetLocation(4);
    EXPECT_TRUE(l.m_name.empty());
    EXPECT_TRUE(l.m_floor.empty());
    EXPECT_EQ(l.m_pinfalls + l.m_submissions + l.m_attackerWins + l.m_countOut + l.m_weaponsHere +
                  l.m_canTag + l.m_dq + l.m_blood,
              0);
    EXPECT_EQ(l.m_canFight, 1);
    EXPECT_EQ(l.m_index, 4);
    EXPECT_FALSE(l.m_transitions[0].Exists());
    EXPECT_TRUE(l.m_transitions[0].m_target.empty());
    EXPECT_TRUE(g.m_locations[0].m_transitions[4].Exists()); // the way in belongs to slot 0
}

} // namespace
// A transition's copy leaves an empty text over an empty one alone: every mix of empty and
// filled texts on either side must come out as the source.
TEST(GimmickCopy, TransitionCopiesEqualTheSource) {
    // The third text is meant to exceed the buffer a string keeps inside itself, so copies with
    // and without allocated memory are both met, in all nine pairings.
    const std::string texts[] = {"", "short", "a text longer than any small string holds"};
    for (const std::string& from : texts)
        for (const std::string& to : texts) {
            CTransition source;
            source.m_target = from;
            source.m_texts = {from, to, from};
            CTransition copy;
            copy.m_target = to;
            copy.m_texts = {to, from, ""};
            copy = source;
            EXPECT_EQ(copy.m_target, source.m_target);
            EXPECT_EQ(copy.m_texts, source.m_texts);
            // Assigning an object to itself must leave its texts intact as well.
            CTransition& self = copy;
            copy = self;
            EXPECT_EQ(copy.m_texts, source.m_texts);
        }
}

} // namespace qorv
