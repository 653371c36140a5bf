#pragma once
// What the "Title History" window does, without the window: the list is read when it
// opens, lines are deleted or reset in memory, "&HTML" writes the page and offers to open
// it, closing writes the list back when it was changed.

#include "roster/FileLock.h"

#include <string>
#include <vector>

namespace qorv {

class CFederation;

class CTitleHistoryList {
public:
    explicit CTitleHistoryList(const CFederation& federation);

    const std::vector<std::string>& Lines() const { return m_lines; }
    // The lines of the shows run since the last save, which the file gets only with the
    // federation, each marked so: "LINE (waits for Save)". They cannot be deleted here.
    std::vector<std::string> WaitingLines() const;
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
