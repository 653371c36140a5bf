/*
 * Turns shows into single lines of JSON and back, and appends to, reads and shortens the file that
 * holds them. A show goes out through LedgerLine and AppendLedgerLine; it comes back through
 * ParseLedgerLine, which hands each entry to ParseEntry and its rating to ParseRating. Parsing is
 * all or nothing: one bad value at any depth gives nullopt and drops the whole line. The writer
 * leaves most empty fields out and the parser takes a missing one as empty, so a new field has to
 * be handled on both sides. ReadLedger and RemoveLedgerShow share that parser, so they agree on
 * which lines are shows.
 */
#include "pages/ResultsLedger.h"

#include "roster/Text.h"
#include "roster/TextLines.h"

#include <nlohmann/json.hpp>

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>

namespace qorv {

namespace {

using json = nlohmann::json;

// A string member, or nullopt when it is missing or of another type.
std::optional<std::string> Text(const json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_string())
        return std::nullopt;
    return it->get<std::string>();
}

// An array of strings into `out`; false when it is not one. A missing key leaves `out` empty.
bool Names(const json& object, const char* key, std::vector<std::string>& out) {
    const auto it = object.find(key);
    if (it == object.end())
        return true;
    if (!it->is_array())
        return false;
    // A wrong element stops the loop with the names before it already in `out`, so a caller has to
    // drop `out` on false, as ParseEntry does with its whole entry.
    for (const json& name : *it) {
        if (!name.is_string())
            return false;
        out.push_back(name.get<std::string>());
    }
    return true;
}

// A whole number within low..high, both included, or nullopt. A number written as 3.0 is a float
// to the JSON library and is refused.
std::optional<int> Whole(const json& object, const char* key, int low, int high) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_number_integer())
        return std::nullopt;
    // Read as 64 bits and compared before narrowing: 4294967297 cast straight to a 32-bit int
    // would come out as 1 and pass the range check.
    const auto value = it->get<std::int64_t>();
    if (value < low || value > high)
        return std::nullopt;
    return static_cast<int>(value);
}

// Version, points, quarters and why are all required; only the terms may be missing, which leaves
// the list empty.
std::optional<SLedgerRating> ParseRating(const json& object) {
    if (!object.is_object())
        return std::nullopt;
    SLedgerRating rating;
    const auto version = Whole(object, "version", 0, 1 << 30);
    const auto points = Whole(object, "points", 0, 100);
    const auto quarters = Whole(object, "quarters", 0, 20);
    const auto why = Text(object, "why");
    if (!version || !points || !quarters || !why)
        return std::nullopt;
    rating.version = *version;
    rating.points = *points;
    rating.quarters = *quarters;
    rating.why = *why;
    if (const auto it = object.find("terms"); it != object.end()) {
        if (!it->is_array())
            return std::nullopt;
        for (const json& item : *it) {
            if (!item.is_object())
                return std::nullopt;
            const auto group = Text(item, "group");
            const auto name = Text(item, "name");
            const auto words = Text(item, "words");
            // A term's points are a double, so they skip Whole: fractions and negative values are
            // accepted.
            const auto value = item.find("points");
            if (!group || !name || !words || value == item.end() || !value->is_number())
                return std::nullopt;
            rating.terms.push_back({*group, *name, *words, value->get<double>()});
        }
    }
    return rating;
}

// Only the kind is required, so lines written before a field existed still parse. Unknown keys are
// ignored.
std::optional<SLedgerEntry> ParseEntry(const json& object) {
    if (!object.is_object())
        return std::nullopt;
    SLedgerEntry entry;
    const auto kind = Text(object, "kind");
    if (!kind)
        return std::nullopt;
    entry.kind = *kind;
    if (!Names(object, "participants", entry.participants) ||
        !Names(object, "names", entry.shownNames))
        return std::nullopt;
    // Each key is paired with the member it fills. The contains test tells a missing key, which
    // leaves the member empty, from one of the wrong type, which refuses the entry.
    for (auto [key, field] :
         {std::pair{"title", &entry.title}, std::pair{"winner", &entry.winner},
          std::pair{"way", &entry.way}, std::pair{"location", &entry.location},
          std::pair{"winnerName", &entry.shownWinner}, std::pair{"champion", &entry.champion}}) {
        if (!object.contains(key))
            continue;
        const auto value = Text(object, key);
        if (!value)
            return std::nullopt;
        *field = *value;
    }
    if (const auto it = object.find("titleChanged"); it != object.end()) {
        if (!it->is_boolean())
            return std::nullopt;
        entry.titleChanged = it->get<bool>();
    }
    if (const auto it = object.find("rating"); it != object.end()) {
        // A damaged rating refuses the entry instead of passing it off as an unrated match.
        entry.rating = ParseRating(*it);
        if (!entry.rating)
            return std::nullopt;
    }
    return entry;
}

} // namespace

