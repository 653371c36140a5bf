#pragma once
// The results ledger: one JSON line per show run into a report, appended to
// results/shows.jsonl of the program directory. It keeps who beat whom, how and where,
// which the reports tell but nothing else keeps; the site reads it back.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qorv {

struct SLedgerEntry {
    std::string kind;                      // the card file's kind name: "singles", "text", ...
    std::vector<std::string> participants; // wrestlers by first name, or teams; none for segments
    std::string title;                     // empty for a non-title match
    std::string winner;                    // empty when nobody won (a segment, a double DQ)
    std::string way;                       // "pin", "submission", "gets-to", "countout", "dq"
    std::string location;
    bool titleChanged = false;
};

struct SLedgerShow {
    std::string federation;
    std::string event;
    std::string date;   // YYYY-MM-DD, the run's date
    std::string format; // the report format's name
    std::string report; // the report's path as the run was given it
    std::optional<std::uint32_t> seed;
    std::vector<SLedgerEntry> entries;
};

// "DIR/results/shows.jsonl" for the program directory DIR (with its trailing slash).
std::string LedgerPath(const std::string& programDir);

// The show as one line of JSON, newline included.
std::string LedgerLine(const SLedgerShow& show);
// The show of one line; nullopt when the line is not one.
std::optional<SLedgerShow> ParseLedgerLine(const std::string& line);

// Appends the show's line in one O_APPEND write, so two programs appending at once never
// interleave, and all or nothing: a write cut short (a full disk) is taken back, so the next
// show's line is never glued to a fragment. The results folder is made when missing. False
// with the reason in `error`.
bool AppendLedgerShow(const std::string& path, const SLedgerShow& show,
                      std::string* error = nullptr);
// The same append of a line LedgerLine made earlier (a show that waited for Save).
bool AppendLedgerLine(const std::string& path, const std::string& line,
                      std::string* error = nullptr);

struct SLedger {
    std::vector<SLedgerShow> shows;    // in file order
    std::vector<std::string> warnings; // "PATH:N: not a show; line skipped", one per damaged line
    // Why the file could not be read at all ("PATH: the results ledger cannot be read: it is
    // not a plain file"); empty when it was read or is missing.
    std::string unreadable;
};

// Far beyond any real ledger (a show's line is a few kilobytes): a bigger file is refused
// rather than read into memory.
inline constexpr std::size_t kMaxLedgerSize = std::size_t{256} << 20;

// The ledger's shows; a missing file is an empty ledger. Only a plain file of at most
// kMaxLedgerSize bytes is read.
SLedger ReadLedger(const std::string& path);

} // namespace qorv
