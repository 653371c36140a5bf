/*
 * Decides who attacks and who defends next, and carries out tags between partners. SwitchAdvantage
 * swaps the pair in two-sided matches and draws a new one among wrestlers or legal men in the
 * others. Tag changes a team's active member, pairs him with an opponent, may narrate a double
 * team and ends by calling SwitchAdvantage. The entry's attacker and defender pointers are the
 * state both work on, and Tag also hands them to the narration through the entry.
 */
#include "engine/Tags.h"

#include "card/Card.h"
#include "engine/MatchHelpers.h"
#include "engine/Moves.h"
#include "narration/Commentary.h"
#include "narration/MatchContext.h"
#include "narration/ReportFormat.h"
#include "roster/Random.h"

#include <string>
#include <utility>

namespace qorv {

namespace {

// A new pair drawn among `n` candidates given by `at`: the attacker by one draw, the defender
// drawn until he differs. A draw that finds nobody leaves the pair as it was.
template <class At> void DrawPair(CCardEntry& entry, int n, At at, CRandom& random) {
    CWrestler* attacker = at(random.Draw(n));
    const int d = random.Until(n, [&](int i) {
        const CWrestler* w = at(i);
        return w && w != attacker;
    });
    CWrestler* defender = at(d);
    // Both are replaced or neither, so a new attacker is not stored beside a missing defender.
    if (attacker && defender) {
        entry.m_attacker = attacker;
        entry.m_defender = defender;
    }
}

} // namespace

void SwitchAdvantage(CCardEntry& entry, CRandom& random) {
    auto wrestler = [&](int i) { return Participant(entry, i); };
    auto legalMan = [&](int i) { return LegalMan(TeamAt(entry, i)); };
    switch (entry.m_kind) {
    case kSingles:
    case kTag:
    case kTagElimination:
        std::swap(entry.m_attacker, entry.m_defender);
        break;
    case kThreeWay: {
        // The one who was left out of the last pair attacks.
        const CWrestler* oldAttacker = entry.m_attacker;
        const CWrestler* oldDefender = entry.m_defender;
        CWrestler* attacker = wrestler(random.Until(3, [&](int i) {
            const CWrestler* w = wrestler(i);
            return w && w != oldAttacker && w != oldDefender;
        }));
        // Either man of the old pair may defend: after A against B with C left out, C attacks and
        // A or B defends.
        CWrestler* defender = wrestler(random.Until(3, [&](int i) {
            const CWrestler* w = wrestler(i);
            return w && w != attacker;
        }));
        if (attacker && defender) {
            entry.m_attacker = attacker;
            entry.m_defender = defender;
        }
        break;
    }
    case kFourWay:
        DrawPair(entry, 4, wrestler, random);
        break;
    case kThreeWayTag:
        DrawPair(entry, 3, legalMan, random);
        break;
    case kFourWayTag:
        DrawPair(entry, 4, legalMan, random);
        break;
    case kBattleRoyal:
        // The clamp keeps the draw within the entry's limit, whatever the stored count says.
        DrawPair(entry, std::clamp(entry.m_wrestlerCount, 0, kMaxEntryWrestlers), wrestler, random);
        break;
    default:
        break;
    }
}

void Tag(CCardEntry& entry, CMatchContext& context, CFederation& federation, CReport& report) {
    const CGimmick& gimmick = context.m_gimmick;
    if (gimmick.m_current < 0 || gimmick.m_current >= kMaxLocations ||
        !gimmick.Current().m_canTag) {
        return;
    }
    int t = 0;
    switch (entry.m_kind) {
    case kTag:
    case kTagElimination:
        t = context.m_random.Draw(2);
        break;
    case kThreeWayTag:
        t = context.m_random.Draw(3);
        break;
    case kFourWayTag:
        t = context.m_random.Draw(4);
        break;
    default:
        return;
    }
    CTeam* team = TeamAt(entry, t);
    // A team reduced to one wrestler cannot tag.
    if (!team || ResolvedMemberCount(*team) < 2) {
        return;
    }
    const int members = ResolvedMemberCount(*team);
    // Draws a member other than the active one, which is why the test above asks for at least two.
    const int i = context.m_random.Until(members, [&](int k) { return k != team->m_activeMember; });
    CWrestler* incoming = team->m_memberPtrs[i];
    if (!incoming) {
        return;
    }
    // Taken before m_activeMember changes below, because the sentences name the man who is
    // leaving.
    const SName o = Name(NameOf(LegalMan(team)));
    const SName n = Name(incoming->m_displayName);

    OpenBlock(report, context);
    switch (context.m_random.Draw(5)) {
    case 0:
        report << o << " tags in " << n << ". ";
        break;
    case 1:
        report << n << " tagged in by " << o << ". ";
        break;
    case 2:
        report << o << " makes the tag to " << n << ". ";
        break;
    case 3:
        report << o << " tags " << n << ". ";
        break;
    default:
        report << o << " brings in " << n << " for " << Name(team->m_name) << ". ";
        break;
    }
    report << report.MoveBreak();

    team->m_activeMember = i;
    entry.m_attacker = incoming;
    // Each legal man found overwrites the one before, so the last one defends: when team 1 of
    // three tags, that is team 2's man, or team 0's if team 2 has none. If none is found, the
    // defender stays.
    for (int k = 0; k < std::clamp(entry.m_teamCount, 0, kMaxEntryTeams); ++k) {
        if (k == t) {
            continue;
        }
        if (CWrestler* legal = LegalMan(TeamAt(entry, k))) {
            entry.m_defender = legal;
        }
    }

    // Double team: the sentences only, the defender takes no damage.
    if (context.m_random.Draw(3) == 0) {
        // One to three moves. The member is drawn afresh for each, so the same man may act twice.
        const int k = context.m_random.Draw(3) + 1;
        for (int step = 0; step < k; ++step) {
            CWrestler* member = team->m_memberPtrs[context.m_random.Draw(members)];
            const int type = context.m_random.Draw(2) + 1;
            if (!member || !entry.m_defender) {
                continue;
            }
            const CMove& move =
                GetMove(context, *member, member->m_standing, entry.m_defender->m_standing, type);
            // WriteMoveText is given the entry and not the member, so he has to be its attacker
            // first.
            entry.m_attacker = member;
            WriteMoveText(move, report, federation, entry, context);
        }
        Commentate(kEventDoubleTeam, &entry, nullptr, context, report);
    }
    // With two teams this swap puts the tagging side on defence. With three or four a new pair is
    // drawn among the legal men, and the one set above remains only if that draw finds nobody.
    SwitchAdvantage(entry, context.m_random);
}

} // namespace qorv