// Joined as plain text: "a/" gives "a/results/shows.jsonl", while "a" would give
// "aresults/shows.jsonl".
std::string LedgerPath(const std::string& programDir) {
    return programDir + "results/shows.jsonl";
}

// dump with an indent of -1 writes no line breaks, and those inside strings are escaped, so one
// show stays one line whatever its names hold. Keys come out in alphabetical order, not in the
// order they are set here.
std::string LedgerLine(const SLedgerShow& show) {
    // Made as an array from the start: a default json value is null, and a show without entries
    // would then be refused by ParseLedgerLine.
    json entries = json::array();
    for (const SLedgerEntry& entry : show.entries) {
        json object = {{"kind", entry.kind}};
        if (!entry.participants.empty())
            object["participants"] = entry.participants;
        if (!entry.title.empty())
            object["title"] = entry.title;
        if (!entry.winner.empty())
            object["winner"] = entry.winner;
        if (!entry.way.empty())
            object["way"] = entry.way;
        if (!entry.location.empty())
            object["location"] = entry.location;
        // Written for every entry with participants, false included; an entry without them reads
        // back as false.
        if (!entry.participants.empty())
            object["titleChanged"] = entry.titleChanged;
        if (!entry.shownNames.empty())
            object["names"] = entry.shownNames;
        if (!entry.shownWinner.empty())
            object["winnerName"] = entry.shownWinner;
        if (!entry.champion.empty())
            object["champion"] = entry.champion;
        if (entry.rating) {
            const SLedgerRating& rating = *entry.rating;
            // An array even without terms, since ParseRating refuses a null here.
            json terms = json::array();
            for (const SLedgerTerm& term : rating.terms)
                terms.push_back({{"group", term.group},
                                 {"name", term.name},
                                 {"words", term.words},
                                 {"points", term.points}});
            object["rating"] = {{"version", rating.version},
                                {"points", rating.points},
                                {"quarters", rating.quarters},
                                {"why", rating.why},
                                {"terms", std::move(terms)}};
        }
        entries.push_back(std::move(object));
    }
    // These five are written even when empty, because ParseLedgerLine requires each of them.
    json line = {{"federation", show.federation},
                 {"event", show.event},
                 {"date", show.date},
                 {"format", show.format},
                 {"report", show.report}};
    // Tests that there is a seed, not its value, so a seed of 0 is kept.
    if (show.seed)
        line["seed"] = *show.seed;
    line["entries"] = std::move(entries);
    if (!show.stored.empty())
        line["stored"] = show.stored;
    // A name that is not UTF-8 is written with replacement characters rather than refused.
    return line.dump(-1, ' ', false, json::error_handler_t::replace) + "\n";
}

std::optional<SLedgerShow> ParseLedgerLine(const std::string& line) {
    // With exceptions turned off, broken JSON comes back as a discarded value, tested next.
    const json object = json::parse(line, nullptr, false);
    if (object.is_discarded() || !object.is_object())
        return std::nullopt;
    SLedgerShow show;
    for (auto [key, field] :
         {std::pair{"federation", &show.federation}, std::pair{"event", &show.event},
          std::pair{"date", &show.date}, std::pair{"format", &show.format},
          std::pair{"report", &show.report}}) {
        const auto value = Text(object, key);
        if (!value)
            return std::nullopt;
        *field = *value;
    }
    if (const auto it = object.find("seed"); it != object.end()) {
        // The seed must fit 32 bits: 4294967295 is accepted, while 4294967296 and -1 refuse the
        // line.
        if (!it->is_number_unsigned() || it->get<std::uint64_t>() > 0xFFFFFFFFu)
            return std::nullopt;
        show.seed = static_cast<std::uint32_t>(it->get<std::uint64_t>());
    }
    if (const auto it = object.find("stored"); it != object.end()) {
        if (!it->is_string())
            return std::nullopt;
        show.stored = it->get<std::string>();
    }
    const auto entries = object.find("entries");
    if (entries == object.end() || !entries->is_array())
        return std::nullopt;
    for (const json& item : *entries) {
        auto entry = ParseEntry(item);
        if (!entry)
            return std::nullopt;
        show.entries.push_back(std::move(*entry));
    }
    return show;
}

