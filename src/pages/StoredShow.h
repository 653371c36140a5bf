#pragma once
// A kept show, stored beside the results ledger so that it can be written again later in
// any report format, byte for byte as a run in that format writes it: the show stream of
// its play-by-play, the facts of its header and footer, and the results and stars its recap
// is made of. One file a show, compressed, in results/shows/ of the program directory; the
// ledger line names it.

#include "formats/ReportFormats.h"
#include "pages/Recap.h"
#include "pages/ResultsLedger.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace qorv {

struct SStoredShow {
    std::string eventName;
    std::string federationName;
    std::string website;
    std::string backgroundColor;
    std::string fontColor;
    bool blockFormat = false;
    std::string stream; // the play-by-play as formats/ShowStream writes it
    SLedgerShow results;
    // The recap's stars: each ledger entry's quarters (none for one not rated), the show's,
    // and its match of the night (an entry of `results`, -1 for none).
    std::vector<std::optional<int>> entryQuarters;
    std::optional<int> showQuarters;
    int matchOfTheNight = -1;

    SReportFacts Facts() const {
        return {eventName, federationName, website, backgroundColor, fontColor};
    }
};

// The show's stars as its recap in `markup` writes them.
SRecapStars RecapStarsOf(const SStoredShow& show, const SReportFormat& markup);

// The show's report in `format`: the play-by-play rendered from its stream, or for a recap
// format its recap.
std::string RenderStoredShow(const SStoredShow& show, const SReportFormat& format);

// The file's bytes: a first line naming the kind, the version and the size and check sum of
// what follows, then the show compressed.
std::string StoredShowBytes(const SStoredShow& show);
// The show of a file's bytes, or why they are not one ("not a stored show", "damaged: ...").
std::variant<SStoredShow, std::string> ParseStoredShow(std::string_view bytes);

// The largest stored file read back: far beyond a compressed show of a full report.
inline constexpr std::size_t kMaxStoredShowSize = std::size_t{64} << 20;

// "shows/2026-05-01-1a2b3c4d.qshow": the name a ledger line gives the stored show with
// these bytes, relative to the ledger's folder; the same show always gets the same name.
std::string StoredShowName(const std::string& date, std::string_view bytes);
// Whether `name` is one StoredShowName makes (no folder but shows/, no "..", nothing to
// reach outside the results folder): a ledger line naming anything else names no stored show.
bool IsStoredShowName(std::string_view name);
// The stored show's path: the ledger's folder and the name.
std::string StoredShowPath(const std::string& ledgerPath, const std::string& name);

// The file an output at `path` would be (links followed) when it lies in the stored shows'
// folder beside the ledger at `ledgerPath`, which only kept shows are written to; nullopt for
// a path elsewhere. No ledger is read for it: an output is checked where it lands.
std::optional<std::string> StoredShowAt(const std::string& ledgerPath, const std::string& path);

// Writes the bytes to `path` through a temporary file, making the shows folder when missing.
// False with the reason.
bool WriteStoredShow(const std::string& path, std::string_view bytes, std::string* error);
// Reads the stored show a ledger line names; why not ("PATH: damaged: ...", "the show has
// no stored copy: it was run by an older program") otherwise.
std::variant<SStoredShow, std::string> ReadStoredShow(const std::string& ledgerPath,
                                                      const SLedgerShow& show);

// Takes show `number` out of the ledger (RemoveLedgerShow) and then its stored copy, unless
// another show of the ledger names the same file.
std::optional<std::string> RemoveKeptShow(const std::string& ledgerPath, int number,
                                          SLedgerShow* removed = nullptr,
                                          ELockWait wait = ELockWait::Briefly);

// A kept show ready to be written: the stored show's path and bytes and the ledger line
// that names it.
struct SShowToKeep {
    std::string storedPath;
    std::string stored;
    std::string ledgerLine; // newline included
};

// The stored show's bytes with `results` for its results, under a name of the ledger's
// folder that no other show's file has taken, and the ledger line of `results` naming it.
SShowToKeep PrepareKeptShow(const std::string& ledgerPath, SLedgerShow results, SStoredShow show);

// Writes the stored show, then appends the ledger line (a line that cannot be appended
// takes back a stored file it alone would name). What failed, one message each.
std::vector<std::string> KeepShow(const std::string& ledgerPath, const std::string& storedPath,
                                  const std::string& stored, const std::string& ledgerLine);

} // namespace qorv
