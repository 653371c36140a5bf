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

std::optional<SLedgerEntry> ParseEntry(const json& object) {
    if (!object.is_object())
        return std::nullopt;
    SLedgerEntry entry;
    const auto kind = Text(object, "kind");
    if (!kind)
        return std::nullopt;
    entry.kind = *kind;
    if (const auto it = object.find("participants"); it != object.end()) {
        if (!it->is_array())
            return std::nullopt;
        for (const json& name : *it) {
            if (!name.is_string())
                return std::nullopt;
            entry.participants.push_back(name.get<std::string>());
        }
    }
    for (auto [key, field] :
         {std::pair{"title", &entry.title}, std::pair{"winner", &entry.winner},
          std::pair{"way", &entry.way}, std::pair{"location", &entry.location}}) {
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
    return entry;
}

} // namespace

std::string LedgerPath(const std::string& programDir) {
    return programDir + "results/shows.jsonl";
}

std::string LedgerLine(const SLedgerShow& show) {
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
        if (!entry.participants.empty())
            object["titleChanged"] = entry.titleChanged;
        entries.push_back(std::move(object));
    }
    json line = {{"federation", show.federation},
                 {"event", show.event},
                 {"date", show.date},
                 {"format", show.format},
                 {"report", show.report}};
    if (show.seed)
        line["seed"] = *show.seed;
    line["entries"] = std::move(entries);
    // A name that is not UTF-8 is written with replacement characters rather than refused.
    return line.dump(-1, ' ', false, json::error_handler_t::replace) + "\n";
}

std::optional<SLedgerShow> ParseLedgerLine(const std::string& line) {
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
        if (!it->is_number_unsigned() || it->get<std::uint64_t>() > 0xFFFFFFFFu)
            return std::nullopt;
        show.seed = static_cast<std::uint32_t>(it->get<std::uint64_t>());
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
    if (!folder.empty()) {
        std::error_code ignored;
        std::filesystem::create_directories(folder, ignored); // a failure shows in the append
    }
    return AppendWhole(path, line, error);
}

SLedger ReadLedger(const std::string& path) {
    SLedger ledger;
    struct stat info {};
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

} // namespace qorv
