#include "gui/resources/ResourceDialogs.h"

namespace qorv::gui {

// The editors come with their own issue; until then nothing opens.
bool ResourceDialogsAvailable() {
    return false;
}

void RunGimmickEditor(QWidget*, const std::string&) {}

QWidget* CreateCommentaryEditor(QWidget*, const std::string&) {
    return nullptr;
}

QWidget* CreateCommercialEditor(QWidget*) {
    return nullptr;
}

} // namespace qorv::gui
