#pragma once
// The editors of the resource files: gimmicks, commentary banks and commercials.

#include <string>

class QWidget;

namespace qorv::gui {

// The gimmick editor on a .q3g file (a new name may be given), modal.
void RunGimmickEditor(QWidget* parent, const std::string& path);
// The commentary editor on a .qcm file, modeless, deleted when closed.
QWidget* CreateCommentaryEditor(QWidget* parent, const std::string& path);
// The commercial editor on the program directory's com.dat, modeless, deleted when closed.
QWidget* CreateCommercialEditor(QWidget* parent);

} // namespace qorv::gui
