#include "engine/FightLoop.h"

#include "engine/EngineFixture.h"
#include "engine/MatchState.h"
#include "engine/Moves.h"

#include <climits>
#include <functional>
#include <regex>
#include <set>

namespace qorv::test {
namespace {

// Rare: the event happens about once in 65536 exchanges.
constexpr int kRare = 65536;

std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++n;
    }
    return n;
}

// Moves done or dodged.
std::size_t Attempts(const std::string& text) {
    return Count(text, " chops ") + Count(text, " avoids it. ") +
           Count(text, " dodges the attack. ");
}

class FightLoopTest : public CEngineFixture {
public:
    FightLoopTest() : kal(AddWrestler("Kal")), ox(AddWrestler("Ox")) { BookSingles(kal, ox); }

    bool Ended() const { return kal.m_health <= 0 || ox.m_health <= 0; }

    CWrestler& kal;
    CWrestler& ox;
};

// The first thing a fight writes is the attempt of its first exchange: with a wrestler who
// has no moves, the first draw is the dodge, 1 in (15 - speed).
TEST_F(FightLoopTest, FirstDrawOfAnExchangeIsTheDodge) {
    struct SCase {
        int speed;
        int strength;
        std::set<std::string> notDodged;
        int fewestDodges;
        int mostDodges;
    };
    const SCase cases[] = {
        {10,
         5,
         {"Kal piledrives Ox. ", "Kal sets Ox up DDTs him into the mat. ", "Kal suplexes Ox. "},
         15,
         50},
        // 4 / 4 x 225 is not more than 225: the lift fails on equality.
        {0, 4, {"Kal trys for a power move but is not strong enough to lift Ox."}, 2, 25},
    };
    for (const SCase& c : cases) {
        ox.m_speed = c.speed;
        kal.m_strength = c.strength;
        int dodges = 0;
        for (std::uint32_t seed = 1; seed <= 150; ++seed) {
            SetSeed(seed);
            const bool dodge = Random(15 - c.speed) == 0;
            Random(1); // the two wrestlers draw display names
            Random(1);
            const bool avoids = Random(2) == 0;
            SetSeed(seed);
            report.Clear();
            context.m_blockOpen = false;
            context.m_gimmick.m_current = 0;
            kal.m_health = ox.m_health = 30;
            kal.m_standing = ox.m_standing = 1;
            entry.m_attacker = &kal;
            entry.m_defender = &ox;
            Fight(entry, context, federation, report);
            ASSERT_EQ(Text().rfind("\n\n[", 0), 0u);
            const std::string first = Text().substr(3, Text().find('\n', 3) - 3);
            if (dodge) {
                ++dodges;
                EXPECT_EQ(first, avoids ? "Kal trys for a power move but Ox avoids it. "
                                        : "Kal goes for a power move but Ox dodges the attack. ")
                    << seed;
            } else {
                EXPECT_TRUE(c.notDodged.count(first)) << seed << ": " << first;
            }
        }
        EXPECT_GE(dodges, c.fewestDodges);
        EXPECT_LE(dodges, c.mostDodges);
    }
}

// Speed 14 dodges every attempt; so does any faster wrestler. Two such wrestlers never hurt
// each other with moves, and the fight stops after its bound of exchanges.
TEST_F(FightLoopTest, DefendersOfSpeedFourteenAndMoreDodgeEveryAttempt) {
    for (int speed : {14, 15, INT_MAX}) {
        SCOPED_TRACE(speed);
        report.Clear();
        kal.m_health = ox.m_health = 30;
        kal.m_speed = ox.m_speed = speed;
        Fight(entry, context, federation, report);
        EXPECT_EQ(kal.m_health, 30);
        EXPECT_EQ(ox.m_health, 30);
        EXPECT_EQ(Count(Text(), " avoids it. ") + Count(Text(), " dodges the attack. "),
                  static_cast<std::size_t>(kMaxExchanges));
    }
}

