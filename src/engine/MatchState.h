#pragma once
// Match state and the narration the other engine files share.

#include "narration/MatchContext.h"
#include "roster/Federation.h"
#include "roster/Records.h"

#include <algorithm>
#include <climits>
#include <string>
#include <string_view>

namespace qorv {

struct CCardEntry;
struct CMatchContext;
class CRandom;
class CReport;

void PrepareParticipants(CCardEntry& entry, CFederation& federation, CMatchContext& context);
void GetsUp(const std::string& name, CReport& report, CMatchContext& context);
void DescribeWrestler(CWrestler& wrestler, CReport& report, CRandom& random);
// Written straight into the report, only in debug mode; the test is inline, as the fight
// asks it at every step.
void WriteDebugTrace(CReport& report, std::string_view text);
inline void DebugTrace(const CMatchContext& context, CReport& report, std::string_view text) {
    if (context.m_settings.debug)
        WriteDebugTrace(report, text);
}
// The small steps below are inline: the fight asks them at every move.
// "Show only endings": the fight writes nothing but its effects.
inline bool Quiet(const CFederation& federation) {
    return federation.m_onlyEndings != 0;
}
inline int Saturate(long long value) {
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}
// value -= amount, held within the range of int (statistics read from files may be huge).
inline void LowerBy(int& value, int amount) {
    value = Saturate(static_cast<long long>(value) - amount);
}
// a * b, held within the range of int.
inline int SaturatedProduct(int a, int b) {
    return Saturate(static_cast<long long>(a) * b);
}
// Standing 0: down.
inline bool IsDown(const CWrestler& wrestler) {
    return wrestler.m_standing == 0;
}

} // namespace qorv
