/*
 * Runs Finish, TeamFinish, RunIn and TeamRunIn on small bookings and checks the report text, the
 * pair left in the entry and the state left in the context. The calls change all of these, so a
 * test that runs a booking again goes through Reset first. Randomness is handled in two ways: a
 * script states the expected draws one by one, or seeds are tried and the checks hold for whatever
 * was drawn. Scripts suit finishes whose draws are all known. Seeds suit those with a brawl in
 * front, where only the start, the end or a searched piece of the text is compared.
 */
#include "engine/Finishes.h"

#include "engine/DrawScript.h"
#include "engine/EngineFixture.h"

#include <climits>
#include <set>

namespace qorv::test {
namespace {

// The size check comes first because the subtraction is unsigned: a text shorter than the ending
// would wrap round to a huge position, and compare would throw.
bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Ace and Dee are booked against each other, and Tex and Fox wait on the roster for the larger
// matches. Tests edit the shared entry directly, so whatever one sets stays in force until it is
// overwritten.
class FinishesTest : public CEngineFixture {
protected:
    FinishesTest()
        : ace(AddWrestler("Ace")), dee(AddWrestler("Dee")), tex(AddWrestler("Tex")),
          fox(AddWrestler("Fox")) {
        // The expected texts and the draw scripts below have no room for commentary.
        context.m_includeCommentary = false;
        BookSingles(ace, dee);
    }

    // A fresh start for another run of the same booking.
    void Reset(CWrestler& attacker, CWrestler& defender) {
        // Puts back only what a run changes. The forced way, winner and location, the wrestler
        // count, the interference flags and the random state survive, so a test sets these itself
        // when a run needs other values.
        report.Clear();
        // With the block closed, the next run writes its opening "\n\n[" again, which the
        // whole-text comparisons expect.
        context.m_blockOpen = false;
        // A count-out leaves 0 here, so without this line a second run would start from the ended
        // count.
        context.m_countOutCount = -1;
        context.m_gimmick.m_current = 0;
        // A finish may swap or replace the pair, so the caller names both again.
        entry.m_attacker = &attacker;
        entry.m_defender = &defender;
        for (CWrestler* w : {&ace, &dee, &tex, &fox}) {
            w->m_health = 30;
            w->m_standing = 1;
        }
    }

    // Ace and Dee keep slots 0 and 1 from the singles booking, which makes the participant indexes
    // Ace 0, Dee 1, Tex 2 and Fox 3.
    void BookFourWay() {
        entry.m_kind = kFourWay;
        entry.m_wrestlers[2] = &tex;
        entry.m_wrestlers[3] = &fox;
        entry.m_wrestlerCount = 4;
    }

    // A roster wrestler who runs in on the participants of the given flags.
    CWrestler& Interferer(const std::string& name, EAlignment alignment,
                          std::initializer_list<int> flags) {
        // Read before AddWrestler raises it: the old count is the roster index of the newcomer, so
        // on a roster of four he gets row 4. Rows of m_interference are roster indexes and columns
        // are positions in the match.
        const int row = federation.m_wrestlerCount;
        CWrestler& w = AddWrestler(name, alignment);
        for (int j : flags) {
            entry.m_interference[row][j] = 1;
        }
        return w;
    }

    // A move of the type from both standing to both standing, the same text in every slot.
    static void GiveMove(CWrestler& w, int type, const std::string& text) {
        CMove move = MakeMove(text, type, 1, 1, 1, 1, 0, text);
        // A draw of three picks the text of a move, so with equal slots the report does not depend
        // on that draw.
        move.m_texts[1] = move.m_texts[2] = text;
        w.AppendMove(move);
    }

    // The draws of a brawl whose attacker has one move of each of types 1 and 2, both leaving
    // the pair standing; `placeholders` in the move's text, `chant` the chant draw.
    static void AddBrawl(DrawScript& script, int placeholders, SDraw chant = {5}) {
        // A brawl is two exchanges of six draws, 12 in all; one placeholder adds two draws to each
        // exchange and makes it 16. A change in the order of draws in the engine has to be
        // followed here, or the scripts built from this stop matching.
        for (int exchange = 0; exchange < 2; ++exchange) {
            script.insert(script.end(), {{2}, {1}, {3}}); // type, the move, its text
            for (int p = 0; p < placeholders; ++p) {
                script.insert(script.end(), {{1}, {1}}); // both names redrawn
            }
            script.insert(script.end(), {{1}, chant, {3}}); // A's name, chant, D gets up
        }
    }

