#include "gui/roster/RosterDialogs.h"

namespace qorv::gui {

// The editors come with their own issue; until then nothing opens.
bool RosterDialogsAvailable() {
    return false;
}

bool RunRecordEditor(QWidget*, CFederation&, STakenRecord&) {
    return false;
}

QWidget* CreateMoveLibraryEditor(QWidget*, const std::string&, CFederation&) {
    return nullptr;
}

void RunFedOptions(QWidget*, CFederation&) {}

} // namespace qorv::gui
