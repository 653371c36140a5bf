#pragma once
// The match engine's entry points for the match flows, in the order a flow uses them.
// Each concern has its own file under src/engine/; this header gathers what flows call.

#include <string>

namespace qorv {

struct CCardEntry;
struct CMatchContext;
struct CWrestler;
class CFederation;
class CReport;

void PrepareParticipants(CCardEntry& entry, CFederation& federation, CMatchContext& context);
void DescribeWrestler(CWrestler& wrestler, CReport& report);
void GetAdvantage(CCardEntry& entry, CMatchContext& context, CFederation& federation,
                  CReport& report);
void Fight(CCardEntry& entry, CMatchContext& context, CFederation& federation, CReport& report);
bool RunIn(CCardEntry& entry, CMatchContext& context, CFederation& federation, CReport& report);
bool TeamRunIn(CCardEntry& entry, CMatchContext& context, CFederation& federation,
               CReport& report);
void Finish(CCardEntry& entry, CMatchContext& context, CFederation& federation, CReport& report);
void TeamFinish(CCardEntry& entry, CMatchContext& context, CFederation& federation,
                CReport& report);

} // namespace qorv
