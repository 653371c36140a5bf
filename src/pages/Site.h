#pragma once
// The federation's static website: an index (champions now, the latest shows), a page per
// show, wrestler, team and title (its lineage read from the title history), the roster,
// the show archive and the rankings. Plain HTML with one stylesheet and relative links
// only; file names come from the names, so re-publishing updates the same pages.

#include "pages/ResultsLedger.h"
#include "platform/Desktop.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qorv {

class CFederation;

// Days from `from` to `to` on the calendar (negative when `to` is earlier).
int DaysBetween(SDate from, SDate to);
// "M/D/YYYY" as the title history writes it; nullopt for anything else or a day the
// calendar does not have.
std::optional<SDate> ParseHistoryDate(std::string_view text);

// One line of the title history: "<holder> wins <title> title on M/D/YYYY". The title is
// the longest of `titles` the line names, else what stands between the first " wins " and
// the last " title on ".
struct SHistoryLine {
    std::string holder;
    std::string title;
    SDate date;
};
std::optional<SHistoryLine> ParseHistoryLine(const std::string& line,
                                             const std::vector<std::string>& titles);

// A holder named "Vacant" or "Vacated" (any case) ends the reign before it: the title is
// vacant from that day.
bool IsVacancy(std::string_view holder);

struct SReign {
    std::string holder; // the name as the history writes it; "Vacant" for a vacancy
    SDate won;
    std::optional<SDate> lost; // none for the reign that still runs
    int days = 0;              // to the next change, or to the site's date for the current
    bool current = false;
    bool vacancy = false;
};

struct SLineage {
    std::string title;
    std::vector<SReign> reigns; // in the order of the history
};

struct SLineages {
    std::vector<SLineage> titles;    // the federation's titles first, in roster order
    std::vector<std::string> unread; // lines that could not be read, as they stand
};
// The lineage of every title from the history's lines; `today` ends the current reigns.
// A line whose date is earlier than the title's last change is unread too.
SLineages ReadLineages(const std::vector<std::string>& lines,
                       const std::vector<std::string>& titles, SDate today);

struct SSiteOptions {
    std::string outDir;     // the site's folder (made when missing)
    std::string programDir; // whose results/ holds the reports that are copied
    SDate today;            // the site's date
    // Publish into a folder that holds files the site did not write: pages of the site's
    // names are replaced, nothing else is touched.
    bool force = false;
    // After each page: pages written so far and the total. Called from the writing thread.
    std::function<void(int done, int total)> progress;
};

// Why a site was not published. `foreignFolder`: the folder holds files the site did not
// write (no manifest of ours, or a page the manifest does not name is there); nothing was
// written, and the caller may ask and publish again with `force`.
struct SSiteRefusal {
    std::string message;
    bool foreignFolder = false;
};

// Writes the site of `federation` from its history lines and the ledger's shows of this
// federation, each page as it is made and through the safe writer; publishes into one
// folder wait for each other. The manifest ".qorv-site" lists the pages written; a page the
// last list names and this publish does not write is removed. Only the site's own page
// names are ever written or removed, no symbolic link in the folder is followed, and a
// report is copied only from the program directory's results/. nullopt when done, else why
// not. Reports that were not copied are said in `warnings` when given.
std::optional<SSiteRefusal> PublishSite(const CFederation& federation,
                                        const std::vector<std::string>& historyLines,
                                        const SLedger& ledger, const SSiteOptions& options,
                                        std::vector<std::string>* warnings = nullptr);

// The same for the federation as the programs hold it: its title history file beside it and
// the ledger of the program directory, each read only when it is a plain file of bounded
// size (a missing one is empty). The ledger's warnings go to `warnings` when given.
std::optional<SSiteRefusal> PublishFederationSite(const CFederation& federation,
                                                  const SSiteOptions& options,
                                                  std::vector<std::string>* warnings = nullptr);

inline constexpr const char* kSiteManifest = ".qorv-site";

// Bounds of what a publish reads: the manifest, the title history, one report copy.
inline constexpr std::size_t kMaxSiteManifestSize = std::size_t{16} << 20;
inline constexpr std::size_t kMaxSiteHistorySize = std::size_t{64} << 20;
inline constexpr std::size_t kMaxReportCopySize = std::size_t{128} << 20;

} // namespace qorv
