#pragma once
// What the commands of qorv-cli share: splitting their arguments, the checks of the numbers
// and files they take, the usage and refusal lines, and reading the federation file.

#include "platform/Program.h"

#include <cstdint>
#include <iosfwd>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace qorv {

class CCard;
class CFederation;

struct SArguments {
    std::map<std::string, std::string> values;
    std::set<std::string> flags;
    std::vector<std::string> positionals;
    // Every value of an option that may be given more than once, in order (`values` has
    // the first).
    std::map<std::string, std::vector<std::string>> repeated;
};

// Splits `args` (after the command name) into options with a value, flags and the rest.
// The usage error, or nullopt.
std::optional<std::string> ParseArguments(const std::vector<std::string>& args,
                                          const std::set<std::string>& valueOptions,
                                          const std::set<std::string>& flagOptions,
                                          SArguments& parsed,
                                          const std::set<std::string>& repeatable = {});

// "qorv-cli: <problem> (qorv-cli --help shows the usage)"; returns the bad-usage status.
int Usage(std::ostream& err, const std::string& problem);
// The line on standard error; returns the bad-input status.
int Refuse(std::ostream& err, const std::string& line);

// Resolves and sets the program directory (the --program-dir option first), saying on
// `err` why a settings file was ignored. Where it came from.
SProgramDirChoice UseProgramDir(const SArguments& parsed, std::ostream& err);

} // namespace qorv
