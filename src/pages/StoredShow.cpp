/*
 * Packs a show into one self-checking file, reads it back, and keeps such files in step with the
 * results ledger that names them. The bytes are a plain first line (magic, version, unpacked size,
 * CRC-32) and then a zlib stream holding a JSON head line, a ledger line and the show stream.
 * PrepareKeptShow settles the bytes, path and ledger line, and KeepShow then writes the file
 * before the line. ReadStoredShow goes from a ledger entry back to a show that RenderStoredShow
 * can turn into a report. RemoveKeptShow takes the line out first and the file after.
 */
#include "pages/StoredShow.h"

#include "formats/ShowStream.h"
#include "narration/ReportFormat.h"
#include "roster/FileLock.h"
#include "roster/TextLines.h"

#include <nlohmann/json.hpp>
#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <cinttypes>
#include <cstdio>
#include <filesystem>

namespace qorv {

namespace {

using json = nlohmann::json;

constexpr std::string_view kMagic = "QORV-SHOW";
// ParseStoredShow accepts this number only, so a change to the layout of the bytes needs a new
// one.
constexpr int kVersion = 1;
// What a stored show unpacks to at most: its stream is held to the report's limit, and the
// results beside it are small.
constexpr std::size_t kMaxPayload = kMaxReportBytes + (std::size_t{16} << 20);

std::uint32_t CheckSum(std::string_view data) {
    uLong sum = crc32(0L, Z_NULL, 0);
    // zlib takes the length as 32 bits: the data goes in pieces.
    while (!data.empty()) {
        // Pieces of at most 1 GiB fit zlib's 32-bit length: 2.5 GiB goes in as 1, 1 and 0.5 GiB,
        // and the running sum makes the result the same as for one piece.
        const auto piece = static_cast<uInt>(std::min<std::size_t>(data.size(), 1u << 30));
        sum = crc32(sum, reinterpret_cast<const Bytef*>(data.data()), piece);
        data.remove_prefix(piece);
    }
    return static_cast<std::uint32_t>(sum);
}

// Pads to eight lowercase digits, so 255 becomes "000000ff"; the ninth character is the
// terminator.
std::string Hex(std::uint32_t value) {
    char text[9];
    std::snprintf(text, sizeof text, "%08" PRIx32, value);
    return text;
}

// A missing rating is written as JSON null, which keeps it apart from a rating of 0.
json Quarters(const std::optional<int>& quarters) {
    return quarters ? json(*quarters) : json(nullptr);
}

// Null is a sound "no rating"; anything but a whole number from 0 to 20 clears `sound`. The flag
// is never set back to true here, so one flag can gather the outcome of many calls.
std::optional<int> QuartersOf(const json& value, bool& sound) {
    if (value.is_null())
        return std::nullopt;
    if (!value.is_number_integer() || value.get<std::int64_t>() < 0 ||
        value.get<std::int64_t>() > 20) {
        sound = false;
        return std::nullopt;
    }
    return static_cast<int>(value.get<std::int64_t>());
}

std::string Damaged(const std::string& why) {
    return "damaged: " + why;
}

} // namespace

// An unrated entry gets an empty string instead of being skipped, so that the strings stay in step
// with the entries by position.
SRecapStars RecapStarsOf(const SStoredShow& show, const SReportFormat& markup) {
    SRecapStars stars;
    for (const std::optional<int>& quarters : show.entryQuarters)
        stars.entries.push_back(quarters ? StarsText(markup, *quarters) : "");
    stars.matchOfTheNight = show.matchOfTheNight;
    if (show.showQuarters)
        stars.show = StarsText(markup, *show.showQuarters);
    return stars;
}

// With recap markup the text is built from the results and the stream is not used; without it the
// stream is rendered.
std::string RenderStoredShow(const SStoredShow& show, const SReportFormat& format) {
    if (!format.recapMarkup)
        return RenderShowStream(show.stream, format, show.blockFormat, show.Facts());
    const SReportFormat& markup = *format.recapMarkup;
    return RecapText(show.results, show.Facts(), markup, RecapStarsOf(show, markup));
}

std::string StoredShowBytes(const SStoredShow& show) {
    json entries = json::array();
    for (const std::optional<int>& quarters : show.entryQuarters)
        entries.push_back(Quarters(quarters));
    const json head = {{"event", show.eventName},
                       {"federation", show.federationName},
                       {"website", show.website},
                       {"background", show.backgroundColor},
                       {"font", show.fontColor},
                       {"block", show.blockFormat},
                       {"stars", entries},
                       {"show", Quarters(show.showQuarters)},
                       {"best", show.matchOfTheNight},
                       {"stream", show.stream.size()}};
    // The stream goes last because it may hold newlines of its own, while the reader splits at the
    // first two only. The unindented JSON escapes newlines inside strings and so stays on one
    // line, and LedgerLine's text has to end with the second newline. Invalid UTF-8 in the facts
    // is replaced, where dump would otherwise throw.
    std::string payload = head.dump(-1, ' ', false, json::error_handler_t::replace) + "\n" +
                          LedgerLine(show.results) + show.stream;

    // packedSize goes into compress2 as the room available and comes out as the bytes used, which
    // is why the buffer is cut afterwards.
    uLongf packedSize = compressBound(static_cast<uLong>(payload.size()));
    std::string packed(packedSize, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
                  reinterpret_cast<const Bytef*>(payload.data()),
                  static_cast<uLong>(payload.size()), Z_DEFAULT_COMPRESSION) != Z_OK)
        packedSize = 0; // cannot happen with compressBound's room; the reader refuses it
    packed.resize(packedSize);
    return std::string(kMagic) + " " + std::to_string(kVersion) + " " +
           std::to_string(payload.size()) + " " + Hex(CheckSum(payload)) + "\n" + packed;
}

