/*
 * Lists the federation's singles titles and passes the selected one to the wrestler editor that
 * opened it, staying open afterwards.
 */
#include "gui/roster/SinglesTitlePickerDlg.h"

#include "gui/roster/EditorFields.h"
#include "gui/roster/WrestlerDlg.h"
#include "shell/WrestlerEditing.h"

#include <QListWidget>
#include <QPushButton>

namespace qorv::gui {

CSinglesTitlePickerDlg::CSinglesTitlePickerDlg(CWrestlerDlg& opener, CFederation& federation,
                                               QWidget* parent)
    : CListDlg(tr("Title List - Select a singles Title"), parent), m_opener(opener) {
    EditButton()->setEnabled(false);
    RemoveButton()->setEnabled(false);
    // The flag chooses the kind of title: false for singles, true in the tag title picker.
    FillList(List(), TitlePickerLines(federation, false));
}

void CSinglesTitlePickerDlg::Add() {
    const std::string title = SelectedLine(List());
    if (!title.empty())
        m_opener.AddTitle(title);
}

} // namespace qorv::gui
