#pragma once
// The question to a program that holds a file in memory when someone else has written it
// since it was read (FileLock's stamp tells).

#include "platform/Desktop.h"

#include <string>

namespace qorv {

// "%s": the file.
inline constexpr const char* kChangedOnDiskQuestion =
    "%s was changed on disk by another program since it was opened here.\n\nReload it (the "
    "changes made here are lost), save the changes made here under another name, or "
    "overwrite it on purpose (the other program's changes are lost)?";
// Asks it through the platform seam: Reload, SaveAs, Overwrite, or Cancel for any other
// answer.
EAnswer AskAboutChangeOnDisk(const std::string& path);

} // namespace qorv
