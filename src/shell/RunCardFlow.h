#pragma once
// The desktop's "R&un Card" as the user meets it through the platform seam: the report
// chooser, the run, its messages and the "view it?" question. The run itself is the
// runner's (RunCardTo), which asks nothing.

#include "platform/Desktop.h"
#include "runner/CardRunner.h"
#include "shell/RunSummary.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qorv {

class CCard;
class CFederation;

// The chooser of "R&un Card": the format's filter and extension, the event's file name
// offered (UnusedReportName with the show's `date`, today when not given: never an earlier
// show's report), starting in `folder` (the program directory's results/ when empty).
SFileChoice ReportFileChoice(const CCard& card, const std::string& folder = {},
                             std::optional<SDate> date = std::nullopt);

// The desktop's "R&un Card": refuses an empty card ("You must have at least one event."),
// asks for the report file (ReportFileChoice in `folder`), runs, writes the report,
// reports a failure, and on success shows the run's messages, then asks "Your File has been
// saved.\nWould you like to view it?" and opens the report on Yes. True when a report was
// saved; its path goes to `savedPath` when given, what happened in the show to `summary`
// (for the window shown after the question). The federation is marked changed once the
// entries run, and the show's title-history and ledger lines wait in its m_waitingShows
// for the next save.
// The same run writes the show in each of `alsoFormats` too, beside the chosen file: its name
// with the format's own extension, or the run's next unused name (ReportBesideName) when that
// is taken; a message names where they went.
bool RunCard(CCard& card, CFederation& federation, const SRunSettings& settings,
             IRunProgress* progress = nullptr, const std::string& folder = {},
             std::string* savedPath = nullptr, SRunSummary* summary = nullptr,
             const std::vector<const SReportFormat*>& alsoFormats = {});

// Where a run writes `format` beside its report at `reportPath`: the report's name with the
// format's extension ("night.htm" gives "night.md"), or when a file is there already or
// `taken` names it (an input of the run, a report written before), the same name with the
// show's `date` and then a number (UnusedReportName).
std::string ReportBesideName(const std::string& reportPath, const SReportFormat& format,
                             const std::string& date,
                             const std::function<bool(const std::string& path)>& taken);

} // namespace qorv