// Gives either the show or the reason it was refused. The cheap checks on the first line come
// before anything is allocated or unpacked, and no field of the payload is read until its check
// sum has matched.
std::variant<SStoredShow, std::string> ParseStoredShow(std::string_view bytes) {
    const std::size_t lineEnd = bytes.find('\n');
    if (bytes.substr(0, kMagic.size() + 1) != std::string(kMagic) + " " ||
        lineEnd == std::string_view::npos)
        return std::string("not a stored show");
    int version = 0;
    unsigned long long size = 0;
    unsigned int sum = 0;
    char end = 0;
    const std::string first(bytes.substr(kMagic.size() + 1, lineEnd - kMagic.size() - 1));
    // Exactly three fields must be read. "1 5000 0000abcd" gives 3, a missing field gives fewer,
    // and any character after the sum, even a space, lands in `end` and gives 4.
    if (std::sscanf(first.c_str(), "%d %llu %8x%c", &version, &size, &sum, &end) != 3)
        return Damaged("its first line is not one of a stored show");
    if (version != kVersion)
        return "stored by a newer program (version " + std::to_string(version) + ")";
    if (size > kMaxPayload)
        return Damaged("it claims " + std::to_string(size) + " bytes, more than a show holds");

    // The claimed size decides the allocation below, so it is held against the bytes present
    // first: 100 packed bytes may claim at most 100 * 1032 + 64 = 103,264.
    const std::string_view packed = bytes.substr(lineEnd + 1);
    // Deflate packs at most about 1,032 to 1: a claim beyond that is no show of ours.
    if (size > packed.size() * 1032 + 64)
        return Damaged("it claims " + std::to_string(size) + " bytes, more than it holds");
    std::string payload(static_cast<std::size_t>(size), '\0');
    // The claimed size is also the room given to zlib: a stream that unpacks to more fails, and
    // one that ends with less is caught by comparing `unpacked` with `size`.
    uLongf unpacked = static_cast<uLongf>(size);
    if (uncompress(reinterpret_cast<Bytef*>(payload.data()), &unpacked,
                   reinterpret_cast<const Bytef*>(packed.data()),
                   static_cast<uLong>(packed.size())) != Z_OK ||
        unpacked != size)
        return Damaged("its compressed text is cut short or altered");
    if (CheckSum(payload) != sum)
        return Damaged("its check sum does not match");

    const std::size_t headEnd = payload.find('\n');
    const std::size_t ledgerEnd =
        headEnd == std::string::npos ? std::string::npos : payload.find('\n', headEnd + 1);
    if (ledgerEnd == std::string::npos)
        return Damaged("its results are missing");
    // With exceptions turned off, bad JSON comes back as a discarded value.
    const json head = json::parse(payload.substr(0, headEnd), nullptr, false);
    if (head.is_discarded() || !head.is_object())
        return Damaged("its facts are not JSON");
    SStoredShow show;
    bool sound = true;
    // A missing or mistyped fact only clears `sound`; the verdict is given once, after the ratings
    // have been read too.
    auto text = [&](const char* key, std::string& out) {
        const auto it = head.find(key);
        if (it == head.end() || !it->is_string())
            sound = false;
        else
            out = it->get<std::string>();
    };
    text("event", show.eventName);
    text("federation", show.federationName);
    text("website", show.website);
    text("background", show.backgroundColor);
    text("font", show.fontColor);
    const auto block = head.find("block");
    const auto stars = head.find("stars");
    const auto best = head.find("best");
    const auto streamSize = head.find("stream");
    // The types are checked before the values are taken, since get throws on a mismatch. "show"
    // need only be present, because null is a valid rating and QuartersOf judges the rest.
    if (block == head.end() || !block->is_boolean() || stars == head.end() || !stars->is_array() ||
        best == head.end() || !best->is_number_integer() || streamSize == head.end() ||
        !streamSize->is_number_unsigned() || !head.contains("show"))
        return Damaged("its facts are incomplete");
    show.blockFormat = block->get<bool>();
    for (const json& quarters : *stars)
        show.entryQuarters.push_back(QuartersOf(quarters, sound));
    show.showQuarters = QuartersOf(head.at("show"), sound);
    // Compared as 64 bits before it is narrowed to int. With three entries -1 to 2 pass and 3 does
    // not; with no entries only -1 passes.
    const std::int64_t bestEntry = best->get<std::int64_t>();
    if (bestEntry < -1 || bestEntry >= static_cast<std::int64_t>(show.entryQuarters.size()))
        sound = false;
    else
        show.matchOfTheNight = static_cast<int>(bestEntry);
    if (!sound)
        return Damaged("its facts are incomplete");

    auto results = ParseLedgerLine(payload.substr(headEnd + 1, ledgerEnd - headEnd - 1));
    if (!results)
        return Damaged("its results are not a show");
    // Ratings belong to entries by position, so the two counts must agree.
    if (results->entries.size() != show.entryQuarters.size())
        return Damaged("its stars do not match its results");
    show.results = std::move(*results);
    // The bytes left after the second newline must equal the recorded length exactly: with
    // ledgerEnd at 700, a payload of 5,701 bytes leaves 5,000.
    if (payload.size() - (ledgerEnd + 1) != streamSize->get<std::uint64_t>())
        return Damaged("its report is cut short");
    show.stream = payload.substr(ledgerEnd + 1);
    if (auto why = CheckShowStream(show.stream))
        return Damaged(*why);
    return show;
}