TEST_F(FightLoopTest, QuietFightWritesNothingButEnds) {
    federation.m_onlyEndings = 1;
    kal.AppendMove(MakeMove("Slam", kWithAdvantage, 1, 1, 1, 0, 4, "#ATT# slams #REC#.", 1));
    context.m_gimmick.m_params.fill(0); // every chance every exchange
    ox.m_speed = 14;
    Fight(entry, context, federation, report);
    EXPECT_EQ(Text(), "");
    EXPECT_TRUE(Ended());

    // In debug mode the traces are all there is.
    SetDebugMode(true);
    kal.m_health = ox.m_health = 30;
    Fight(entry, context, federation, report);
    EXPECT_TRUE(Ended());
    const std::string rest = std::regex_replace(
        Text(),
        std::regex(
            R"(\[DEBUG - fight\]|\[DEBUG - Getmove\]|\[DEBUG - domove\]\n|\[SWITCH ADVANTAGE\])"),
        "");
    EXPECT_EQ(rest, "");
    EXPECT_EQ(Text().rfind("[DEBUG - fight][DEBUG - Getmove]", 0), 0u);
}

TEST_F(FightLoopTest, CountOutClimbsToSevenAndTheWrestlersReturnInThatExchange) {
    // Nothing but plain standing moves and the count: no moves elsewhere, tags or switches.
    for (CWrestler* w : {&kal, &ox}) {
        w->AppendMove(MakeMove("Chop", kWithAdvantage, 1, 1, 1, 1, 1, "#ATT# chops #REC#."));
        w->m_health = 40;
        w->m_speed = -100;
    }
    CGimmick& gimmick = context.m_gimmick;
    for (EGimmickParam p : {kChangePos, kDoTag, kWeapon, kRandomComment}) {
        gimmick.m_params[p] = kRare;
    }
    gimmick.m_current = 1;
    context.m_countOutCount = -1;
    SetSeed(5);
    Fight(entry, context, federation, report);

    const std::string counts[] = {"Earl starts the count (.1) \n",
                                  "(..2) \n",
                                  "(...3) \n",
                                  "(....4) \n",
                                  "(.....5) \n",
                                  "(......6) \n",
                                  "(.......7) \n"};
    std::size_t at = 0;
    for (const std::string& count : counts) {
        const std::size_t next = Text().find(count, at);
        ASSERT_NE(next, std::string::npos) << count << Text();
        // One count an exchange: exactly one move between two counts.
        if (at > 0) {
            EXPECT_EQ(Attempts(Text().substr(at, next - at)), 1u);
        }
        at = next + count.size();
    }
    const std::size_t back = Text().find(" rolls ", at);
    ASSERT_NE(back, std::string::npos);
    // The move of the seventh exchange came before its count: nothing between.
    EXPECT_EQ(Attempts(Text().substr(at, back - at)), 0u);
    EXPECT_EQ(Text().find("8)"), std::string::npos);
    EXPECT_EQ(gimmick.m_current, 0);
    EXPECT_TRUE(Ended());
}

TEST_F(FightLoopTest, HeelsIllegalMoveAtADqLocationIsAlwaysCalled) {
    GiveLines("jim.qcm", 14, "Illegal!");
    GiveLines("bob.qcm", 14, "Illegal!");
    context.m_gimmick.m_params[kCallMove] = kRare;
    context.m_gimmick.m_params[kChangePos] = kRare;
    CMove choke = MakeMove("Choke", kWithAdvantage, 1, 1, 1, 1, 2, "#ATT# chokes #REC#.");
    choke.m_illegal = 1;
    kal.AppendMove(choke);
    ox.m_speed = 0;
    for (int alignment : {2, 0}) {
        SCOPED_TRACE(alignment);
        kal.m_alignment = alignment;
        kal.m_health = ox.m_health = 150;
        report.Clear();
        SetSeed(3);
        Fight(entry, context, federation, report);
        const std::size_t chokes = Count(Text(), "Kal chokes Ox. ");
        ASSERT_GT(chokes, 3u);
        EXPECT_EQ(Count(Text(), " - Illegal! "), alignment == 2 ? chokes : 0u);
    }
}

