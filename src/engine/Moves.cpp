/*
 * Chooses the moves wrestlers do and applies their effects. GetMove picks from a wrestler's own
 * moves by type and by both men's standings, falling back on a built-in table; AttemptMove then
 * tests the lift, narrates, and changes standing and health or energy. Brawl chains the two into a
 * short one-sided scuffle. The standings left by one move decide which moves fit next, and the
 * used marks on the moves hold back repeats until every fitting one has been done.
 */
#include "engine/Moves.h"

#include "card/Card.h"
#include "engine/MatchState.h"
#include "narration/Commentary.h"
#include "narration/MatchContext.h"
#include "narration/ReportFormat.h"
#include "roster/Federation.h"
#include "roster/Random.h"

#include <algorithm>
#include <string>
#include <vector>

namespace qorv {

namespace {

// A compact row for one fallback move, turned into a full CMove by MakeBuiltIn. A standing of 0
// afterwards means down, and a nonzero lift makes the move subject to LiftTest.
struct SBuiltIn {
    const char* name;
    const char* texts[3];
    int attackerAfter;
    int receiverAfter;
    int lift;
    int damage;
};

// The position of a row is its move type, so rows must not be reordered: BuiltInMove indexes the
// table by type.
constexpr SBuiltIn kBuiltIns[6] = {
    {"Walking around the ring",
     {"#ATT# walks around the ring.", "#REF# checks #ATT#'s boots and knee pads.",
      "#ATT# tests out the ropes."},
     1,
     0,
     0,
     3},
    {"weak move",
     {"#ATT# punches #REC# repeatedly.", "#ATT# clotheslines #REC#.",
      "They lockup. #ATT# sends #REC# to the corner of #LOC#."},
     1,
     1,
     0,
     3},
    {"power move",
     {"#ATT# piledrives #REC#.", "#ATT# sets #REC# up DDTs him into the #GND#.",
      "#ATT# suplexes #REC#."},
     1,
     0,
     1,
     7},
    {"pin",
     {"#ATT# goes for a pin.", "#ATT# covers #REC#.", "#ATT# covers #REC# hooking the leg."},
     1,
     0,
     0,
     0},
    {"knockout move",
     {"#ATT# powerbombs #REC# into the #GND#.", "#ATT# gorrilla presses #REC#.",
      "#ATT# executes a neck breaker."},
     1,
     0,
     1,
     8},
    {"submission",
     {"#ATT# goes for a figure four.", "#ATT# applies a boston crab to #REC#.",
      "#ATT# puts #REC# in a reverse chin lock."},
     1,
     0,
     0,
     8},
};

// Leading decimal digits of a weight text; 0 when it does not begin with a digit.
double LeadingWeight(const std::string& weight) {
    // "250 lbs" gives 250. A double is used so that an absurdly long run of digits cannot overflow
    // an integer.
    double value = 0;
    for (char c : weight) {
        if (c < '0' || c > '9') {
            break;
        }
        value = value * 10 + (c - '0');
    }
    return value;
}

CMove MakeBuiltIn(const SBuiltIn& row, int type) {
    CMove move;
    move.m_name = row.name;
    for (int k = 0; k < 3; ++k) {
        move.m_texts[k] = row.texts[k];
    }
    move.m_attackerStandingAfter = row.attackerAfter;
    move.m_receiverStandingAfter = row.receiverAfter;
    move.m_lift = row.lift;
    move.m_damage = row.damage;
    move.m_type = type;
    return move;
}

} // namespace

const CMove& BuiltInMove(CMatchContext& context, int type) {
    // Built once, on the first call, and kept for the whole run, so the references handed out and
    // the pointer kept in the context stay valid.
    static const std::array<CMove, 6> moves = [] {
        std::array<CMove, 6> made;
        for (int t = 0; t < 6; ++t) {
            made[t] = MakeBuiltIn(kBuiltIns[t], t);
        }
        return made;
    }();
    // A request of a type outside 0..5 gets the one last handed out; before any is handed
    // out, an empty move with the default damage.
    static const CMove empty;
    if (type >= 0 && type <= 5) {
        context.m_lastBuiltIn = &moves[type];
    }
    return context.m_lastBuiltIn ? *context.m_lastBuiltIn : empty;
}

// Here a is the standing of the wrestler doing the move and r that of the receiver. The result
// refers to his own move or to a built-in one, and is not a copy. Picking marks his move as used,
// so a call changes state even if the move then fails.
const CMove& GetMove(CMatchContext& context, CWrestler& wrestler, int a, int r, int type) {
    CMatchContext::SIndexedMoves& moves = context.MovesOf(wrestler);
    // The candidates are counted, one drawn, then found: no list of them is made.
    std::span<const int> pool;
    // At -1 the draw is made from the whole pool.
    int unused = -1; // the unused moves of the pool when only those are candidates
    if (type == kKnockOutFinisher || type == kSubmissionFinisher) {
        // Finishers are always candidates, whatever the positions and whether used.
        pool = moves.index.OfType(type);
    } else {
        pool = moves.index.From(a, r, type);
        unused = 0;
        for (int i : pool)
            unused += wrestler.m_moves[i]->m_used == 0;
        // An empty pool also lands here; there is nothing to reset, and the built-in move is taken
        // below.
        if (unused == 0) {
            // Every fitting move was done: they may all be done again.
            for (int i : pool)
                wrestler.m_moves[i]->m_used = 0;
            unused = -1;
        }
    }
    if (pool.empty()) {
        return BuiltInMove(context, type);
    }
    int slot = 0;
    if (unused < 0) {
        slot = pool[static_cast<std::size_t>(context.m_random.Draw(static_cast<int>(pool.size())))];
    } else {
        // Finds the drawn unused move by counting down. With slots 2, 5, 7 and 9, of which 5 is
        // used, a draw of 1 passes 2, skips 5 without counting it, and stops at 7.
        int left = context.m_random.Draw(unused);
        for (int i : pool) {
            if (wrestler.m_moves[i]->m_used == 0 && left-- == 0) {
                slot = i;
                break;
            }
        }
    }
    CMove& chosen = *wrestler.m_moves[slot];
    chosen.m_used = 1;
    wrestler.m_movesMarked = true;
    context.Picked(chosen, moves, slot);
    return chosen;
}

// Strength 4 lifts anyone lighter than the attacker himself. With strength 5 and weight 200 the
// limit is 250, and a man of exactly 250 stays down. An attacker whose weight does not begin with
// a digit counts as 0 and lifts nobody.
bool LiftTest(const CWrestler& attacker, const CWrestler& defender) {
    const double lifted = attacker.m_strength / 4.0 * LeadingWeight(attacker.m_weight);
    return lifted > LeadingWeight(defender.m_weight);
}

void StartChant(CReport& report, CMatchContext& context, CWrestler& wrestler) {
    // The comparison adds 1 or 0: a neutral wrestler gets an opened block but no chant, so he is
    // not counted.
    context.m_outcome.tally.chants += wrestler.m_alignment != EAlignment::Neutral;
    OpenBlock(report, context);
    if (wrestler.m_alignment == EAlignment::Heel) {
        report << Name(wrestler.m_displayName) << " sucks chants start in the crowd. "
               << report.MoveBreak();
    } else if (wrestler.m_alignment == EAlignment::Face) {
        report << Name(wrestler.m_displayName) << " chants start. " << report.MoveBreak();
    }
}

// Returns whether the move landed. Every attempt is tallied as tried, but one that fails the lift
// test leaves standings, health and energy alone. The caller kind decides the wording, whether
// quiet hides the move text, and what the damage is taken from.
bool AttemptMove(CCardEntry& entry, CMatchContext& context, CFederation& federation,
                 CReport& report, CWrestler& attacker, CWrestler& defender, const CMove& move,
                 EAttemptCaller caller) {
    const bool quiet = Quiet(federation);
    // Found once for the try and the hit: nothing between them changes the entry's sides.
    const int side = context.m_tallyMoves ? SMatchTally::SideOf(entry, &attacker) : -1;
    context.m_outcome.tally.Tried(side, move, context.m_gimmick.m_current);
    if (move.m_lift && !LiftTest(attacker, defender)) {
        context.RedrawName(attacker);
        context.RedrawName(defender);
        // The fight loop and the opening exchange open the block before the failure, also
        // when quiet suppresses the sentence itself; a brawl never does.
        if (caller != EAttemptCaller::Brawl) {
            OpenBlock(report, context);
        }
        if (!quiet) {
            const char* failure = caller == EAttemptCaller::Fight
                                      ? " but is not strong enough to lift "
                                      : " but is unable to lift ";
            report << Name(attacker.m_displayName) << " trys for a " << Name(move.m_name) << failure
                   << Name(defender.m_displayName) << "." << report.MoveBreak();
        }
        return false;
    }
    if (caller == EAttemptCaller::Fight) {
        DebugTrace(context, report, "[DEBUG - domove]\n");
    }
    // Quiet hides the text of a landed move only for the fight loop. The effects below apply
    // either way.
    if (caller != EAttemptCaller::Fight || !quiet) {
        WriteMoveText(move, report, federation, entry, context);
    }
    context.m_outcome.tally.Landed(side, move.m_damage);
    attacker.m_standing = move.m_attackerStandingAfter;
    defender.m_standing = move.m_receiverStandingAfter;
    // The opening exchange wears down energy, so it cannot cost health before the fight proper.
    if (caller == EAttemptCaller::GetAdvantage) {
        LowerBy(defender.m_energy, move.m_damage);
    } else {
        LowerBy(defender.m_health, move.m_damage);
        context.RedrawName(attacker);
    }
    return true;
}

// Two exchanges with the same attacker throughout; the defender never strikes back. Health can
// fall below zero here, as nothing in the brawl checks for an end.
void Brawl(CCardEntry& entry, CMatchContext& context, CFederation& federation, CReport& report) {
    bool chanted = false;
    for (int exchange = 0; exchange < 2; ++exchange) {
        if (!entry.m_attacker || !entry.m_defender) {
            return;
        }
        CWrestler& a = *entry.m_attacker;
        CWrestler& d = *entry.m_defender;
        // Draws type 1 or 2, the weak and the power moves, so no pin, submission or finisher comes
        // up in a brawl.
        const CMove& move =
            GetMove(context, a, a.m_standing, d.m_standing, context.m_random.Draw(2) + 1);
        if (AttemptMove(entry, context, federation, report, a, d, move, EAttemptCaller::Brawl)) {
            // Drawn after every successful move; only the first hit starts a chant.
            if (context.m_random.Draw(5) == 0 && !chanted) {
                StartChant(report, context, a);
                chanted = true;
            }
        }
        // The attacker always rises before the next exchange, whereas the defender does so one
        // time in three and may still be down when the brawl ends.
        if (IsDown(a)) {
            GetsUp(a.m_displayName, report, context);
            a.m_standing = 1;
        }
        // The draw comes before the standing test, so it is used up even when the defender is on
        // his feet.
        if (context.m_random.Draw(3) == 0 && IsDown(d)) {
            GetsUp(d.m_displayName, report, context);
            d.m_standing = 1;
        }
    }
}

} // namespace qorv