// The sum is taken over the packed file's bytes, so equal bytes on the same date give the same
// name.
std::string StoredShowName(const std::string& date, std::string_view bytes) {
    return "shows/" + date + "-" + Hex(CheckSum(bytes)) + ".qshow";
}

// Guards names that are about to become paths: one file directly in shows/, with at least one
// character before the ending. "shows/a/b.qshow" fails on its second slash, and "shows/../b.qshow"
// already on its leading dot.
bool IsStoredShowName(std::string_view name) {
    constexpr std::string_view folder = "shows/";
    constexpr std::string_view kind = ".qshow";
    if (name.size() <= folder.size() + kind.size() || name.substr(0, folder.size()) != folder ||
        name.substr(name.size() - kind.size()) != kind)
        return false;
    const std::string_view file = name.substr(folder.size());
    if (file.front() == '.')
        return false;
    for (const char c : file)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.'))
            return false;
    return true;
}

// Stored names are relative to the ledger's folder. A ledger path without a folder gives the name
// alone, since a slash in front would point to the root.
std::string StoredShowPath(const std::string& ledgerPath, const std::string& name) {
    const std::string folder = std::filesystem::path(ledgerPath).parent_path().string();
    return folder.empty() ? name : folder + "/" + name;
}

// Links are resolved before the folder is compared, so a link placed elsewhere counts by its
// target. Gives the resolved path, or nullopt when the target's folder is not the ledger's shows
// folder.
std::optional<std::string> StoredShowAt(const std::string& ledgerPath, const std::string& path) {
    const std::string target = ResolveLinks(path);
    std::string folder = std::filesystem::path(target).parent_path().string();
    if (folder.empty())
        folder = ".";
    if (!SameFile(folder, StoredShowPath(ledgerPath, "shows")))
        return std::nullopt;
    return target;
}

bool WriteStoredShow(const std::string& path, std::string_view bytes, std::string* error) {
    std::error_code ignored;
    // An error here is ignored because a folder that could not be made leaves the write below to
    // fail.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    return WriteFileSafely(path, bytes, error);
}

