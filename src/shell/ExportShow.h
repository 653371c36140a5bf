#pragma once
// "Export…" of a kept show, from the list of the ledger's shows and from the results summary:
// the chooser with one filter per report format, the show rendered in the chosen one and
// written through a temporary file, and where it went or why not, through the seam. Files the
// export reads (the ledger, the stored copy) are never written over.

#include "pages/StoredShow.h"
#include "platform/Desktop.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qorv {

// The format a report path's extension names, the longest that fits ("x.bbcode.txt" is a
// forum post, "x.txt" plain text); nullptr for none.
const SReportFormat* FormatOfReportPath(std::string_view path);
// `path` without the extension of the format it names ("x.bbcode.txt" gives "x"), whole when
// it names none.
std::string ReportPathStem(std::string_view path);

// "Hypertext Document (*.htm)|*.htm|Text Document (*.txt)|*.txt|...|": every report format in
// registry order.
std::string AllReportFormatsFilter();

// The export chooser: every format's filter with `format`'s shown first, starting in `folder`
// (ending in "/") on the run's rule of names for the show's event and date (UnusedReportName:
// never an earlier show's report).
SFileChoice ExportFileChoice(const std::string& folder, const std::string& event,
                             const std::string& date, const SReportFormat& format);

// Asks for the file through `choice`, renders `show` in the format of the filter chosen (the
// file named by that format's extension), refuses the ledger at `ledgerPath` (none when
// empty), a stored show beside it and a federation's title history, writes through a
// temporary file and offers to view it, naming where it went. The path written, or nullopt
// (cancelled, refused or failed, the last two said).
std::optional<std::string> ExportShow(const SStoredShow& show, const SFileChoice& choice,
                                      const std::string& ledgerPath);

// "&Export…" of the list of shows: show `number` of the ledger at `ledgerPath` read back from
// its stored copy (or why it cannot be: no copy, a damaged one) and exported into the
// ledger's folder.
std::optional<std::string> ExportLedgerShow(const std::string& ledgerPath, int number);

// The title of the export's messages.
inline constexpr const char* kExportTitle = "Export Show";

} // namespace qorv
