#pragma once
// Finishes and run-ins.

#include <array>

namespace qorv {

struct CCardEntry;
struct CMatchContext;
class CFederation;
class CReport;

// The stable whose members draw the tribute sentence at a finish (compared ignoring case).
inline constexpr const char* kTributeStable = "Hollrane";
// The four members of the maker's staff who walk out in the tribute sentence.
inline constexpr std::array<const char*, 4> kTributeCrew = {"Orla Venn", "Tobias Marek",
                                                            "Saskia Dunmore", "Pell Arkwright"};

// The count-out finish counts at most this many steps, whatever COUNTOUT says.
inline constexpr int kMaxCountOutSteps = 1000;

bool RunIn(CCardEntry& entry, CMatchContext& context, CFederation& federation, CReport& report);
bool TeamRunIn(CCardEntry& entry, CMatchContext& context, CFederation& federation, CReport& report);
void Finish(CCardEntry& entry, CMatchContext& context, CFederation& federation, CReport& report);
void TeamFinish(CCardEntry& entry, CMatchContext& context, CFederation& federation,
                CReport& report);

} // namespace qorv