std::variant<SStoredShow, std::string> ReadStoredShow(const std::string& ledgerPath,
                                                      const SLedgerShow& show) {
    if (show.stored.empty())
        return std::string("the show has no stored copy: it was run by an older program");
    // The name comes from the ledger's text, so it is checked before a path is built from it.
    if (!IsStoredShowName(show.stored))
        return "the show's stored copy \"" + show.stored + "\" is not a name the program gives";
    const std::string path = StoredShowPath(ledgerPath, show.stored);
    std::string bytes;
    std::string reason;
    if (!ReadPlainFile(path, bytes, kMaxStoredShowSize, &reason))
        return path + ": " + reason;
    auto parsed = ParseStoredShow(bytes);
    if (auto* why = std::get_if<std::string>(&parsed))
        return path + ": " + *why;
    return parsed;
}

// When the ledger line cannot be removed, the file and `removed` stay untouched. Failing to delete
// the file afterwards does not make the call fail.
std::optional<std::string> RemoveKeptShow(const std::string& ledgerPath, int number,
                                          SLedgerShow* removed, ELockWait wait) {
    SLedgerShow show;
    if (auto error = RemoveLedgerShow(ledgerPath, number, &show, wait))
        return error;
    if (IsStoredShowName(show.stored)) {
        const SLedger rest = ReadLedger(ledgerPath);
        // Two ledger lines can name one file, because PrepareKeptShow reuses a file with identical
        // bytes; it goes only with the last line naming it.
        const bool shared =
            std::any_of(rest.shows.begin(), rest.shows.end(),
                        [&](const SLedgerShow& other) { return other.stored == show.stored; });
        // A ledger that cannot be read now might name the file still: it stays.
        if (!shared && rest.unreadable.empty()) {
            std::error_code ignored;
            std::filesystem::remove(StoredShowPath(ledgerPath, show.stored), ignored);
        }
    }
    if (removed)
        *removed = std::move(show);
    return std::nullopt;
}

// Writes nothing itself: it picks the name and returns what KeepShow needs.
SShowToKeep PrepareKeptShow(const std::string& ledgerPath, SLedgerShow results, SStoredShow show) {
    show.results = results;
    // The name is derived from the bytes, so the results inside them cannot carry it; only the
    // ledger line does.
    show.results.stored.clear();
    SShowToKeep kept;
    kept.stored = StoredShowBytes(show);
    const std::string name = StoredShowName(results.date, kept.stored);
    // The same show stored twice is one file; another file under the name is never replaced.
    std::string stem = name.substr(0, name.size() - std::string_view(".qshow").size());
    results.stored = name;
    // Tries the plain name, then "-2", "-3" and so on, until a name is free or its file already
    // holds these bytes.
    for (int n = 2;; ++n) {
        kept.storedPath = StoredShowPath(ledgerPath, results.stored);
        std::error_code ignored;
        // symlink_status looks at the link itself, so even a dangling link counts as a taken name.
        if (!std::filesystem::exists(std::filesystem::symlink_status(kept.storedPath, ignored)))
            break;
        std::string there;
        if (ReadPlainFile(kept.storedPath, there, kMaxStoredShowSize, nullptr, ELinks::Refused) &&
            there == kept.stored)
            break;
        results.stored = stem + "-" + std::to_string(n) + ".qshow";
    }
    kept.ledgerLine = LedgerLine(results);
    return kept;
}

// Returns the failures, empty when all went well. A file that could not be stored does not stop
// the ledger line, so the results are still recorded.
std::vector<std::string> KeepShow(const std::string& ledgerPath, const std::string& storedPath,
                                  const std::string& stored, const std::string& ledgerLine) {
    std::vector<std::string> failures;
    std::error_code missing;
    // Has to be asked before the write, after which the file would exist either way.
    const bool existed =
        std::filesystem::exists(std::filesystem::symlink_status(storedPath, missing));
    std::string why;
    bool wrote = false;
    if (!storedPath.empty()) {
        wrote = WriteStoredShow(storedPath, stored, &why);
        if (!wrote)
            failures.push_back("Could not store the show in " + storedPath + ": " + why +
                               "; it cannot be exported later");
    }
    if (!AppendLedgerLine(ledgerPath, ledgerLine, &why)) {
        failures.push_back("Could not add the show to the results ledger " + ledgerPath + ": " +
                           why);
        // Without its ledger line a new file would be left with nothing naming it. One that was
        // there before may belong to another line and stays.
        if (wrote && !existed)
            std::filesystem::remove(storedPath, missing);
    }
    return failures;
}

} // namespace qorv
