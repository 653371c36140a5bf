#include "engine/FightLoop.h"

#include "engine/DrawScript.h"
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
            context.m_random.Seed(seed);
            const bool dodge = context.m_random.Draw(15 - c.speed) == 0;
            context.m_random.Draw(1); // the two wrestlers draw display names
            context.m_random.Draw(1);
            const bool avoids = context.m_random.Draw(2) == 0;
            context.m_random.Seed(seed);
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
    context.m_settings.debug = true;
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
    context.m_random.Seed(5);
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
    for (const EAlignment alignment : {EAlignment::Heel, EAlignment::Face}) {
        SCOPED_TRACE(kAlignmentNames[static_cast<int>(alignment)]);
        kal.m_alignment = alignment;
        kal.m_health = ox.m_health = 150;
        report.Clear();
        context.m_random.Seed(3);
        Fight(entry, context, federation, report);
        const std::size_t chokes = Count(Text(), "Kal chokes Ox. ");
        ASSERT_GT(chokes, 3u);
        EXPECT_EQ(Count(Text(), " - Illegal! "), alignment == EAlignment::Heel ? chokes : 0u);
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
        context.m_random.Seed(seed);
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
            context.m_random.Seed(11);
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

// A move with the same text in its three slots: writing it draws the text once.
CMove Plain(const std::string& name, int type, int aBefore, int rBefore, int aAfter, int rAfter,
            int damage, const std::string& text) {
    CMove move = MakeMove(name, type, aBefore, rBefore, aAfter, rAfter, damage, text);
    move.m_texts[1] = move.m_texts[2] = text;
    return move;
}

DrawScript Join(std::initializer_list<DrawScript> parts) {
    DrawScript all;
    for (const DrawScript& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// Writing a text with #ATT# and #REC#: two name draws before each placeholder.
const DrawScript kTwoNames = {{1}, {1}, {1}, {1}};
// A move text with #ATT# and #REC#: the text drawn, then the names.
const DrawScript kMoveText = Join({{{3}}, kTwoNames});

// One exchange whose every chance is scripted: one commentator (choosing the speaker draws
// nothing), single names (a name draw is Draw(1)), the chances of 1 always happen.
class ScriptedFightTest : public FightLoopTest {
public:
    ScriptedFightTest() {
        context.m_commentators[1] = nullptr;
        CGimmick& gimmick = context.m_gimmick;
        gimmick.m_locations[0].m_submissions = 0;
        for (std::string& text : gimmick.m_locations[1].m_transitions[0].m_texts) {
            text = "#ATT# rolls #REC# into the ring.";
        }
        kal.AppendMove(Plain("Cover", kCover, 1, 0, 1, 0, 0, "#ATT# covers #REC#."));
        kal.m_vitality = ox.m_vitality = 5;
    }
};

// The order of the chances of one exchange, with the attacker's move, its chant and call,
// the cover with its near fall, the defender getting up and the switch; the chances that
// find nothing to do (no submissions, weapons, escort, lines, blood or tag here) still draw.
TEST_F(ScriptedFightTest, OneExchangeDrawsEveryChanceInOrder) {
    GiveLines("jim.qcm", 11, "Big chop!");
    GiveLines("jim.qcm", 9, "Close one!");
    kal.AppendMove(Plain("Chop", kWithAdvantage, 1, 1, 1, 0, 30, "#ATT# chops #REC#."));
    ox.m_speed = 13;
    auto& params = context.m_gimmick.m_params;
    params[kCallMove] = params[kRecStand] = params[kTryPin] = params[kAdvantage] = 1;
    params[kTrySub] = params[kWeapon] = params[kRandomComment] = params[kDoTag] = 3;
    params[kChangePos] = 2;

    for (bool quiet : {false, true}) {
        SCOPED_TRACE(quiet);
        federation.m_onlyEndings = quiet;
        report.Clear();
        context.m_blockOpen = false;
        entry.m_attacker = &kal;
        entry.m_defender = &ox;
        kal.m_health = ox.m_health = 30;
        kal.m_standing = ox.m_standing = 1;
        const DrawScript script =
            quiet ? DrawScript{{1}, {2},      // the move; the dodge, drawn even when quiet
                               {1},           // the attacker's new name
                               {5}, {1},      // chant, call
                               {1}, {1}, {1}, // get up, cover, the cover move
                               {3}, {2},      // submission, change of place
                               {3}, {3}, {3}, // weapon, escort, random comment
                               {3}, {5}, {3}, // exchange, blood, tag
                               {1}}           // the switch
                  : Join({// the move; no dodge; the chop; the attacker's new name
                          {{1}, {2, 1}},
                          kMoveText,
                          {{1}},
                          // chant; call: category and line
                          {{5, 0}, {1}, {1}, {20}},
                          // get up, cover, the cover move, the count's opening, the kick-out
                          {{1}, {1}, {1}},
                          kMoveText,
                          {{4, 2}, {2, 0}},
                          // near fall comment; the defender gets up
                          {{20}, {11, 6}},
                          // submission, no change of place, weapon, escort, random comment,
                          // exchange, blood, tag, the switch
                          {{3}, {2, 1}, {3}, {3}, {3}, {3}, {5}, {3}, {1}}});
        CScriptedDraws draws(context.m_random, script);
        Fight(entry, context, federation, report);
        EXPECT_TRUE(draws.AllDrawn());
        EXPECT_EQ(Text(), quiet ? ""
                                : "\n\n[Kal chops Ox. \nKal chants start. \n]\n\nJim - Big chop! "
                                  "\n\n[Kal covers Ox. \nThe ref starts the count. ...1 ...2 \n"
                                  "Ox kicks out. \n]\n\nJim - Close one! \n\n[Ox gets up. \n");
        EXPECT_EQ(ox.m_health, 0);
        EXPECT_EQ(ox.m_standing, 1);
        EXPECT_EQ(entry.m_attacker, &ox);
        EXPECT_EQ(entry.m_defender, &kal);
    }
}

// One turn of the opening exchange at a count-out place: the count and its comment, the
// return to the ring past STAYOUT, the move taking energy, a cover of one with its comment,
// the defender getting up silently, and the switch to a wrestler without energy, which ends it.
TEST_F(ScriptedFightTest, OpeningTurnDrawsEveryChanceInOrder) {
    GiveLines("jim.qcm", 17, "Count!");
    GiveLines("jim.qcm", 7, "Only one!");
    kal.AppendMove(Plain("Shove", kWithoutAdvantage, 1, 1, 1, 0, 10, "#ATT# shoves #REC#."));
    auto& params = context.m_gimmick.m_params;
    params[kCallMove] = params[kTryPin] = 2;
    params[kRecStand] = params[kAdvantage] = 1;
    params[kDoTag] = 3;
    params[kCountOut] = 8;
    params[kStayOut] = 6;
    context.m_gimmick.m_current = 1;
    context.m_countOutCount = 6;

    CScriptedDraws draws(context.m_random,
                         Join({// the count's comment (7 > 6)
                               {{3, 0}, {20}},
                               // back to the ring: a random place, then its text and names
                               {{10, 0}, {3}, {3}},
                               kTwoNames,
                               // the shove, no call
                               {{1}},
                               kMoveText,
                               {{2, 1}},
                               // get up, cover, the cover move
                               {{1}, {2, 0}, {1}},
                               kMoveText,
                               // a count of one, its opening, the escape, the comment
                               {{2, 0}, {4, 0}, {2, 1}, {20}},
                               // the defender gets up silently; tag, switch
                               {{11, 8}, {3}, {1}}}));
    GetAdvantage(entry, context, federation, report);
    EXPECT_TRUE(draws.AllDrawn());
    EXPECT_EQ(Text(), "\n\n[(......6) \n]\n\nJim - Count! \n\n[Kal  rolls Ox  into the ring. \n"
                      "Kal shoves Ox. \nKal covers Ox. \nEarl counts. ...1 \nOx escapes. \n]"
                      "\n\nJim - Only one! \n\n[");
    EXPECT_EQ(context.m_countOutCount, 0);
    EXPECT_EQ(context.m_gimmick.m_current, 0);
    EXPECT_EQ(ox.m_energy, 0);
    EXPECT_EQ(ox.m_health, 30);
    EXPECT_EQ(ox.m_standing, 1);
    EXPECT_EQ(entry.m_attacker, &ox);
}

// The rest of an exchange, with the debug traces: a change of place with its comment and
// the walk on from a place where nobody can fight (no block opened after the comment), the
// count there, a weapon that draws blood, the escort's move, a random comment that still names
// the attacker's move after the escort's, the blood comment, and the switch.
TEST_F(ScriptedFightTest, ChangeOfPlaceWeaponEscortAndCommentsInOrder) {
    context.m_settings.debug = true;
    GiveLines("jim.qcm", 1, "Moving!");
    GiveLines("jim.qcm", 24, "Random #MOV#!");
    GiveLines("jim.qcm", 16, "Blood!");
    CGimmick& gimmick = context.m_gimmick;
    gimmick.m_locations[0].m_transitions[1] = {};
    for (std::string& text : gimmick.m_locations[0].m_transitions[1].m_texts) {
        text = "#ATT# throws #REC# up the ramp.";
    }
    CLocation& ramp = gimmick.m_locations[1];
    ramp = {};
    ramp.m_name = "the ramp";
    ramp.m_canFight = 0;
    for (std::string& text : ramp.m_transitions[2].m_texts) {
        text = "#ATT# drags #REC# down to the floor.";
    }
    CLocation& floor = gimmick.m_locations[2];
    floor.m_name = "the floor";
    floor.m_countOut = 1;
    floor.m_weaponsHere = 1;
    gimmick.m_weapons[0].m_bleeding = 1;
    auto& params = gimmick.m_params;
    params[kCallMove] = params[kDoTag] = 2;
    params[kChangePos] = params[kWeapon] = params[kRandomComment] = params[kAdvantage] = 1;
    kal.m_alignment = EAlignment::Neutral; // the chant's chance is drawn, nothing is said
    kal.AppendMove(Plain("Kick", kWithAdvantage, 1, 1, 1, 1, 30, "#ATT# kicks #REC#."));
    kal.m_escort = "Mara";
    kal.m_escortInterferes = 1;
    CWrestler& mara = AddWrestler("Mara");
    mara.AppendMove(Plain("Slap", kWithoutAdvantage, 1, 1, 1, 1, 2, "#ATT# slaps #REC#."));
    ox.m_speed = 13;

    CScriptedDraws draws(context.m_random,
                         Join({// the move, no dodge, the kick, the new name, chant, no call
                               {{1}, {2, 1}},
                               kMoveText,
                               {{1}, {5}, {2, 1}},
                               // get up, submission, change of place, to the ramp
                               {{4}, {3}, {1}, {10, 1}, {3}, {3}},
                               kTwoNames,
                               // the comment: category and line; on to the floor
                               {{2, 0}, {1}, {20}, {10, 2}, {3}, {3}},
                               kTwoNames,
                               // the count's comment, weapon, the chair, its use, the escort
                               {{3}, {1}, {1}, {1}, {3, 0}, {1}},
                               kMoveText,
                               // no double team here; random comment with its #MOV#
                               {{2}, {1}, {20}, {1}, {1}},
                               // exchange, blood, no tag, switch
                               {{3}, {5, 0}, {20}, {2, 1}, {1}}}));
    Fight(entry, context, federation, report);
    EXPECT_TRUE(draws.AllDrawn());
    EXPECT_EQ(Text(), "[DEBUG - fight][DEBUG - Getmove][DEBUG - domove]\n\n\n[Kal kicks Ox. \n"
                      "[DEBUG - Changepos][GIMMICK = Test Arena][LOCATION = the ring]"
                      "Kal  throws Ox  up the ramp. \n]\n\nJim - Moving! [DEBUG - IN LOOP]"
                      "Kal  drags Ox  down to the floor. \n\n\n[Earl starts the count (.1) \n"
                      "Weapons that can be used from here:\na steel chair\n"
                      "Kal swings a steel chair and hits Ox. \nOx is bleeding as a result. \n"
                      "Mara slaps Ox. \n]\n\nJim - Random Kick! Blood! [SWITCH ADVANTAGE]");
    EXPECT_EQ(gimmick.m_current, 2);
    EXPECT_EQ(context.m_countOutCount, 2);
    EXPECT_EQ(ox.m_health, -2);
    EXPECT_EQ(entry.m_attacker, &ox);
}

} // namespace
} // namespace qorv::test
