#pragma once
// The federation's title history: one line per title change in the file beside the
// federation file (its path + ".txt"), the list the "Title History" window edits, and the
// HTML page made from that list (path + ".htm").

#include "platform/Desktop.h"

#include <optional>
#include <string>
#include <vector>

namespace qorv {

class CFederation;

// "<holder> wins <title> title on <month>/<day>/<year>" without the newline.
std::string TitleHistoryLine(const std::string& holder, const std::string& title, SDate date);

// The history file (m_path + ".txt") and the page (m_path + ".htm").
std::string TitleHistoryPath(const CFederation& federation);
// The federation file whose title history `path` would be ("FED.qfd" for "FED.qfd.txt") when
// that file is there; nullopt for any other path. An output that is not a history must not
// replace one.
std::optional<std::string> FederationOfTitleHistory(const std::string& path);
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

// The HTML page of `lines`, and writing it to TitleHistoryPagePath: nullopt when written,
// else the refusal "Could not save <page>: <reason>".
std::string TitleHistoryPage(const CFederation& federation, const std::vector<std::string>& lines);
std::optional<std::string> WriteTitleHistoryPage(const CFederation& federation,
                                                 const std::vector<std::string>& lines);

} // namespace qorv
