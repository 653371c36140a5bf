#pragma once
// The help texts of qorv-cli: the whole usage and one page per command.

#include <optional>
#include <string>

namespace qorv {

// The usage of every command, for qorv-cli --help.
extern const char* const kUsage;

// The help page of `command` ("run", "list", "rank", "tidy"), or nullopt for another word.
std::optional<std::string> CommandHelp(const std::string& command);

} // namespace qorv
