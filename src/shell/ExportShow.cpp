/*
 * Exports a stored show to a report file the user picks, and returns the path written, or nothing
 * when the user declines or a step fails. ExportLedgerShow finds the show in the ledger by number
 * and prepares the chooser. ExportShow settles format and name, refuses targets that would replace
 * a title history, the ledger or a stored show, and only then renders and writes. The name has to
 * be settled before those checks, because its extension may change after the chooser closes.
 */
#include "shell/ExportShow.h"

#include "narration/ReportName.h"
#include "pages/ResultsLedger.h"
#include "pages/TitleHistory.h"
#include "platform/Seam.h"
#include "roster/FileLock.h"
#include "roster/TextLines.h"

#include <sys/stat.h>

namespace qorv {

namespace {

// The strict > means a name that is nothing but an extension, such as ".txt", does not match.
bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() > end.size() && text.substr(text.size() - end.size()) == end;
}

// A link, even a dangling one, is somebody's file.
bool Taken(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

} // namespace

// The longest match wins, so a two-part extension is not taken for its last part: if "txt" and
// "b.txt" were both known, "x.b.txt" would give the latter.
const SReportFormat* FormatOfReportPath(std::string_view path) {
    const SReportFormat* best = nullptr;
    for (const SReportFormat* format : ReportFormats())
        if (EndsWith(path, "." + std::string(format->extension)) &&
            (!best || format->extension.size() > best->extension.size()))
            best = format;
    return best;
}

std::string ReportPathStem(std::string_view path) {
    const SReportFormat* format = FormatOfReportPath(path);
    if (!format)
        return std::string(path);
    // The extra 1 is the dot: with "txt" as the extension, "show.txt" keeps 8 - 3 - 1 = 4
    // characters.
    return std::string(path.substr(0, path.size() - format->extension.size() - 1));
}

std::string AllReportFormatsFilter() {
    std::string filter;
    // The kinds go in the order of ReportFormats(), which lets ExportShow read the chooser's
    // filter index as a position in the same list.
    for (const SReportFormat* format : ReportFormats()) {
        std::string one = format->ChooserFilter();
        filter += one.substr(0, one.size() - 1); // "desc|pattern|", the last "|" once at the end
    }
    return filter + "|";
}

SFileChoice ExportFileChoice(const std::string& folder, const std::string& event,
                             const std::string& date, const SReportFormat& format) {
    SFileChoice choice;
    choice.filter = AllReportFormatsFilter();
    choice.defaultExt = format.extension;
    choice.directory = folder;
    const auto formats = ReportFormats();
    for (std::size_t i = 0; i < formats.size(); ++i)
        if (formats[i] == &format)
            choice.initialFilter = static_cast<int>(i);
    // Without an event there is nothing to build a name from, so the box starts with the format's
    // pattern.
    choice.initialName =
        event.empty() ? format.Pattern()
                      : UnusedReportName(folder, event, "." + std::string(format.extension), date);
    return choice;
}

std::optional<std::string> ExportShow(const SStoredShow& show, const SFileChoice& choice,
                                      const std::string& ledgerPath) {
    const std::optional<SChosenFile> chosen = Desktop().ChooseSaveFileOfKind(choice);
    if (!chosen)
        return std::nullopt;
    const auto formats = ReportFormats();
    // The filter index counts first, then the path's ending, and HTML serves when neither tells.
    const SReportFormat* format = nullptr;
    if (chosen->filter >= 0 && static_cast<std::size_t>(chosen->filter) < formats.size())
        format = formats[chosen->filter];
    else if (!(format = FormatOfReportPath(chosen->path)))
        format = &kHtmlFormat;
    // The chooser keeps a name as typed, and swaps only the last part of a two-part extension
    // ("x.htm" to "x.txt" for a forum post): the file gets the chosen format's extension.
    std::string path = chosen->path;
    if (FormatOfReportPath(path) != format) {
        path = ReportPathStem(path) + "." + std::string(format->extension);
        // This is not the name the chooser returned, so a file already here needs a question of
        // its own.
        if (Taken(path) &&
            Desktop().Ask(kExportTitle, path + " already exists.\nDo you want to replace it?") !=
                EAnswer::Yes)
            return std::nullopt;
    }
    if (auto federation = FederationOfTitleHistory(path)) {
        Desktop().Message(kExportTitle,
                          path + ": the report would replace the title history of " + *federation);
        return std::nullopt;
    }
    std::optional<std::string> read;
    if (!ledgerPath.empty() && SameFile(path, ledgerPath))
        read = "the results ledger " + ledgerPath;
    else if (auto stored = ledgerPath.empty() ? std::nullopt : StoredShowAt(ledgerPath, path))
        read = "the stored show " + *stored;
    if (read) {
        Desktop().Message(kExportTitle, path + ": the report would replace " + *read +
                                            ", which the export reads");
        return std::nullopt;
    }
    std::string reason;
    if (auto refusal = CheckWritableTarget(path)) {
        Desktop().Message(kExportTitle, CouldNotSave(path, *refusal));
        return std::nullopt;
    }
    if (!WriteFileSafely(path, RenderStoredShow(show, *format), &reason)) {
        Desktop().Message(kExportTitle, CouldNotSave(path, reason));
        return std::nullopt;
    }
    // Reached only once the file is written. The returned path may differ from the chosen one in
    // its extension.
    OfferToView(path, true);
    return path;
}

std::optional<std::string> ExportLedgerShow(const std::string& ledgerPath, int number) {
    const SLedger ledger = ReadLedger(ledgerPath);
    if (!ledger.unreadable.empty()) {
        Desktop().Message(kExportTitle, ledger.unreadable);
        return std::nullopt;
    }
    // Numbers start at 1: with three shows, 3 is the last and reads index 2. Testing < 1 first
    // keeps a negative number from turning into a huge unsigned one.
    if (number < 1 || static_cast<std::size_t>(number) > ledger.shows.size()) {
        Desktop().Message(kExportTitle, "No show " + std::to_string(number) + " in " + ledgerPath);
        return std::nullopt;
    }
    const SLedgerShow& show = ledger.shows[number - 1];
    auto stored = ReadStoredShow(ledgerPath, show);
    if (const auto* why = std::get_if<std::string>(&stored)) {
        Desktop().Message(kExportTitle, "Show " + std::to_string(number) + ", " + show.event +
                                            " of " + show.date + ", cannot be exported: " + *why);
        return std::nullopt;
    }
    // A format that is not found falls back on HTML, and only as a suggestion: the user can still
    // pick another in the chooser.
    const SReportFormat* format = FindReportFormat(show.format);
    return ExportShow(std::get<SStoredShow>(stored),
                      ExportFileChoice(FolderOf(ledgerPath), show.event, show.date,
                                       format ? *format : kHtmlFormat),
                      ledgerPath);
}

} // namespace qorv
