#pragma once
// The federation's title history: one line per title change in the file beside the
// federation file (its path + ".txt"), the list the "Title History" window edits, and the
// HTML page made from that list (path + ".htm").

#include "platform/Desktop.h"
#include "roster/FileLock.h"

#include <string>
#include <vector>

namespace qorv {

class CFederation;

// "<holder> wins <title> title on <month>/<day>/<year>" without the newline.
std::string TitleHistoryLine(const std::string& holder, const std::string& title, SDate date);

// The history file (m_path + ".txt") and the page (m_path + ".htm").
std::string TitleHistoryPath(const CFederation& federation);
std::string TitleHistoryPagePath(const CFederation& federation);

// Called by the match flows when a title has a new holder (a wrestler's display name or a
// team's name): appends one line dated `date` with one O_APPEND write, so the old
// lines are never rewritten and lines other programs append meanwhile are kept. False
// when it cannot be written,
// with the system's reason in `error` when given; the match goes on either way.
bool AppendTitleHistory(const std::string& holder, const std::string& title, const SDate& date,
                        const CFederation& federation, std::string* error = nullptr);

// The lines of the history file in file order; empty when the file is missing.
std::vector<std::string> ReadTitleHistory(const CFederation& federation);
// The lines of a history file's text.
std::vector<std::string> TitleHistoryLines(std::string content);
// Replaces the file's content with `lines`, each followed by a newline. False on failure,
// with the reason in `error`.
bool WriteTitleHistory(const CFederation& federation, const std::vector<std::string>& lines,
                       std::string* error = nullptr);

// The HTML page of `lines`, and writing it to TitleHistoryPagePath. False when the page
// cannot be created, with the reason in `error`.
std::string TitleHistoryPage(const CFederation& federation, const std::vector<std::string>& lines);
bool WriteTitleHistoryPage(const CFederation& federation, const std::vector<std::string>& lines,
                           std::string* error = nullptr);

// What the "Title History" window does, without the window: the list is read when it
// opens, lines are deleted or reset in memory, "&HTML" writes the page and offers to open
// it, closing writes the list back when it was changed.
class CTitleHistoryList {
public:
    explicit CTitleHistoryList(const CFederation& federation);

    const std::vector<std::string>& Lines() const { return m_lines; }
    // Removes line `index`; nothing for an index outside the list.
    void Delete(int index);
    void Reset();
    // The history file the lines came from (it stays theirs when another federation is
    // opened meanwhile).
    const std::string& Path() const { return m_path; }
    // Writes the page; on success asks "Your File has been saved.\nWould you like to view
    // it?" and opens it on Yes; on failure says "Could not save <page>: <reason>". False on
    // failure.
    bool WriteHtml();
    // Writes a changed list back to its history file through the safe save, while no
    // other program of ours writes the federation ("<fed> is in use by another run"
    // otherwise). When someone else (a run) wrote the file since it was read, the user is
    // asked (kChangedOnDiskQuestion): Reload takes the file's lines and writes nothing,
    // Save As writes the list to a file chosen, Overwrite writes it back, Cancel writes
    // nothing. On failure says "Could not save <file>: <reason>". False when the window
    // should stay open (cancelled, busy, or not written).
    bool Close();

private:
    const CFederation& m_federation;
    std::string m_path;
    SFileStamp m_stamp; // taken before the lines are read
    std::vector<std::string> m_lines;
    bool m_changed = false;
};

} // namespace qorv
