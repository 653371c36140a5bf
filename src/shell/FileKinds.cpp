/*
 * Sorts a path into a kind by its extension alone, without touching the file, and words the
 * refusals; the commentary check does ask the file system, since it compares folders and not their
 * spelling.
 */
#include "shell/FileKinds.h"

#include "roster/Text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <system_error>
#include <utility>

namespace qorv {

namespace {

constexpr std::array<std::pair<const char*, EFileKind>, 5> kExtensions = {{
    {".qfd", EFileKind::Federation},
    {".q3g", EFileKind::Gimmick},
    {".qcm", EFileKind::Commentary},
    {".qms", EFileKind::MoveSet},
    {".qim", EFileKind::Import},
}};

// The folder as the file system names it, so that a link or "a/../b" compares equal.
std::filesystem::path Canonical(const std::filesystem::path& path) {
    std::error_code error;
    auto canonical = std::filesystem::weakly_canonical(path, error);
    // On an error only the text is tidied, so a link no longer compares equal to its target.
    return error ? path.lexically_normal() : canonical;
}

} // namespace

std::optional<EFileKind> FileKindOf(const std::string& path) {
    std::string ext = std::filesystem::path(path).extension().string();
    // The table is in lower case, so "Fed.QFD" is folded before the compare; tolower needs the
    // unsigned char, being undefined for most negative values.
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const auto& [known, kind] : kExtensions)
        if (ext == known)
            return kind;
    return std::nullopt;
}

std::string CannotOpenMessage(const std::string& path) {
    return FormatS("Qorv Pro cannot open %s.\nIt opens federations (.qfd), gimmicks (.q3g), "
                   "commentary banks (.qcm), move sets (.qms) and wrestler files (.qim).",
                   path);
}

std::optional<std::string> CommentaryOutsideFolder(const std::string& path,
                                                   const std::string& programDir) {
    const std::filesystem::path folder = std::filesystem::path(programDir) / "commentary";
    // Only the direct parent counts: a bank in a subfolder of the commentary folder gets the
    // message too.
    if (Canonical(std::filesystem::path(path).parent_path()) == Canonical(folder))
        return std::nullopt;
    return path + " is not in the commentary folder " + Canonical(folder).string() +
           ".\nCommentary banks are edited there: copy the file into that folder to edit it.";
}

} // namespace qorv
