/*
 * Runs tag matches of two, three or four teams, and an elimination match in which beaten men leave
 * their team until a side is empty or a fall removes nobody. Each flow resolves the teams, draws
 * an attacker and defender from the men in the ring, runs the introduction and pre-bell steps
 * unless only endings are shown, then fights. The winners are whichever team the attacker belongs
 * to at the close, when title, announcement and records are settled. SetUpTeams must succeed
 * first, since later steps dereference each team and its man in the ring.
 */
#include "runner/TagFlows.h"

#include "card/Card.h"
#include "engine/Engine.h"
#include "narration/Commentary.h"
#include "narration/MatchContext.h"
#include "narration/ReportFormat.h"
#include "roster/Federation.h"
#include "roster/Random.h"
#include "runner/FlowSteps.h"
#include "runner/Introductions.h"

#include <optional>

namespace qorv {

namespace {

// Null stands for no usable man. An empty team has a count of 0, so every index is out of range.
CWrestler* InRing(const CTeam& team) {
    if (team.m_activeMember < 0 || team.m_activeMember >= team.m_memberPtrCount)
        return nullptr;
    return team.m_memberPtrs[team.m_activeMember];
}

bool HasMember(const CTeam& team, const CWrestler* wrestler) {
    for (int i = 0; i < team.m_memberPtrCount; ++i) {
        if (team.m_memberPtrs[i] == wrestler)
            return true;
    }
    return false;
}

// Loads the gimmick and resolves the teams. A team none of whose members is in the roster
// cannot take part: the match is not held, and the report says why.
bool SetUpTeams(CCardEntry& entry, CMatchContext& context, CFederation& federation, CReport& report,
                int teams) {
    if (entry.m_teamCount < teams)
        return false;
    for (int i = 0; i < teams; ++i) {
        if (!entry.m_teams[i])
            return false;
    }
    LoadMatchGimmick(entry, context);
    PrepareParticipants(entry, federation, context);
    for (int i = 0; i < teams; ++i) {
        // This can be checked only after PrepareParticipants has resolved the members, so a
        // refusal here comes with the gimmick already loaded.
        if (!InRing(*entry.m_teams[i])) {
            report << report.LineBreak() << Name(entry.m_teams[i]->m_name)
                   << " has no wrestlers in the roster" << report.LineBreak();
            return false;
        }
    }
    return true;
}

void DrawTagPair(CCardEntry& entry, int teams, CRandom& random) {
    auto inRing = [&](int i) { return InRing(*entry.m_teams[i]); };
    if (teams == 2) {
        const bool inOrder = random.Draw(2) == 0;
        entry.m_attacker = inRing(inOrder ? 0 : 1);
        entry.m_defender = inRing(inOrder ? 1 : 0);
        return;
    }
    // The defender's draw is tested against the man, not the team number: if the attacker came
    // from team 2 of 0 to 2, it repeats until a different man comes up.
    entry.m_attacker = inRing(random.Draw(teams));
    entry.m_defender =
        inRing(random.Until(teams, [&](int k) { return inRing(k) != entry.m_attacker; }));
}

// Pre-bell moves. Two teams: attacker on defender, then the reverse; more: each team's man
// in the ring on the next team's, the last on the first's. The move made last is returned.
const CMove* PreBellMoves(CCardEntry& entry, CMatchContext& context, CFederation& federation,
                          CReport& report, int teams) {
    if (teams == 2) {
        CWrestler& first = *entry.m_attacker;
        CWrestler& second = *entry.m_defender;
        PreBellMove(first, second, entry, context, federation, report);
        return &PreBellMove(second, first, entry, context, federation, report);
    }
    const CMove* last = nullptr;
    for (int i = 0; i < teams; ++i) {
        last = &PreBellMove(*InRing(*entry.m_teams[i]), *InRing(*entry.m_teams[(i + 1) % teams]),
                            entry, context, federation, report);
    }
    return last;
}

// The winners, the title, the announcement and the records, with the title rule taken
// from `way` (the way the match, or its last fall, ended).
void CloseTeamMatch(CCardEntry& entry, CMatchContext& context, CFederation& federation,
                    CReport& report, int teams, int way) {
    CTeam* winners = nullptr;
    for (int i = 0; i < teams; ++i) {
        // Members are matched by address. An attacker found in no team leaves `winners` null, and
        // the match closes without title, announcement or records.
        if (HasMember(*entry.m_teams[i], entry.m_attacker))
            winners = entry.m_teams[i];
    }
    if (!winners)
        return;
    context.m_outcome.winningTeam = winners;

    bool titleApplies = false;
    bool defended = false;
    if (TitleRuleApplies(entry, way)) {
        // Looked up before the title is cleared from the teams, or the comparison below could not
        // recognise a defence. With no holder in the match this stays null and the winners are new
        // champions.
        CTeam* holders = nullptr;
        for (int i = 0; i < teams; ++i) {
            if (entry.m_teams[i]->HoldsTitle(entry.m_title))
                holders = entry.m_teams[i];
        }
        federation.ClearTitleFromTeams(entry.m_title);
        winners->AddTitle(entry.m_title);
        titleApplies = true;
        defended = winners == holders;
        if (!defended)
            NoteNewHolder(winners->m_name, entry.m_title, context, federation);
    }

    if (context.m_includeCommentary) {
        report << report.Bold() << Name(AnnouncerName(context)) << report.BoldEnd()
               << " - The winners of this match, ";
        if (titleApplies)
            report << (defended ? "and still " : "and new ") << Name(entry.m_title)
                   << " champions, ";
        report << Name(winners->m_name) << "!!!" << report.LineBreak() << report.LineBreak();
    }

    // The team that won gains a win, every other team a loss.
    for (int i = 0; i < teams; ++i) {
        if (entry.m_teams[i] == winners)
            winners->m_wins += 1;
        else
            entry.m_teams[i]->m_losses += 1;
    }
}

void RunTagKind(CCardEntry& entry, CMatchContext& context, CFederation& federation, CReport& report,
                int teams) {
    if (!SetUpTeams(entry, context, federation, report, teams))
        return;
    DrawTagPair(entry, teams, context.m_random);
    if (federation.m_onlyEndings) {
        WriteJoinedInProgress(context, report);
    } else {
        WriteIntroduction(entry, context, report);
        PreBellMoves(entry, context, federation, report, teams);
        // The pre-bell moves of three or four teams go by team order and ignore the pair, so a
        // fresh pair is drawn for the bell. Two teams keep the pair whose moves were just written.
        if (teams > 2)
            DrawTagPair(entry, teams, context.m_random);
        RingBell(report, context.m_random);
        GetAdvantage(entry, context, federation, report);
    }
    Fight(entry, context, federation, report);
    TeamRunIn(entry, context, federation, report);
    TeamFinish(entry, context, federation, report);
    report << "]" << report.LineBreak() << report.LineBreak();
    CloseTeamMatch(entry, context, federation, report, teams, entry.m_forcedWay);
}

} // namespace

void RunTagMatch(CCardEntry& entry, CMatchContext& context, CFederation& federation,
                 CReport& report) {
    RunTagKind(entry, context, federation, report, 2);
}

void RunThreeWayTagMatch(CCardEntry& entry, CMatchContext& context, CFederation& federation,
                         CReport& report) {
    RunTagKind(entry, context, federation, report, 3);
}

void RunFourWayTagMatch(CCardEntry& entry, CMatchContext& context, CFederation& federation,
                        CReport& report) {
    RunTagKind(entry, context, federation, report, 4);
}

void RunTagEliminationMatch(CCardEntry& entry, CMatchContext& context, CFederation& federation,
                            CReport& report) {
    if (!SetUpTeams(entry, context, federation, report, 2))
        return;
    const bool onlyEndings = federation.m_onlyEndings != 0;
    DrawTagPair(entry, 2, context.m_random);
    // One move serves all the commentary of this match; it stays null when only endings are shown.
    const CMove* secondPreBell = nullptr;
    if (onlyEndings) {
        WriteJoinedInProgress(context, report);
    } else {
        WriteIntroduction(entry, context, report);
        secondPreBell = PreBellMoves(entry, context, federation, report, 2);
        RingBell(report, context.m_random);
        GetAdvantage(entry, context, federation, report);
    }
    const CMove* move = secondPreBell;

    CTeam& one = *entry.m_teams[0];
    CTeam& two = *entry.m_teams[1];
    int lastWay = entry.m_forcedWay;
    // SetUpTeams found a man in each ring, so at least one fall is fought. Each pass is one fall.
    while (one.m_memberPtrCount > 0 && two.m_memberPtrCount > 0) {
        Fight(entry, context, federation, report);
        TeamFinish(entry, context, federation, report);
        // Saved before DrawOption picks a way for the next fall; the title rule at the close needs
        // the way of the fall that decided the match.
        lastWay = entry.m_forcedWay;
        DrawOption(entry, context.m_random);

        bool removed = false;
        for (CTeam* team : {&one, &two}) {
            int at = -1;
            for (int i = 0; i < team->m_memberPtrCount && at < 0; ++i) {
                if (team->m_memberPtrs[i] == entry.m_defender)
                    at = i;
            }
            if (at < 0)
                continue;
            removed = true;
            // Closes the gap so the men stay contiguous and in order. With A, B, C and B out at 1,
            // C moves to 1, the count becomes 2 and slot 2 is nulled.
            for (int i = at; i + 1 < team->m_memberPtrCount; ++i)
                team->m_memberPtrs[i] = team->m_memberPtrs[i + 1];
            team->m_memberPtrCount -= 1;
            team->m_memberPtrs[team->m_memberPtrCount] = nullptr;
            // Written while m_defender still points to the man who left; his replacement takes
            // that place further down.
            report << Name(entry.m_defender->m_displayName) << " was elimintated by "
                   << Name(entry.m_attacker->m_displayName) << ". ";
            Commentate(kEventEliminated, &entry, move, context, report);
            // Another fall follows only if this team has men left, so the heading is left out
            // after the last one.
            if (onlyEndings && team->m_memberPtrCount > 0 && federation.m_matchHeadings) {
                report << report.LineBreak() << report.LineBreak();
                WriteCenteredBold(report, "Later in the match...");
                report << report.LineBreak();
            }
            // The first remaining man becomes defender and active member, while the attacker stays
            // in for the next fall. When the team is empty the defender is left alone and the loop
            // ends.
            if (team->m_memberPtrCount > 0) {
                entry.m_defender = team->m_memberPtrs[0];
                team->m_activeMember = 0;
                context.m_gimmick.m_current = 0;
            }
        }
        // A fall that removes nobody would repeat for ever.
        if (!removed)
            break;
    }

    if (context.m_includeCommentary) {
        Commentate(kEventWin, &entry, move, context, report);
        report << report.LineBreak() << report.LineBreak();
    }
    // After a full elimination the losing team's list is empty, but the attacker is still listed
    // in his own, which is how the winners are found.
    CloseTeamMatch(entry, context, federation, report, 2, lastWay);
}

} // namespace qorv
