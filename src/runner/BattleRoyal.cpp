/*
 * Plays a battle royal by fighting drawn pairs until one wrestler is left in the entry's list.
 * Each round runs the shared fight and finish steps, takes the man left as defender out of the
 * list, and draws a new pair from the rest. The entry carries the state between steps: the list
 * and its count shrink, while attacker and defender are rewritten each round. After the last round
 * the attacker is taken as the winner, who goes into the context's outcome and receives the title
 * if one is at stake.
 */
#include "runner/BattleRoyal.h"

#include "card/Card.h"
#include "engine/Engine.h"
#include "narration/Commentary.h"
#include "narration/MatchContext.h"
#include "narration/ReportFormat.h"
#include "platform/Program.h"
#include "roster/Federation.h"
#include "roster/Random.h"
#include "runner/FlowSteps.h"

namespace qorv {

namespace {

// A new pair among those left; with one left, he is drawn twice and faces himself.
void DrawRoyalPair(CCardEntry& entry, CRandom& random) {
    const int n = entry.m_wrestlerCount;
    entry.m_attacker = entry.m_wrestlers[random.Draw(n)];
    if (n == 1) {
        entry.m_defender = entry.m_wrestlers[random.Draw(n)];
        return;
    }
    // The test turns away the attacker, so with two or more different wrestlers left nobody is
    // paired with himself.
    entry.m_defender = entry.m_wrestlers[random.Until(
        n, [&](int k) { return entry.m_wrestlers[k] != entry.m_attacker; })];
}

} // namespace

void RunBattleRoyal(CCardEntry& entry, CMatchContext& context, CFederation& federation,
                    CReport& report) {
    // An entry that cannot be run returns before any text is written or any draw is made, and the
    // outcome stays as the caller set it.
    if (entry.m_wrestlerCount < 1 || entry.m_wrestlerCount > kMaxEntryWrestlers)
        return;
    for (int i = 0; i < entry.m_wrestlerCount; ++i) {
        if (!entry.m_wrestlers[i])
            return;
    }
    const bool debug = context.m_settings.debug;
    const bool onlyEndings = federation.m_onlyEndings != 0;

    LoadMatchGimmick(entry, context);
    PrepareParticipants(entry, federation, context);
    if (debug) {
        report << "[GIMMICK = " << Name(context.m_gimmick.m_name) << "\n"
               << "[CUR = " << context.m_gimmick.m_current << "\n";
    }
    // The booked winner is an index into the list, and indexes shift as men leave: someone at 3
    // moves to 2 once slot 1 is eliminated. He is therefore kept as a pointer, or as null when the
    // index is out of range.
    entry.m_protectedWinner =
        entry.m_forcedWinner >= 0 && entry.m_forcedWinner < entry.m_wrestlerCount
            ? entry.m_wrestlers[entry.m_forcedWinner]
            : nullptr;
    DrawRoyalPair(entry, context.m_random);

    // Fixed before the eliminations, so the introduction gives the full number of men.
    const int n = entry.m_wrestlerCount;
    if (onlyEndings) {
        WriteJoinedInProgress(context, report);
    } else {
        if (context.m_includeCommentary) {
            report << report.Bold() << Name(AnnouncerName(context)) << report.BoldEnd()
                   << " - The following is a " << n << " man " << Name(context.m_gimmick.m_name)
                   << " battle royal." << report.LineBreak() << report.LineBreak();
        }
        OpenBlock(report, context);
        report << "All " << n << " men are at " << Name(context.m_gimmick.Current().m_name) << ". ";
        RingBell(report, context.m_random);
        GetAdvantage(entry, context, federation, report);
    }
    if (debug)
        report << "After getadvantage m->wnum = " << entry.m_wrestlerCount << "\n";

    while (entry.m_wrestlerCount > 1) {
        Fight(entry, context, federation, report);
        if (debug)
            report << "After fight\n";
        DrawOption(entry, context.m_random);
        Finish(entry, context, federation, report);

        // After the finish the defender counts as the man put out and the attacker as the one who
        // did it. His slot has to be searched for, because the pair holds pointers and not
        // indexes.
        int at = -1;
        for (int i = 0; i < entry.m_wrestlerCount && at < 0; ++i) {
            if (entry.m_wrestlers[i] == entry.m_defender)
                at = i;
        }
        // A finish that eliminates nobody would repeat for ever.
        if (at < 0 || entry.m_defender == entry.m_attacker)
            break;
        // Closing the gap keeps the order and leaves no hole for the next draw. With A B C D and B
        // out at 1, C moves to 1 and D to 2, the count becomes 3 and slot 3 is cleared.
        for (int i = at; i + 1 < entry.m_wrestlerCount; ++i)
            entry.m_wrestlers[i] = entry.m_wrestlers[i + 1];
        entry.m_wrestlerCount -= 1;
        entry.m_wrestlers[entry.m_wrestlerCount] = nullptr;

        report << Name(entry.m_defender->m_displayName) << " was elimintated by "
               << Name(entry.m_attacker->m_displayName) << ". ";
        Commentate(kEventEliminated, &entry, nullptr, context, report);
        if (onlyEndings && entry.m_wrestlerCount > 1 && federation.m_matchHeadings)
            WriteCenteredBold(report, "Later in the match...");
        // The old pair is named in the text and commentary above, so the new draw has to wait
        // until here. When one man is left, this draw also makes him the attacker, which is where
        // the code after the loop looks for the winner.
        DrawRoyalPair(entry, context.m_random);
        context.m_gimmick.m_current = 0;
    }

    Commentate(kEventWin, &entry, nullptr, context, report);
    if (!entry.m_attacker)
        return;

    CWrestler& winner = *entry.m_attacker;
    context.m_outcome.winner = &winner;
    // Taken before the calls to PickFirstAlternative below, so the outcome holds the display name
    // as it stood at the end of the match.
    context.m_outcome.shownWinner = winner.m_displayName;
    bool titleMatch = entry.m_title != kNonTitleMatch;
    bool defended = false;
    if (titleMatch) {
        // Whether he already holds the title must be asked before it is handed over, since the
        // announcement chooses between "and still" and "and new" by it. For a new champion the
        // title is first cleared from all wrestlers and then added to him, so the old holder does
        // not keep it too.
        defended = winner.HoldsTitle(entry.m_title);
        if (!defended) {
            federation.ClearTitleFromWrestlers(entry.m_title);
            winner.AddTitle(entry.m_title);
            winner.PickFirstAlternative();
            NoteNewHolder(winner.FirstName(), entry.m_title, context, federation);
        }
    }
    if (context.m_blockOpen)
        report << "]" << report.LineBreak() << report.LineBreak();

    if (context.m_includeCommentary) {
        report << report.LineBreak() << report.LineBreak() << report.Bold()
               << Name(AnnouncerName(context)) << report.BoldEnd()
               << " - The winner of the battle royal, ";
        winner.PickFirstAlternative();
        if (titleMatch)
            report << (defended ? "and still " : "and new ") << Name(entry.m_title)
                   << " champion, ";
        report << Name(winner.m_displayName) << "!!!" << report.LineBreak() << report.LineBreak();
    }
}

} // namespace qorv
