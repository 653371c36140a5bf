#pragma once
// The gimmicks a booker picks from: the files of the program directory's gimmicks folder.

#include <string>
#include <vector>

namespace qorv {

struct SGimmickChoice {
    std::string path;
    // The gimmick's own name, or the file's name when the gimmick has none.
    std::string name;
};

// Every *.q3g of `programDir`'s "gimmicks" folder that loads, ordered by name (letter case
// ignored, then by path); damaged files are left out, a missing folder gives none.
std::vector<SGimmickChoice> ListGimmicks(const std::string& programDir);

// The place of `path` in `choices`, or -1: the same file, however the path is spelled.
int FindGimmick(const std::vector<SGimmickChoice>& choices, const std::string& path);

} // namespace qorv
