#pragma once
// The singles, three-way and four-way match flows, from the introduction to the records.

namespace qorv {

struct CCardEntry;
struct CMatchContext;
class CFederation;
class CReport;

void RunSinglesMatch(CCardEntry& entry, CMatchContext& context, CFederation& federation,
                     CReport& report);
void RunThreeWayMatch(CCardEntry& entry, CMatchContext& context, CFederation& federation,
                      CReport& report);
void RunFourWayMatch(CCardEntry& entry, CMatchContext& context, CFederation& federation,
                     CReport& report);

} // namespace qorv