bool AppendLedgerShow(const std::string& path, const SLedgerShow& show, std::string* error) {
    return AppendLedgerLine(path, LedgerLine(show), error);
}

bool AppendLedgerLine(const std::string& path, const std::string& line, std::string* error) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    // A bare file name has no parent folder, so there is nothing to create.
    if (!folder.empty()) {
        std::error_code ignored;
        std::filesystem::create_directories(folder, ignored); // a failure shows in the append
    }
    return AppendWhole(path, line, error);
}

SLedger ReadLedger(const std::string& path) {
    SLedger ledger;
    struct stat info {};
    // lstat looks at the path itself, so a link whose target is gone does not count as a missing
    // ledger. Errors other than ENOENT go on to the read, which reports them.
    if (::lstat(path.c_str(), &info) != 0 && errno == ENOENT)
        return ledger;
    std::string data;
    std::string reason;
    if (!ReadPlainFile(path, data, kMaxLedgerSize, &reason)) {
        ledger.unreadable = path + ": the results ledger cannot be read: " + reason;
        return ledger;
    }
    int number = 0;
    for (const std::string_view line : SplitLines(data)) {
        // Counted before blank lines are skipped, so a warning gives the line's real place in the
        // file.
        ++number;
        if (line.empty())
            continue;
        if (auto show = ParseLedgerLine(std::string(line)))
            ledger.shows.push_back(std::move(*show));
        else
            ledger.warnings.push_back(path + ":" + std::to_string(number) +
                                      ": not a show; line skipped");
    }
    return ledger;
}

std::optional<std::string> RemoveLedgerShow(const std::string& path, int number,
                                            SLedgerShow* removed, ELockWait wait) {
    // Taken before the read, so the bytes rewritten below are still the ledger's latest.
    CFileLock lock;
    if (auto busy = lock.Acquire(path, wait))
        return busy;
    std::string data;
    std::string reason;
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 && errno == ENOENT)
        return path + ": there is no results ledger";
    if (!ReadPlainFile(path, data, kMaxLedgerSize, &reason))
        return path + ": the results ledger cannot be read: " + reason;
    int shows = 0;
    std::size_t start = 0;
    std::size_t cut = std::string::npos;
    std::size_t cutEnd = 0;
    // Walks the raw bytes by offset, so the lines that stay are never rebuilt. In "A\nB\n" the
    // lines span 0 to 2 and 2 to 4; taking out B erases bytes 2 and 3 and leaves "A\n".
    while (start < data.size()) {
        std::size_t end = data.find('\n', start);
        // `end` lies just past the line break, or at the end of the data when the last line has
        // none.
        end = end == std::string::npos ? data.size() : end + 1;
        std::string line = data.substr(start, end - start);
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
            line.pop_back();
        if (!line.empty())
            if (auto show = ParseLedgerLine(line)) {
                // Only lines that parse raise the count. It starts at 1, so a `number` of 0 or
                // less matches nothing and ends in the "no show" message.
                if (++shows == number) {
                    cut = start;
                    cutEnd = end;
                    // Filled during the scan, before the file is written, so `removed` means a
                    // show taken out only when the result is nullopt.
                    if (removed)
                        *removed = std::move(*show);
                }
            }
        start = end;
    }
    if (cut == std::string::npos)
        return "no show " + std::to_string(number) + " in " + path + " (it holds " +
               std::to_string(shows) + ")";
    data.erase(cut, cutEnd - cut);
    if (!WriteFileSafely(path, data, &reason))
        return CouldNotSave(path, reason);
    return std::nullopt;
}

std::string NotUndoneByRemoving(const SLedgerShow& show) {
    return "Not undone: the records and title changes it saved in the federation of " +
           show.federation + " and its title-history lines stay as they are; the report " +
           show.report + " is left where it is. Publish the site again to take the show off it.";
}

} // namespace qorv
