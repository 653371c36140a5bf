/*
 * Sorts a command's arguments by the option names that command accepts, sets the program directory
 * from the result, and prints the two kinds of error line. ParseArguments prints nothing itself:
 * it returns the problem as text, which the caller can hand to Usage. It stops at the first
 * problem, leaving `parsed` with what was read before it.
 */
#include "cli/CommandLine.h"

#include "cli/Commands.h"
#include "roster/Encoding.h"
#include "roster/Federation.h"
#include "roster/TextLines.h"

#include <ostream>

namespace qorv {

// Splits `args` (after the command name) into options with a value, flags and the rest.
// The usage error, or nullopt.
std::optional<std::string> ParseArguments(const std::vector<std::string>& args,
                                          const std::set<std::string>& valueOptions,
                                          const std::set<std::string>& flagOptions,
                                          SArguments& parsed,
                                          const std::set<std::string>& repeatable) {
    bool optionsEnded = false;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A lone "-" is too short to be an option, so it lands among the positionals, as an empty
        // argument does.
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            parsed.positionals.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        if (valueOptions.count(arg)) {
            if (i + 1 >= args.size())
                return arg + " needs a value";
            // The next argument is the value whatever it looks like, so "--out -" works and "--out
            // --save" takes "--save" as the path.
            const std::string& value = args[++i];
            if (repeatable.count(arg))
                parsed.repeated[arg].push_back(value);
            // emplace keeps the first value: a repeatable "--out a --out b" leaves "a" in `values`
            // and both in `repeated`.
            if (!parsed.values.emplace(arg, value).second && !repeatable.count(arg))
                return arg + " is given twice";
        } else if (flagOptions.count(arg)) {
            if (!parsed.flags.insert(arg).second)
                return arg + " is given twice";
        } else {
            return "unknown option " + arg + " for " + args[0];
        }
    }
    return std::nullopt;
}

SProgramDirChoice UseProgramDir(const SArguments& parsed, std::ostream& err) {
    std::optional<std::string> programDir;
    if (auto it = parsed.values.find("--program-dir"); it != parsed.values.end())
        programDir = it->second;
    // Without the option, nullopt is passed and ChooseProgramDir decides alone.
    SProgramDirChoice chosen = ChooseProgramDir(programDir);
    if (!chosen.ignoredSettings.empty())
        err << chosen.ignoredSettings << '\n';
    SetProgramDir(chosen.dir);
    return chosen;
}

// Returning the status lets a command report and end in one statement.
int Usage(std::ostream& err, const std::string& problem) {
    err << "qorv-cli: " << problem << " (qorv-cli --help shows the usage)\n";
    return kExitBadUsage;
}

int Refuse(std::ostream& err, const std::string& line) {
    err << line << '\n';
    return kExitBadInput;
}

} // namespace qorv