TEST_F(FightLoopTest, OpeningExchangeWearsDownEnergyNotHealth) {
    kal.m_vitality = 4;
    ox.m_vitality = 6;
    context.m_gimmick.m_locations[0].m_canFight = 0;
    GetAdvantage(entry, context, federation, report);
    EXPECT_EQ(kal.m_energy, 8);
    EXPECT_EQ(ox.m_energy, 12);
    EXPECT_EQ(Text(), "");

    context.m_gimmick.m_locations[0].m_canFight = 1;
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        SetSeed(seed);
        GetAdvantage(entry, context, federation, report);
        // It stops as soon as the wrestler attacking has no energy left.
        EXPECT_LE(entry.m_attacker->m_energy, 0);
        EXPECT_EQ(kal.m_health, 30);
        EXPECT_EQ(ox.m_health, 30);
    }
}

// Whatever the statistics, parameters, moves and locations, the fight returns.
TEST_F(FightLoopTest, FightOnBadInputEnds) {
    struct SCase {
        const char* what;
        std::function<void(FightLoopTest&)> spoil;
        bool endsByHealth;
    };
    const SCase cases[] = {
        {"no moves, every chance every time",
         [](FightLoopTest& t) { t.context.m_gimmick.m_params.fill(0); }, true},
        {"negative parameters", [](FightLoopTest& t) { t.context.m_gimmick.m_params.fill(-7); },
         true},
        {"statistics out of range",
         [](FightLoopTest& t) {
             for (CWrestler* w : {&t.kal, &t.ox}) {
                 w->m_strength = INT_MAX;
                 w->m_speed = -1000000;
                 w->m_charisma = INT_MIN;
                 w->m_vitality = INT_MAX;
                 w->m_health = 30;
             }
         },
         true},
        {"health already gone", [](FightLoopTest& t) { t.kal.m_health = -5; }, true},
        {"nowhere to fight",
         [](FightLoopTest& t) {
             t.context.m_gimmick.m_locations[0].m_canFight = 0;
             t.context.m_gimmick.m_locations[1].m_canFight = 0;
             t.context.m_gimmick.m_params.fill(1);
         },
         true},
        {"nowhere to go and no fight there",
         [](FightLoopTest& t) {
             t.context.m_gimmick = CGimmick();
             t.context.m_gimmick.m_locations[0].m_canFight = 0;
         },
         true},
        {"empty texts, no damage",
         [](FightLoopTest& t) {
             t.context.m_gimmick.m_params[kDoTag] = kRare; // the bound of turns is tested below
             for (CWrestler* w : {&t.kal, &t.ox}) {
                 for (int type = 0; type < 6; ++type) {
                     for (int a = 0; a < 2; ++a) {
                         for (int r = 0; r < 2; ++r) {
                             w->AppendMove(MakeMove("Nothing", type, a, r, a, r, 0, ""));
                         }
                     }
                 }
             }
         },
         false},
        {"every lift fails",
         [](FightLoopTest& t) {
             for (CWrestler* w : {&t.kal, &t.ox}) {
                 w->m_strength = 0;
                 for (int type : {kWithoutAdvantage, kWithAdvantage}) {
                     w->AppendMove(MakeMove("Lift", type, 1, 1, 1, 1, 3, "#ATT# lifts.", 1));
                 }
             }
         },
         false},
    };
    for (bool quiet : {false, true}) {
        for (const SCase& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (quiet ? " (quiet)" : ""));
            FightLoopTest& t = *this;
            t.context.m_gimmick = MakeArena();
            for (CWrestler* w : {&kal, &ox}) {
                w->ClearMoves();
                w->m_strength = w->m_speed = w->m_vitality = w->m_charisma = 5;
                w->m_health = 30;
                w->m_standing = 1;
            }
            entry.m_attacker = &kal;
            entry.m_defender = &ox;
            federation.m_onlyEndings = quiet;
            c.spoil(t);
            report.Clear();
            SetSeed(11);
            if (!quiet) {
                GetAdvantage(entry, context, federation, report);
            }
            Fight(entry, context, federation, report);
            if (c.endsByHealth) {
                EXPECT_TRUE(Ended());
            }
            // Opening exchanges that wear nobody down stop at their bound of turns.
            EXPECT_LT(Text().size(), 30u * 1000 * 1000);
        }
    }
}

} // namespace
} // namespace qorv::test
