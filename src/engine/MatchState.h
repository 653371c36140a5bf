#pragma once
// Match state and the narration the other engine files share.

#include <string>
#include <string_view>

namespace qorv {

struct CCardEntry;
struct CMatchContext;
struct CWrestler;
class CFederation;
class CReport;

void PrepareParticipants(CCardEntry& entry, CFederation& federation, CMatchContext& context);
void GetsUp(const std::string& name, CReport& report, CMatchContext& context);
void DescribeWrestler(CWrestler& wrestler, CReport& report);
// Written straight into the report, only in debug mode.
void DebugTrace(CReport& report, std::string_view text);
// "Show only endings": the fight writes nothing but its effects.
bool Quiet(const CFederation& federation);

} // namespace qorv
