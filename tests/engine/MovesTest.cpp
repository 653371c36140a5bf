/*
 * Checks how a move is chosen, how a lift is judged, how a move is carried out and how a brawl
 * strings two moves together. The selection tests ask GetMove for a type and a pair of standing
 * positions, then look at the m_used flags on the wrestler's own list. The AttemptMove tests
 * follow text, health, energy and standing for different callers, and the Brawl tests run the path
 * from selection to chant. Context, federation and report are fixture state that lasts for a whole
 * test, so loops clear the report and reset what an earlier round changed.
 */
#include "engine/Moves.h"

#include "engine/DrawScript.h"
#include "engine/EngineFixture.h"
#include "engine/MatchState.h"

#include <set>

namespace qorv::test {
namespace {

using MovesTest = CEngineFixture;

// Searching on from one character past each hit also counts overlapping matches: "aa" is found
// twice in "aaa". An empty part would match at each position and give the text length plus one.
std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++n;
    }
    return n;
}

// Appends the scripts in argument order, since a brawl consumes its draws as one unbroken
// sequence.
DrawScript Join(std::initializer_list<DrawScript> parts) {
    DrawScript all;
    for (const DrawScript& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

TEST_F(MovesTest, BuiltInMovesAreHandedOutWhenNothingFits) {
    CWrestler& w = AddWrestler("Kal");
    // Fits only an attacker standing over a downed opponent.
    w.AppendMove(MakeMove("Elbow Drop", kWithAdvantage, 1, 0, 1, 0, 4, "#ATT# drops."));
    const CMove power = GetMove(context, w, 1, 1, kWithAdvantage);
    EXPECT_EQ(power.m_name, "power move");
    EXPECT_EQ(power.m_type, kWithAdvantage);
    EXPECT_EQ(power.m_damage, 7);
    EXPECT_EQ(power.m_lift, 1);
    EXPECT_EQ(power.m_attackerStandingAfter, 1);
    EXPECT_EQ(power.m_receiverStandingAfter, 0);
    EXPECT_EQ(power.m_texts[1], "#ATT# sets #REC# up DDTs him into the #GND#.");
    // Handing out a built-in move leaves the list alone: the Elbow Drop needs a downed receiver,
    // was passed over and stays unmarked.
    EXPECT_EQ(w.m_moves[0]->m_used, 0);

    const std::pair<int, const char*> rows[] = {{0, "Walking around the ring"},
                                                {1, "weak move"},
                                                {3, "pin"},
                                                {4, "knockout move"},
                                                {5, "submission"}};
    for (const auto& [type, name] : rows) {
        EXPECT_EQ(GetMove(context, w, 1, 1, type).m_name, name);
    }
    EXPECT_EQ(BuiltInMove(context, 1).m_texts[2],
              "They lockup. #ATT# sends #REC# to the corner of #LOC#.");
    // A later choice leaves the move a caller holds as it was.
    const CMove& held = GetMove(context, w, 1, 1, kCover);
    // Also fills the built-in move that the type 9 check below reads back, so no other valid
    // choice may come between the two.
    GetMove(context, w, 1, 1, kSubmissionFinisher);
    EXPECT_EQ(held.m_name, "pin");
    // A type outside 0..5 gets the built-in move as last filled.
    EXPECT_EQ(GetMove(context, w, 1, 1, 9).m_name, "submission");
}

TEST_F(MovesTest, FittingMovesAreEachDoneOnceBeforeAnyRepeats) {
    CWrestler& w = AddWrestler("Kal");
    for (const char* name : {"Chop", "Kick", "Slam"}) {
        w.AppendMove(MakeMove(name, kWithAdvantage, 1, 1, 1, 1, 3, "#ATT# hits."));
    }
    w.AppendMove(MakeMove("Stomp", kWithAdvantage, 1, 0, 1, 0, 3, "#ATT# stomps."));
    // Stomp needs a downed receiver and so never fits the 1, 1 requests below. Its flag is set
    // beforehand to show that clearing used moves touches just those that fit.
    w.m_moves[3]->m_used = 1;
    // The owner's move is marked used, the copy handed out is the caller's.
    for (std::uint32_t seed : {1u, 9u, 12345u}) {
        context.m_random.Seed(seed);
        for (int i = 0; i < 3; ++i) {
            // The fourth call of the previous seed leaves one of the three marked. Starting from
            // there, only two would be fresh and the third call could already repeat a name.
            w.m_moves[i]->m_used = 0;
        }
        std::set<std::string> names;
        for (int i = 0; i < 3; ++i) {
            // A set drops duplicates, so a repeated move would leave fewer than three names; the
            // order, which depends on the seed, does not matter.
            names.insert(GetMove(context, w, 1, 1, kWithAdvantage).m_name);
        }
        EXPECT_EQ(names, (std::set<std::string>{"Chop", "Kick", "Slam"}));
        // The fourth call clears the three and draws again among all of them.
        const std::string fourth = GetMove(context, w, 1, 1, kWithAdvantage).m_name;
        EXPECT_TRUE(names.count(fourth));
        // The fourth call finds 1 + 1 + 1, clears all three flags and marks its own choice, which
        // leaves a sum of 1.
        int used = 0;
        for (int i = 0; i < 3; ++i) {
            used += w.m_moves[i]->m_used;
        }
        EXPECT_EQ(used, 1);
        EXPECT_EQ(w.m_moves[3]->m_used, 1); // another position keeps its flag
    }
    // Any type: every fitting move is a candidate.
    EXPECT_NE(GetMove(context, w, 1, 1, -1).m_name, "Stomp");
}

TEST_F(MovesTest, FinishersAreAlwaysCandidates) {
    CWrestler& w = AddWrestler("Kal");
    // Neither finisher's starting positions match the request made for it: Hammer wants a downed
    // receiver and is asked for at 1, 1, Lock wants a downed attacker and is asked for at 1, 0.
    // The type alone decides, and Hammer comes back twice although it is marked used.
    w.AppendMove(MakeMove("Hammer", kKnockOutFinisher, 1, 0, 1, 0, 9, "#ATT# hammers."));
    w.AppendMove(MakeMove("Lock", kSubmissionFinisher, 0, 0, 0, 0, 9, "#ATT# locks."));
    w.m_moves[0]->m_used = 1;
    EXPECT_EQ(GetMove(context, w, 1, 1, kKnockOutFinisher).m_name, "Hammer");
    EXPECT_EQ(GetMove(context, w, 1, 1, kKnockOutFinisher).m_name, "Hammer");
    EXPECT_EQ(GetMove(context, w, 1, 0, kSubmissionFinisher).m_name, "Lock");
}

TEST_F(MovesTest, WrestlersWithBrokenMoveListsStillGetMoves) {
    CWrestler& w = AddWrestler("Kal");
    w.AppendMove(MakeMove("Chop", kWithAdvantage, 1, 1, 1, 1, 3, "#ATT# chops."));
    // The search has to stop at the list's real end and skip empty entries, whatever the count
    // claims.
    w.m_moveCount = 100000; // more than the list holds, the rest empty
    EXPECT_EQ(GetMove(context, w, 1, 1, kWithAdvantage).m_name, "Chop");
    // A negative count acts as an empty list, so the built-in move steps in although Chop is still
    // stored.
    w.m_moveCount = -3;
    EXPECT_EQ(GetMove(context, w, 1, 1, kWithAdvantage).m_name, "power move");
    w.m_moveCount = 1;
}

TEST_F(MovesTest, LiftFailsWhenQuarterStrengthTimesWeightIsNotMore) {
    struct SCase {
        int strength;
        const char* attackerWeight;
        const char* defenderWeight;
        bool passes;
    };
    // The rule is strength / 4 x attacker weight > defender weight. With 8 and 200 it gives 400,
    // not more than 400; with 401 it gives 802. The quarter keeps its fraction: 5 / 4 x 225 =
    // 281.25 passes, as does 1 / 4 x 1 against a weight that reads as 0. Weights are read from
    // their leading digits: "200lb" is 200, while "abc" and " 200", with its leading space, are 0.
    const SCase cases[] = {
        {8, "200", "400", false}, {8, "401", "400", true},   {4, "225", "225", false},
        {5, "225", "225", true},  {9, "abc", "1", false},    {1, "1", "abc", true},
        {0, "300", "abc", false}, {8, "200lb", "399", true}, {8, " 200", "0", false},
    };
    CWrestler& a = AddWrestler("A");
    CWrestler& d = AddWrestler("D");
    for (const SCase& c : cases) {
        a.m_strength = c.strength;
        a.m_weight = c.attackerWeight;
        d.m_weight = c.defenderWeight;
        EXPECT_EQ(LiftTest(a, d), c.passes)
            << c.strength << " " << c.attackerWeight << " " << c.defenderWeight;
    }
}

TEST_F(MovesTest, ChantsFollowTheAlignment) {
    const std::pair<EAlignment, std::string> rows[] = {
        {EAlignment::Face, "\n\n[Kal chants start. \n"},
        {EAlignment::Neutral, "\n\n["},
        {EAlignment::Heel, "\n\n[Kal sucks chants start in the crowd. \n"},
    };
    for (const auto& [alignment, expected] : rows) {
        CWrestler& w = AddWrestler("Kal", alignment);
        report.Clear();
        // Each row must open a block of its own. The neutral row shows that the block is opened
        // before the alignment is looked at, since it gets the bracket but no sentence.
        context.m_blockOpen = false;
        StartChant(report, context, w);
        EXPECT_EQ(Text(), expected);
    }
}

TEST_F(MovesTest, FailedLiftSentenceDependsOnTheCaller) {
    CWrestler& a = AddWrestler("Kal");
    CWrestler& d = AddWrestler("Big Ox");
    BookSingles(a, d);
    a.m_strength = 4; // 4 / 4 x 225 = 225: not more than 225
    const CMove slam = MakeMove("Slam", kWithAdvantage, 1, 1, 1, 0, 5, "#ATT# slams #REC#.", 1);
    struct SCase {
        EAttemptCaller caller;
        bool quiet;
        std::string expected;
    };
    // Fight has a wording of its own, the other two callers share one. Brawl opens no block, so
    // its quiet row stays empty.
    const SCase cases[] = {
        {EAttemptCaller::Fight, false,
         "\n\n[Kal trys for a Slam but is not strong enough to lift Big Ox.\n"},
        // Quiet suppresses the sentence, not the block the step opens before it.
        {EAttemptCaller::Fight, true, "\n\n["},
        {EAttemptCaller::GetAdvantage, false,
         "\n\n[Kal trys for a Slam but is unable to lift Big Ox.\n"},
        {EAttemptCaller::Brawl, false, "Kal trys for a Slam but is unable to lift Big Ox.\n"},
        {EAttemptCaller::Brawl, true, ""},
    };
    for (const SCase& c : cases) {
        report.Clear();
        context.m_blockOpen = false;
        federation.m_onlyEndings = c.quiet;
        EXPECT_FALSE(AttemptMove(entry, context, federation, report, a, d, slam, c.caller));
        EXPECT_EQ(Text(), c.expected);
        // A failed lift costs the defender nothing: health, energy and standing keep the values
        // they had on booking.
        EXPECT_EQ(d.m_health, 30);
        EXPECT_EQ(d.m_energy, 10);
        EXPECT_EQ(d.m_standing, 1);
    }
}

TEST_F(MovesTest, DoneMoveSetsPositionsAndTakesHealthOrEnergy) {
    CWrestler& a = AddWrestler("Kal");
    CWrestler& d = AddWrestler("Ox");
    BookSingles(a, d);
    // The 6 points come off energy for GetAdvantage (10 to 4) and off health for Fight and Brawl
    // (30 to 24 to 18).
    const CMove slam = MakeMove("Slam", kWithAdvantage, 1, 1, 0, 0, 6, "#ATT# slams #REC#.", 1);

    EXPECT_TRUE(
        AttemptMove(entry, context, federation, report, a, d, slam, EAttemptCaller::GetAdvantage));
    EXPECT_EQ(Text(), "\n\n[Kal slams Ox. \n");
    EXPECT_EQ(d.m_energy, 4);
    EXPECT_EQ(d.m_health, 30);
    EXPECT_EQ(a.m_standing, 0);
    EXPECT_EQ(d.m_standing, 0);

    // Clearing the report does not close the block opened by the first slam, so the quiet Fight
    // call below has no bracket to write either.
    report.Clear();
    federation.m_onlyEndings = 1;
    // Both wrestlers are still down from the first slam, though the move starts from two standing
    // ones. AttemptMove does not check positions; fitting the move to them is up to whoever
    // selects it.
    EXPECT_TRUE(AttemptMove(entry, context, federation, report, a, d, slam, EAttemptCaller::Fight));
    EXPECT_EQ(Text(), "");
    EXPECT_EQ(d.m_health, 24);
    EXPECT_TRUE(AttemptMove(entry, context, federation, report, a, d, slam, EAttemptCaller::Brawl));
    EXPECT_EQ(Text(), "Kal slams Ox. \n"); // a brawl is narrated even then
    EXPECT_EQ(d.m_health, 18);
}

TEST_F(MovesTest, BrawlStartsAtMostOneChant) {
    CWrestler& a = AddWrestler("Kal");
    CWrestler& d = AddWrestler("Ox");
    BookSingles(a, d);
    a.AppendMove(MakeMove("Chop", kWithoutAdvantage, 1, 1, 1, 1, 1, "#ATT# chops #REC#."));
    a.AppendMove(MakeMove("Kick", kWithAdvantage, 1, 1, 1, 1, 1, "#ATT# kicks #REC#."));
    int brawlsWithChant = 0;
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        report.Clear();
        context.m_random.Seed(seed);
        Brawl(entry, context, federation, report);
        const std::size_t chants = Count(Text(), "Kal chants start. ");
        ASSERT_LE(chants, 1u) << seed;
        brawlsWithChant += static_cast<int>(chants);
        // Both move texts end in the defender's name and the chant does not hold it, so this
        // counts the moves: two in each brawl.
        ASSERT_EQ(Count(Text(), "Ox. "), 2u) << Text();
    }
    // Without this the limit of one chant would also hold if chants never started.
    EXPECT_GT(brawlsWithChant, 0);
    // Two moves of 1 damage in 300 brawls take 600. Health runs on below zero, so a brawl neither
    // stops nor clamps there.
    EXPECT_EQ(d.m_health, 30 - 600);

    // A neutral attacker never draws a chant.
    a.m_alignment = EAlignment::Neutral;
    for (std::uint32_t seed = 1; seed <= 100; ++seed) {
        report.Clear();
        context.m_random.Seed(seed);
        Brawl(entry, context, federation, report);
        // The word is common to the face and heel sentences, so either one would be caught.
        EXPECT_EQ(Text().find("chants"), std::string::npos);
    }
}

TEST_F(MovesTest, BrawlGetsTheDownedWrestlersUp) {
    CWrestler& a = AddWrestler("Kal");
    CWrestler& d = AddWrestler("Ox");
    BookSingles(a, d);
    // Both moves leave both wrestlers down.
    a.AppendMove(MakeMove("Dive", kWithoutAdvantage, 1, 1, 0, 0, 1, "#ATT# dives."));
    a.AppendMove(MakeMove("Dive", kWithAdvantage, 1, 1, 0, 0, 1, "#ATT# dives."));
    // Crawl fits the state after a Dive when the attacker has got up and the defender has not;
    // Dive fits again if both have. Both exist for either type because the type is drawn anew for
    // each move.
    a.AppendMove(MakeMove("Crawl", kWithoutAdvantage, 1, 0, 1, 0, 1, "#ATT# crawls."));
    a.AppendMove(MakeMove("Crawl", kWithAdvantage, 1, 0, 1, 0, 1, "#ATT# crawls."));
    // The attacker is up after each brawl, but the defender rises by chance, so both outcomes have
    // to turn up somewhere among the seeds.
    bool defenderStayedDown = false;
    bool defenderGotUp = false;
    for (std::uint32_t seed = 1; seed <= 100; ++seed) {
        context.m_random.Seed(seed);
        // The last brawl may have left the defender down, and each seed has to start from two
        // standing wrestlers.
        a.m_standing = 1;
        d.m_standing = 1;
        Brawl(entry, context, federation, report);
        EXPECT_EQ(a.m_standing, 1);
        defenderStayedDown |= d.m_standing == 0;
        defenderGotUp |= d.m_standing == 1;
    }
    EXPECT_TRUE(defenderStayedDown);
    EXPECT_TRUE(defenderGotUp);
}

// The chant is drawn after every successful move of a brawl, also after one has started;
// a failed lift draws none.
TEST_F(MovesTest, BrawlDrawsTheChantAfterEverySuccessfulMove) {
    CWrestler& a = AddWrestler("Kal");
    CWrestler& d = AddWrestler("Ox");
    BookSingles(a, d);
    a.m_strength = 0;
    CMove jab = MakeMove("Jab", kWithoutAdvantage, 1, 1, 1, 1, 2, "#ATT# jabs #REC#.");
    CMove kick = MakeMove("Kick", kWithAdvantage, 1, 1, 1, 1, 3, "#ATT# kicks #REC#.", 1);
    // With the same sentence in all three texts, the expected report does not depend on which text
    // is drawn.
    for (CMove* move : {&jab, &kick}) {
        move->m_texts[1] = move->m_texts[2] = move->m_texts[0];
    }
    a.AppendMove(jab);
    a.AppendMove(kick);
    // Move type, the move, its text and the names before #ATT# and #REC#, the attacker's
    // new name, then the chant.
    const DrawScript jabbed = {{2, 0}, {1}, {3}, {1}, {1}, {1}, {1}, {1}, {5, 0}};
    // This draw follows each move even though Ox is never knocked down here, and it follows a
    // failed lift too.
    const DrawScript defenderUp = {{3}};
    struct SCase {
        const char* what;
        int strength;
        DrawScript second;
        std::string expected;
        int health;
    };
    // Jab needs no lift and takes 2 in both cases. With strength 5 the kick passes, as 281.25 is
    // more than 225, and takes 3 more: 30 - 2 - 3 = 25. With strength 0 it fails and health stays
    // at 28. The second {5, 0} repeats the value that started the chant, yet no second chant is
    // written.
    const SCase cases[] = {
        {"a second hit with the chance drawn again",
         5,
         {{2, 1}, {1}, {3}, {1}, {1}, {1}, {1}, {1}, {5, 0}},
         "\n\n[Kal jabs Ox. \nKal chants start. \nKal kicks Ox. \n",
         25},
        {"a failed lift: the two new names, no chance",
         0,
         {{2, 1}, {1}, {1}, {1}},
         "\n\n[Kal jabs Ox. \nKal chants start. \nKal trys for a Kick but is unable to lift Ox.\n",
         28},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        report.Clear();
        context.m_blockOpen = false;
        a.m_strength = c.strength;
        d.m_health = 30;
        // The script is the whole brawl in order, so an extra, dropped or moved draw inside Brawl
        // upsets the sequence.
        CScriptedDraws draws(context.m_random, Join({jabbed, defenderUp, c.second, defenderUp}));
        Brawl(entry, context, federation, report);
        EXPECT_TRUE(draws.AllDrawn());
        EXPECT_EQ(Text(), c.expected);
        EXPECT_EQ(d.m_health, c.health);
    }
}

} // namespace
} // namespace qorv::test
