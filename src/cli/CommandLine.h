#pragma once
// What every command of qorv-cli shares: splitting its arguments, the usage and refusal
// lines, and reading the federation file.

#include <iosfwd>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace qorv {

class CFederation;

struct SArguments {
    std::map<std::string, std::string> values;
    std::set<std::string> flags;
    std::vector<std::string> positionals;
};

// Splits `args` (after the command name) into options with a value, flags and the rest.
// The usage error, or nullopt.
std::optional<std::string> ParseArguments(const std::vector<std::string>& args,
                                          const std::set<std::string>& valueOptions,
                                          const std::set<std::string>& flagOptions,
                                          SArguments& parsed);

// "qorv-cli: <problem> (qorv-cli --help shows the usage)"; returns the bad-usage status.
int Usage(std::ostream& err, const std::string& problem);
// The line on standard error; returns the bad-input status.
int Refuse(std::ostream& err, const std::string& line);

// Reads the federation file; the error line (naming the path and why), or nullopt.
std::optional<std::string> ReadFederation(const std::string& path, CFederation& federation);

} // namespace qorv
