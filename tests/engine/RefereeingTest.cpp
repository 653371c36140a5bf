/*
 * Checks the referee's part of a match: pin counts, submission holds and the count-out on the
 * floor. Most tests book a kind of match, script the random draws, make one call and compare the
 * full text, so both the wording and the order of draws are pinned down. The last test runs a
 * whole fight instead and looks for the counts in the order they appear. The open-block flag and
 * the count-out number live in the shared context and have to be set before a call that depends on
 * them.
 */
#include "engine/Refereeing.h"

#include "engine/DrawScript.h"
#include "engine/EngineFixture.h"
#include "engine/FightLoop.h"

namespace qorv::test {
namespace {

// Books one attacker and defender pair for the different kinds of match. The references are taken
// while the roster is still growing, so adding a wrestler must not move the earlier ones.
class RefereeingTest : public CEngineFixture {
protected:
    RefereeingTest()
        : ace(AddWrestler("Ace")), dee(AddWrestler("Dee")), tex(AddWrestler("Tex")),
          fox(AddWrestler("Fox")) {}

    // Ace attacks Dee; the others stand by in the kinds that have them.
    void Book(int kind) {
        BookSingles(ace, dee);
        // Has to follow BookSingles, so that the kind under test is the one that stays.
        entry.m_kind = static_cast<EEntryKind>(kind);
        if (kind == kThreeWay || kind == kFourWay) {
            entry.m_wrestlers[2] = &tex;
            // The case tables reuse one entry and go from a four-way to a three-way, so the count
            // is written again; otherwise Fox would still be counted in.
            entry.m_wrestlerCount = 3;
        }
        if (kind == kFourWay) {
            entry.m_wrestlers[3] = &fox;
            entry.m_wrestlerCount = 4;
        }
    }