    // Members are initialised in the order of declaration, so this order is also the one in which
    // the four join the roster.
    CWrestler& ace;
    CWrestler& dee;
    CWrestler& tex;
    CWrestler& fox;
};

TEST_F(FinishesTest, CountOutCountsToEightThenTheWinnerGoesToTheRingAtNineAndTen) {
    entry.m_forcedWay = kWayCountOut;
    entry.m_forcedLocation = 1; // the floor
    // Holds which outcomes of the closing draw have come up. The loop stops once both have, and
    // the limit on seeds ends it if one never does; the size check after the loop then fails.
    std::set<bool> seen;
    for (std::uint32_t seed = 1; seed < 40 && seen.size() < 2; ++seed) {
        SCOPED_TRACE(seed);
        Reset(ace, dee);
        context.m_random.Seed(seed);
        Finish(entry, context, federation, report);

        const std::string& text = Text();
        std::size_t at = text.find("Ace  throws Dee  to the floor. \n");
        ASSERT_NE(at, std::string::npos);
        // Each search starts at the previous hit, so finding all the pieces also proves their
        // order.
        at = text.find("Earl starts the count (.1) \n", at);
        ASSERT_NE(at, std::string::npos);
        for (int count = 2; count <= 8; ++count) {
            at = text.find("(" + std::string(count, '.') + std::to_string(count) + ") \n", at);
            ASSERT_NE(at, std::string::npos) << count;
        }
        // The referee's own counting lines stop at eight. Nine appears only inside the winner's
        // sentence, where no space and newline follow the bracket.
        EXPECT_EQ(text.find("(.........9) \n"), std::string::npos);
        // Works back from the generator's state to the last draw, which holds only while this draw
        // is the last one the finish makes. A 0 out of three adds the words about Dee between nine
        // and ten.
        const bool movesToward = LastDraw(context.m_random, 3) == 0;
        seen.insert(movesToward);
        EXPECT_TRUE(EndsWith(text, std::string("Ace goes to the ring. (.........9)") +
                                       (movesToward ? "Dee moves toward " : "") +
                                       "(...........10). \n"));
        EXPECT_EQ(context.m_countOutCount, 0);
        EXPECT_EQ(entry.m_attacker, &ace);
        EXPECT_EQ(entry.m_defender, &dee);
    }
    EXPECT_EQ(seen.size(), 2u);
}

// The parameter is the number printed at the end, and the one before it is printed as the winner
// returns: 0 gives -1 and then 0. The referee's count must stop even when the parameter is
// negative or enormous.
TEST_F(FinishesTest, CountOutWithAnyCountOutParameterEnds) {
    entry.m_forcedWay = kWayCountOut;
    entry.m_forcedLocation = 1;
    for (int countOut : {0, 1, -7, 1'000'000, INT_MIN, INT_MAX}) {
        SCOPED_TRACE(countOut);
        Reset(ace, dee);
        context.m_gimmick.m_params[kCountOut] = countOut;
        Finish(entry, context, federation, report);
        // Widened before the subtraction, since INT_MIN - 1 overflows an int; the expected text
        // there is -2147483649.
        EXPECT_NE(Text().find("Ace goes to the ring. (........." +
                              std::to_string(static_cast<long long>(countOut) - 1) + ")"),
                  std::string::npos);
        EXPECT_TRUE(EndsWith(Text(), "(..........." + std::to_string(countOut) + "). \n"));
        EXPECT_EQ(context.m_countOutCount, 0);
    }
}

TEST_F(FinishesTest, DisqualificationSentencesRunIntoTheBell) {
    Interferer("Hank", EAlignment::Heel,
               {0}); // with interference the finish starts without a brawl
    entry.m_forcedWay = kWayDq;
    entry.m_forcedLocation = 0;
    const std::string bell = "ring, ring, ring! Earl calls for the bell. Dee was disqualified. ";
    // Indexed by the draw. The third sentence has no space at its end, so the bell follows it
    // directly as "Earl sees it.ring, ring, ring!".
    const std::string sentences[5] = {
        "Dee grabs a chair and hits Ace in the head. ",
        "Dee shoves Earl. ",
        "Dee hits Ace with a something. Earl sees it.",
        "Dee brings a chair to the ring. Earl warns him not to use it. Dee shoves Earl. ",
        "Earl saw the interferance. ",
    };
    for (int draw = 0; draw < 5; ++draw) {
        Reset(ace, dee);
        // The choice of sentence is the one draw expected: the interferer removes the brawl, and
        // the finish takes place where the match already is.
        CScriptedDraws draws(context.m_random, {{5, draw}});
        Finish(entry, context, federation, report);
        EXPECT_TRUE(draws.AllDrawn());
        EXPECT_EQ(Text(), "\n\n[" + sentences[draw] + bell);
    }
}

// Draws 1 and 4 give the same sentence here, because the fifth one needs an interferer. A brawl
// comes first, so the draw is recovered from the generator afterwards and only the end of the text
// is compared.
TEST_F(FinishesTest, WithoutInterferenceTheLastDqDrawIsAShove) {
    entry.m_forcedWay = kWayDq;
    entry.m_forcedLocation = 1; // on the floor, the ring is still where the chair is brought
    const std::string sentences[5] = {
        "Dee grabs a chair and hits Ace in the head. ",
        "Dee shoves Earl. ",
        "Dee hits Ace with a something. Earl sees it.",
        "Dee brings a chair to the ring. Earl warns him not to use it. Dee shoves Earl. ",
        "Dee shoves Earl. ",
    };
    std::set<int> seen;
    for (std::uint32_t seed = 1; seed < 200 && seen.size() < 5; ++seed) {
        Reset(ace, dee);
        context.m_random.Seed(seed);
        Finish(entry, context, federation, report);
        const int draw = LastDraw(context.m_random, 5);
        seen.insert(draw);
        EXPECT_TRUE(EndsWith(Text(), "Ace  throws Dee  to the floor. \n" + sentences[draw] +
                                         "ring, ring, ring! Earl calls for the bell. Dee was "
                                         "disqualified. "))
            << seed;
    }
    EXPECT_EQ(seen.size(), 5u);
}

TEST_F(FinishesTest, TheForcedWinnerAttacksWhoeverDominatedTheFight) {
    BookFourWay();
    Interferer("Hank", EAlignment::Heel, {0}); // no brawl: the draws are the finish's own
    entry.m_forcedWay = 9;                     // a way the finish does not know: nothing more
    // Winners 0 and 1 face each other without a draw. For 2 the draw of two gives 1, which is Dee;
    // for 3 the draw of three gives 2, which is Tex. The indexes -1 and 7 name no participant, so
    // Fox and Tex stay as they were.
    struct {
        int forcedWinner;
        DrawScript draws;
        CWrestler* attacker;
        CWrestler* defender;
    } cases[] = {
        {0, {}, &ace, &dee},       {1, {}, &dee, &ace},  {2, {{2, 1}}, &tex, &dee},
        {3, {{3, 2}}, &fox, &tex}, {-1, {}, &fox, &tex}, {7, {}, &fox, &tex},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.forcedWinner);
        Reset(fox, tex); // Fox was attacking when the fight ended
        entry.m_forcedWinner = c.forcedWinner;
        CScriptedDraws draws(context.m_random, c.draws);
        Finish(entry, context, federation, report);
        // Winner 3 ends with the same pair as the run started with, so the used-up draw is what
        // tells that case from one where nothing was forced.
        EXPECT_TRUE(draws.AllDrawn());
        EXPECT_EQ(entry.m_attacker, c.attacker);
        EXPECT_EQ(entry.m_defender, c.defender);
        EXPECT_EQ(Text(), "");
    }
}

// The forced winner is a team index here. Tex, the active member of the first team, starts as the
// attacker, so forcing team 1 has to turn the pair round.
TEST_F(FinishesTest, TeamFinishForcesTheLegalManOfTheWinningTeam) {
    CTeam& first = AddTeam("First");
    CTeam& second = AddTeam("Second");
    first.m_memberPtrs[0] = &ace;
    first.m_memberPtrs[1] = &tex;
    first.m_memberPtrCount = 2;
    first.m_activeMember = 1;
    second.m_memberPtrs[0] = &dee;
    second.m_memberPtrCount = 1;
    // Clears the singles booking made by the constructor, so that only the teams describe the
    // match.
    entry = CCardEntry();
    entry.m_kind = kTag;
    entry.m_teams[0] = &first;
    entry.m_teams[1] = &second;
    entry.m_teamCount = 2;
    entry.m_forcedWinner = 1;
    entry.m_forcedWay = 9;
    Reset(tex, dee);
    TeamFinish(entry, context, federation, report);
    EXPECT_EQ(entry.m_attacker, &dee);
    EXPECT_EQ(entry.m_defender, &tex);

    // A team without a resolved member cannot be forced: the pair stays.
    second.m_memberPtrCount = 0;
    Reset(tex, dee);
    TeamFinish(entry, context, federation, report);
    EXPECT_EQ(entry.m_attacker, &tex);
    EXPECT_EQ(entry.m_defender, &dee);
}

TEST_F(FinishesTest, TheBattleRoyalNeverEliminatesItsProtectedWinner) {
    BookFourWay();
    entry.m_kind = kBattleRoyal;
    entry.m_protectedWinner = &dee;
    entry.m_forcedWay = 9;
    std::set<CWrestler*> losers;
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
        Reset(ace, dee);
        // Reset gives 30 health, so the 35 expected below can only come from the finish: five for
        // each of the 7 points of vitality.
        dee.m_vitality = 7;
        context.m_random.Seed(seed);
        Finish(entry, context, federation, report);
        EXPECT_EQ(entry.m_attacker, &ace);
        EXPECT_NE(entry.m_defender, &dee);
        EXPECT_NE(entry.m_defender, &ace);
        EXPECT_EQ(dee.m_health, 35);
        losers.insert(entry.m_defender);
    }
    // Both unprotected opponents must have been picked at some point, so a finish that settled on
    // one of them would fail.
    EXPECT_EQ(losers, (std::set<CWrestler*>{&tex, &fox}));

