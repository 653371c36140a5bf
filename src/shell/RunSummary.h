#pragma once
// The results summary the desktop shows after a run: what happened in the show just run
// (winners, finishes, title changes, stars, the show's rating and its match of the night)
// and where its report went. The window only lays this out.

#include "runner/CardRunner.h"

#include <optional>
#include <string>
#include <vector>

namespace qorv {

struct SRunSummary {
    std::string caption;  // "Harbor Havoc, 2026-05-01"
    std::string headline; // "4 matches, 2 title changes. Show rating: ★★★"
    // The show's recap in Markdown, stars and all (the window renders it in its palette).
    std::string recap;
    std::vector<std::string> titleChanges; // "Victor Sable, new Tidewater Heavyweight champion"
    std::string reportPath;
    std::size_t matches = 0; // a show of segments only has no results to show
    // Why the show is not on the site yet: its results wait for the federation's save.
    std::string waiting;
    // The show itself, for "Export…" in another format, and the ledger it goes to.
    SStoredShow show;
    std::string date;
    std::string ledgerPath;
};

// The summary of the kept run `kept` whose report was saved at `reportPath`; `waiting` tells
// whether its results still wait for the federation's save.
SRunSummary SummaryOfRun(const SKeptRun& kept, const std::string& reportPath, bool waiting);

// The summary's "&Export…": the show written again in a format chosen, offered beside the
// report (ExportShow; the ledger is never written over).
std::optional<std::string> ExportSummaryShow(const SRunSummary& summary);

} // namespace qorv
