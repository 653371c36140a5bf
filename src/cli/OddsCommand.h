#pragma once
// qorv-cli odds: the card run many times with consecutive seeds, nothing written, and what
// its matches tend to come to.

#include <iosfwd>
#include <string>
#include <vector>

namespace qorv {

// `args` starts with "odds". Figures go to `out`, progress and errors to `err`.
int OddsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace qorv
