/*
 * Small steps for playing a match: loading its gimmick, writing the bell and headings, drawing
 * numbers under a condition and settling how the match ends. The finish steps share the option
 * list in the entry, numbered from 1, where 0 stands for no option and leads TakeOption to
 * kWayAuto.
 */
#include "card/FlowSteps.h"

#include "card/Card.h"
#include "card/MatchContext.h"
#include "card/ReportFormat.h"
#include "core/Random.h"
#include "engine/Moves.h"
#include "resources/Commentary.h"

#include <algorithm>

namespace qorv {

void LoadMatchGimmick(const CCardEntry& entry, CMatchContext& context) {
    // A file that cannot be opened leaves the previous gimmick (back at its first location).
    context.m_gimmick.Load(entry.m_gimmickPath);
}

void RingBell(CReport& report) {
    static constexpr const char* kBells[3] = {"(ring, ring, ring) ", "(ding, ding, ding) ",
                                              "(the bell rings) "};
    report << kBells[Random(3)];
}

void WriteCenteredBold(CReport& report, std::string_view text) {
    report << report.Center() << report.Bold() << text << report.BoldEnd() << report.CenterEnd();
}

void WriteJoinedInProgress(CMatchContext& context, CReport& report) {
    context.m_blockOpen = false;
    WriteCenteredBold(report, "Match Joined in progress...");
}

// The first loop checks that some number from 0 to n - 1 is accepted, since otherwise the redraw
// loop would never end. With none accepted the first draw is returned as it is, so callers can get
// a refused number. `accept` is called repeatedly and must answer the same for the same number.
int DrawUntil(int n, const std::function<bool(int)>& accept) {
    bool possible = false;
    for (int k = 0; k < n && !possible; ++k)
        possible = accept(k);
    int drawn = Random(n);
    if (!possible)
        return drawn;
    while (!accept(drawn))
        drawn = Random(n);
    return drawn;
}

std::string AnnouncerName(const CMatchContext& context) {
    return context.m_announcer ? context.m_announcer->m_name : std::string();
}

CMove PreBellMove(CWrestler& performer, CWrestler& receiver, CCardEntry& entry,
                  CMatchContext& context, CFederation& federation, CReport& report) {
    entry.m_attacker = &performer;
    entry.m_defender = &receiver;
    CMove move = GetMove(performer, 1, 1, kMatchPrepare);
    WriteMoveText(move, report, federation, entry, context);
    return move;
}

// With the ways pin, dq, pin, asking for pin gives 3.
int LastOptionOfWay(const CCardEntry& entry, int way) {
    int taken = 0;
    const int count = std::min(entry.m_wayOptionCount, kMaxWayOptions);
    for (int k = 1; k <= count; ++k) {
        if (entry.m_wayOptions[k].way == way)
            taken = k;
    }
    return taken;
}

// A number outside the list leaves the forced location as it was.
void TakeOption(CCardEntry& entry, int k) {
    if (k <= 0 || k > std::min(entry.m_wayOptionCount, kMaxWayOptions)) {
        entry.m_forcedWay = kWayAuto;
        return;
    }
    entry.m_forcedLocation = entry.m_wayOptions[k].location;
    entry.m_forcedWay = entry.m_wayOptions[k].way;
}

// Random is called even with no options. With three, a draw of 0 to 2 takes option 1 to 3.
void DrawOption(CCardEntry& entry) {
    const int count = std::clamp(entry.m_wayOptionCount, 0, kMaxWayOptions);
    const int drawn = Random(count);
    TakeOption(entry, count > 0 ? drawn + 1 : 0);
}

bool TitleRuleApplies(const CCardEntry& entry, int way) {
    return entry.m_title != kNonTitleMatch && way != kWayDq && way != kWayCountOut;
}

} // namespace qorv
