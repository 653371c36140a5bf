/*
 * Opens the resource editors for the rest of the program: the gimmick editor runs to its end here,
 * while the other two are handed back to the caller as widgets.
 */
#include "gui/resources/ResourceDialogs.h"

#include "gui/resources/CommentaryDlg.h"
#include "gui/resources/CommercialDlg.h"
#include "gui/resources/GimmickDlg.h"
#include "platform/Desktop.h"
#include "platform/Program.h"
#include "resources/Commercials.h"

#include <filesystem>

namespace qorv::gui {

void RunGimmickEditor(QWidget* parent, const std::string& path) {
    CGimmickDlg dlg(path, parent);
    dlg.exec();
}

// Only the chosen file's name counts: banks live in the commentary folder.
QWidget* CreateCommentaryEditor(QWidget* parent, const std::string& path) {
    // For example, "old/banks/main.qcm" opens "main.qcm".
    return new CCommentaryDlg(std::filesystem::path(path).filename().string(), parent);
}

QWidget* CreateCommercialEditor(QWidget* parent) {
    // Read before the editor is created; when that fails the user has already been told, and the
    // caller gets null.
    const auto commercials = ReadCommercials(ProgramDir());
    if (!commercials) {
        ShowMessage(kCommercialsMissing);
        return nullptr;
    }
    return new CCommercialDlg(*commercials, parent);
}

} // namespace qorv::gui