    // Two left: the protected winner takes the attack.
    entry.m_wrestlerCount = 2;
    for (std::uint32_t seed = 1; seed <= 10; ++seed) {
        Reset(ace, dee);
        context.m_random.Seed(seed);
        Finish(entry, context, federation, report);
        EXPECT_EQ(entry.m_attacker, &dee);
        EXPECT_EQ(entry.m_defender, &ace);
    }

    // A vitality out of range gives the most health there is.
    Reset(ace, dee);
    dee.m_vitality = INT_MAX;
    Finish(entry, context, federation, report);
    EXPECT_EQ(dee.m_health, INT_MAX);

    // The protected winner attacking: the pair stays.
    entry.m_wrestlerCount = 4;
    // Dee already has the attack, so there is nothing to protect him from and Fox is not redrawn.
    Reset(dee, fox);
    Finish(entry, context, federation, report);
    EXPECT_EQ(entry.m_attacker, &dee);
    EXPECT_EQ(entry.m_defender, &fox);
}

// Two left: D is drawn until the draw gives the protected winner, who then attacks the other.
// More left: D is drawn until he is neither the attacker nor the protected winner.
TEST_F(FinishesTest, TheProtectedWinnersOpponentIsDrawnUntilHeFits) {
    BookFourWay();
    entry.m_kind = kBattleRoyal;
    entry.m_protectedWinner = &dee;
    entry.m_forcedWay = 9;
    Interferer("Hank", EAlignment::Heel, {0}); // no brawl: the draws are the finish's own

    Reset(ace, dee);
    // 0 is Ace, the attacker, and 1 is Dee, the protected winner, so both are refused, as is the
    // second 0; 2 is Tex, who fits.
    CScriptedDraws four(context.m_random, {{4, 0}, {4, 1}, {4, 0}, {4, 2}});
    Finish(entry, context, federation, report);
    EXPECT_TRUE(four.AllDrawn());
    EXPECT_EQ(entry.m_attacker, &ace);
    EXPECT_EQ(entry.m_defender, &tex);

    entry.m_wrestlerCount = 2;
    Reset(ace, dee);
    // Here the draw looks for the protected winner: 0 is Ace twice, then 1 is Dee, who takes the
    // attack and leaves Ace as the defender.
    CScriptedDraws two(context.m_random, {{2, 0}, {2, 0}, {2, 1}});
    Finish(entry, context, federation, report);
    EXPECT_TRUE(two.AllDrawn());
    EXPECT_EQ(entry.m_attacker, &dee);
    EXPECT_EQ(entry.m_defender, &ace);
    EXPECT_EQ(Text(), "");
}

