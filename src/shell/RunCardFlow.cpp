/*
 * Takes a card from the choice of a report file to saved reports. RunCard settles every output
 * path first, then runs the card and gets the report text and the show back in `kept`, and only
 * then writes: the chosen report, the other formats rendered from that same show, and last the
 * entry in the federation's m_waitingShows. The order matters: up to the run a refusal or a
 * cancelled chooser leaves the federation untouched, after it the records may have changed.
 */
#include "shell/RunCardFlow.h"

#include "card/Card.h"
#include "formats/ReportFormats.h"
#include "narration/ReportName.h"
#include "pages/TitleHistory.h"
#include "platform/Program.h"
#include "platform/Seam.h"
#include "roster/Federation.h"
#include "roster/FileLock.h"
#include "roster/TextLines.h"
#include "shell/ExportShow.h"

#include <optional>
#include <vector>

namespace qorv {

SFileChoice ReportFileChoice(const CCard& card, const std::string& folder,
                             std::optional<SDate> date) {
    // The card must have a format by now: the pointer is followed without a check.
    const SReportFormat& format = (*card.m_format);
    SFileChoice choice;
    choice.filter = format.ChooserFilter();
    choice.defaultExt = format.extension;
    // Set before the name below, which is picked to be unused in this very directory.
    choice.directory = folder.empty() ? ProgramDir() + "results/" : folder;
    // Without an event name there is nothing to offer but the listing.
    choice.initialName = card.m_eventName.empty()
                             ? format.Pattern()
                             : UnusedReportName(choice.directory, card.m_eventName,
                                                "." + std::string(format.extension),
                                                IsoDate(date ? *date : Clock().Today()));
    return choice;
}

std::string ReportBesideName(const std::string& reportPath, const SReportFormat& format,
                             const std::string& date,
                             const std::function<bool(const std::string& path)>& taken) {
    const std::string stem = ReportPathStem(reportPath);
    const std::size_t slash = stem.rfind('/');
    // "shows/night.htm" has the stem "shows/night": the slash is at 5, so the name starts at 6,
    // the folder is "shows/" and the name "night". Without a slash the folder is empty and the
    // name starts at 0.
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const std::string folder = stem.substr(0, nameStart);
    return folder + UnusedReportName(folder, std::string_view(stem).substr(nameStart),
                                     "." + std::string(format.extension), date, taken);
}

bool RunCard(CCard& card, CFederation& federation, const SRunSettings& settings,
             IRunProgress* progress, const std::string& folder, std::string* savedPath,
             SRunSummary* summary, const std::vector<const SReportFormat*>& alsoFormats) {
    if (card.m_entryCount <= 0) {
        ShowMessage(kNoEventsMessage);
        return false;
    }
    const SFileChoice choice = ReportFileChoice(card, folder, settings.date);
    const std::optional<std::string> path = Desktop().ChooseSaveFile(choice);
    if (!path)
        return false;

    // Checked while nothing has run yet, so a refused path changes no record.
    if (auto error = CheckReportPath(*path)) {
        ShowMessage(*error);
        return false;
    }
    // The other formats' files, named before the run so that none replaces what the run
    // reads or writes.
    const std::string ledgerPath = LedgerPath(settings.programDir);
    std::vector<std::string> keep = {federation.m_path, TitleHistoryPath(federation), ledgerPath,
                                     *path};
    std::vector<std::pair<const SReportFormat*, std::string>> beside;
    for (const SReportFormat* format : alsoFormats) {
        // The chosen format is skipped because the report itself is already written in it.
        if (!format || format == card.m_format)
            continue;
        // Holds `keep` by reference, so it also sees the names added by earlier rounds of this
        // loop. An empty entry stands for no file and is not compared.
        auto taken = [&keep](const std::string& candidate) {
            for (const std::string& other : keep)
                if (!other.empty() && SameFile(candidate, other))
                    return true;
            return false;
        };
        std::string besidePath = ReportBesideName(*path, *format, IsoDate(settings.date), taken);
        if (auto error = CheckReportPath(besidePath)) {
            ShowMessage(*error);
            return false;
        }
        // The file does not exist yet, so the disk cannot show that its name is spoken for.
        // Without this entry two formats sharing an extension could be given the same path.
        keep.push_back(besidePath);
        beside.emplace_back(format, std::move(besidePath));
    }
    // Records and titles change as the entries run: the federation now differs from its file.
    federation.m_changed = 1;
    SKeptRun kept;
    if (auto error = RunCardKept(card, federation, *path, settings, kept, progress)) {
        ShowMessage(*error);
        return false;
    }
    std::string reason;
    // Returning here leaves `savedPath`, `summary` and m_waitingShows as they were.
    if (!WriteFileSafely(*path, kept.report, &reason)) {
        ShowMessage(CouldNotSave(*path, reason));
        return false;
    }
    std::string written;
    for (const auto& [format, besidePath] : beside) {
        // One failed file is reported and the loop goes on: the main report is already saved, so
        // the run still counts as a success.
        if (!WriteFileSafely(besidePath, RenderStoredShow(kept.show, *format), &reason)) {
            ShowMessage(CouldNotSave(besidePath, reason));
            continue;
        }
        // The name the file would have had if free. When "shows/night.md" was taken the paths
        // differ and the message adds "(night.md is taken)". Without a slash npos + 1 wraps to 0
        // and the whole path is shown.
        const std::string plain = ReportPathStem(*path) + "." + std::string(format->extension);
        written += "\n" + besidePath;
        if (besidePath != plain)
            written += " (" + plain.substr(plain.rfind('/') + 1) + " is taken)";
    }
    if (!written.empty())
        Desktop().Message(kMessageTitle, "The show in the other formats:" + written,
                          EIcon::Information);
    for (const std::string& message : kept.messages)
        ShowMessage(message);
    // SummaryOfRun does not fill in ledgerPath, which ExportSummaryShow later hands to the export.
    if (summary) {
        *summary = SummaryOfRun(kept, *path, true);
        summary->ledgerPath = ledgerPath;
    }
    // The show's history and ledger lines wait with the records and titles they go with.
    SShowToKeep show = PrepareKeptShow(ledgerPath, kept.ledger, kept.show);
    // Until the save, CTitleHistoryList::WaitingLines lists these history lines from here.
    federation.m_waitingShows.push_back({kept.ledger.event, std::move(kept.historyLines),
                                         ledgerPath, std::move(show.ledgerLine),
                                         std::move(show.storedPath), std::move(show.stored)});
    if (savedPath)
        *savedPath = *path;
    // Asked last, since the answer has no bearing on the result.
    OfferToView(*path);
    return true;
}

} // namespace qorv
