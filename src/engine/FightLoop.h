#pragma once
// The fight loop and the opening exchange.

namespace qorv {

struct CCardEntry;
struct CMatchContext;
class CFederation;
class CReport;

// Bounded: at most this many exchanges of Fight, or turns of GetAdvantage.
inline constexpr int kMaxExchanges = 10000;

void GetAdvantage(CCardEntry& entry, CMatchContext& context, CFederation& federation,
                  CReport& report);
void Fight(CCardEntry& entry, CMatchContext& context, CFederation& federation, CReport& report);

} // namespace qorv
