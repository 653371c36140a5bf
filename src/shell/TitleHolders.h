#pragma once
// Titles in the open: who holds a title (and since when, by the title history), and the
// question before a wrestler's editor takes a held title from its champion.

#include "card/CardView.h"

#include <optional>
#include <string>
#include <vector>

namespace qorv {

class CFederation;

// What the title editor shows: "Held by Cole Ransom since 3/14/2024" (the date of the last
// history line that gives him the title), "Held by Cole Ransom" without such a line, several
// holders joined by " and ", or "Vacant".
std::string TitleHolderText(const std::vector<std::string>& holders, const std::string& title,
                            const std::vector<std::string>& historyLines);

// The question before a wrestler's editor gives him a title other wrestlers hold:
// "Take the Tidewater Heavyweight title from Cole Ransom?"; nullopt when no one else holds it
// (the wrestler being edited is out of the roster while his editor is open) or when the
// editor's list (`listed`) would not take it anyway: full, or holding it already.
std::optional<std::string> TakeTitleQuestion(const CFederation& federation,
                                             const std::vector<std::string>& listed,
                                             const std::string& title);

} // namespace qorv
