/*
 * Checks how MoveTo walks a match through a gimmick's locations and narrates each step, on small
 * maps built by hand. Connect adds a one-way step between two locations, and SMatch supplies the
 * wrestlers, card entry and report that the narration needs. Where chance plays a part, a second
 * generator with the same seed makes the expected draws in order, and the test compares the final
 * states as well as the texts, so an extra or lost draw shows even when the text agrees. A walk
 * leaves the map at the location it reached, so a test that uses a map again must allow for where
 * it stands.
 */
#include "narration/Route.h"

#include "card/Card.h"
#include "narration/MatchContext.h"
#include "narration/ReportFormat.h"
#include "resources/Gimmick.h"
#include "roster/Random.h"
#include "roster/Records.h"

#include <gtest/gtest.h>

namespace qorv {
namespace {

// The step is one-way and refers to its destination by name. The name is copied here, so both
// locations must be named before the call; a later renaming would not reach the transition.
void Connect(CGimmick& g, int from, int to, std::array<std::string, 3> texts) {
    g.m_locations[from].m_transitions[to].m_target = g.m_locations[to].m_name;
    g.m_locations[from].m_transitions[to].m_texts = std::move(texts);
}

// The display name PickAlternative(-1, random) gives for "first;second", drawn here in the
// same order.
std::string Drawn(CRandom& random, const std::array<std::string, 2>& names) {
    return names[random.Draw(2)];
}

// The entry points at the wrestlers inside the same object, so a match is built in place and not
// copied: a copy's entry would still point at the first object's wrestlers.
struct SMatch {
    CWrestler attacker;
    CWrestler defender;
    CCardEntry entry;
    // The only fragments that are not empty are newlines, so Text() can be compared with plain
    // strings.
    CReport report{CReportFormat{"\n", "", "", "", "", "\n", ""}};

