#include "shell/FedCommands.h"

#include "pages/ResultsLedger.h"
#include "pages/StoredShow.h"
#include "platform/Program.h"
#include "roster/Encoding.h"
#include "roster/Federation.h"
#include "roster/FileLock.h"
#include "roster/MoveLibrary.h"
#include "roster/Text.h"
#include "roster/TextLines.h"
#include "shell/ChangedOnDisk.h"

#include <memory>

namespace qorv {

std::string ConvertedMessage(const std::string& path, const std::vector<int>& lines) {
    std::string which = LineList(lines);
    return "In " + path + ", " + which + (lines.size() == 1 ? " was" : " were") +
           " written in the " + kLegacyEncodingName + " code page; the file is now saved in UTF-8.";
}

SFileChoice FileChoice(EChooser chooser) {
    const std::string& dir = ProgramDir();
    switch (chooser) {
    case EChooser::OpenFed:
    case EChooser::SaveFed:
        return {"QORV Federation files (*.qfd)|*.qfd|All files (*.*)|*.*||", "*.qfd", "qfd", dir};
    case EChooser::Import:
        return {"QORV Import File (*.qim)|*.qim|All files (*.*)|*.*||", "*.qim", "qim", dir};
    case EChooser::Moves:
        return {"QORV Move Files (*.qms)|*.qms|All files (*.*)|*.*||", "*.qms", "qms",
                dir + "moves/", true};
    case EChooser::Gimmicks:
        return {"QORV Gimmicks (*.q3g)|*.q3g|All files (*.*)|*.*||", "*.q3g", "q3g",
                dir + "gimmicks/", true};
    case EChooser::Commentary:
        return {"QORV Commentary (*.qcm)|*.qcm|All files (*.*)|*.*||", "*.qcm", "qcm",
                dir + "commentary/", true};
    }
    return {};
}

namespace {

// The save of the federation with the results of its shows, in the order a kept run of the
// command line writes them: the federation beside its file, the title-history lines (taken
// back should the federation not take its file's place), the federation in place, then the
// ledger lines. A line that cannot be written is one of `failures`; the save stands.
bool SaveWithResults(CFederation& federation, const std::string& path, std::string* reason,
                     std::vector<std::string>& failures) {
    if (federation.m_waitingShows.empty())
        return federation.Save(path, reason);
    CSafeFileWriter file(path);
    if (!federation.WriteFile(file)) {
        *reason = file.Error();
        return false;
    }
    const std::string historyPath = path + ".txt";
    std::vector<std::string> lines;
    for (const SWaitingShow& show : federation.m_waitingShows)
        lines.insert(lines.end(), show.historyLines.begin(), show.historyLines.end());
    long long historySize = -1;
    if (!lines.empty()) {
        std::string why;
        if (!AppendLines(historyPath, lines, &why, &historySize)) {
            // All or none: a part of the lines would read as a history that never was.
            if (historySize >= 0)
                TruncateFile(historyPath, historySize);
            historySize = -1;
            for (const std::string& line : lines)
                failures.push_back(historyPath + ": the title-history line \"" + line +
                                   "\" could not be written: " + why);
        }
    }
    if (!file.Commit()) {
        if (historySize >= 0)
            TruncateFile(historyPath, historySize);
        *reason = file.Error();
        return false;
    }
    federation.MarkSaved(path);
    for (const SWaitingShow& show : federation.m_waitingShows)
        for (std::string& failure :
             KeepShow(show.ledgerPath, show.storedPath, show.stored, show.ledgerLine))
            failures.push_back(std::move(failure));
    federation.m_waitingShows.clear();
    return true;
}

// Writes the federation to `path` while no other program of ours writes it. Saving to its
// own file, a change someone else made there since it was read is not overwritten
// silently: the user reloads, saves elsewhere or overwrites on purpose.
bool WriteTo(CFederation& federation, const std::string& path) {
    CFileLock lock;
    if (auto busy = lock.Acquire(path)) {
        ShowMessage(*busy);
        return false;
    }
    // A file that is gone loses nobody's changes when it is written again.
    const SFileStamp now = StampOf(path);
    if (path == federation.m_path && federation.m_diskStamp.exists && now.exists &&
        now != federation.m_diskStamp) {
        switch (AskAboutChangeOnDisk(path)) {
        case EAnswer::Reload:
            lock.Release();
            return OpenFederationFile(federation, path);
        case EAnswer::SaveAs:
            lock.Release();
            return SaveFederationAs(federation);
        case EAnswer::Overwrite:
            break;
        default:
            return false;
        }
    }
    const std::vector<int> converted = federation.m_convertedLines;
    std::string reason;
    std::vector<std::string> failures;
    if (!SaveWithResults(federation, path, &reason, failures)) {
        ShowMessage(CouldNotSave(path, reason));
        return false;
    }
    // One message for all of them: a card of many title changes must not stack boxes.
    if (!failures.empty()) {
        std::string text;
        for (const std::string& failure : failures)
            text += (text.empty() ? "" : "\n") + failure;
        ShowMessage(text);
    }
    if (!converted.empty())
        Desktop().Message(kMessageTitle, ConvertedMessage(path, converted), EIcon::Information);
    return true;
}

} // namespace

bool SaveFederation(CFederation& federation) {
    if (federation.m_path.empty())
        return SaveFederationAs(federation);
    return WriteTo(federation, federation.m_path);
}

SFileChoice SaveAsChoice(const CFederation& federation) {
    SFileChoice choice = FileChoice(EChooser::SaveFed);
    if (!federation.m_path.empty()) {
        // Beside the file it came from, under its own name.
        const std::size_t slash = federation.m_path.rfind('/');
        if (slash != std::string::npos)
            choice.directory = federation.m_path.substr(0, slash + 1);
        choice.initialName = federation.m_path.substr(slash == std::string::npos ? 0 : slash + 1);
    } else if (!federation.m_name.empty() && federation.m_name != "None") {
        choice.initialName = FileStem(federation.m_name) + ".qfd";
    }
    return choice;
}

bool SaveFederationAs(CFederation& federation) {
    const auto path = Desktop().ChooseSaveFile(SaveAsChoice(federation));
    if (!path)
        return false;
    return WriteTo(federation, *path);
}

std::string SaveChangesQuestion(const CFederation& federation) {
    std::string question = kSaveChangesQuestion;
    for (const SWaitingShow& show : federation.m_waitingShows) {
        const std::size_t changes = show.historyLines.size();
        question += "\nThe results of " + (show.event.empty() ? "the show" : show.event);
        if (changes > 0)
            question += " \u2014 " + std::to_string(changes) +
                        (changes == 1 ? " title change" : " title changes") + " \u2014";
        question += " are not saved yet.";
    }
    return question;
}

bool AskToSave(CFederation& federation) {
    if (!federation.m_changed)
        return true;
    return AskToSaveFirst(SaveChangesQuestion(federation),
                          [&] { return SaveFederation(federation); });
}

bool NewFederation(CFederation& federation) {
    if (!AskToSave(federation))
        return false;
    federation.Reset();
    return true;
}

bool OpenFederation(CFederation& federation) {
    if (!AskToSave(federation))
        return false;
    const auto path = Desktop().ChooseOpenFile(FileChoice(EChooser::OpenFed));
    if (!path)
        return false;
    return OpenFederationFile(federation, *path);
}

bool OpenFederationFile(CFederation& federation, const std::string& path) {
    // Read beside the open federation, so that a file that is refused changes nothing.
    auto loaded = std::make_unique<CFederation>();
    std::string error;
    if (!loaded->Load(path, &error)) {
        ShowMessage(error.empty() ? FormatS("Could not open %s", path) : error);
        return false;
    }
    federation = std::move(*loaded);
    return true;
}

bool ExitFederation(CFederation& federation) {
    if (!AskToSave(federation))
        return false;
    federation.Reset();
    return true;
}

bool ImportFederationWrestler(CFederation& federation) {
    const auto path = Desktop().ChooseOpenFile(FileChoice(EChooser::Import));
    if (!path)
        return false;
    return ImportWrestlerFile(federation, *path);
}

bool ImportWrestlerFile(CFederation& federation, const std::string& path) {
    if (auto refusal = ImportWrestler(path, federation)) {
        ShowMessage(*refusal);
        return false;
    }
    return true;
}

} // namespace qorv