// Without interferers: a brawl, then at the place the way's own brawl, the knock-out
// finisher, the cover and a count of three.
TEST_F(FinishesTest, APinFinishBrawlsTwiceThenFinishesCoversAndCountsThree) {
    ace.m_alignment = EAlignment::Neutral; // the chant draws write nothing
    GiveMove(ace, kWithoutAdvantage, "Ace hits hard.");
    GiveMove(ace, kWithAdvantage, "Ace hits hard.");
    GiveMove(ace, kKnockOutFinisher, "Ace drops the hammer.");
    GiveMove(ace, kCover, "Ace covers.");
    entry.m_forcedWay = kWayPin;
    entry.m_forcedLocation = 0;
    DrawScript script;
    AddBrawl(script, 0);
    AddBrawl(script, 0);
    // After the two brawls, the finisher and the cover each take a pair of draws, the move out of
    // one and its text out of three. Their type is fixed by the finish, so the draw of two that
    // starts a brawl exchange is absent.
    script.insert(script.end(), {{1}, {3}, {1}, {3}, {4, 0}});
    CScriptedDraws draws(context.m_random, script);
    Finish(entry, context, federation, report);
    EXPECT_TRUE(draws.AllDrawn());
    // Four hits are two brawls of two exchanges. The block is opened once, by the first sentence.
    EXPECT_EQ(Text(), "\n\n[Ace hits hard. \nAce hits hard. \nAce hits hard. \nAce hits hard. \n"
                      "Ace drops the hammer. \nAce covers. \nEarl counts. ...1 ...2 ...3 \n");
}

