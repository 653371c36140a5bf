#pragma once
// The desktop's "R&un Card" as the user meets it through the platform seam: the report
// chooser, the run, its messages and the "view it?" question. The run itself is the
// runner's (RunCardTo), which asks nothing.

#include "platform/Desktop.h"
#include "runner/CardRunner.h"
#include "shell/RunSummary.h"

#include <optional>
#include <string>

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
bool RunCard(CCard& card, CFederation& federation, const SRunSettings& settings,
             IRunProgress* progress = nullptr, const std::string& folder = {},
             std::string* savedPath = nullptr, SRunSummary* summary = nullptr);

} // namespace qorv
