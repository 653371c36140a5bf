#include "shell/RunCardFlow.h"

#include "card/Card.h"
#include "formats/ReportFormats.h"
#include "narration/ReportName.h"
#include "platform/Program.h"
#include "platform/Seam.h"
#include "roster/Federation.h"
#include "roster/TextLines.h"

#include <optional>
#include <vector>

namespace qorv {

SFileChoice ReportFileChoice(const CCard& card, const std::string& folder,
                             std::optional<SDate> date) {
    const SReportFormat& format = (*card.m_format);
    SFileChoice choice;
    choice.filter = format.ChooserFilter();
    choice.defaultExt = format.extension;
    choice.directory = folder.empty() ? ProgramDir() + "results/" : folder;
    // Without an event name there is nothing to offer but the listing.
    choice.initialName = card.m_eventName.empty()
                             ? format.Pattern()
                             : UnusedReportName(choice.directory, card.m_eventName,
                                                "." + std::string(format.extension),
                                                IsoDate(date ? *date : Clock().Today()));
    return choice;
}

bool RunCard(CCard& card, CFederation& federation, const SRunSettings& settings,
             IRunProgress* progress, const std::string& folder, std::string* savedPath,
             SRunSummary* summary) {
    if (card.m_entryCount <= 0) {
        ShowMessage(kNoEventsMessage);
        return false;
    }
    const SFileChoice choice = ReportFileChoice(card, folder, settings.date);
    const std::optional<std::string> path = Desktop().ChooseSaveFile(choice);
    if (!path)
        return false;

    if (auto error = CheckReportPath(*path)) {
        ShowMessage(*error);
        return false;
    }
    // Records and titles change as the entries run: the federation now differs from its file.
    federation.m_changed = 1;
    SKeptRun kept;
    if (auto error = RunCardKept(card, federation, *path, settings, kept, progress)) {
        ShowMessage(*error);
        return false;
    }
    std::string reason;
    if (!WriteFileSafely(*path, kept.report, &reason)) {
        ShowMessage(CouldNotSave(*path, reason));
        return false;
    }
    for (const std::string& message : kept.messages)
        ShowMessage(message);
    if (summary)
        *summary = SummaryOfRun(kept, *path, true);
    // The show's history and ledger lines wait with the records and titles they go with.
    const std::string ledgerPath = LedgerPath(settings.programDir);
    SShowToKeep show = PrepareKeptShow(ledgerPath, kept.ledger, kept.show);
    federation.m_waitingShows.push_back({kept.ledger.event, std::move(kept.historyLines),
                                         ledgerPath, std::move(show.ledgerLine),
                                         std::move(show.storedPath), std::move(show.stored)});
    if (savedPath)
        *savedPath = *path;
    OfferToView(*path);
    return true;
}

} // namespace qorv
