#pragma once
// The five kinds of file the desktop hands the program (by extension, as the package's
// MIME types name them) and the window each one opens.

#include <optional>
#include <string>

namespace qorv {

enum class EFileKind { Federation, Gimmick, Commentary, MoveSet, Import };

// The kind by the file's extension, letter case ignored; nullopt for any other file.
std::optional<EFileKind> FileKindOf(const std::string& path);

// What the program says about a file it has no window for.
std::string CannotOpenMessage(const std::string& path);

// Commentary banks are read from the program directory's commentary folder by name, so
// a bank elsewhere cannot be edited in place: the message saying so, naming the folder;
// nullopt when the bank is in that folder.
std::optional<std::string> CommentaryOutsideFolder(const std::string& path,
                                                   const std::string& programDir);

} // namespace qorv