// Each flag of an interferer, in order: he turns on that participant, the weapon chance is
// drawn, and then they brawl.
TEST_F(FinishesTest, ARunInSendsTheInterfererAtEachFlaggedParticipantInOrder) {
    ace.m_alignment = EAlignment::Neutral;
    GiveMove(ace, kWithoutAdvantage, "Ace hits hard.");
    GiveMove(ace, kWithAdvantage, "Ace hits hard.");
    CWrestler& hank = Interferer("Hank", EAlignment::Heel, {0, 1});
    // The placeholder becomes the participant under attack, so the same move reads "Ace reels."
    // and later "Dee reels.". It also costs the two extra draws passed to AddBrawl as 1.
    GiveMove(hank, kWithoutAdvantage, "#REC# reels.");
    GiveMove(hank, kWithAdvantage, "#REC# reels.");
    context.m_gimmick.m_current = 1; // the floor, where the chair is
    DrawScript script;
    AddBrawl(script, 0);
    script.insert(script.end(), {{3, 0}, {1, 0}, {1, 0}}); // on Ace: the chair
    // Hank is a heel, unlike the neutral Ace, so his chant draw matters: 1 is a value that adds no
    // text.
    AddBrawl(script, 1, {5, 1});
    script.push_back({3, 1}); // on Dee: no weapon
    AddBrawl(script, 1, {5, 1});
    CScriptedDraws draws(context.m_random, script);
    EXPECT_TRUE(RunIn(entry, context, federation, report));
    EXPECT_TRUE(draws.AllDrawn());
    EXPECT_EQ(Text(),
              "\n\n[Ace sends Dee into Earl he goes down. \nAce hits hard. \nAce hits hard. \n"
              "Hank comes to the floor. \nHank swings a steel chair and hits Ace. \n"
              "Ace reels. \nAce reels. \nDee reels. \nDee reels. \n"
              "Ordered is restored. \nEarl gets up. \n");
    // The interferer has fought both men by now, yet the entry must hold the booked pair again for
    // the match to go on.
    EXPECT_EQ(entry.m_attacker, &ace);
    EXPECT_EQ(entry.m_defender, &dee);
}

