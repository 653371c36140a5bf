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

struct SBuiltIn {
    const char* name;
    const char* texts[3];
    int attackerAfter;
    int receiverAfter;
    int lift;
    int damage;
};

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

// The built-in move as last handed out; a request of a type outside 0..5 gets this one.
// Before any is handed out it is an empty move with the default damage.
CMove& LastBuiltIn() {
    static CMove move;
    return move;
}

bool Fits(const CMove& move, int a, int r) {
    return move.m_attackerStandingBefore == a && move.m_receiverStandingBefore == r;
}

bool TypeMatches(const CMove& move, int type) {
    return type < 0 || move.m_type == type;
}

// Leading decimal digits of a weight text; 0 when it does not begin with a digit.
double LeadingWeight(const std::string& weight) {
    double value = 0;
    for (char c : weight) {
        if (c < '0' || c > '9') {
            break;
        }
        value = value * 10 + (c - '0');
    }
    return value;
}

template <typename F> void ForEachMove(CWrestler& wrestler, F&& f) {
    const int count = std::clamp(wrestler.m_moveCount, 0, kMaxMoves);
    for (int i = 0; i < count; ++i) {
        if (wrestler.m_moves[i]) {
            f(i, *wrestler.m_moves[i]);
        }
    }
}

} // namespace

CMove BuiltInMove(int type) {
    if (type < 0 || type > 5) {
        return LastBuiltIn();
    }
    const SBuiltIn& row = kBuiltIns[type];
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
    LastBuiltIn() = move;
    return move;
}

CMove GetMove(CWrestler& wrestler, int a, int r, int type) {
    std::vector<int> candidates;
    auto collect = [&](bool withFinishers) {
        candidates.clear();
        ForEachMove(wrestler, [&](int i, const CMove& move) {
            const bool fits = Fits(move, a, r) && !move.m_used && TypeMatches(move, type);
            // Finishers are always candidates, whatever the positions and whether used.
            const bool finisher = withFinishers &&
                                  (type == kKnockOutFinisher || type == kSubmissionFinisher) &&
                                  move.m_type == type;
            if (fits || finisher) {
                candidates.push_back(i);
            }
        });
    };
    collect(true);
    if (candidates.empty()) {
        ForEachMove(wrestler, [&](int, CMove& move) {
            if (Fits(move, a, r) && TypeMatches(move, type)) {
                move.m_used = 0;
            }
        });
        collect(false);
    }
    if (candidates.empty()) {
        CMove move = BuiltInMove(type);
        move.m_used = 1;
        return move;
    }
    CMove& chosen = *wrestler.m_moves[candidates[Random(static_cast<int>(candidates.size()))]];
    chosen.m_used = 1;
    return chosen;
}

bool LiftTest(const CWrestler& attacker, const CWrestler& defender) {
    const double lifted = attacker.m_strength / 4.0 * LeadingWeight(attacker.m_weight);
    return lifted > LeadingWeight(defender.m_weight);
}

void StartChant(CReport& report, CMatchContext& context, CWrestler& wrestler) {
    OpenBlock(report, context);
    if (wrestler.m_alignment == EAlignment::Heel) {
        report << Name(wrestler.m_displayName) << " sucks chants start in the crowd. "
               << report.MoveBreak();
    } else if (wrestler.m_alignment == EAlignment::Face) {
        report << Name(wrestler.m_displayName) << " chants start. " << report.MoveBreak();
    }
}

bool AttemptMove(CCardEntry& entry, CMatchContext& context, CFederation& federation,
                 CReport& report, CWrestler& attacker, CWrestler& defender, const CMove& move,
                 EAttemptCaller caller) {
    const bool quiet = Quiet(federation);
    if (move.m_lift && !LiftTest(attacker, defender)) {
        attacker.PickAlternative(-1);
        defender.PickAlternative(-1);
        // The fight loop and the opening exchange open the block before the failure, also
        // when quiet suppresses the sentence itself; a brawl never does.
        if (caller != EAttemptCaller::Brawl) {
            OpenBlock(report, context);
        }
        if (!quiet) {
            const char* failure = caller == EAttemptCaller::Fight
                                      ? " but is not strong enough to lift "
                                      : " but is unable to lift ";
            report << Name(attacker.m_displayName) << " trys for a " << move.m_name << failure
                   << Name(defender.m_displayName) << "." << report.MoveBreak();
        }
        return false;
    }
    if (caller == EAttemptCaller::Fight) {
        DebugTrace(report, "[DEBUG - domove]\n");
    }
    if (caller != EAttemptCaller::Fight || !quiet) {
        WriteMoveText(move, report, federation, entry, context);
    }
    attacker.m_standing = move.m_attackerStandingAfter;
    defender.m_standing = move.m_receiverStandingAfter;
    if (caller == EAttemptCaller::GetAdvantage) {
        LowerBy(defender.m_energy, move.m_damage);
    } else {
        LowerBy(defender.m_health, move.m_damage);
        attacker.PickAlternative(-1);
    }
    return true;
}

void Brawl(CCardEntry& entry, CMatchContext& context, CFederation& federation, CReport& report) {
    bool chanted = false;
    for (int exchange = 0; exchange < 2; ++exchange) {
        if (!entry.m_attacker || !entry.m_defender) {
            return;
        }
        CWrestler& a = *entry.m_attacker;
        CWrestler& d = *entry.m_defender;
        const CMove move = GetMove(a, a.m_standing, d.m_standing, Random(2) + 1);
        if (AttemptMove(entry, context, federation, report, a, d, move, EAttemptCaller::Brawl)) {
            // Drawn after every successful move; only the first hit starts a chant.
            if (Random(5) == 0 && !chanted) {
                StartChant(report, context, a);
                chanted = true;
            }
        }
        if (IsDown(a)) {
            GetsUp(a.m_displayName, report, context);
            a.m_standing = 1;
        }
        if (Random(3) == 0 && IsDown(d)) {
            GetsUp(d.m_displayName, report, context);
            d.m_standing = 1;
        }
    }
}

} // namespace qorv
