#pragma once
// The file name a report gets when the user names none: made from the event's name.

#include <functional>
#include <string>
#include <string_view>

namespace qorv {

// The report's file name for `eventName`, followed by `extension` (".htm", ".txt").
// Letters, digits and signs of every script are kept as they are (UTF-8); a blank becomes
// "_"; what a file name cannot hold or what would hide the file is written as "%" and two
// hex digits per byte: "/", NUL and other control characters, bytes that are not UTF-8, a
// leading ".", and "%" and "_" themselves, so that two different event names never share
// a file. An empty name gives "no event name", which no event name can give (its blanks
// would have become "_").
std::string DefaultReportName(std::string_view eventName, std::string_view extension);

// The default name in `folder` (with its trailing "/") that names no file there yet, so an
// earlier show's report is never replaced: DefaultReportName, else with the show's date
// (`date`, "YYYY-MM-DD") before the extension ("Harbor_Havoc_2026-05-08.htm"), else with a
// number after the date ("Harbor_Havoc_2026-05-08_2.htm"). An event name's own "_" is
// written "%5F", so no other event's name can give these.
std::string UnusedReportName(const std::string& folder, std::string_view eventName,
                             std::string_view extension, std::string_view date);
// The same rule for the file name `stem` + `extension` ("Harbor_Havoc", ".md"), a report
// written beside another: a name is taken by a file there or when `alsoTaken` says so (an
// input of the run by where it would be made).
std::string UnusedReportName(const std::string& folder, std::string_view stem,
                             std::string_view extension, std::string_view date,
                             const std::function<bool(const std::string& path)>& alsoTaken);

} // namespace qorv
