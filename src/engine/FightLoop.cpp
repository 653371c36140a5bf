/*
 * Plays a match as turns between an attacker and a defender, writing them to the report. Fight
 * repeats Exchange, in which one attempted move is followed by chance steps such as covers, holds,
 * changes of location, tags and switches of advantage. OpeningExchange is a simpler loop that
 * settles who leads; GetAdvantage starts it directly, and Exchange starts it again after a tag or
 * some switches, within a turn budget shared by the fight. The chances come from context.m_random
 * in a fixed order, so adding, dropping or moving a draw changes what follows for the same seed.
 */
#include "engine/FightLoop.h"

#include "card/Card.h"
#include "engine/MatchState.h"
#include "engine/Moves.h"
#include "engine/Refereeing.h"
#include "engine/Tags.h"
#include "engine/Weapons.h"
#include "narration/Commentary.h"
#include "narration/MatchContext.h"
#include "narration/ReportFormat.h"
#include "narration/Route.h"
#include "resources/Gimmick.h"
#include "roster/Federation.h"
#include "roster/Random.h"

#include <algorithm>
#include <climits>
#include <functional>
#include <optional>

namespace qorv {

namespace {

// A walk to another kind of location gives up after this many moves.
constexpr int kMaxWalk = 1000;
// The opening exchanges that one fight starts run at most this many turns in all, so that
// wrestlers who cannot wear each other down (every lift fails) never fill the report for ever.
// Two wrestlers who dodge every attempt for the whole bound of exchanges use about 23,000.
constexpr int kMaxNestedTurns = 25 * kMaxExchanges;

// Declared ahead because Exchange calls it and is defined first.
int OpeningExchange(CCardEntry& entry, CMatchContext& context, CFederation& federation,
                    CReport& report, int maxTurns);

bool IsHeel(const CWrestler& wrestler) {
    return wrestler.m_alignment == EAlignment::Heel;
}

// Random moves while `keepGoing` holds; stops when a move fails or goes nowhere.
// `beforeEach` runs before every move.
void Walk(CMatchContext& context, CCardEntry& entry, CReport& report,
          const std::function<bool()>& keepGoing, const std::function<void(int)>& beforeEach) {
    CGimmick& gimmick = context.m_gimmick;
    // The condition is tested before each move, so a walk that is not needed makes none. The bound
    // ends a walk round locations that never satisfy it.
    for (int moves = 0; moves < kMaxWalk && keepGoing(); ++moves) {
        beforeEach(moves);
        // An unchanged location after MoveTo means there is no way on, and trying again would only
        // repeat it.
        const int before = gimmick.m_current;
        if (!MoveTo(context, &report, &entry, -1) || gimmick.m_current == before) {
            return;
        }
    }
}

// The wrestlers leave a count-out location, block by block.
void LeaveCountOut(CMatchContext& context, CCardEntry& entry, CReport& report) {
    // Goes on until a location without a count-out is reached, or Walk gives up; each move starts
    // its own block in the report.
    Walk(
        context, entry, report, [&] { return context.m_gimmick.Current().m_countOut != 0; },
        [&](int) { OpenBlock(report, context); });
}

// The dodge chance 1 in (15 - speed); a speed of 15 or more dodges every attempt.
int DodgeOdds(int speed) {
    // Computed in long long so that a very negative speed cannot overflow. Speed 10 gives 5, a
    // dodge in one of 5 draws; speed 20 gives -5, raised to 1, and a draw from 1 can only be 0.
    return static_cast<int>(std::clamp<long long>(15LL - speed, 1, INT_MAX));
}

bool CalledMove(const CMove& move, CMatchContext& context, const CWrestler& attacker,
                int callMove) {
    // Drawn before the other test so that the generator advances for legal and illegal moves
    // alike. A heel's illegal move where m_dq is set is called whatever the draw says.
    const bool drawn = context.m_random.Draw(callMove) == 0;
    return drawn || (move.m_illegal && context.m_gimmick.Current().m_dq && IsHeel(attacker));
}

// The attempt of the fight loop: dodge, failed lift or the move itself.
void FightAttempt(CCardEntry& entry, CMatchContext& context, CFederation& federation,
                  CReport& report, const CMove& move, bool quiet) {
    CWrestler& a = *entry.m_attacker;
    CWrestler& d = *entry.m_defender;
    // The draw stands before the quiet test, here and in the steps of Exchange, so it is made in
    // quiet runs too. There a dodge has no effect and the move is attempted all the same.
    if (context.m_random.Draw(DodgeOdds(d.m_speed)) == 0 && !quiet) {
        if (context.m_tallyMoves)
            context.m_outcome.tally.Dodged(entry, a, move, context.m_gimmick.m_current);
        context.RedrawName(a);
        context.RedrawName(d);
        OpenBlock(report, context);
        if (context.m_random.Draw(2) == 0) {
            report << Name(a.m_displayName) << " trys for a " << Name(move.m_name) << " but "
                   << Name(d.m_displayName) << " avoids it. ";
        } else {
            report << Name(a.m_displayName) << " goes for a " << Name(move.m_name) << " but "
                   << Name(d.m_displayName) << " dodges the attack. ";
        }
        report << report.MoveBreak();
        return;
    }
    // An attempt that fails ends here, with no chant and no call of the move.
    if (!AttemptMove(entry, context, federation, report, a, d, move, EAttemptCaller::Fight)) {
        return;
    }
    if (context.m_random.Draw(5) == 0 && !quiet) {
        StartChant(report, context, a);
    }
    if (CalledMove(move, context, a, context.m_gimmick.Param(kCallMove)) && !quiet) {
        Commentate(kEventMove, &entry, &move, context, report);
    }
}

// One exchange of the fight loop; false when the entry lost its attacker or defender.
bool Exchange(CCardEntry& entry, CMatchContext& context, CFederation& federation, CReport& report,
              int& nestedTurns) {
    const bool quiet = Quiet(federation);
    CGimmick& gimmick = context.m_gimmick;
    auto param = [&](EGimmickParam p) { return gimmick.Param(p); };
    // Steps that take `entry` can leave it without an attacker or a defender, so this is tested
    // again before either is used further on.
    auto pair = [&] { return entry.m_attacker && entry.m_defender; };

    DebugTrace(context, report, "[DEBUG - Getmove]");
    // Kept as a pointer because a cover or a hold may replace it below; the later commentary then
    // speaks of that newer move.
    const CMove* move = &GetMove(context, *entry.m_attacker, entry.m_attacker->m_standing,
                                 entry.m_defender->m_standing, kWithAdvantage);
    FightAttempt(entry, context, federation, report, *move, quiet);

    // The attacker may have gone down with his own move. He is stood up first, as the steps below
    // choose moves by his standing.
    if (IsDown(*entry.m_attacker)) {
        if (!quiet) {
            GetsUp(entry.m_attacker->m_displayName, report, context);
        }
        entry.m_attacker->m_standing = 1;
    }

    // The recovery draw is made even if the defender is on his feet. When he is down and it
    // succeeds, he gets up in any case; the cover is an extra chance before that, and in a quiet
    // run it is chosen but not played.
    if (context.m_random.Draw(param(kRecStand)) == 0 && IsDown(*entry.m_defender)) {
        if (context.m_random.Draw(param(kTryPin)) == 0 && gimmick.Current().m_pinfalls) {
            CWrestler& a = *entry.m_attacker;
            move = &GetMove(context, a, a.m_standing, entry.m_defender->m_standing, kCover);
            if (!quiet) {
                WriteMoveText(*move, report, federation, entry, context);
                Pin(entry, context, report, 2);
                Commentate(kEventNearWin, &entry, move, context, report);
            }
        }
        if (!pair()) {
            return false;
        }
        if (!quiet) {
            GetsUp(entry.m_defender->m_displayName, report, context);
        }
        entry.m_defender->m_standing = 1;
    }

    // The hold is given a length of 2, 3 or 4 from Draw(3) + 2. It is called as a near win half
    // the time, and then only for damage of 8 or more.
    if (context.m_random.Draw(param(kTrySub)) == 0 && gimmick.Current().m_submissions && !quiet) {
        CWrestler& a = *entry.m_attacker;
        move =
            &GetMove(context, a, a.m_standing, entry.m_defender->m_standing, kSubmissionFinisher);
        WriteMoveText(*move, report, federation, entry, context);
        Submission(entry, context, report, context.m_random.Draw(3) + 2);
        if (context.m_random.Draw(2) == 0 && move->m_damage > 7) {
            Commentate(kEventNearWin, &entry, move, context, report);
        }
    }

    if (context.m_random.Draw(param(kChangePos)) == 0 && !quiet) {
        DebugTrace(context, report, "[DEBUG - Changepos]");
        if (context.m_settings.debug) {
            report << "[GIMMICK = " << Name(gimmick.m_name)
                   << "][LOCATION = " << Name(gimmick.Current().m_name) << "]";
        }
        OpenBlock(report, context);
        MoveTo(context, &report, &entry, -1);
        // A negative count means none is running. Arriving where a count-out applies starts it at
        // 1, and the count-out step below then acts on it in this same exchange.
        if (gimmick.Current().m_countOut && context.m_countOutCount < 0) {
            context.m_countOutCount = 1;
        }
        if (context.m_random.Draw(2) == 0) {
            Commentate(kEventLocation, &entry, move, context, report);
        }
        // A move may end where fighting is not possible, so the wrestlers walk on until it is, or
        // until Walk gives up. The lambda writes its trace for the first move only.
        Walk(
            context, entry, report, [&] { return gimmick.Current().m_canFight == 0; },
            [&](int moves) {
                if (moves == 0) {
                    DebugTrace(context, report, "[DEBUG - IN LOOP]");
                }
            });
    }

    // Leaving the count-out location, or a quiet run, drops the count to -1, so a later visit
    // starts afresh.
    if (gimmick.Current().m_countOut && !quiet) {
        CountOutStep(report, context);
        if (context.m_random.Draw(3) == 0 && context.m_countOutCount > 5) {
            Commentate(kEventCountOut, &entry, move, context, report);
        }
    } else {
        context.m_countOutCount = -1;
    }

    // The wrestlers head back once the count passes three quarters of the limit: with a limit of
    // 10 that is 7.5, so at 8. The count goes to 0 and would run on from there if the walk ended
    // in another count-out location.
    if (0.75 * param(kCountOut) < context.m_countOutCount && !quiet) {
        OpenBlock(report, context);
        LeaveCountOut(context, entry, report);
        context.m_countOutCount = 0;
    }

    if (context.m_random.Draw(param(kWeapon)) == 0 && !quiet) {
        UseWeapon(report, entry, context);
    }
    if (context.m_random.Draw(3) == 0 && !quiet) {
        EscortInterference(report, entry, context, federation);
    }
    if (context.m_random.Draw(param(kRandomComment)) == 0 && !quiet) {
        Commentate(kEventRandom, &entry, move, context, report);
    }
    // `move` may by now be a cover or a hold; the type test keeps this talk for a legal move made
    // with advantage and damage of 8 or more.
    if (context.m_random.Draw(3) == 0 && !move->m_illegal && move->m_type == kWithAdvantage &&
        move->m_damage > 7 && !quiet) {
        CommentaryExchange(&entry, context, report);
    }
    if (context.m_random.Draw(5) == 0 && gimmick.Current().m_blood && !quiet) {
        Commentate(kEventBlood, &entry, move, context, report);
    }
    if (!pair()) {
        return false;
    }

    if (context.m_random.Draw(param(kDoTag)) == 0 && !quiet) {
        DebugTrace(context, report, "!!!!TAG!!!!");
        Tag(entry, context, federation, report);
        if (!pair()) {
            return false;
        }
        // After a tag the new pair settles the lead again. The turns used come off the fight's
        // budget; it cannot go below zero, because the call runs at most the number it is given.
        nestedTurns -= OpeningExchange(entry, context, federation, report, nestedTurns);
    }

    // The new attacker may be the man who was down. He gets up, and only in that case does a
    // switch lead to another opening exchange.
    if (context.m_random.Draw(param(kAdvantage)) == 0) {
        DebugTrace(context, report, "[SWITCH ADVANTAGE]");
        SwitchAdvantage(entry, context.m_random);
        ++context.m_outcome.tally.advantageChanges;
        if (!pair()) {
            return false;
        }
        if (IsDown(*entry.m_attacker)) {
            if (!quiet) {
                GetsUp(entry.m_attacker->m_displayName, report, context);
            }
            entry.m_attacker->m_standing = 1;
            if (!quiet) {
                nestedTurns -= OpeningExchange(entry, context, federation, report, nestedTurns);
            }
        }
    }
    return pair();
}

// GetAdvantage with a bound on its turns; returns the number of turns run.
int OpeningExchange(CCardEntry& entry, CMatchContext& context, CFederation& federation,
                    CReport& report, int maxTurns) {
    if (!entry.m_attacker || !entry.m_defender) {
        return 0;
    }
    CGimmick& gimmick = context.m_gimmick;
    auto param = [&](EGimmickParam p) { return gimmick.Param(p); };
    // Energy is refilled to twice the vitality (50 gives 100) before the location and the turn
    // limit are looked at, so this happens even when no turn is run.
    entry.m_attacker->m_energy = SaturatedProduct(2, entry.m_attacker->m_vitality);
    entry.m_defender->m_energy = SaturatedProduct(2, entry.m_defender->m_vitality);
    if (gimmick.Current().m_canFight == 0) {
        return 0;
    }
    // Null until the first turn chooses a move, so a count-out comment in that turn is made
    // without one.
    const CMove* move = nullptr;
    int turn = 0;
    // Ends early when the attacker's energy or the defender's health is used up; whoever is the
    // attacker then keeps the lead. A break at the start of turn 12 returns 12, the turns
    // completed.
    for (; turn < std::min(maxTurns, kMaxExchanges); ++turn) {
        if (!entry.m_attacker || !entry.m_defender || entry.m_attacker->m_energy <= 0 ||
            entry.m_defender->m_health <= 0) {
            break;
        }
        if (gimmick.Current().m_countOut) {
            CountOutStep(report, context);
            if (context.m_random.Draw(3) == 0 &&
                0.75 * param(kCountOut) < context.m_countOutCount) {
                Commentate(kEventCountOut, &entry, move, context, report);
            }
        } else {
            context.m_countOutCount = -1;
        }
        // The limit here is kStayOut, not the three quarters of kCountOut that Exchange uses.
        if (context.m_countOutCount > param(kStayOut)) {
            LeaveCountOut(context, entry, report);
            context.m_countOutCount = 0;
        }

        // Bound once for the turn, so the steps below stand up the two who made this attempt even
        // if `entry` has changed since.
        CWrestler& a = *entry.m_attacker;
        CWrestler& d = *entry.m_defender;
        move = &GetMove(context, a, a.m_standing, d.m_standing, kWithoutAdvantage);
        if (AttemptMove(entry, context, federation, report, a, d, *move,
                        EAttemptCaller::GetAdvantage)) {
            if (CalledMove(*move, context, a, param(kCallMove))) {
                Commentate(kEventMove, &entry, move, context, report);
            }
        }
        if (IsDown(a)) {
            GetsUp(a.m_displayName, report, context);
            a.m_standing = 1;
        }
        // As in Exchange, a defender who recovers may be covered first, but Pin gets 1 or 2 from
        // Draw(2) + 1 and the cover is called as a weak one.
        if (context.m_random.Draw(param(kRecStand)) == 0 && IsDown(d)) {
            if (context.m_random.Draw(param(kTryPin)) == 0 && gimmick.Current().m_pinfalls) {
                OpenBlock(report, context);
                move = &GetMove(context, a, a.m_standing, d.m_standing, kCover);
                WriteMoveText(*move, report, federation, entry, context);
                Pin(entry, context, report, context.m_random.Draw(2) + 1);
                Commentate(kEventWeakCover, &entry, move, context, report);
            }
            GetsUp(d.m_displayName, report, context);
            d.m_standing = 1;
        }
        if (context.m_random.Draw(param(kDoTag)) == 0) {
            Tag(entry, context, federation, report);
        }
        if (context.m_random.Draw(param(kAdvantage)) == 0) {
            // Whatever the kind of match, the two simply change places here.
            std::swap(entry.m_attacker, entry.m_defender);
            ++context.m_outcome.tally.advantageChanges;
            // After the swap the attacker is the former defender, who may still be down; he must
            // stand before the next turn chooses his move.
            if (entry.m_attacker && IsDown(*entry.m_attacker)) {
                GetsUp(entry.m_attacker->m_displayName, report, context);
                entry.m_attacker->m_standing = 1;
            }
        }
    }
    return turn;
}

} // namespace

void GetAdvantage(CCardEntry& entry, CMatchContext& context, CFederation& federation,
                  CReport& report) {
    // Passing kMaxExchanges leaves just the loop's own bound; these turns are not charged to a
    // fight's budget.
    OpeningExchange(entry, context, federation, report, kMaxExchanges);
}

void Fight(CCardEntry& entry, CMatchContext& context, CFederation& federation, CReport& report) {
    DebugTrace(context, report, "[DEBUG - fight]");
    // One budget for the whole fight, lowered by Exchange. At zero the opening exchanges run no
    // turns, while the fight itself goes on to its own bound.
    int nestedTurns = kMaxNestedTurns;
    for (int exchange = 0; exchange < kMaxExchanges; ++exchange) {
        if (!entry.m_attacker || !entry.m_defender || entry.m_attacker->m_health <= 0 ||
            entry.m_defender->m_health <= 0) {
            return;
        }
        // Counted before the exchange runs, so one that ends the match is included.
        ++context.m_outcome.exchanges;
        if (!Exchange(entry, context, federation, report, nestedTurns)) {
            return;
        }
    }
}

} // namespace qorv
