#pragma once
// The recent federations of File ▸ Open Recent: newest first, each path once, the last
// eight; where they are kept is the desktop's business (the list is a plain value here).

#include <optional>
#include <string>
#include <vector>

namespace qorv {

inline constexpr std::size_t kRecentFileCount = 8;

inline constexpr const char* kRecentFileMissing =
    "%s is no longer there; it has been taken off the recent files.";

// The list with `path` first: an earlier entry of it goes, and the ninth is dropped.
std::vector<std::string> AddRecentFile(std::vector<std::string> files, const std::string& path);
// The list without `path`.
std::vector<std::string> RemoveRecentFile(std::vector<std::string> files, const std::string& path);

// The federation to reopen at a start that names no file: the newest recent one, when
// reopening is on and the file still exists.
std::optional<std::string> FederationToReopen(const std::vector<std::string>& files,
                                              bool reopenLast);

} // namespace qorv
