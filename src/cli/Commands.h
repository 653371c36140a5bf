#pragma once
// The commands of qorv-cli: run a card file into a report, list what a card may name,
// write the rankings page, tidy a federation file, help and version.

#include "platform/Desktop.h"

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace qorv {

// Exit statuses.
inline constexpr int kExitOk = 0;
inline constexpr int kExitBadInput = 1;
inline constexpr int kExitBadUsage = 2;
// The report was written, but a title-history line could not be.
inline constexpr int kExitHistoryNotWritten = 3;

// Runs the command line `args` (without the program name); normal output goes to `out`,
// errors and progress to `err`. Returns the exit status.
int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The default report path: DIR/results/ + UnusedReportName of the event's name, the
// format's extension and the show's date: never the report of an earlier show.
std::string DefaultReportPath(const std::string& programDir, const std::string& eventName,
                              std::string_view extension, SDate date);

} // namespace qorv
