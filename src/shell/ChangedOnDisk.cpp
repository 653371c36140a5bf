/*
 * Puts the changed-on-disk question to the desktop and narrows the reply to four answers, so
 * callers need not handle any other.
 */
#include "shell/ChangedOnDisk.h"

#include "roster/Text.h"

namespace qorv {

EAnswer AskAboutChangeOnDisk(const std::string& path) {
    const EAnswer answer = Desktop().Ask(kMessageTitle, FormatS(kChangedOnDiskQuestion, path),
                                         EButtons::ReloadSaveAsOverwrite);
    if (answer == EAnswer::Reload || answer == EAnswer::SaveAs || answer == EAnswer::Overwrite)
        return answer;
    return EAnswer::Cancel;
}

} // namespace qorv
