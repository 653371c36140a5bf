#pragma once
// Tags and switching the advantage.

namespace qorv {

class CRandom;

struct CCardEntry;
struct CMatchContext;
class CFederation;
class CReport;

void SwitchAdvantage(CCardEntry& entry, CRandom& random);
void Tag(CCardEntry& entry, CMatchContext& context, CFederation& federation, CReport& report);

} // namespace qorv
