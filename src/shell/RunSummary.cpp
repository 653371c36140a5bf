/*
 * Turns a kept run into the texts of the results window and exports that show again on request.
 * SummaryOfRun counts matches and title changes from the ledger entries, then builds the headline
 * and the Markdown recap from the same star ratings. It also copies the show, its date and the
 * report path into the summary, so ExportSummaryShow can work later from the summary alone.
 */
#include "shell/RunSummary.h"

#include "formats/ReportFormats.h"
#include "shell/ExportShow.h"

namespace qorv {

namespace {

// Segments are told apart by kind, and an entry without participants is no match whatever its
// kind.
bool IsMatch(const SLedgerEntry& entry) {
    return !entry.participants.empty() && entry.kind != "text" && entry.kind != "commercial" &&
           entry.kind != "crew";
}

std::string Counted(std::size_t count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

} // namespace

SRunSummary SummaryOfRun(const SKeptRun& kept, const std::string& reportPath, bool waiting) {
    const SLedgerShow& show = kept.ledger;
    SRunSummary summary;
    summary.caption = show.event + ", " + show.date;
    summary.reportPath = reportPath;
    summary.show = kept.show;
    summary.date = show.date;

    // A reference, so counting below fills the summary's own field.
    std::size_t& matches = summary.matches;
    for (const SLedgerEntry& entry : show.entries) {
        if (!IsMatch(entry))
            continue;
        ++matches;
        // The flag alone is not enough: without both names the line would have a gap, and the
        // change is then left out of the headline's count too. A kind containing "tag" gives
        // "champions".
        if (entry.titleChanged && !entry.title.empty() && !entry.winner.empty())
            summary.titleChanges.push_back(
                entry.winner + ", new " + entry.title +
                (entry.kind.find("tag") != std::string::npos ? " champions" : " champion"));
    }
    const SRecapStars stars =
        RecapStarsOf(kept.ledgerCards, kept.ratings, kept.places, kMarkdownFormat);
    // Four matches and one change read "4 matches, 1 title change."
    summary.headline = Counted(matches, "match", "matches") + ", " +
                       Counted(summary.titleChanges.size(), "title change", "title changes") + ".";
    if (!stars.show.empty())
        summary.headline += " Show rating: " + stars.show;

    // The recap without the federation's footer: the summary is not a page to post.
    const SReportFacts facts{show.event, show.federation, "", "", ""};
    summary.recap = RecapText(show, facts, kMarkdownFormat, stars);
    if (waiting)
        summary.waiting = "The results of " + show.event +
                          " reach the title history, the results ledger and the site when "
                          "the federation is saved.";
    return summary;
}

std::optional<std::string> ExportSummaryShow(const SRunSummary& summary) {
    const std::size_t slash = summary.reportPath.rfind('/');
    // The slash stays on the folder: "results/night.htm" gives "results/". A bare file name gives
    // an empty folder.
    const std::string folder =
        slash == std::string::npos ? std::string() : summary.reportPath.substr(0, slash + 1);
    // Another format than the report's is offered first.
    const SReportFormat* written = FormatOfReportPath(summary.reportPath);
    // HTML stands only when the list holds no format but the report's own. Formats are compared by
    // address, not by extension.
    const SReportFormat* format = &kHtmlFormat;
    for (const SReportFormat* other : ReportFormats())
        if (other != written) {
            format = other;
            break;
        }
    return ExportShow(summary.show,
                      ExportFileChoice(folder, summary.show.eventName, summary.date, *format),
                      summary.ledgerPath);
}

} // namespace qorv
