/*
 * Turns the counts gathered over many runs of a card into a report, as indented JSON or as aligned
 * text. Both forms start from one JSON tree: row helpers order the counts, shares and percentiles
 * are worked out from them, and the text writer reads nothing but that tree. A key added, renamed
 * or dropped while building the tree therefore has to be matched in the text writer. Nothing is
 * kept between calls, and the counts are only read.
 */
#include "runner/OddsReport.h"

#include "card/Card.h"
#include "card/CardFile.h"
#include "card/Hints.h"

#include "formats/ReportFormats.h"
#include "narration/RatingWeights.h"
#include "runner/Rating.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>
#include <sstream>

namespace qorv {

namespace {

const char* KindWord(int kind) {
    // An entry whose kind was not set holds -1, so the range check keeps it from indexing the name
    // table and gives an empty word instead.
    return kind >= 0 && kind < kEntryKindCount ? kCardFileKindNames[kind] : "";
}

std::string Padded(const std::string& text, std::size_t width) {
    // The subtraction is unsigned: without the min, a text longer than the width would wrap round
    // to a huge count of spaces. Such a text is returned whole, not cut.
    return std::string(width - std::min(width, text.size()), ' ') + text;
}

nlohmann::json Share(long long count, long long runs) {
    // Dividing the rounded tenths keeps one decimal, by the same rounding as the text form: 417
    // tenths become 41.7.
    return {{"runs", count}, {"percent", static_cast<double>(TenthsOfPerCent(count, runs)) / 10.0}};
}

// The expected rating: the mean points of the runs that held the match, and the range of the
// middle 80 % of them, each with its stars.
nlohmann::json RatingJson(const SExpectedRating& expected) {
    auto at = [](int value) {
        return nlohmann::json{{"points", value},
                              {"stars", StarsText(kTextFormat, QuartersOf(value))}};
    };
    nlohmann::json rating = at(expected.points);
    // This counts only the runs that rated the match, so it can be lower than the report's own
    // number of runs.
    rating["runs"] = expected.runs;
    rating["p10"] = at(expected.low);
    rating["p90"] = at(expected.high);
    rating["formula"] = rating::kFormulaVersion;
    return rating;
}

nlohmann::json OddsJson(const SOddsHeader& header, const COdds& odds) {
    using nlohmann::json;
    const long long runs = header.runsDone;
    json root;
    root["event"] = header.event;
    root["runs"] = runs;
    root["runs_asked"] = header.runsAsked;
    root["first_seed"] = header.firstSeed;
    // With no run made, first + 0 - 1 would name a seed before the first, so the first seed stands
    // in. Ten runs from seed 5 end at 14.
    root["last_seed"] = runs > 0 ? header.firstSeed + runs - 1 : header.firstSeed;
    root["partial"] = header.partial;
    root["length_measure"] = "exchanges of the fight loop";
    json entries = json::array();
    int number = 0;
    for (const SEntryOdds& entry : odds.Entries()) {
        // Counted before segments are skipped, so the number stays the entry's place on the card:
        // a match after an opening segment is entry 2.
        ++number;
        if (entry.kind == EOddsKind::Segment)
            continue;
        json item;
        item["entry"] = number;
        item["kind"] = KindWord(entry.entryKind);
        item["heading"] = entry.heading;
        item["title"] = entry.title.empty() ? json(nullptr) : json(entry.title);
        json wins = json::array();
        for (const auto& [index, count] : WinRows(entry)) {
            // The share is of all runs made, including those in which the match was not held, so
            // the win rows and the no-winner share have the same base.
            json row = Share(count, runs);
            row["name"] = OddsName(entry, index);
            wins.push_back(row);
        }
        item["wins"] = wins;
        item["no_winner"] = Share(NoWinnerRuns(entry), runs);
        // Other kinds get neither of these keys, which is why the text writer tests for them
        // before reading.
        if (entry.kind == EOddsKind::Match) {
            json finishes = json::array();
            for (const auto& [key, count] : FinishRows(entry)) {
                json row = Share(count, runs);
                // Way -1 (no finish) must not index the name table, so way and location both
                // become null and only the text says what happened.
                const bool set = key.first >= kWayPin && key.first <= kWayDq;
                row["way"] = set ? json(kFinishWayNames[key.first]) : json(nullptr);
                row["location"] =
                    set && key.second >= 0 && key.second < static_cast<int>(entry.locations.size())
                        ? json(entry.locations[key.second])
                        : json(nullptr);
                row["text"] = FinishName(entry, key.first, key.second);
                finishes.push_back(row);
            }
            item["finishes"] = finishes;
            item["length"] = {{"median", Percentile(entry.lengths, 50)},
                              {"p90", Percentile(entry.lengths, 90)}};
        }
        if (!entry.title.empty())
            item["title_changes"] = Share(entry.titleChanges, runs);
        // The rating is left out when it was not asked for, and also when no run rated the entry.
        if (const auto expected = ExpectedRating(entry.points); header.ratings && expected)
            item["rating"] = RatingJson(*expected);
        entries.push_back(item);
    }
    root["entries"] = entries;
    return root;
}

// The text form is written from the JSON form, so that the text of figures that came from
// another process (the desktop program runs `qorv-cli odds --json`) is the command's own.
void WriteOddsTextOf(std::ostream& out, const nlohmann::json& root) {
    // Members are read with at() and get(), which throw on a missing key or a wrong type.
    // OddsTextFromJson relies on that to turn down JSON that is not a report.
    const long long runs = root.at("runs").get<long long>();
    const long long firstSeed = root.at("first_seed").get<long long>();
    if (root.at("partial").get<bool>())
        out << "Partial figures: stopped after " << runs << " of "
            << root.at("runs_asked").get<long long>() << " runs";
    else
        out << runs << (runs == 1 ? " run" : " runs");
    out << " of \"" << root.at("event").get<std::string>() << "\", ";
    if (runs == 0)
        out << "no run finished";
    else if (runs == 1)
        out << "seed " << firstSeed;
    else
        out << "seeds " << firstSeed << " to " << firstSeed + runs - 1;
    out << "; qorv-cli run --seed K repeats the run of seed K.\n";
    if (runs == 0)
        return;

    // No row counts more runs than were made, so the digits of the total are wide enough for each
    // count: 4 for 1000 runs.
    const std::size_t countWidth = std::to_string(runs).size();
    struct SRow {
        std::string label;
        long long count;
    };
    for (const nlohmann::json& entry : root.at("entries")) {
        std::vector<SRow> wins;
        for (const nlohmann::json& row : entry.at("wins"))
            wins.push_back({row.at("name").get<std::string>(), row.at("runs").get<long long>()});
        // The row appears only when at least one run had no winner, whereas a participant with no
        // wins still gets a row.
        if (const long long none = entry.at("no_winner").at("runs").get<long long>())
            wins.push_back({"no winner (match not held)", none});
        std::vector<SRow> finishes;
        if (entry.contains("finishes"))
            for (const nlohmann::json& row : entry.at("finishes"))
                finishes.push_back(
                    {row.at("text").get<std::string>(), row.at("runs").get<long long>()});
        std::vector<SRow> title;
        if (entry.contains("title_changes"))
            title.push_back(
                {"title changes hands", entry.at("title_changes").at("runs").get<long long>()});

        // One width is taken over the three tables so that their figures line up. It also keeps
        // the subtraction in writeRows from going below zero, so a new table must be included here
        // too.
        std::size_t width = 0;
        for (const auto* rows : {&wins, &finishes, &title})
            for (const SRow& row : *rows)
                width = std::max(width, row.label.size());
        auto writeRows = [&](const char* caption, const std::vector<SRow>& rows) {
            if (rows.empty())
                return;
            out << "  " << caption << ":\n";
            for (const SRow& row : rows) {
                // Two spaces follow the longest label. Five places hold "100.0", so "41.7" gets
                // one space in front.
                out << "    " << row.label << std::string(width - row.label.size() + 2, ' ')
                    << Padded(PerCent(row.count, runs), 5) << " %  "
                    << Padded(std::to_string(row.count), countWidth) << '\n';
            }
        };

        out << "\nEntry " << entry.at("entry").get<int>() << ", "
            << entry.at("kind").get<std::string>() << ": " << entry.at("heading").get<std::string>()
            << '\n';
        writeRows("wins", wins);
        writeRows("finishes", finishes);
        writeRows("title", title);
        if (entry.contains("length")) {
            out << "  length in exchanges: median " << entry.at("length").at("median").get<int>()
                << ", 90th percentile " << entry.at("length").at("p90").get<int>() << '\n';
        }
        if (entry.contains("rating")) {
            const nlohmann::json& rating = entry.at("rating");
            auto stars = [](const nlohmann::json& at) {
                return at.at("stars").get<std::string>() + " (" +
                       std::to_string(at.at("points").get<int>()) + ")";
            };
            out << "  rating: expected " << stars(rating) << ", 80 % of runs from "
                << stars(rating.at("p10")) << " to " << stars(rating.at("p90")) << '\n';
        }
    }
}

} // namespace

std::vector<std::pair<int, long long>> WinRows(const SEntryOdds& entry) {
    std::vector<std::pair<int, long long>> rows;
    std::set<int> listed;
    // A roster index booked twice gets one row. Looking the count up with find leaves a
    // participant who never won at 0 runs.
    for (int index : entry.participants) {
        if (!listed.insert(index).second)
            continue;
        const auto found = entry.wins.find(index);
        rows.emplace_back(index, found == entry.wins.end() ? 0 : found->second);
    }
    // Index -1 stands for no winner and is passed over. Winners outside the booking are appended
    // in ascending roster index, the order of the map.
    for (const auto& [index, runs] : entry.wins)
        if (index >= 0 && listed.insert(index).second)
            rows.emplace_back(index, runs);
    // The sort has to be stable, since ties keep the order built above. Wins of 3, 5 and 3 for A,
    // B and C come out as B, A, C.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    return rows;
}

std::vector<std::pair<std::pair<int, int>, long long>> FinishRows(const SEntryOdds& entry) {
    std::vector<std::pair<std::pair<int, int>, long long>> rows(entry.finishes.begin(),
                                                                entry.finishes.end());
    // Equal counts keep the map's order, by way and then by location, so the same figures always
    // list alike.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    return rows;
}

std::string OddsName(const SEntryOdds& entry, int index) {
    const auto found = entry.names.find(index);
    // Roster indexes start at 0 but are shown from 1: index 4 without a name reads "roster #5".
    return found == entry.names.end() ? "roster #" + std::to_string(index + 1) : found->second;
}

long long NoWinnerRuns(const SEntryOdds& entry) {
    const auto found = entry.wins.find(-1);
    return found == entry.wins.end() ? 0 : found->second;
}

void WriteOddsText(std::ostream& out, const SOddsHeader& header, const COdds& odds) {
    WriteOddsTextOf(out, OddsJson(header, odds));
}

void WriteOddsJson(std::ostream& out, const SOddsHeader& header, const COdds& odds) {
    // With the replace handler, bytes in a name that are not valid UTF-8 come out as the
    // replacement character; the default handler would throw. Other non-ASCII text is written as
    // it is, not escaped.
    out << OddsJson(header, odds).dump(2, ' ', false, nlohmann::json::error_handler_t::replace)
        << '\n';
}

std::optional<std::string> OddsTextFromJson(const std::string& json) {
    // The text is built in a local stream, so a failure halfway through yields nullopt and no
    // partial text. Parse errors, missing keys and wrong types all arrive as the library's base
    // exception.
    try {
        std::ostringstream out;
        WriteOddsTextOf(out, nlohmann::json::parse(json));
        return out.str();
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

} // namespace qorv
