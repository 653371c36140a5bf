#include "shell/WrestlerProfile.h"

#include "pages/ProfilePage.h"
#include "platform/Desktop.h"
#include "platform/Seam.h"
#include "roster/Federation.h"
#include "roster/Text.h"
#include "roster/TextLines.h"
#include "shell/WrestlerEditing.h"

#include <string>

namespace qorv {

bool WriteWrestlerProfile(const SWrestlerForm& form, CWrestler& wrestler, CFederation& federation) {
    if (const auto refusal =
            WrestlerRefusal(form, wrestler, federation, EWrestlerAction::ProfilePage)) {
        ShowMessage(*refusal);
        return false;
    }
    StoreWrestlerForm(form, wrestler, true);
    std::string path;
    std::string error;
    if (!WriteProfilePage(wrestler, federation, &path, &error)) {
        ShowMessage(CouldNotSave(path, error));
        return false;
    }
    // The page lands in the program directory, which may be hidden: the question says where.
    OfferToView(path, true);
    return true;
}

} // namespace qorv