    CWrestler& ace;
    CWrestler& dee;
    CWrestler& tex;
    CWrestler& fox;
};

// For a pin, n is the number the referee reaches; for a submission it is the number of turns the
// hold lasts.
struct SCountCase {
    const char* what;
    int kind;
    int n;
    DrawScript draws;
    std::string expected;
};

TEST_F(RefereeingTest, PinCountsRunIntoOneBreakAndNearFallsEndWithTheirSentence) {
    // The first draw picks the opening sentence. A full count, 3 in a three-way and 4 in a
    // four-way, ends there. On a near fall with more than two men, a Draw(3) of 0 lets another one
    // step in, and he is redrawn while he is one of the pair: 0 and 1 are Ace and Dee, 2 is Tex.
    // Otherwise Draw(2) chooses between kicking out and escaping.
    const SCountCase cases[] = {
        {"singles near fall",
         kSingles,
         2,
         {{4, 0}, {2, 0}},
         "\n\n[Earl counts. ...1 ...2 \nDee kicks out. \n"},
        {"singles count of one",
         kSingles,
         1,
         {{4, 1}, {2, 1}},
         "\n\n[Referee Earl makes the count. ...1 \nDee escapes. \n"},
        {"completed pin, three-way",
         kThreeWay,
         3,
         {{4, 2}},
         "\n\n[The ref starts the count. ...1 ...2 ...3 \n"},
        {"completed pin, four-way",
         kFourWay,
         4,
         {{4, 3}},
         "\n\n[Earl counts the pin. ...1 ...2 ...3 ...4 \n"},
        {"third man kicks the attacker off",
         kThreeWay,
         2,
         {{4, 3}, {3, 0}, {3, 0}, {3, 1}, {3, 2}},
         "\n\n[Earl counts the pin. ...1 ...2 \nTex kicks Ace off of  Dee. \n"},
        {"three-way without the third man",
         kThreeWay,
         2,
         {{4, 0}, {3, 2}, {2, 0}},
         "\n\n[Earl counts. ...1 ...2 \nDee kicks out. \n"},
        {"fourth man stops the count",
         kFourWay,
         2,
         {{4, 0}, {3, 0}, {4, 1}, {4, 3}},
         "\n\n[Earl counts. ...1 ...2 \nFox attacks Ace stopping the count. \n"},
        {"four-way without the third man",
         kFourWay,
         1,
         {{4, 0}, {3, 1}, {2, 1}},
         "\n\n[Earl counts. ...1 \nDee escapes. \n"},
    };
    for (const SCountCase& c : cases) {
        SCOPED_TRACE(c.what);
        report.Clear();
        context.m_blockOpen = false;
        Book(c.kind);
        CScriptedDraws draws(context.m_random, c.draws);
        Pin(entry, context, report, c.n);
        EXPECT_EQ(Text(), c.expected);
        EXPECT_TRUE(draws.AllDrawn());
    }
}

TEST_F(RefereeingTest, ThreeWayBookedWithoutAThirdManFallsBackOnTheKickOut) {
    Book(kThreeWay);
    entry.m_wrestlers[2] = &ace; // the attacker twice: nobody else can step in
    // The 0 calls for somebody to step in, but one further draw is all that is spent on finding
    // him. Redrawing until a third man came up would never end here.
    CScriptedDraws draws(context.m_random, {{4, 0}, {3, 0}, {3}, {2, 0}});
    Pin(entry, context, report, 2);
    EXPECT_EQ(Text(), "\n\n[Earl counts. ...1 ...2 \nDee kicks out. \n");
    EXPECT_TRUE(draws.AllDrawn());
}

TEST_F(RefereeingTest, SubmissionTurnsRunOnAndTheBrokenHoldEndsWithABreak) {
    // After the opening draw comes one Draw(7) for each turn: 0 to 3 add a sentence, 4 to 6 leave
    // just the dots. The ending is drawn as for a near fall, with 0 making the attacker break the
    // hold in singles and 1 letting the defender escape.
    const SCountCase cases[] = {
        {"singles, attacker breaks",
         kSingles,
         3,
         {{4, 0}, {7, 0}, {7, 1}, {7, 2}, {2, 0}},
         "\n\n[Earl asks Dee if he quits. ... Dee trys to escape. ... Ace tightens the hold. ... "
         "(AHHHH!) Ace breaks the hold. \n"},
        {"singles, defender escapes",
         kSingles,
         2,
         {{4, 1}, {7, 3}, {7, 4}, {2, 1}},
         "\n\n[Referee Earl is checking for a tap out. ... Dee is fighting the hold. ... Dee "
         "escapes. \n"},
        {"third man breaks the hold",
         kThreeWay,
         2,
         {{4, 2}, {7, 5}, {7, 6}, {3, 0}, {3, 1}, {3, 2}},
         "\n\n[The referee is checking the situation. ... ... Tex attacks Ace breaking the hold. "
         "\n"},
        {"fourth man breaks the hold",
         kFourWay,
         1,
         {{4, 3}, {7, 4}, {3, 0}, {4, 0}, {4, 3}},
         "\n\n[Earl is checking for a tap out. ... Fox attacks Ace breaking the hold. \n"},
    };
    for (const SCountCase& c : cases) {
        SCOPED_TRACE(c.what);
        report.Clear();
        context.m_blockOpen = false;
        Book(c.kind);
        CScriptedDraws draws(context.m_random, c.draws);
        Submission(entry, context, report, c.n);
        EXPECT_EQ(Text(), c.expected);
        EXPECT_TRUE(draws.AllDrawn());
    }
}

TEST_F(RefereeingTest, SubmissionOfTenTurnsAlwaysEndsInATapOut) {
    Book(kFourWay);
    DrawScript script = {{4, 0}, {7, 0}};
    // One opening and ten turns make 11 draws. The nine added ones name only their range, so the
    // checks below keep to the first turn, the number of turns and the ending.
    script.resize(11, SDraw{7});
    CScriptedDraws draws(context.m_random, script);
    Submission(entry, context, report, 10);
    const std::string& text = Text();
    EXPECT_EQ(text.rfind("\n\n[Earl asks Dee if he quits. ... Dee trys to escape. ", 0), 0u);
    // With a shorter text the subtraction below would wrap round and substr would throw.
    ASSERT_GE(text.size(), 15u);
    EXPECT_EQ(text.substr(text.size() - 15), "Dee taps out. \n");
    std::size_t turns = 0;
    for (std::size_t at = text.find("... "); at != std::string::npos;
         at = text.find("... ", at + 1)) {
        ++turns;
    }
    EXPECT_EQ(turns, 10u);
    EXPECT_TRUE(draws.AllDrawn()); // no third wrestler after a tap-out
}

TEST_F(RefereeingTest, CountOutStepCountsFromOneWithoutDrawing) {
    // At -1 no count is running. The first step writes 1 and stores 2, so the field holds the next
    // number to call, and three steps leave 4.
    context.m_countOutCount = -1;
    const std::uint32_t seed = context.m_random.State();
    CountOutStep(report, context);
    EXPECT_EQ(context.m_countOutCount, 2);
    CountOutStep(report, context);
    CountOutStep(report, context);
    EXPECT_EQ(Text(), "\n\n[Earl starts the count (.1) \n(..2) \n(...3) \n");
    EXPECT_EQ(context.m_countOutCount, 4);
    EXPECT_EQ(context.m_random.State(), seed);
}

// Ace and Dee fight on the floor with COUNTOUT 10 and every other chance made rare: the
// referee counts 1 to 7 in successive exchanges, and after the count of 7 (the count stands
// at 8, above 7.5) the wrestlers return to the ring in that same exchange.
TEST_F(RefereeingTest, FightOnTheFloorCountsOneToSevenAndReturnsAtEight) {
    BookSingles(ace, dee);
    CGimmick& gimmick = context.m_gimmick;
    for (int p : {kCallMove, kTryPin, kRecStand, kAdvantage, kTrySub, kChangePos, kStayOut, kWeapon,
                  kRandomComment, kDoTag}) {
        gimmick.m_params[p] = 30000;
    }
    // The limit of 7.5 is three quarters of this 10. After the call of 6 the count stands at 7,
    // still under it.
    gimmick.m_params[kCountOut] = 10;
    gimmick.m_current = 1; // the floor
    context.m_countOutCount = -1;
    context.m_includeCommentary = false;
    dee.m_health = 100;
    context.m_random.Seed(2024);

    Fight(entry, context, federation, report);

    const std::string& text = Text();
    std::size_t at = text.find("Earl starts the count (.1) \n");
    ASSERT_NE(at, std::string::npos);
    for (int count = 2; count <= 7; ++count) {
        const std::string step = "(" + std::string(count, '.') + std::to_string(count) + ") \n";
        // Searching from the previous match makes the order count, not just the presence of each
        // number.
        const std::size_t next = text.find(step, at);
        ASSERT_NE(next, std::string::npos) << step;
        at = next;
    }
    const std::size_t back = text.find("into the ring.", at);
    ASSERT_NE(back, std::string::npos);
    EXPECT_EQ(text.find("(........8)"), std::string::npos);
    // Starting one past the bracket of the 7 skips that count itself; the next bracket, if there
    // is one, must lie beyond the return to the ring.
    const std::size_t nextCount = text.find('(', at + 1);
    EXPECT_TRUE(nextCount == std::string::npos || nextCount > back);
    EXPECT_EQ(text.find(" starts the count", at), std::string::npos);
}

} // namespace
} // namespace qorv::test
