/*
 * Offers the federation's wrestlers and hands the selected one to the team editor that opened it.
 * The name goes into that editor's list, not into the record, and the picker stays open for
 * further additions.
 */
#include "gui/roster/MemberPickerDlg.h"

#include "gui/roster/EditorFields.h"
#include "gui/roster/TeamDlg.h"
#include "shell/TeamEditing.h"

#include <QListWidget>
#include <QPushButton>

namespace qorv::gui {

CMemberPickerDlg::CMemberPickerDlg(CTeamDlg& opener, CFederation& federation, QWidget* parent)
    : CListDlg(tr("Wrestler List - Select Team"), parent), m_opener(opener) {
    EditButton()->setEnabled(false);
    RemoveButton()->setEnabled(false);
    FillList(List(), MemberPickerLines(federation));
}

void CMemberPickerDlg::Add() {
    const std::string name = SelectedLine(List());
    if (!name.empty())
        m_opener.AddMember(name);
}

} // namespace qorv::gui
