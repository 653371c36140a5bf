/*
 * Runs matches of two, three or four wrestlers through one shared flow that turns a card entry
 * into report text and updated records. The entry's attacker and defender pointers carry the
 * state: they are drawn at random, handed to the fight and run-in steps, ordered by health, and
 * after the finish the attacker counts as the winner. Title, commentary, announcement and records
 * all read that attacker, so they come last. If either pointer is null after the run-in or the
 * finish, the flow ends with no winner noted and no records changed.
 */
#include "runner/SinglesFlows.h"

#include "card/Card.h"
#include "engine/Engine.h"
#include "narration/Commentary.h"
#include "narration/MatchContext.h"
#include "narration/ReportFormat.h"
#include "platform/Program.h"
#include "roster/Federation.h"
#include "roster/Random.h"
#include "runner/FlowSteps.h"
#include "runner/Introductions.h"

#include <optional>
#include <utility>

namespace qorv {

namespace {

bool ParticipantsPresent(const CCardEntry& entry, int count) {
    if (entry.m_wrestlerCount < count)
        return false;
    for (int i = 0; i < count; ++i) {
        if (!entry.m_wrestlers[i])
            return false;
    }
    return true;
}

// The finish of a singles match booked "Let Qorv book the match": a knock-out finisher
// ends it by pin, a submission finisher by submission, otherwise chance decides.
void ChooseSinglesFinish(CCardEntry& entry, CMatchContext& context, CReport& report) {
    const bool debug = context.m_settings.debug;
    int taken = 0;
    // A zero from LastOptionOfWay counts as nothing chosen: with two knock-out finishers and a
    // zero answer, `taken` stays 0 and a submission finisher still gets its turn. Once a pin is
    // taken, the submission count only feeds the debug output.
    const int knockOuts = entry.m_attacker->CountMoves(1, 1, kKnockOutFinisher);
    if (knockOuts != 0)
        taken = LastOptionOfWay(entry, kWayPin);
    if (debug)
        report << "PIN ATT HASMOVE = " << knockOuts << report.LineBreak();
    const int submissions = entry.m_attacker->CountMoves(1, 1, kSubmissionFinisher);
    if (taken == 0 && submissions != 0)
        taken = LastOptionOfWay(entry, kWaySubmission);
    if (debug)
        report << "SUBMISSION ATT HASMOVE = " << submissions << report.LineBreak();
    if (taken != 0) {
        TakeOption(entry, taken);
    } else if (context.m_random.Draw(2) != 0) {
        TakeOption(entry, LastOptionOfWay(entry, kWayPin));
    } else {
        DrawOption(entry, context.m_random);
    }
    if (debug) {
        report << "WAYS = " << entry.m_wayOptionCount << " WINS AT " << entry.m_forcedLocation
               << " BY " << entry.m_forcedWay << "\n";
    }
}

struct STitleOutcome {
    bool applies = false;  // the title changed hands or was defended
    bool defended = false; // the winner held it before
};

// Moves the title to the winner; one history line when the holder is new.
STitleOutcome ChangeTitle(CCardEntry& entry, CMatchContext& context, CFederation& federation,
                          int participants) {
    STitleOutcome outcome;
    if (!TitleRuleApplies(entry, entry.m_forcedWay))
        return outcome;
    // The old holder has to be found before the title is cleared from the wrestlers; afterwards a
    // defence would read as a change. If no participant held it, this stays null and the winner
    // counts as new.
    CWrestler* holder = nullptr;
    for (int i = 0; i < participants; ++i) {
        if (entry.m_wrestlers[i]->HoldsTitle(entry.m_title))
            holder = entry.m_wrestlers[i];
    }
    federation.ClearTitleFromWrestlers(entry.m_title);
    CWrestler& winner = *entry.m_attacker;
    winner.AddTitle(entry.m_title);
    outcome.applies = true;
    outcome.defended = &winner == holder;
    if (!outcome.defended)
        // The history names the champion as lineages read him, whatever name the match drew.
        NoteNewHolder(winner.FirstName(), entry.m_title, context, federation);
    return outcome;
}

void AnnounceWinner(CCardEntry& entry, CMatchContext& context, CReport& report,
                    const STitleOutcome& title) {
    if (!context.m_includeCommentary)
        return;
    CWrestler& winner = *entry.m_attacker;
    report << report.LineBreak() << report.LineBreak() << report.Bold()
           << Name(AnnouncerName(context)) << report.BoldEnd() << " - The winner of this match, ";
    winner.PickFirstAlternative();
    if (title.applies)
        report << (title.defended ? "and still " : "and new ") << Name(entry.m_title)
               << " champion, ";
    report << Name(winner.m_displayName) << "!!!" << report.LineBreak() << report.LineBreak();
}

// The steps all three flows share. `kind` 0, 1 or 2 picks what differs.
void RunSinglesKind(CCardEntry& entry, CMatchContext& context, CFederation& federation,
                    CReport& report, int participants) {
    if (!ParticipantsPresent(entry, participants))
        return;
    // `participants` is 2, 3 or 4 and steers the branches: two men are paired now, before the
    // introduction, while three or four get their pair just before the bell.
    const bool singles = participants == 2;
    const bool onlyEndings = federation.m_onlyEndings != 0;
    auto wrestler = [&](int i) -> CWrestler& { return *entry.m_wrestlers[i]; };

    LoadMatchGimmick(entry, context);
    PrepareParticipants(entry, federation, context);
    if (singles) {
        const bool inOrder = context.m_random.Draw(2) != 0;
        entry.m_attacker = inOrder ? &wrestler(0) : &wrestler(1);
        entry.m_defender = inOrder ? &wrestler(1) : &wrestler(0);
    }
    for (int i = 0; i < participants; ++i)
        wrestler(i).m_standing = 1;

    // Stays null when only endings are shown, since no pre-bell move is made; the win commentary
    // receives it as it is.
    const CMove* lastPreBell = nullptr;
    if (onlyEndings) {
        WriteJoinedInProgress(context, report);
    } else {
        WriteIntroduction(entry, context, report);
        if (singles) {
            CWrestler& first = *entry.m_attacker;
            CWrestler& second = *entry.m_defender;
            PreBellMove(first, second, entry, context, federation, report);
            lastPreBell = &PreBellMove(second, first, entry, context, federation, report);
        } else if (participants == 3) {
            // Each man moves on the next in a ring: 0 on 1, 1 on 2, then (2 + 1) % 3 = 0, so 2 on
            // 0.
            for (int i = 0; i < 3; ++i) {
                lastPreBell = &PreBellMove(wrestler(i), wrestler((i + 1) % 3), entry, context,
                                           federation, report);
            }
        } else {
            for (int i = 0; i < 4; ++i) {
                const int receiver =
                    context.m_random.Until(4, [&](int k) { return &wrestler(k) != &wrestler(i); });
                lastPreBell = &PreBellMove(wrestler(i), wrestler(receiver), entry, context,
                                           federation, report);
            }
        }
    }

    // The attacker is drawn first because the defender's draw is tested against him.
    if (!singles) {
        entry.m_attacker = &wrestler(context.m_random.Draw(participants));
        entry.m_defender = &wrestler(context.m_random.Until(
            participants, [&](int k) { return &wrestler(k) != entry.m_attacker; }));
    }

    if (!onlyEndings) {
        RingBell(report, context.m_random);
        GetAdvantage(entry, context, federation, report);
    }
    Fight(entry, context, federation, report);
    RunIn(entry, context, federation, report);
    // No finish has been chosen yet, so m_forcedWay needs no resetting on this exit.
    if (!entry.m_attacker || !entry.m_defender)
        return;
    // The healthier man goes on as attacker: 40 against 55 swaps them, equal health leaves them
    // alone. This precedes the choice of finish, which counts the attacker's finishers.
    if (entry.m_attacker->m_health < entry.m_defender->m_health)
        std::swap(entry.m_attacker, entry.m_defender);

    // Noted before the choice replaces kWayAuto with a real way. The flag tells the exits below to
    // put kWayAuto back, so that a later run of the entry chooses afresh.
    const bool chooseFinish = singles && entry.m_forcedWay == kWayAuto;
    if (chooseFinish)
        ChooseSinglesFinish(entry, context, report);

    Finish(entry, context, federation, report);
    if (!entry.m_attacker || !entry.m_defender) {
        if (chooseFinish)
            entry.m_forcedWay = kWayAuto;
        return;
    }

    const CMove* move = lastPreBell;
    STitleOutcome title;
    // With three men the commentary is written before the title moves, with two or four after it,
    // so the order decides who holds the title while the commentary is written.
    if (participants == 3) {
        Commentate(kEventWin, &entry, move, context, report);
        title = ChangeTitle(entry, context, federation, participants);
    } else {
        title = ChangeTitle(entry, context, federation, participants);
        Commentate(kEventWin, &entry, move, context, report);
    }
    // Taken before AnnounceWinner, which calls PickFirstAlternative on the winner.
    context.m_outcome.shownWinner = entry.m_attacker->m_displayName;
    AnnounceWinner(entry, context, report, title);

    // Not restored earlier, because the title rule in ChangeTitle reads the way the match ended.
    if (chooseFinish)
        entry.m_forcedWay = kWayAuto;

    CWrestler* winner = entry.m_attacker;
    context.m_outcome.winner = winner;
    winner->m_wins += 1;
    if (singles) {
        entry.m_defender->m_losses += 1;
    } else {
        // Every man other than the winner takes a loss, not just the final defender.
        for (int i = 0; i < participants; ++i) {
            if (&wrestler(i) != winner)
                wrestler(i).m_losses += 1;
        }
    }
}

} // namespace

void RunSinglesMatch(CCardEntry& entry, CMatchContext& context, CFederation& federation,
                     CReport& report) {
    RunSinglesKind(entry, context, federation, report, 2);
}

void RunThreeWayMatch(CCardEntry& entry, CMatchContext& context, CFederation& federation,
                      CReport& report) {
    RunSinglesKind(entry, context, federation, report, 3);
}

void RunFourWayMatch(CCardEntry& entry, CMatchContext& context, CFederation& federation,
                     CReport& report) {
    RunSinglesKind(entry, context, federation, report, 4);
}

} // namespace qorv
