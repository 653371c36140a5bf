/*
 * Opens the roster's windows and turns their outcome into a plain result for the caller. A record
 * editor is picked by the type held in the taken record, built on the stack and run modally, so
 * the reference it edits has to stay valid only for that call. The move library editor is the
 * exception: it is created on the heap and handed back to the caller.
 */
#include "gui/roster/RosterDialogs.h"

#include "gui/roster/CommentatorDlg.h"
#include "gui/roster/FedOptionsDlg.h"
#include "gui/roster/MoveLibraryDlg.h"
#include "gui/roster/RefereeDlg.h"
#include "gui/roster/TeamDlg.h"
#include "gui/roster/TitleDlg.h"
#include "gui/roster/WrestlerDlg.h"
#include "roster/MoveLibrary.h"
#include "shell/MoveEditing.h"

namespace qorv::gui {

namespace {

template <class Dialog, class Record> bool Run(QWidget* parent, Record& record) {
    Dialog dialog(record, parent);
    return dialog.exec() == QDialog::Accepted;
}

template <class Dialog, class Record>
bool Run(QWidget* parent, CFederation& federation, Record& record) {
    Dialog dialog(record, federation, parent);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace

// A null record gives false without opening a window, the same result as a cancelled editor.
// std::visit needs an overload for each type the record can hold, so adding a record type without
// one here fails to compile.
bool RunRecordEditor(QWidget* parent, CFederation& federation, STakenRecord& taken) {
    struct SVisitor {
        QWidget* parent;
        CFederation& federation;
        bool operator()(std::unique_ptr<CWrestler>& w) const {
            return w && Run<CWrestlerDlg>(parent, federation, *w);
        }
        bool operator()(std::unique_ptr<CTeam>& t) const {
            return t && Run<CTeamDlg>(parent, federation, *t);
        }
        bool operator()(std::unique_ptr<CTitle>& t) const {
            return t && Run<CTitleDlg>(parent, federation, *t);
        }
        bool operator()(std::unique_ptr<CCommentator>& c) const {
            return c && Run<CCommentatorDlg>(parent, *c);
        }
        bool operator()(std::unique_ptr<CReferee>& r) const {
            return r && Run<CRefereeDlg>(parent, *r);
        }
    };
    return std::visit(SVisitor{parent, federation}, taken.record);
}

QWidget* CreateMoveLibraryEditor(QWidget* parent, const std::string& path,
                                 CFederation& federation) {
    // A file that exists but cannot be loaded is not opened: its "&Ok" would empty it.
    if (!OpenMoveSet(MovesLibrary(), path))
        return nullptr;
    // The editor outlives this call and frees itself on closing, so the returned pointer dangles
    // afterwards and the federation must outlive the window.
    auto* editor = new CMoveLibraryDlg(path, federation, parent);
    editor->setAttribute(Qt::WA_DeleteOnClose);
    return editor;
}

void RunFedOptions(QWidget* parent, CFederation& federation) {
    CFedOptionsDlg dialog(federation, parent);
    dialog.exec();
}

} // namespace qorv::gui
