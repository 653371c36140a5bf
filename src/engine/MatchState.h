#pragma once
// Match state and the narration the other engine files share.

#include <string>
#include <string_view>

namespace qorv {

struct CCardEntry;
struct CMatchContext;
struct CWrestler;
class CRandom;
class CFederation;
class CReport;

void PrepareParticipants(CCardEntry& entry, CFederation& federation, CMatchContext& context);
void GetsUp(const std::string& name, CReport& report, CMatchContext& context);
void DescribeWrestler(CWrestler& wrestler, CReport& report, CRandom& random);
// Written straight into the report, only in debug mode.
void DebugTrace(const CMatchContext& context, CReport& report, std::string_view text);
// "Show only endings": the fight writes nothing but its effects.
bool Quiet(const CFederation& federation);

// value -= amount, held within the range of int (statistics read from files may be huge).
void LowerBy(int& value, int amount);
// a * b, held within the range of int.
int SaturatedProduct(int a, int b);
// Standing 0: down.
bool IsDown(const CWrestler& wrestler);

} // namespace qorv
