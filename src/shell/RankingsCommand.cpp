/*
 * Chooses a file, writes the page and offers to view it, each step reached only when the one
 * before succeeded.
 */
#include "shell/RankingsCommand.h"

#include "pages/Rankings.h"
#include "platform/Program.h"
#include "platform/Seam.h"

namespace qorv {

bool CreateRankings(CFederation& federation, ERankingKey key) {
    const SFileChoice choice{"HTML files (*.htm)|*.htm|All files (*.*)|*.*||",
                             ProgramDir() + "*.htm", "htm", ProgramDir()};
    const std::optional<std::string> path = Desktop().ChooseSaveFile(choice);
    if (!path)
        return false;
    // A value here is the reason for failure, so the offer below is made only for a written page.
    if (auto refusal = WriteRankingsPage(federation, key, *path)) {
        ShowMessage(*refusal);
        return false;
    }
    OfferToView(*path);
    return true;
}

} // namespace qorv
