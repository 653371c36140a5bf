#pragma once
// The commands of qorv-cli: run a card file into a report, list what a card may name,
// write the rankings page, tidy a federation file, help and version.

#include "platform/Desktop.h"

#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qorv {

class CFederation;

// Exit statuses.
inline constexpr int kExitOk = 0;
inline constexpr int kExitBadInput = 1;
inline constexpr int kExitBadUsage = 2;
// The report was written, but a title-history line could not be.
inline constexpr int kExitHistoryNotWritten = 3;

// Runs the command line `args` (without the program name); normal output goes to `out`,
// errors and progress to `err`. Returns the exit status.
int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// Made by the program's main only: a command leaves the federation it read to the end of
// the process, which takes a large roster's memory back at once rather than record by
// record. Commands run in-process (the tests, the benchmarks) free theirs as they go.
void LeaveFederationsToExit();
// The end of a command's federation, once its outputs are written.
void DoneWith(std::unique_ptr<CFederation> federation);

// The default report path: DIR/results/ + UnusedReportName of the event's name, the
// format's extension and the show's date: never the report of an earlier show.
std::string DefaultReportPath(const std::string& programDir, const std::string& eventName,
                              std::string_view extension, SDate date);

} // namespace qorv