TEST_F(FinishesTest, TheTributeStableDrawsTheTributeAndChangesNothingElse) {
    ace.m_stable = "HOLLRANE";
    entry.m_forcedWinner = -1;
    entry.m_forcedWay = 9;
    Finish(entry, context, federation, report);
    // rfind with position 0 can match only at the very start, so this is a prefix test. The
    // tribute stands before the block is opened.
    EXPECT_EQ(Text().rfind("The crowds attention is turning to an entrance in the audience. Orla "
                           "Venn, Tobias Marek, Saskia Dunmore, and Pell Arkwright walk to the "
                           "ring to cheer on Ace. The fans errupt for the Hollrane crew. \n\n[",
                           0),
              0u);
    EXPECT_EQ(entry.m_attacker, &ace);
    EXPECT_EQ(entry.m_forcedWay, 9);

    // The stable must match in full: a longer name in other letter case and an empty one both
    // leave the tribute out.
    for (const char* stable : {"Hollrane Crew", ""}) {
        Reset(ace, dee);
        ace.m_stable = stable;
        Finish(entry, context, federation, report);
        EXPECT_EQ(Text().find("crowds attention"), std::string::npos) << stable;
    }
}

TEST_F(FinishesTest, PinSubmissionAndGetsToFinishesEndAsBooked) {
    entry.m_forcedWay = kWayPin;
    entry.m_forcedLocation = 0;
    Finish(entry, context, federation, report);
    EXPECT_TRUE(EndsWith(Text(), "...1 ...2 ...3 \n")) << Text();

    Reset(ace, dee);
    entry.m_forcedWay = kWaySubmission;
    Finish(entry, context, federation, report);
    EXPECT_TRUE(EndsWith(Text(), "Dee taps out. \n")) << Text();

    // The pin and the submission shared location 0; this way ends on arrival at the floor, with
    // nothing written after the throw.
    Reset(ace, dee);
    entry.m_forcedWay = kWayGetsTo;
    entry.m_forcedLocation = 1;
    Finish(entry, context, federation, report);
    EXPECT_TRUE(EndsWith(Text(), "Ace  throws Dee  to the floor. \n")) << Text();
    EXPECT_EQ(context.m_gimmick.m_current, 1);
}

TEST_F(FinishesTest, AFinishAtAnUnreachableOrMissingLocationStillEnds) {
    // Location 2 has a name but no move that leads to it, while the other numbers tried below have
    // not been set up at all. In each case the match must stay at location 0 and the finish must
    // return.
    CLocation& cage = context.m_gimmick.m_locations[2];
    cage.m_name = "the cage top";
    cage.m_attackerWins = 1; // nothing leads there
    for (int way : {kWayPin, kWaySubmission, kWayGetsTo, kWayCountOut, kWayDq}) {
        for (int location : {2, 9, 42, -3}) {
            // The locations lie less than 100 apart, so different ways cannot give the same
            // number: way 1 at 42 traces as 142.
            SCOPED_TRACE(way * 100 + location);
            Reset(ace, dee);
            entry.m_forcedWay = way;
            entry.m_forcedLocation = location;
            Finish(entry, context, federation, report);
            EXPECT_EQ(context.m_gimmick.m_current, 0);
        }
    }
    // A booking that lost its wrestlers writes nothing.
    Reset(ace, dee);
    // One missing man is enough: the defender is still set, and all three calls must give up
    // before writing.
    entry.m_attacker = nullptr;
    Finish(entry, context, federation, report);
    TeamFinish(entry, context, federation, report);
    EXPECT_FALSE(RunIn(entry, context, federation, report));
    EXPECT_EQ(Text(), "");
}

