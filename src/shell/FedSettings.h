#pragma once
// The desktop's own settings of one federation file, kept beside the program's settings
// rather than in the file (other programs read the file's format as it is).

#include <optional>
#include <string>

namespace qorv {

// The settings key of "Rate matches in the report" for the federation file at `path`: one
// key per file however its path is written (made absolute and normal, symlinks resolved
// where they exist), its separators escaped so the path stays one key and no group.
// Nullopt for a federation not saved yet.
std::optional<std::string> FedRatingsKey(const std::string& path);

} // namespace qorv
