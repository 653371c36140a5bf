#pragma once
// Choosing and attempting moves: GetMove with the built-in moves, the lift test, chants,
// AttemptMove and Brawl.

#include "roster/Records.h"

namespace qorv {

struct CCardEntry;
struct CMatchContext;
class CFederation;
class CReport;

// The built-in move of a type (0..5); for any other type, the one last handed out in this run.
const CMove& BuiltInMove(CMatchContext& context, int type);
// The move the wrestler does from positions a (his own) and r (his opponent's); type -1 is
// any type. Marks the chosen move of the wrestler used. The move stays as it is while the
// card runs (a later choice changes only its use mark).
const CMove& GetMove(CMatchContext& context, CWrestler& wrestler, int a, int r, int type);
bool LiftTest(const CWrestler& attacker, const CWrestler& defender);
void StartChant(CReport& report, CMatchContext& context, CWrestler& wrestler);

enum class EAttemptCaller { Fight, GetAdvantage, Brawl };
// The steps shared by the three callers; true when the move was done (not a failed lift).
// In the fight loop and a brawl the attacker then draws a new display name.
bool AttemptMove(CCardEntry& entry, CMatchContext& context, CFederation& federation,
                 CReport& report, CWrestler& attacker, CWrestler& defender, const CMove& move,
                 EAttemptCaller caller);
void Brawl(CCardEntry& entry, CMatchContext& context, CFederation& federation, CReport& report);

} // namespace qorv