TEST_F(FinishesTest, RunInNamesHeelsWhoComeAndOthersWhoRun) {
    // The run-in list takes the part of the name before the semicolon, not the display name set on
    // the next line.
    CWrestler& hank = Interferer("Hank;The Hammer", EAlignment::Heel, {0});
    hank.m_displayName = "The Hammer";
    Interferer("Fay", EAlignment::Face, {1});
    Interferer("Nell", EAlignment::Neutral, {0, 1, 3}); // no fourth participant in a singles match
    context.m_random.Seed(11);
    EXPECT_TRUE(RunIn(entry, context, federation, report));
    const std::string& text = Text();
    EXPECT_EQ(text.rfind("\n\n[Ace sends Dee into Earl he goes down. \n", 0), 0u);
    // Heels are listed before everybody else, and Nell, who is neutral, joins Fay. The verb
    // follows the number of names: one "comes", two "run".
    const std::size_t lists =
        text.find("Hank comes to the ring. \nFay and Nell run to the ring. \n");
    EXPECT_NE(lists, std::string::npos) << text;
    EXPECT_TRUE(EndsWith(text, "Ordered is restored. \nEarl gets up. \n"));
    EXPECT_EQ(entry.m_attacker, &ace);
    EXPECT_EQ(entry.m_defender, &dee);
}

// Names keep roster order within their group, so Fay, added between Hank and Hugo, does not break
// up the list of heels. Commas separate the names except before the last, which gets "and".
TEST_F(FinishesTest, RunInJoinsThreeHeelsWithCommasAndAnd) {
    Interferer("Hank", EAlignment::Heel, {0});
    Interferer("Fay", EAlignment::Face, {1});
    Interferer("Hugo", EAlignment::Heel, {1});
    Interferer("Hal", EAlignment::Heel, {0, 1});
    context.m_random.Seed(12);
    EXPECT_TRUE(RunIn(entry, context, federation, report));
    EXPECT_NE(Text().find("Hank, Hugo and Hal come to the ring. \nFay runs to the ring. \n"),
              std::string::npos)
        << Text();
}

TEST_F(FinishesTest, RunInWithoutInterferersDoesNothing) {
    // An unchanged state proves that no draw was made, so asking for a run-in does not disturb the
    // rest of a seeded match.
    const std::uint32_t seed = context.m_random.State();
    EXPECT_FALSE(RunIn(entry, context, federation, report));
    EXPECT_FALSE(TeamRunIn(entry, context, federation, report));
    EXPECT_EQ(Text(), "");
    EXPECT_EQ(context.m_random.State(), seed);
}

TEST_F(FinishesTest, TeamRunInTakesOutTheRefereeAndAttacksLegalMen) {
    CTeam& first = AddTeam("First");
    CTeam& second = AddTeam("Second");
    first.m_memberPtrs[0] = &ace;
    first.m_memberPtrCount = 1;
    second.m_memberPtrs[0] = &dee;
    second.m_memberPtrCount = 1;
    // Has to come before Interferer, which writes its flags into the entry; a later assignment
    // would wipe them.
    entry = CCardEntry();
    entry.m_kind = kTag;
    entry.m_teams[0] = &first;
    entry.m_teams[1] = &second;
    entry.m_teamCount = 2;
    // In a team match the flags are team indexes. Index 2 lies beyond the team count of 2 and must
    // be passed over.
    Interferer("Hank", EAlignment::Heel, {1, 2}); // the second team, and a third that is not there
    Reset(ace, dee);
    context.m_random.Seed(5);
    EXPECT_TRUE(TeamRunIn(entry, context, federation, report));
    EXPECT_EQ(Text().rfind("\n\n[Ace knocks Dee into Earl taking out the referee. \n", 0), 0u);
    EXPECT_NE(Text().find("Hank comes to the ring. \n"), std::string::npos);
    EXPECT_TRUE(EndsWith(Text(), "Ordered is restored. \nEarl gets up. \n"));
    EXPECT_EQ(entry.m_attacker, &ace);
    EXPECT_EQ(entry.m_defender, &dee);
}

} // namespace
} // namespace qorv::test
