#pragma once
// Finishes and run-ins.

namespace qorv {

struct CCardEntry;
struct CMatchContext;
class CFederation;
class CReport;

bool RunIn(CCardEntry& entry, CMatchContext& context, CFederation& federation, CReport& report);
bool TeamRunIn(CCardEntry& entry, CMatchContext& context, CFederation& federation,
               CReport& report);
void Finish(CCardEntry& entry, CMatchContext& context, CFederation& federation, CReport& report);
void TeamFinish(CCardEntry& entry, CMatchContext& context, CFederation& federation,
                CReport& report);

} // namespace qorv
