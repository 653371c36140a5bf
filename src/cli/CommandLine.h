#pragma once
// What the commands of qorv-cli share: the option parser, the checks of the numbers and
// files they take, and the way they refuse.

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
};

// Splits `args` (after the command name) into options with a value, flags and the rest.
// The usage error, or nullopt.
std::optional<std::string> ParseArguments(const std::vector<std::string>& args,
                                          const std::set<std::string>& valueOptions,
                                          const std::set<std::string>& flagOptions,
                                          SArguments& parsed);

// A whole number from 0 to 4294967295, or nullopt.
std::optional<std::uint32_t> ParseSeed(const std::string& text);

// Reads the federation file; the error line, or nullopt.
std::optional<std::string> ReadFederation(const std::string& path, CFederation& federation);

// What run does before the run: reads the federation, makes the checks of "Book Event",
// seeds the generator from the clock and books the card file. The error line, or nullopt.
std::optional<std::string> BookCardForRun(const std::string& cardPath, const std::string& fedPath,
                                          CFederation& federation, CCard& card);

// A usage error (exit 2) and a refusal of bad input (exit 1), each one line on `err`.
int Usage(std::ostream& err, const std::string& problem);
int Refuse(std::ostream& err, const std::string& line);

} // namespace qorv
