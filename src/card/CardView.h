#pragma once
// The card as a booker reads it: one summary line per entry (who, for what, who is booked
// to win and how) and the warnings about a card that will run but is probably not what
// was meant. Warnings never stop a card.

#include <string>
#include <vector>

namespace qorv {

struct CCardEntry;
class CCard;
class CFederation;

// The wrestlers (singles title) or teams (tag title) holding `title`, in list order; a
// wrestler by his first alternative.
std::vector<std::string> TitleHolders(const CFederation& federation, const std::string& title,
                                      bool teamTitle);

// "Ransom vs. Sable — Tidewater Heavyweight — Sable by pin": the participants (a wrestler
// by the last word of his first alternative, a team by its name; a battle royal by their
// count), the title at stake, the booked winner and finish, each part only when there is
// one. A segment is its list text.
std::string EntrySummary(const CCardEntry& entry);

// One line per doubtful booking, by card line (from 1): a wrestler in two matches, a title
// match its champion is not in, a team title on a match of wrestlers.
std::vector<std::string> CardWarnings(const CCard& card, const CFederation& federation);

} // namespace qorv
