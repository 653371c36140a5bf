#pragma once
// The windows of the roster: the record editors, the move library editor and the
// federation options, as the main window and the roster list open them.

#include "shell/Roster.h"

#include <string>

class QWidget;

namespace qorv {
class CFederation;
}

namespace qorv::gui {

// Runs the editor of a record taken out of its list, modally. True when confirmed.
bool RunRecordEditor(QWidget* parent, CFederation& federation, STakenRecord& record);

// The move library editor on a move-set file, modeless, deleted when closed.
QWidget* CreateMoveLibraryEditor(QWidget* parent, const std::string& path, CFederation& federation);

// The federation options, modal.
void RunFedOptions(QWidget* parent, CFederation& federation);

} // namespace qorv::gui
