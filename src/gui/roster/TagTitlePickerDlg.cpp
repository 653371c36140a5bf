/*
 * Lists the federation's tag titles and passes the selected one to the team editor, which decides
 * whether to take it.
 */
#include "gui/roster/TagTitlePickerDlg.h"

#include "gui/roster/EditorFields.h"
#include "gui/roster/TeamDlg.h"
#include "shell/WrestlerEditing.h"

#include <QListWidget>
#include <QPushButton>

namespace qorv::gui {

CTagTitlePickerDlg::CTagTitlePickerDlg(CTeamDlg& opener, CFederation& federation, QWidget* parent)
    : CListDlg(tr("Title List - Select a Tag Title"), parent), m_opener(opener) {
    EditButton()->setEnabled(false);
    RemoveButton()->setEnabled(false);
    FillList(List(), TitlePickerLines(federation, true));
}

void CTagTitlePickerDlg::Add() {
    // Empty means that no line is selected, and the click then does nothing.
    const std::string title = SelectedLine(List());
    if (!title.empty())
        m_opener.AddTitle(title);
}

} // namespace qorv::gui
