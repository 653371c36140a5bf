#pragma once
// Hints for names a card gets wrong: another name alternative of a wrestler, a slip of
// letter case, a near spelling; and the finishes a gimmick offers, as a card writes them.

#include <string>
#include <vector>

namespace qorv {

class CFederation;
class CGimmick;

// What follows a refusal of `name` among the federation's wrestlers, as ": <hint>", or ""
// when nothing is near. A card names a wrestler by his first alternative, letter case
// included.
std::string WrestlerHint(const CFederation& federation, const std::string& name);
// The same among names that match ignoring letter case (teams, titles, commentators,
// referees): ": did you mean ...?" or "".
std::string NearNameHint(const std::string& name, const std::vector<std::string>& names);

std::vector<std::string> TeamNames(const CFederation& federation);
std::vector<std::string> TitleNames(const CFederation& federation);
std::vector<std::string> CommentatorNames(const CFederation& federation);
std::vector<std::string> RefereeNames(const CFederation& federation);

// A wrestler's name alternatives in order (the first is the one a card uses).
std::vector<std::string> NameAlternatives(const std::string& names);

// The way names of a card's "finish", by way code.
extern const char* const kFinishWayNames[5];

// One finish a gimmick offers, as a card's "finish" names it.
struct SOfferedFinish {
    std::string way;
    std::string location;
};
// In the order booking lists the way options: by location, then pin, submission,
// gets-to, countout, dq.
std::vector<SOfferedFinish> OfferedFinishes(const CGimmick& gimmick);
// `pin at "Ring", countout at "Floor"`, or "none".
std::string FinishListText(const std::vector<SOfferedFinish>& finishes);

// "A", "A" or "B", "A", "B" or "C": each name in double quotes.
std::string QuotedChoice(const std::vector<std::string>& names, const char* last = "or");

} // namespace qorv