    SMatch(const std::string& att, const std::string& rec) {
        attacker.m_name = att;
        defender.m_name = rec;
        entry.m_attacker = &attacker;
        entry.m_defender = &defender;
    }
};

TEST(RouteWalk, RouteReachesADeadEndThatWinsTheMatch) {
    CGimmick g;
    g.m_locations[0].m_name = "Ring";
    g.m_locations[1].m_name = "Floor";
    g.m_locations[2].m_name = "Cage top";
    g.m_locations[2].m_attackerWins = 1;
    g.m_locations[3].m_name = "Locker room"; // no way in
    // The three texts of a step are alike, so the result does not depend on which one the unseeded
    // generator picks.
    Connect(g, 0, 1, {"#ATT#out", "#ATT#out", "#ATT#out"});
    Connect(g, 1, 0, {"#ATT#in", "#ATT#in", "#ATT#in"});
    Connect(g, 1, 2, {"#ATT#up", "#ATT#up", "#ATT#up"});

    EXPECT_TRUE(g.CanReach(2));
    EXPECT_EQ(g.m_current, 0);
    // The marks count steps back from the target: 0 at the cage top, 1 at the floor, 2 in the
    // ring.
    EXPECT_EQ(g.m_locations[2].m_distance, 0);
    EXPECT_EQ(g.m_locations[1].m_distance, 1);
    EXPECT_EQ(g.m_locations[0].m_distance, 2);

    SMatch m("Korvan", "Rook");
    CRandom random;
    // A target without a way in is refused before anything changes: the match stays in the ring,
    // and the report checked below holds no line from this attempt.
    EXPECT_FALSE(MoveTo(g, &m.report, &m.entry, 3, random));
    EXPECT_EQ(g.m_current, 0);
    EXPECT_TRUE(MoveTo(g, &m.report, &m.entry, 2, random));
    EXPECT_EQ(g.m_current, 2);
    // This is where the whole walk began, not the floor it passed through on the way.
    EXPECT_EQ(g.m_previous, 0);
    // A name is followed by a space of its own and each line ends in a space before the break, so
    // "#ATT#out" becomes "Korvan out \n".
    EXPECT_EQ(m.report.Text(), "Korvan out \nKorvan up \n");
    EXPECT_FALSE(MoveTo(g, &m.report, &m.entry, 0, random)); // no way out of the cage top
}

TEST(RouteWalk, MarksAreDepthFirstAndTheLastCloserSlotIsTaken) {
    struct SCase {
        bool twoLeadsToOne;
        const char* narration;
    };
    // Ring -> Floor -> Roof and Ring -> Crowd -> Roof. Without Crowd -> Floor both middle
    // locations are one step from the Roof and the later slot, Crowd, is taken; with it,
    // Crowd is first reached through Floor, marked 2, and no longer closer than the Ring.
    const SCase cases[] = {{false, "to crowd \nup \n"}, {true, "to floor \nup \n"}};
    for (const SCase& c : cases) {
        // Each case needs a fresh map, because the walk moves the current location and the second
        // case adds a transition.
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
        CRandom random;
        EXPECT_TRUE(MoveTo(g, &m.report, &m.entry, 3, random));
        // The mark is not the shortest distance: in the second case Crowd still has its direct
        // step to the Roof, yet it is marked 2. A breadth-first search would mark it 1 and change
        // the narration.
        EXPECT_EQ(g.m_locations[2].m_distance, c.twoLeadsToOne ? 2 : 1);
        EXPECT_EQ(m.report.Text(), c.narration);
        EXPECT_EQ(g.m_current, 3);
    }
}

TEST(RouteWalk, NarrationRedrawsNamesBeforeEachPlaceholder) {
    CGimmick g;
    g.m_locations[0].m_name = "Ring";
    g.m_locations[1].m_name = "Floor";
    // Only the middle text is filled, so the walk must draw again until it gets index 1.
    Connect(g, 0, 1, {"", "#ATT# and #REC# crash out", ""});

    SMatch plain("Korvan", "Rook");
    CRandom plainRandom;
    EXPECT_TRUE(MoveTo(g, &plain.report, &plain.entry, 1, plainRandom));
    EXPECT_EQ(plain.report.Text(), "Korvan  and Rook  crash out \n");

    const std::array<std::string, 2> att = {"Korvan", "The Gray Wall"};
    const std::array<std::string, 2> rec = {"Rook", "Big Rook"};
    for (std::uint32_t seed : {1u, 5u, 77u, 4000u}) {
        // Replay: the text index, then before each placeholder the attacker's and the
        // defender's name.
        CRandom replay(seed);
        while (replay.Draw(3) != 1) {
        }
        // Four names are drawn for two placeholders. The first pair serves #ATT# and only its
        // attacker is used; the second serves #REC# and only its defender is used. The unused
        // names must still be drawn to keep the generator in step.
        const std::string att1 = Drawn(replay, att);
        Drawn(replay, rec);
        Drawn(replay, att);
        const std::string rec2 = Drawn(replay, rec);
        const std::uint32_t end = replay.State();

        SMatch m("Korvan;The Gray Wall", "Rook;Big Rook");
        // The plain walk above, or the previous seed, left the map on the floor.
        g.m_current = 0;
        CRandom random(seed);
        EXPECT_TRUE(MoveTo(g, &m.report, &m.entry, 1, random));
        EXPECT_EQ(m.report.Text(), att1 + "  and " + rec2 + "  crash out \n") << seed;
        EXPECT_EQ(random.State(), end);
    }
}

// The run's walk draws the names through its splits: the same text and draws as the
// plain walk, names of one and of many alternatives alike.
TEST(RouteWalk, RunWalkDrawsAsThePlainWalk) {
    // The steps form a circle, Ring to Floor to Ramp to Ring, so each location has a single way
    // out, and empty texts among the three force repeated draws.
    CGimmick g;
    g.m_locations[0].m_name = "Ring";
    g.m_locations[1].m_name = "Floor";
    g.m_locations[2].m_name = "Ramp";
    Connect(g, 0, 1, {"#ATT# drags #REC# out", "", "#REC# and #ATT# fall out"});
    Connect(g, 1, 2, {"", "#ATT# up the ramp", ""});
    Connect(g, 2, 0, {"#REC# back in", "#ATT# and #REC# back in", "#ATT#"});
    for (std::uint32_t seed : {1u, 9u, 300u}) {
        SMatch plain("Korvan;The Gray Wall;K", "Rook");
        SMatch run("Korvan;The Gray Wall;K", "Rook");
        CRandom random(seed);
        CMatchContext context;
        // The context walks its own copy, which starts wherever g stands now; g itself is not set
        // back between seeds.
        context.m_gimmick = g;
        context.m_random.Seed(seed);
        // The first three targets go once round the circle. Two random steps then lead to the
        // Ramp, so the following 2 asks for the location already reached, and the last -1 returns
        // to the Ring.
        for (int target : {1, 2, 0, -1, -1, 2, -1}) {
            // The two calls may run in either order, since each has its own map, report and
            // generator.
            EXPECT_EQ(MoveTo(g, &plain.report, &plain.entry, target, random),
                      MoveTo(context, &run.report, &run.entry, target));
            EXPECT_EQ(context.m_gimmick.m_current, g.m_current);
        }
        EXPECT_EQ(run.report.Text(), plain.report.Text()) << seed;
        EXPECT_EQ(context.m_random.State(), random.State()) << seed;
    }
}

TEST(RouteWalk, RandomNeighbourAvoidsWinningLocations) {
    CGimmick g;
    g.m_locations[0].m_name = "Ring";
    g.m_locations[1].m_name = "Floor";
    g.m_locations[2].m_name = "Crowd";
    g.m_locations[3].m_name = "Stage";
    g.m_locations[3].m_attackerWins = 1;
    Connect(g, 0, 1, {"to floor", "", ""});
    Connect(g, 0, 2, {"", "", "to crowd"});
    // The Stage has all its texts filled, so it can be turned down only because it wins the match.
    Connect(g, 0, 3, {"to stage", "to stage", "to stage"});
    const auto allowed = [&](int j, int k) {
        return !g.m_locations[0].m_transitions[j].m_texts[k].empty() &&
               g.m_locations[j].m_attackerWins == 0;
    };

    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        CRandom replay(seed);
        int j = 0;
        int k = 0;
        // Location and text index are drawn as a pair, and both are drawn again if the pair is
        // unusable. Floor passes only as 1 with 0, Crowd only as 2 with 2.
        do {
            j = replay.Draw(10);
            k = replay.Draw(3);
        } while (!allowed(j, k));
        const CTransition& t = g.m_locations[0].m_transitions[j];
        // The index accepted above picks the location only. The narration draws its own until it
        // meets a filled text, which here yields the same index but uses up further draws.
        int walk = 0;
        do {
            walk = replay.Draw(3);
        } while (t.m_texts[walk].empty());
        const std::uint32_t end = replay.State();

        SMatch m("A", "B");
        g.m_current = 0;
        CRandom random(seed);
        EXPECT_TRUE(MoveTo(g, &m.report, &m.entry, -1, random));
        EXPECT_EQ(g.m_current, j);
        EXPECT_EQ(m.report.Text(), t.m_texts[walk] + " \n");
        EXPECT_EQ(random.State(), end);
    }

