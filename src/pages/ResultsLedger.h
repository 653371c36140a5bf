#pragma once
// The results ledger: one JSON line per show run into a report, appended to
// results/shows.jsonl of the program directory. It keeps who beat whom, how and where,
// which the reports tell but nothing else keeps; the site reads it back.

#include "roster/FileLock.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qorv {

// A match's rating as the run gave it, kept whole: a later formula never rewrites a past show.
struct SLedgerTerm {
    std::string group; // "work", "drama", "heat", "finish", "context", "length"
    std::string name;  // "near falls"
    std::string words; // "four near falls, one after a finisher"
    double points = 0;
};

struct SLedgerRating {
    int version = 0;  // the formula's
    int points = 0;   // 0..100
    int quarters = 0; // stars in quarter steps, 0..20
    std::string why;  // the why-line's words
    std::vector<SLedgerTerm> terms;
};

struct SLedgerEntry {
    std::string kind;                      // the card file's kind name: "singles", "text", ...
    std::vector<std::string> participants; // wrestlers by first name, or teams; none for segments
    std::string title;                     // empty for a non-title match
    std::string winner;                    // empty when nobody won (a segment, a double DQ)
    std::string way;                       // "pin", "submission", "gets-to", "countout", "dq"
    std::string location;
    bool titleChanged = false;
    // The names the report gave the participants (an alternative the match drew), in the
    // order of `participants`, and the winner's; empty in a line of an older program.
    std::vector<std::string> shownNames{};
    std::string shownWinner{};
    // The title's holder after the match, by first alternative (a team by name); empty for a
    // non-title match and in older lines.
    std::string champion{};
    std::optional<SLedgerRating> rating{}; // rated matches only
};

struct SLedgerShow {
    std::string federation;
    std::string event;
    std::string date;   // YYYY-MM-DD, the run's date
    std::string format; // the report format's name
    std::string report; // the report's path as the run was given it
    std::optional<std::uint32_t> seed;
    std::vector<SLedgerEntry> entries;
    // The stored show, relative to the ledger's folder ("shows/2026-05-01-1a2b3c4d.qshow");
    // empty in a line of an older program.
    std::string stored{};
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

// The ledger's shows with their numbers: show n is the n-th line that is a show (damaged
// lines count for nothing), as `qorv-cli ledger list` numbers them.
struct SNumberedShow {
    int number = 0;
    SLedgerShow show;
};

// Takes show `number` out of the ledger at `path`: every other line is kept byte for byte,
// damaged ones too, and the file is rewritten through a temporary file while the ledger's
// lock is held, so an append waiting for it goes to the new file. The show taken out goes
// to `removed`. nullopt when done, else why not ("no show 7 in PATH (it holds 3)").
std::optional<std::string> RemoveLedgerShow(const std::string& path, int number,
                                            SLedgerShow* removed = nullptr,
                                            ELockWait wait = ELockWait::Briefly);

// What taking `show` out does not undo, in the words `ledger remove` and the desktop's list
// of shows use.
std::string NotUndoneByRemoving(const SLedgerShow& show);

} // namespace qorv
