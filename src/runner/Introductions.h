#pragma once
// The ring introductions before the bell: the announcer presents the match and each
// participant, and each entrance is narrated in the play-by-play.

namespace qorv {

struct CCardEntry;
struct CMatchContext;
class CReport;

// The introduction of the entry's kind: singles (m_attacker first, then m_defender),
// three-way, four-way, tag and tag elimination, three-way tag, four-way tag. Other kinds
// have none.
void WriteIntroduction(CCardEntry& entry, CMatchContext& context, CReport& report);

} // namespace qorv
