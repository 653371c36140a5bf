#pragma once
// Tags and switching the advantage.

namespace qorv {

struct CCardEntry;
struct CMatchContext;
class CFederation;
class CReport;

void SwitchAdvantage(CCardEntry& entry);
void Tag(CCardEntry& entry, CMatchContext& context, CFederation& federation, CReport& report);

} // namespace qorv
