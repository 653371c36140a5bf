/*
 * Keeps a newest-first list of paths, taking a list and returning the changed one, and picks the
 * file to reopen from its front.
 */
#include "shell/RecentFiles.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace qorv {

std::vector<std::string> AddRecentFile(std::vector<std::string> files, const std::string& path) {
    // Removed first so that a known path moves up instead of appearing twice: adding b to a, b, c
    // gives b, a, c.
    files = RemoveRecentFile(std::move(files), path);
    files.insert(files.begin(), path);
    if (files.size() > kRecentFileCount)
        files.resize(kRecentFileCount);
    return files;
}

std::vector<std::string> RemoveRecentFile(std::vector<std::string> files, const std::string& path) {
    files.erase(std::remove(files.begin(), files.end(), path), files.end());
    return files;
}

std::optional<std::string> FederationToReopen(const std::vector<std::string>& files,
                                              bool reopenLast) {
    if (!reopenLast || files.empty())
        return std::nullopt;
    std::error_code error;
    // Older entries are not tried when the newest is gone.
    if (!std::filesystem::is_regular_file(files.front(), error))
        return std::nullopt;
    return files.front();
}

} // namespace qorv
