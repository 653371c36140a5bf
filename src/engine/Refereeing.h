#pragma once
// Pins, submissions and the count-out.

namespace qorv {

struct CCardEntry;
struct CMatchContext;
class CReport;

// The referee counts n; 3 or more is a completed pin, less a near fall.
void Pin(CCardEntry& entry, CMatchContext& context, CReport& report, int n);
// A hold of n turns; 10 or more ends with a tap-out, less with the hold broken.
void Submission(CCardEntry& entry, CMatchContext& context, CReport& report, int n);
// One count of the referee's count-out.
void CountOutStep(CReport& report, CMatchContext& context);

} // namespace qorv
