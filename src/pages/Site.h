#pragma once
// The federation's static website: an index (champions now, the latest shows), a page per
// show, wrestler, team and title (its lineage read from the title history), the roster,
// the show archive and the rankings. Plain HTML with one stylesheet and relative links
// only; file names come from the names, so re-publishing updates the same pages.

#include "pages/ResultsLedger.h"
#include "platform/Desktop.h"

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
    std::string programDir; // where the ledger's reports are looked for when moved
    SDate today;            // the site's date
    // After each page: pages written so far and the total. Called from the writing thread.
    std::function<void(int done, int total)> progress;
};

// Writes the site of `federation` from its history lines and the ledger's shows of this
// federation. Files it wrote last time and does not write now are removed; nothing else in
// the folder is touched (the list is kept in ".qorv-site"). nullopt when done, else why not.
std::optional<std::string> PublishSite(const CFederation& federation,
                                       const std::vector<std::string>& historyLines,
                                       const SLedger& ledger, const SSiteOptions& options);

// The same for the federation as the programs hold it: its title history file beside it and
// the ledger of the program directory. The ledger's warnings go to `warnings` when given.
std::optional<std::string> PublishFederationSite(const CFederation& federation,
                                                 const SSiteOptions& options,
                                                 std::vector<std::string>* warnings = nullptr);

inline constexpr const char* kSiteManifest = ".qorv-site";

} // namespace qorv
