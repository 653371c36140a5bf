#pragma once
// The battle royal: eliminations one at a time until one wrestler is left.

namespace qorv {

struct CCardEntry;
struct CMatchContext;
class CFederation;
class CReport;

// Eliminated wrestlers leave the entry's list; the card runner restores it afterwards.
void RunBattleRoyal(CCardEntry& entry, CMatchContext& context, CFederation& federation,
                    CReport& report);

} // namespace qorv
