#pragma once
// The walk of a match from place to place, told in the gimmick's transition texts.

namespace qorv {

class CRandom;

class CGimmick;
class CReport;
struct CCardEntry;

// Moves the match towards `target` (a random neighbour when negative) along the route the
// gimmick plans, writing each step's transition text into `report` (when not null) with
// the entry's attacker and defender. False when there is no route, or a step has no text.
bool MoveTo(CGimmick& gimmick, CReport* report, CCardEntry* entry, int target, CRandom& random);

} // namespace qorv
