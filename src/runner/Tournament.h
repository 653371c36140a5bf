#pragma once
// The eight-man tournament: three rounds of singles matches; an empty slot gives a bye.

namespace qorv {

struct CCardEntry;
struct CMatchContext;
class CFederation;
class CReport;

// The tournament entry itself is not changed.
void RunTournament(CCardEntry& entry, CMatchContext& context, CFederation& federation,
                   CReport& report);

} // namespace qorv
