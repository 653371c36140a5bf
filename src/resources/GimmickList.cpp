/*
 * Lists the gimmick files of the program directory under the names they carry, and finds the entry
 * that belongs to a path. Every candidate is read in full through CGimmick::Load, because the name
 * to show is inside the file. FindGimmick returns an index into the vector it was given, so the
 * index holds only while that list keeps its order.
 */
#include "resources/GimmickList.h"

#include "resources/Gimmick.h"
#include "roster/Text.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace qorv {

namespace {

bool IsGimmickFile(const std::filesystem::path& path) {
    std::string extension = path.extension().string();
    // Lower case lets "CAGE.Q3G" count too; the unsigned char matters because tolower is undefined
    // for negative values.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".q3g";
}

} // namespace

std::vector<SGimmickChoice> ListGimmicks(const std::string& programDir) {
    std::vector<SGimmickChoice> choices;
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::path(programDir) / "gimmicks";
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    for (const auto& file : std::filesystem::directory_iterator(folder, error)) {
        std::error_code kind;
        if (!file.is_regular_file(kind) || !IsGimmickFile(file.path()))
            continue;
        CGimmick gimmick;
        // A file that is damaged or cannot be opened is left out without a message.
        if (!gimmick.Load(file.path().string()))
            continue;
        // A gimmick without a name is shown by its file name, "cage" for "cage.q3g".
        choices.push_back({file.path().string(),
                           gimmick.m_name.empty() ? file.path().stem().string() : gimmick.m_name});
    }
    // The path decides between equal names, since the directory is read in no fixed order.
    std::sort(choices.begin(), choices.end(), [](const SGimmickChoice& a, const SGimmickChoice& b) {
        const int order = CompareNoCase(a.name, b.name);
        return order != 0 ? order < 0 : a.path < b.path;
    });
    return choices;
}

int FindGimmick(const std::vector<SGimmickChoice>& choices, const std::string& path) {
    std::error_code error;
    // Resolving both paths lets different spellings of one file match, such as one with "..". If
    // the wanted path cannot be resolved, equal text still finds it.
    const auto wanted = std::filesystem::weakly_canonical(path, error);
    for (std::size_t i = 0; i < choices.size(); ++i) {
        std::error_code same;
        if (choices[i].path == path ||
            (!error && std::filesystem::weakly_canonical(choices[i].path, same) == wanted && !same))
            return static_cast<int>(i);
    }
    return -1;
}

} // namespace qorv
