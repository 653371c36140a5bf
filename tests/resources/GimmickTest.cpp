#include "resources/Gimmick.h"

#include "card/Card.h"
#include "card/ReportFormat.h"
#include "core/Random.h"
#include "core/Records.h"
#include "resources/ResourceFixture.h"

#include <gtest/gtest.h>

#include <random>

namespace qorv {
namespace {

using test::CProgramDirTest;

const std::string kFreeLocation(42, '|');

std::string DefaultFile(const std::string& name, const std::string& firstLocationNumbers) {
    std::string file = name + "\r\n3 3 4 2 4 3 5 3 3 3 10 6\r\n";
    file += kFreeLocation + firstLocationNumbers + "\r\n";
    for (int i = 1; i < kMaxLocations; ++i)
        file += kFreeLocation + "0 0 0 1 0 0 0 0\r\n";
    for (int i = 0; i < kMaxWeapons; ++i)
        file += "|0 2 0 0 0 0\r\n";
    return file;
}

void Connect(CGimmick& g, int from, int to, std::array<std::string, 3> texts) {
    g.m_locations[from].m_transitions[to].m_target = g.m_locations[to].m_name;
    g.m_locations[from].m_transitions[to].m_texts = std::move(texts);
}

// The display name PickAlternative(-1) gives for "first;second", drawn here in the same order.
std::string Drawn(const std::array<std::string, 2>& names) {
    return names[Random(2)];
}

struct SMatch {
    CWrestler attacker;
    CWrestler defender;
    CCardEntry entry;
    CReport report{CReportFormat{"\n", "", "", "", "", "\n"}};

