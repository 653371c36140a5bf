/*
 * Lets match code call two events that write to the report and change objects passed by reference.
 */
#pragma once
// Weapons and escort interference.

namespace qorv {

struct CCardEntry;
struct CMatchContext;
class CFederation;
class CReport;

void UseWeapon(CReport& report, CCardEntry& entry, CMatchContext& context);
void EscortInterference(CReport& report, CCardEntry& entry, CMatchContext& context,
                        CFederation& federation);

} // namespace qorv
