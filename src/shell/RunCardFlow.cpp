#include "shell/RunCardFlow.h"

#include "card/Card.h"
#include "formats/ReportFormats.h"
#include "narration/ReportName.h"
#include "platform/Program.h"
#include "platform/Seam.h"
#include "roster/Federation.h"
#include "roster/FileLock.h"

#include <optional>
#include <vector>

namespace qorv {

std::string ReportFileName(const std::string& eventName, const CCard& card) {
    return DefaultReportName(eventName, "." + std::string((*card.m_format).extension));
}

SFileChoice ReportFileChoice(const CCard& card, const std::string& folder) {
    const SReportFormat& format = (*card.m_format);
    SFileChoice choice;
    choice.filter = format.ChooserFilter();
    choice.defaultExt = format.extension;
    choice.directory = folder.empty() ? ProgramDir() + "results/" : folder;
    // Without an event name there is nothing to offer but the listing.
    choice.initialName =
        card.m_eventName.empty() ? format.Pattern() : ReportFileName(card.m_eventName, card);
    return choice;
}

bool RunCard(CCard& card, CFederation& federation, const SRunSettings& settings,
             IRunProgress* progress, const std::string& folder, std::string* savedPath) {
    if (card.m_entryCount <= 0) {
        ShowMessage(kNoEventsMessage);
        return false;
    }
    const SFileChoice choice = ReportFileChoice(card, folder);
    const std::optional<std::string> path = Desktop().ChooseSaveFile(choice);
    if (!path)
        return false;

    // The show appends to the federation's title history: not while a command-line run of
    // the same federation is between its own lines and its save.
    CFileLock lock;
    if (auto busy = lock.Acquire(federation.m_path)) {
        ShowMessage(*busy);
        return false;
    }
    std::vector<std::string> historyFailures;
    std::vector<std::string> messages;
    if (auto error =
            RunCardTo(card, federation, *path, settings, progress, &historyFailures, &messages)) {
        ShowMessage(*error);
        return false;
    }
    for (const std::string& message : messages)
        ShowMessage(message);
    // One message for all of them: a card of many title changes must not stack boxes.
    if (!historyFailures.empty()) {
        std::string text;
        for (const std::string& failure : historyFailures)
            text += (text.empty() ? "" : "\n") + failure;
        ShowMessage(text);
    }
    if (savedPath)
        *savedPath = *path;
    OfferToView(*path);
    return true;
}

} // namespace qorv