    // Every way out leads to a win: nothing is drawn, the match stays.
    CGimmick trap = g;
    // The last seed left g at a neighbour, so the copy is put back in the ring before its two
    // harmless exits are removed.
    trap.m_current = 0;
    trap.m_locations[0].m_transitions[1] = {};
    trap.m_locations[0].m_transitions[2] = {};
    CRandom random(9);
    // Null report and entry will do here because no step is narrated.
    EXPECT_FALSE(MoveTo(trap, nullptr, nullptr, -1, random));
    EXPECT_EQ(trap.m_current, 0);
    EXPECT_EQ(random.State(), 9u);

    // A single usable location: no move, but it becomes a place to fight.
    CGimmick lone;
    lone.m_locations[0].m_name = "Ring";
    lone.m_locations[0].m_canFight = 0;
    // Location 1 has no name, so the transition gets an empty target although it has a text.
    Connect(lone, 0, 1, {"away", "", ""});
    // The result is true even though the match stays put, so true does not by itself mean that the
    // location changed.
    EXPECT_TRUE(MoveTo(lone, nullptr, nullptr, -1, random));
    EXPECT_EQ(lone.m_current, 0);
    EXPECT_EQ(lone.m_locations[0].m_canFight, 1);
    EXPECT_EQ(random.State(), 9u);
}

} // namespace
} // namespace qorv
