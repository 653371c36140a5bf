#pragma once
// Small steps the match flows share: the bell, the "joined in progress" heading, the crew's names,
// the pre-bell move and the title rule.

#include "roster/Records.h"

#include <string>
#include <string_view>

namespace qorv {

struct CCardEntry;
struct CMatchContext;
class CFederation;
class CReport;
class CRandom;

// Loads the entry's gimmick into the context; a file that cannot be loaded leaves the
// previous gimmick in place.
void LoadMatchGimmick(const CCardEntry& entry, CMatchContext& context);

// "(ring, ring, ring) ", "(ding, ding, ding) " or "(the bell rings) ", drawn with random.Draw(3).
void RingBell(CReport& report, CRandom& random);

// m_center, m_bold, text, m_boldEnd, m_centerEnd.
void WriteCenteredBold(CReport& report, std::string_view text);

// "Show only endings": the block is closed and the match is joined in progress.
void WriteJoinedInProgress(CMatchContext& context, CReport& report);

// The announcer's name; empty when the slot holds nobody. (The referee's is the engine's
// RefereeName.)
std::string_view AnnouncerName(const CMatchContext& context);

// A pre-bell "Match Prepare" move: performer and receiver become attacker and defender,
// the performer's move (both standing) is written, and returned.
const CMove& PreBellMove(CWrestler& performer, CWrestler& receiver, CCardEntry& entry,
                         CMatchContext& context, CFederation& federation, CReport& report);

// The title moves under this way: a title is at stake and the way is not DQ or count-out.
bool TitleRuleApplies(const CCardEntry& entry, int way);

// A title has a new holder: the run notes it and, unless it is only counted, appends the
// history line. A line that cannot be written is noted in the context's m_historyFailures,
// so the run can say so at its end; the match goes on.
void NoteNewHolder(const std::string& holder, const std::string& title, CMatchContext& context,
                   const CFederation& federation);

} // namespace qorv
