#pragma once
// The show stream: a report written once in no format, from which every format's report is
// rendered byte for byte as a run in that format writes it. The writers append to it as to
// any report; its fragments, its header and footer, its stars and its home link are marker
// bytes, and a name is kept as it is between two markers, so that each format can put its
// own fragments and its own escape in their places later.

#include "formats/ReportFormats.h"

#include <optional>
#include <string>
#include <string_view>

namespace qorv {

// The descriptor the run writes the stream in; never offered to a user.
extern const SReportFormat kShowStreamFormat;

// Why `stream` is not one the run writes (a marker it does not know, a name never closed),
// or nullopt when it renders.
std::optional<std::string> CheckShowStream(std::string_view stream);

// The report of `stream` in `format`, the fragments chosen as a run chooses them ("Moves in
// Block format" drops the move break), the header and footer from `facts`. A stream that
// CheckShowStream refuses renders without a crash, its unknown markers left out.
std::string RenderShowStream(std::string_view stream, const SReportFormat& format, bool blockFormat,
                             const SReportFacts& facts);

// The stream's markers for a rating's stars and the dash after them (StarsText and StarsDash
// of kShowStreamFormat).
std::string StreamStars(int quarters);
std::string_view StreamStarsDash();

} // namespace qorv
