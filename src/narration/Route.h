#pragma once
// The walk of a match from place to place, told in the gimmick's transition texts.

namespace qorv {

class CRandom;
struct CMatchContext;

class CGimmick;
class CReport;
struct CCardEntry;

// Moves the match towards `target` (a random neighbour when negative) along the route the
// gimmick plans, writing each step's transition text into `report` (when not null) with
// the entry's attacker and defender. False when there is no route, or a step has no text.
bool MoveTo(CGimmick& gimmick, CReport* report, CCardEntry* entry, int target, CRandom& random);
// The same, in the run's gimmick with its generator; the names are drawn through the
// run's splits of them (the same draws).
bool MoveTo(CMatchContext& context, CReport* report, CCardEntry* entry, int target);

} // namespace qorv
