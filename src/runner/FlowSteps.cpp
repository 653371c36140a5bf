/*
 * Puts the small shared moments of a match into the report and the run's state. The writing steps
 * stream straight into the report they are given, while the gimmick and title steps change the
 * context, which carries the loaded gimmick, its cache, the open-block flag, the outcome and the
 * history lines through the run. No step here moves a title itself: one answers whether it may
 * move, another records that it did.
 */
#include "runner/FlowSteps.h"

#include "card/Card.h"
#include "engine/Moves.h"
#include "narration/Commentary.h"
#include "narration/MatchContext.h"
#include "narration/ReportFormat.h"
#include "pages/TitleHistory.h"
#include "platform/Desktop.h"
#include "roster/Random.h"

#include <algorithm>

namespace qorv {

void LoadMatchGimmick(const CCardEntry& entry, CMatchContext& context) {
    // A gimmick read before in this run is copied as Load left it; a file that cannot be
    // opened leaves the previous gimmick (back at its first location) and is tried again.
    const auto cached = context.m_gimmickCache.find(entry.m_gimmickPath);
    if (cached != context.m_gimmickCache.end()) {
        context.m_gimmick = cached->second;
        return;
    }
    // Only a successful load is cached, and at once, so a later hit does not bring back what a
    // match did to the gimmick.
    if (context.m_gimmick.Load(entry.m_gimmickPath))
        context.m_gimmickCache.emplace(entry.m_gimmickPath, context.m_gimmick);
}

void RingBell(CReport& report, CRandom& random) {
    static constexpr const char* kBells[3] = {"(ring, ring, ring) ", "(ding, ding, ding) ",
                                              "(the bell rings) "};
    // The bound of the draw must match the size of kBells. Each call uses up one draw, so an added
    // or dropped bell shifts the later draws of a seeded run.
    report << kBells[random.Draw(3)];
}

void WriteCenteredBold(CReport& report, std::string_view text) {
    report << report.Center() << report.Bold() << text << report.BoldEnd() << report.CenterEnd();
}

void WriteJoinedInProgress(CMatchContext& context, CReport& report) {
    context.m_blockOpen = false;
    WriteCenteredBold(report, "Match Joined in progress...");
}

std::string_view AnnouncerName(const CMatchContext& context) {
    return context.m_announcer ? std::string_view(context.m_announcer->m_name) : std::string_view();
}

const CMove& PreBellMove(CWrestler& performer, CWrestler& receiver, CCardEntry& entry,
                         CMatchContext& context, CFederation& federation, CReport& report) {
    // Set before the text is written, because WriteMoveText gets the entry and not the two
    // wrestlers. Both stay set after the return.
    entry.m_attacker = &performer;
    entry.m_defender = &receiver;
    const CMove& move = GetMove(context, performer, 1, 1, kMatchPrepare);
    WriteMoveText(move, report, federation, entry, context);
    return move;
}

bool TitleRuleApplies(const CCardEntry& entry, int way) {
    return entry.m_title != kNonTitleMatch && way != kWayDq && way != kWayCountOut;
}

void NoteNewHolder(const std::string& holder, const std::string& title, CMatchContext& context,
                   const CFederation& federation) {
    // Noted before the early return, so a run that keeps no history still reports the change in
    // its outcome.
    context.m_outcome.titleChanged = true;
    if (!context.m_keepTitleHistory)
        return;
    // With a pending list the line is only collected for the caller, and the history file is not
    // touched.
    if (context.m_pendingHistory) {
        context.m_pendingHistory->push_back(
            TitleHistoryLine(holder, title, context.m_settings.date));
        return;
    }
    std::string reason;
    if (AppendTitleHistory(holder, title, context.m_settings.date, federation, &reason))
        return;
    context.m_historyFailures.push_back(TitleHistoryPath(federation) +
                                        ": the title-history line \"" +
                                        TitleHistoryLine(holder, title, context.m_settings.date) +
                                        "\" could not be written: " + reason);
}

} // namespace qorv
