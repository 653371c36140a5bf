/*
 * Edits the title history in memory and writes it back when closed. The constructor reads the file
 * and its stamp, Delete and Reset change only m_lines and set m_changed, and Close compares the
 * stamp again under the federation's lock before it writes. Lines of shows not yet saved are kept
 * apart from m_lines, so they never reach the file from here.
 */
#include "shell/TitleHistoryList.h"

#include "pages/TitleHistory.h"
#include "platform/Seam.h"
#include "roster/Federation.h"
#include "roster/TextLines.h"
#include "shell/ChangedOnDisk.h"

namespace qorv {

// The stamp is taken first so that a write falling between the two reads makes the stamps differ,
// and Close asks instead of overwriting lines never seen.
CTitleHistoryList::CTitleHistoryList(const CFederation& federation)
    : m_federation(federation), m_path(TitleHistoryPath(federation)), m_stamp(StampOf(m_path)),
      m_lines(ReadTitleHistory(federation)) {}

std::vector<std::string> CTitleHistoryList::WaitingLines() const {
    std::vector<std::string> lines;
    for (const SWaitingShow& show : m_federation.m_waitingShows)
        for (const std::string& line : show.historyLines)
            lines.push_back(line + " (waits for Save)");
    return lines;
}

void CTitleHistoryList::Delete(int index) {
    if (index < 0 || index >= static_cast<int>(m_lines.size()))
        return;
    m_lines.erase(m_lines.begin() + index);
    m_changed = true;
}

void CTitleHistoryList::Reset() {
    m_lines.clear();
    m_changed = true;
}

// The page shows m_lines as they stand, deletions not yet written included. It leaves m_changed
// alone, so Close still has the list to write.
bool CTitleHistoryList::WriteHtml() {
    if (auto refusal = WriteTitleHistoryPage(m_federation, m_lines)) {
        ShowMessage(*refusal);
        return false;
    }
    OfferToView(TitleHistoryPagePath(m_federation));
    return true;
}

namespace {

// Each line gets its own newline, the last one too; an empty list writes an empty file.
bool WriteLines(const std::string& path, const std::vector<std::string>& lines) {
    std::string content;
    for (const std::string& line : lines) {
        content += line;
        content += '\n';
    }
    std::string reason;
    if (WriteFileSafely(path, content, &reason))
        return true;
    ShowMessage(CouldNotSave(path, reason));
    return false;
}

} // namespace

bool CTitleHistoryList::Close() {
    if (!m_changed)
        return true; // nothing to write: the lines runs appended meanwhile stay
    // The federation's lock is the history's too: a run appends its lines under it.
    const std::string fedPath = m_path.substr(0, m_path.size() - 4);
    // The path above drops the last four characters of the history's name to get the federation's.
    // The lock lives until Close returns, so the stamp check and the write both happen under it.
    CFileLock lock;
    if (auto busy = lock.Acquire(fedPath)) {
        ShowMessage(*busy);
        return false;
    }
    if (StampOf(m_path) != m_stamp) {
        switch (AskAboutChangeOnDisk(m_path)) {
        // The user's edits are dropped here. A file that can no longer be read gives an empty
        // list.
        case EAnswer::Reload: {
            std::string content;
            m_lines = ReadWholeFile(m_path, content) ? TitleHistoryLines(std::move(content))
                                                     : std::vector<std::string>{};
            m_stamp = StampOf(m_path);
            m_changed = false;
            return true;
        }
        // The history file itself is left alone. If the chooser is cancelled or the write fails,
        // m_changed stays set and the edits are kept.
        case EAnswer::SaveAs: {
            SFileChoice choice;
            choice.filter = "Text Document (*.txt)|*.txt||";
            choice.initialName = m_path;
            choice.defaultExt = "txt";
            const auto path = Desktop().ChooseSaveFile(choice);
            if (!path || !WriteLines(*path, m_lines))
                return false;
            m_changed = false;
            return true;
        }
        case EAnswer::Overwrite:
            break;
        default:
            return false;
        }
    }
    if (!WriteLines(m_path, m_lines))
        return false;
    // Renewed so that a later Close does not take this write for someone else's.
    m_stamp = StampOf(m_path);
    m_changed = false;
    return true;
}

} // namespace qorv
