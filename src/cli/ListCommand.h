#pragma once
// qorv-cli list: the names a card may use (the federation's roster) and the finishes of
// gimmicks, as plain text or JSON.

#include <iosfwd>
#include <string>
#include <vector>

namespace qorv {

// `args` starts with "list". Returns the exit status.
int ListCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace qorv
