#pragma once
// Why a run stopped at an entry whose report passed kMaxReportBytes.

#include <string>

namespace qorv {

struct CCardEntry;

// "entry 3: the match cannot end: no wrestler can land a move" when no participant has a
// move he can do to another one (every move needs a lift none of them can make), else the
// size the report would have passed. `number` counts from 1.
std::string ReportLimitRefusal(int number, const CCardEntry& entry);

} // namespace qorv
