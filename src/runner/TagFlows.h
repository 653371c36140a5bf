#pragma once
// The tag match flows: tag, three-way tag, four-way tag and tag elimination.

namespace qorv {

struct CCardEntry;
struct CMatchContext;
class CFederation;
class CReport;

// The card runner chooses the finish of a tag match booked "Let Qorv book the match"
// before calling RunTagMatch.
void RunTagMatch(CCardEntry& entry, CMatchContext& context, CFederation& federation,
                 CReport& report);
void RunThreeWayTagMatch(CCardEntry& entry, CMatchContext& context, CFederation& federation,
                         CReport& report);
void RunFourWayTagMatch(CCardEntry& entry, CMatchContext& context, CFederation& federation,
                        CReport& report);
void RunTagEliminationMatch(CCardEntry& entry, CMatchContext& context, CFederation& federation,
                            CReport& report);

} // namespace qorv