    SMatch(const std::string& att, const std::string& rec) {
        attacker.m_name = att;
        defender.m_name = rec;
        entry.m_attacker = &attacker;
        entry.m_defender = &defender;
    }
};

using GimmickFileTest = CProgramDirTest;

TEST_F(GimmickFileTest, NewGimmickIsSavedWithDefaultsAndPinsAtTheFirstLocation) {
    CGimmick g;
    for (int i = 0; i < kMaxLocations; ++i) {
        EXPECT_EQ(g.m_locations[i].m_index, i);
        EXPECT_EQ(g.m_weapons[i].m_index, i);
    }
    ASSERT_TRUE(g.Save(Path("gimmicks/new.q3g")));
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
    EXPECT_NE(file.find("\r\nChair|1056 4 0 0 0 0\r\nTable|26 2 0 0 0 0\r\n"), std::string::npos);

    CGimmick back;
    ASSERT_TRUE(back.Load(Path("gimmicks/w.q3g")));
    const CWeapon& chair = back.m_weapons[0];
    EXPECT_EQ(chair.m_name, "Chair");
    EXPECT_EQ(chair.m_flags, 1056);
    EXPECT_EQ(chair.m_location, 2);
    EXPECT_EQ(chair.m_swing, 1);
    EXPECT_EQ(chair.m_bleeding, 1);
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
    old.replace(old.find("|0 2 0 0 0 0"), 12, "Pipe|1 1 0 0 0 1");
    Write("gimmicks/old.q3g", old);
    ASSERT_TRUE(back.Load(Path("gimmicks/old.q3g")));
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
    Connect(g, 0, 1, {"", "#ATT# climbs", ""});
    ASSERT_TRUE(g.Save(Path("gimmicks/cage.q3g")));

    CGimmick back;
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
    EXPECT_EQ(back.m_name, std::string(98, 'n'));
    EXPECT_EQ(back.m_locations[0].m_attackerWins, 0);
    EXPECT_EQ(back.m_locations[0].m_canFight, 1);
    EXPECT_TRUE(back.m_locations[1].m_name.empty()); // everything read before is gone
}

TEST_F(GimmickFileTest, ShortOrMissingFiles) {
    Write("gimmicks/short.q3g", "Short\n1 2 3");
    CGimmick g;
    g.m_locations[2].m_name = "Old";
    ASSERT_TRUE(g.Load(Path("gimmicks/short.q3g")));
    EXPECT_EQ(g.m_name, "Short");
    EXPECT_EQ(g.m_params[0], 1);
    EXPECT_EQ(g.m_params[2], 3);
    EXPECT_EQ(g.m_params[3], kDefaultParams[3]);
    EXPECT_TRUE(g.m_locations[2].m_name.empty());
    EXPECT_EQ(g.m_locations[2].m_canFight, 1);

    g.m_name = "Kept";
    g.m_current = 2;
    g.m_previous = 3;
    EXPECT_FALSE(g.Load(Path("gimmicks/none.q3g")));
    EXPECT_EQ(g.m_name, "Kept");
    EXPECT_EQ(g.m_current, 0);
    EXPECT_EQ(g.m_previous, 0);

    EXPECT_FALSE(g.Save(Path("no-such-folder/g.q3g")));
}

TEST_F(GimmickFileTest, AnyContentLoadsAndEveryRouteSearchEnds) {
    std::mt19937 gen(2024);
    const std::string alphabet = "|||||0123456789  -\r\n\n#ATab\xff";
    for (int round = 0; round < 60; ++round) {
        std::string data(gen() % 3000, ' ');
        for (char& c : data)
            c = alphabet[gen() % alphabet.size()];
        Write("gimmicks/fuzz.q3g", data);
        CGimmick g;
        ASSERT_TRUE(g.Load(Path("gimmicks/fuzz.q3g")));
        SMatch m("A", "B");
        for (int target = -1; target < kMaxLocations; ++target) {
            g.MoveTo(&m.report, &m.entry, target, false);
            g.MoveTo(nullptr, nullptr, target, true);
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

    const CTransition& added = g.m_locations[0].m_transitions[3];
    EXPECT_EQ(added.m_target, "Roof");
    EXPECT_EQ(added.m_texts[0], "#ATT# and #REC# move from Ring to Roof");
    EXPECT_EQ(g.m_locations[0].m_transitions[1].m_texts[0], "#ATT# rolls out"); // reachable
    EXPECT_FALSE(g.m_locations[0].m_transitions[2].Exists());
    EXPECT_EQ(g.m_current, 0);
    EXPECT_EQ(g.m_locations[0].m_pinfalls, 1);

    // A gimmick that can already end a match keeps its first location as it was.
    CGimmick outside;
    outside.m_locations[0].m_name = "Ring";
    outside.m_locations[4].m_countOut = 1;
    outside.CompleteRoutes();
    EXPECT_EQ(outside.m_locations[0].m_pinfalls, 0);
}

TEST(GimmickRoutes, RouteReachesADeadEndThatWinsTheMatch) {
    CGimmick g;
    g.m_locations[0].m_name = "Ring";
    g.m_locations[1].m_name = "Floor";
    g.m_locations[2].m_name = "Cage top";
    g.m_locations[2].m_attackerWins = 1;
    g.m_locations[3].m_name = "Locker room"; // no way in
    Connect(g, 0, 1, {"#ATT#out", "#ATT#out", "#ATT#out"});
    Connect(g, 1, 0, {"#ATT#in", "#ATT#in", "#ATT#in"});
    Connect(g, 1, 2, {"#ATT#up", "#ATT#up", "#ATT#up"});

    EXPECT_TRUE(g.MoveTo(nullptr, nullptr, 2, true));
    EXPECT_EQ(g.m_current, 0);
    EXPECT_EQ(g.m_locations[2].m_distance, 0);
    EXPECT_EQ(g.m_locations[1].m_distance, 1);
    EXPECT_EQ(g.m_locations[0].m_distance, 2);

    SMatch m("Korvan", "Rook");
    EXPECT_FALSE(g.MoveTo(&m.report, &m.entry, 3, false));
    EXPECT_EQ(g.m_current, 0);
    EXPECT_TRUE(g.MoveTo(&m.report, &m.entry, 2, false));
    EXPECT_EQ(g.m_current, 2);
    EXPECT_EQ(g.m_previous, 0);
    EXPECT_EQ(m.report.Text(), "Korvan out \nKorvan up \n");
    EXPECT_FALSE(g.MoveTo(&m.report, &m.entry, 0, false)); // no way out of the cage top
}

TEST(GimmickRoutes, MarksAreDepthFirstAndTheLastCloserSlotIsTaken) {
    struct SCase {
        bool twoLeadsToOne;
        const char* narration;
    };
    // Ring -> Floor -> Roof and Ring -> Crowd -> Roof. Without Crowd -> Floor both middle
    // locations are one step from the Roof and the later slot, Crowd, is taken; with it,
    // Crowd is first reached through Floor, marked 2, and no longer closer than the Ring.
    const SCase cases[] = {{false, "to crowd \nup \n"}, {true, "to floor \nup \n"}};
    for (const SCase& c : cases) {
        CGimmick g;
        g.m_locations[0].m_name = "Ring";
        g.m_locations[1].m_name = "Floor";
        g.m_locations[2].m_name = "Crowd";
        g.m_locations[3].m_name = "Roof";
        Connect(g, 0, 1, {"to floor", "to floor", "to floor"});
        Connect(g, 0, 2, {"to crowd", "to crowd", "to crowd"});
        Connect(g, 1, 3, {"up", "up", "up"});
        Connect(g, 2, 3, {"up", "up", "up"});
        if (c.twoLeadsToOne)
            Connect(g, 2, 1, {"across", "across", "across"});

        SMatch m("A", "B");
        EXPECT_TRUE(g.MoveTo(&m.report, &m.entry, 3, false));
        EXPECT_EQ(g.m_locations[2].m_distance, c.twoLeadsToOne ? 2 : 1);
        EXPECT_EQ(m.report.Text(), c.narration);
        EXPECT_EQ(g.m_current, 3);
    }
}

TEST(GimmickRoutes, CompleteRoutesUsesTheTransitionsItHasJustAdded) {
    // The Roof cannot be reached until the Ring is linked to the Attic; the Attic leads on.
    CGimmick g;
    g.m_locations[0].m_name = "Ring";
    g.m_locations[3].m_name = "Attic";
    g.m_locations[5].m_name = "Roof";
    Connect(g, 3, 5, {"climb", "", ""});
    g.CompleteRoutes();
    EXPECT_EQ(g.m_locations[0].m_transitions[3].m_texts[0],
              "#ATT# and #REC# move from Ring to Attic");
    EXPECT_FALSE(g.m_locations[0].m_transitions[5].Exists());

    // Texts are clipped to their width.
    CGimmick longNames;
    longNames.m_locations[0].m_name = std::string(48, 'a');
    longNames.m_locations[1].m_name = std::string(48, 'b');
    longNames.CompleteRoutes();
    EXPECT_EQ(longNames.m_locations[0].m_transitions[1].m_texts[0],
              ("#ATT# and #REC# move from " + std::string(48, 'a') + " to " + std::string(48, 'b'))
                  .substr(0, 98));
}

TEST(GimmickRoutes, NarrationRedrawsNamesBeforeEachPlaceholder) {
    CGimmick g;
    g.m_locations[0].m_name = "Ring";
    g.m_locations[1].m_name = "Floor";
    Connect(g, 0, 1, {"", "#ATT# and #REC# crash out", ""});

    SMatch plain("Korvan", "Rook");
    EXPECT_TRUE(g.MoveTo(&plain.report, &plain.entry, 1, false));
    EXPECT_EQ(plain.report.Text(), "Korvan  and Rook  crash out \n");

    const std::array<std::string, 2> att = {"Korvan", "The Gray Wall"};
    const std::array<std::string, 2> rec = {"Rook", "Big Rook"};
    for (std::uint32_t seed : {1u, 5u, 77u, 4000u}) {
        // Replay: the text index, then before each placeholder the attacker's and the
        // defender's name.
        SetSeed(seed);
        while (Random(3) != 1) {
        }
        const std::string att1 = Drawn(att);
        Drawn(rec);
        Drawn(att);
        const std::string rec2 = Drawn(rec);
        const std::uint32_t end = GetSeed();

        SMatch m("Korvan;The Gray Wall", "Rook;Big Rook");
        g.m_current = 0;
        SetSeed(seed);
        EXPECT_TRUE(g.MoveTo(&m.report, &m.entry, 1, false));
        EXPECT_EQ(m.report.Text(), att1 + "  and " + rec2 + "  crash out \n") << seed;
        EXPECT_EQ(GetSeed(), end);
    }
}

TEST(GimmickRoutes, RandomNeighbourAvoidsWinningLocations) {
    CGimmick g;
    g.m_locations[0].m_name = "Ring";
    g.m_locations[1].m_name = "Floor";
    g.m_locations[2].m_name = "Crowd";
    g.m_locations[3].m_name = "Stage";
    g.m_locations[3].m_attackerWins = 1;
    Connect(g, 0, 1, {"to floor", "", ""});
    Connect(g, 0, 2, {"", "", "to crowd"});
    Connect(g, 0, 3, {"to stage", "to stage", "to stage"});
    const auto allowed = [&](int j, int k) {
        return !g.m_locations[0].m_transitions[j].m_texts[k].empty() &&
               g.m_locations[j].m_attackerWins == 0;
    };

    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        SetSeed(seed);
        int j = 0;
        int k = 0;
        do {
            j = Random(10);
            k = Random(3);
        } while (!allowed(j, k));
        const CTransition& t = g.m_locations[0].m_transitions[j];
        int walk = 0;
        do {
            walk = Random(3);
        } while (t.m_texts[walk].empty());
        const std::uint32_t end = GetSeed();

        SMatch m("A", "B");
        g.m_current = 0;
        SetSeed(seed);
        EXPECT_TRUE(g.MoveTo(&m.report, &m.entry, -1, false));
        EXPECT_EQ(g.m_current, j);
        EXPECT_EQ(m.report.Text(), t.m_texts[walk] + " \n");
        EXPECT_EQ(GetSeed(), end);
    }

    // Every way out leads to a win: nothing is drawn, the match stays.
    CGimmick trap = g;
    trap.m_current = 0;
    trap.m_locations[0].m_transitions[1] = {};
    trap.m_locations[0].m_transitions[2] = {};
    SetSeed(9);
    EXPECT_FALSE(trap.MoveTo(nullptr, nullptr, -1, false));
    EXPECT_EQ(trap.m_current, 0);
    EXPECT_EQ(GetSeed(), 9u);

    // A single usable location: no move, but it becomes a place to fight.
    CGimmick lone;
    lone.m_locations[0].m_name = "Ring";
    lone.m_locations[0].m_canFight = 0;
    Connect(lone, 0, 1, {"away", "", ""});
    EXPECT_TRUE(lone.MoveTo(nullptr, nullptr, -1, false));
    EXPECT_EQ(lone.m_current, 0);
    EXPECT_EQ(lone.m_locations[0].m_canFight, 1);
    EXPECT_EQ(GetSeed(), 9u);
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
} // namespace qorv
