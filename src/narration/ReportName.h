#pragma once
// The file name a report gets when the user names none: made from the event's name.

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

} // namespace qorv
