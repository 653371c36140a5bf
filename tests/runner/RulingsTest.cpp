// The readings the flows share: which display name a title-history line gets, that the
// closing "]" of a team match or battle royal leaves the block flag alone, and who stands
// at the bell.

#include "FlowFixture.h"

#include "narration/Commentary.h"
#include "runner/BattleRoyal.h"
#include "runner/SinglesFlows.h"
#include "runner/TagFlows.h"

#include <algorithm>

namespace qorv::test {
namespace {

using RulingsTest = CFlowFixture;

CMove MakeMove(const std::string& name, int type, int attackerBefore, int receiverBefore,
               const std::string& text) {
    CMove move;
    move.m_name = name;
    move.m_type = type;
    move.m_attackerStandingBefore = attackerBefore;
    move.m_receiverStandingBefore = receiverBefore;
    move.m_attackerStandingAfter = 1;
    move.m_receiverStandingAfter = 1;
    move.m_damage = 1;
    move.m_texts[0] = text;
    return move;
}

// The text between the last `before` and the next ". ".
std::string LastNameAfter(const std::string& text, const std::string& before) {
    const auto at = text.rfind(before);
    if (at == std::string::npos)
        return std::string();
    const auto start = at + before.size();
    return text.substr(start, text.find(". ", start) - start);
}

// The champion-to-be has two names; his last cover ends on his name, and nothing after it
// redraws a name before the title moves, so the report shows the name the history gets.
class TitleNameTest : public RulingsTest {
protected:
    TitleNameTest()
        : ace(AddWrestler("Ace;The Ace")), bolt(AddWrestler("Bolt")), cruz(AddWrestler("Cruz")),
          dax(AddWrestler("Dax")) {
        ace.AppendMove(MakeMove("Hammer", kKnockOutFinisher, 1, 1, "#ATT# hammers #REC#."));
        for (int a : {0, 1}) {
            for (int r : {0, 1})
                ace.AppendMove(MakeMove("Cover", kCover, a, r, "#REC# is covered by #ATT#."));
        }
        federation.m_includeCommentary = 1;
        PrepareContext(false);
    }
    CWrestler& ace;
    CWrestler& bolt;
    CWrestler& cruz;
    CWrestler& dax;
};

TEST_F(TitleNameTest, SinglesHistoryTakesTheFirstNameWhateverTheMatchDrew) {
    auto entry = Match(kSingles, "World", 0, kWayPin, 0);
    SetWrestlers(*entry, {&ace, &bolt});
    context.m_random.Seed(3);
    RunSinglesMatch(*entry, context, federation, report);
    // The finish names him by the alternative drawn; the lineage by the one it reads.
    ASSERT_EQ(LastNameAfter(Text(), " is covered by "), "The Ace") << Text();
    EXPECT_EQ(History(), std::vector<std::string>{"Ace wins World title on 1/1/2026"});
    EXPECT_EQ(CountOf(Text(), "The winner of this match, and new World champion, Ace!!!"), 1);
}

TEST_F(TitleNameTest, BattleRoyalHistoryTakesTheFirstName) {
    auto entry = Match(kBattleRoyal, "World", 0, kWayPin, 0);
    SetWrestlers(*entry, {&ace, &bolt, &cruz, &dax});
    context.m_random.Seed(1);
    RunBattleRoyal(*entry, context, federation, report);
    ASSERT_EQ(LastNameAfter(Text(), " was elimintated by "), "The Ace") << Text();
    EXPECT_EQ(History(), std::vector<std::string>{"Ace wins World title on 1/1/2026"});
    EXPECT_EQ(CountOf(Text(), "The winner of the battle royal, and new World champion, Ace!!!"), 1);
}

TEST_F(RulingsTest, ClosingBracketLeavesTheBlockOpen) {
    CWrestler& ace = AddWrestler("Ace");
    CWrestler& bolt = AddWrestler("Bolt");
    CWrestler& cruz = AddWrestler("Cruz");
    CWrestler& dax = AddWrestler("Dax");
    CTeam& one = AddTeam("Team One", {"Ace"});
    CTeam& two = AddTeam("Team Two", {"Bolt"});
    federation.m_includeCommentary = 1;
    for (int kind : {kTag, kBattleRoyal}) {
        PrepareContext(false);
        auto entry = Match(kind, kNonTitleMatch, 0);
        if (kind == kTag) {
            SetTeams(*entry, {&one, &two});
            RunTagMatch(*entry, context, federation, report);
        } else {
            SetWrestlers(*entry, {&ace, &bolt, &cruz, &dax});
            RunBattleRoyal(*entry, context, federation, report);
        }
        // The tag introduction closes one block of its own before the match's "]".
        EXPECT_EQ(CountOf(Text(), "]\n\n"), kind == kTag ? 2 : 1) << kind << Text();
        EXPECT_TRUE(context.m_blockOpen) << kind;
        // The next writer that opens a block finds it open and writes nothing.
        const std::string before = Text();
        OpenBlock(report, context);
        EXPECT_EQ(Text(), before) << kind;
    }
}

// Each wrestler's opening moves name the standing they are looked up with, so the first
// one after the bell shows who was standing then; the "Match Prepare" moves do the same.
TEST_F(RulingsTest, StandingAtTheBell) {
    std::vector<CWrestler*> w;
    for (const char* name : {"Ace", "Bolt", "Cruz", "Dax"}) {
        CWrestler& wrestler = AddWrestler(name);
        for (int a : {0, 1}) {
            for (int r : {0, 1}) {
                const std::string standing = std::to_string(a) + std::to_string(r);
                wrestler.AppendMove(
                    MakeMove("Pose", kMatchPrepare, a, r, "#ATT# poses" + standing + " at #REC#."));
                wrestler.AppendMove(MakeMove("Lockup", kWithoutAdvantage, a, r,
                                             "#ATT# locks up" + standing + " with #REC#."));
            }
        }
        w.push_back(&wrestler);
    }
    CTeam& one = AddTeam("Team One", {"Ace"});
    CTeam& two = AddTeam("Team Two", {"Bolt"});
    federation.m_includeCommentary = 0;

    // The standing the first opening move after the bell was looked up with.
    const auto firstLockup = [&] {
        const std::string& text = Text();
        auto bell = std::string::npos;
        for (const char* ring : {"(ring, ring, ring) ", "(ding, ding, ding) ", "(the bell rings) "})
            bell = std::min(bell, text.find(ring));
        const auto at = text.find(" locks up", bell == std::string::npos ? 0 : bell);
        return at == std::string::npos ? std::string() : text.substr(at + 9, 2);
    };
    struct SCase {
        int kind;
        int aceStanding;                    // before the flow
        int boltStanding;                   // before the flow
        std::vector<std::string> atTheBell; // what the first lockup may show
    };
    const SCase cases[] = {
        // Singles stands everyone up.
        {kSingles, 0, 0, {"11"}},
        // Tag and battle royal take them as they are: down, or one down and one up (the
        // first pair decides which of the two shows).
        {kTag, 0, 0, {"00"}},
        {kTag, 1, 0, {"10", "01"}},
        {kBattleRoyal, 0, 0, {"00"}},
    };
    for (const SCase& c : cases) {
        for (std::uint32_t seed : {1u, 2u, 3u}) {
            PrepareContext(false);
            for (CWrestler* wrestler : w)
                wrestler->m_standing = 0;
            w[0]->m_standing = c.aceStanding;
            w[1]->m_standing = c.boltStanding;
            auto entry = Match(c.kind, kNonTitleMatch, 0);
            if (c.kind == kSingles) {
                SetWrestlers(*entry, {w[0], w[1]});
                context.m_random.Seed(seed);
                RunSinglesMatch(*entry, context, federation, report);
            } else if (c.kind == kTag) {
                SetTeams(*entry, {&one, &two});
                context.m_random.Seed(seed);
                RunTagMatch(*entry, context, federation, report);
            } else {
                SetWrestlers(*entry, {w[0], w[1], w[2], w[3]});
                context.m_random.Seed(seed);
                RunBattleRoyal(*entry, context, federation, report);
            }
            const std::string what = std::to_string(c.kind) + "/" + std::to_string(seed);
            const std::string shown = firstLockup();
            EXPECT_NE(std::find(c.atTheBell.begin(), c.atTheBell.end(), shown), c.atTheBell.end())
                << what << " shows " << shown << "\n"
                << Text();
            // Pre-bell moves are looked up standing, whoever is down.
            const int poses = c.kind == kBattleRoyal ? 0 : 2;
            EXPECT_EQ(CountOf(Text(), " poses11 at "), poses) << what;
            for (const char* other : {" poses00 at ", " poses01 at ", " poses10 at "})
                EXPECT_EQ(CountOf(Text(), other), 0) << what << other;
        }
    }
}

} // namespace
} // namespace qorv::test
