/*
 * Edits a tag team in the dialog's own widgets, which hold the working state until "&Ok". The
 * constructor fills them from a form, the two pickers add lines through AddMember() and
 * AddTitle(), and accept() collects everything for ConfirmTeam(). The member and title lists on
 * screen are therefore what counts while editing, not the record.
 */
#include "gui/roster/TeamDlg.h"

#include "gui/roster/EditorFields.h"
#include "gui/roster/MemberPickerDlg.h"
#include "gui/roster/TagTitlePickerDlg.h"
#include "platform/Desktop.h"
#include "roster/Records.h"
#include "shell/TeamEditing.h"
#include "shell/WrestlerEditing.h"

#include "ui_TeamDlg.h"

namespace qorv::gui {

namespace {

constexpr int kNumberTyping = 4;

// Removes the selected line and selects the one now in its place (or the new last one).
void RemoveSelected(QListWidget* list) {
    // The current row alone is not enough, as it may be set while nothing is selected.
    const int row = list->currentRow();
    if (row < 0 || !list->item(row)->isSelected())
        return;
    // takeItem() gives up ownership, so the item must be deleted here.
    delete list->takeItem(row);
    // With three lines, removing row 0 selects the new row 0, while removing row 2 leaves two
    // lines and min(2, 1) selects row 1. An emptied list selects nothing.
    if (list->count() > 0)
        list->setCurrentRow(std::min(row, list->count() - 1));
}

} // namespace

CTeamDlg::CTeamDlg(CTeam& team, CFederation& federation, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::CTeamDlg>()), m_team(team),
      m_federation(federation) {
    m_ui->setupUi(this);
    const STeamForm form = OpenTeamForm(team, federation);
    SetTextBox(m_ui->nameEdit, form.name, CTeam::kNameWidth);
    SetTextBox(m_ui->finisherEdit, form.finisher, CTeam::kFinisherWidth);
    SetTextBox(m_ui->introductionEdit, form.introduction, CTeam::kIntroductionWidth);
    m_ui->escortInterferesCheck->setChecked(form.escortInterferes);
    const std::vector<std::string> escorts = EscortItems(federation);
    for (const std::string& escort : escorts)
        m_ui->escortCombo->addItem(ToQt(escort));
    // The index is looked up in the same vector that filled the combo box, so both share one
    // order.
    m_ui->escortCombo->setCurrentIndex(EscortIndex(escorts, form.escort));
    SetNumberBox(m_ui->winsEdit, team.m_wins, kNumberTyping);
    SetNumberBox(m_ui->lossesEdit, team.m_losses, kNumberTyping);
    FillList(m_ui->membersList, form.members);
    FillList(m_ui->titlesList, form.titles);

    connect(m_ui->addMemberButton, &QPushButton::clicked, this, &CTeamDlg::PickMembers);
    connect(m_ui->removeMemberButton, &QPushButton::clicked, this,
            [this] { RemoveSelected(m_ui->membersList); });
    connect(m_ui->addTitleButton, &QPushButton::clicked, this, &CTeamDlg::PickTitles);
    connect(m_ui->removeTitleButton, &QPushButton::clicked, this,
            [this] { RemoveSelected(m_ui->titlesList); });
    connect(m_ui->okButton, &QPushButton::clicked, this, &CTeamDlg::accept);
    connect(m_ui->cancelButton, &QPushButton::clicked, this, &CTeamDlg::reject);
}

CTeamDlg::~CTeamDlg() = default;

void CTeamDlg::accept() {
    STeamForm form;
    form.name = Text(m_ui->nameEdit);
    form.finisher = Text(m_ui->finisherEdit);
    form.introduction = Text(m_ui->introductionEdit);
    form.wins = Text(m_ui->winsEdit);
    form.losses = Text(m_ui->lossesEdit);
    form.escort = m_ui->escortCombo->currentText().toStdString();
    form.escortInterferes = m_ui->escortInterferesCheck->isChecked();
    form.members = Lines(m_ui->membersList);
    form.titles = Lines(m_ui->titlesList);
    // On refusal the dialog stays open with its entries.
    if (ConfirmTeam(form, m_team, m_federation))
        QDialog::accept();
}

// Borrows an otherwise empty form to run the shared adding rule on the names now on screen. If it
// refuses, the list stays untouched; otherwise the whole list is refilled, which keeps it
// alphabetical.
bool CTeamDlg::AddMember(const std::string& name) {
    STeamForm form;
    form.members = Lines(m_ui->membersList);
    if (!AddTeamMember(form, name))
        return false;
    FillList(m_ui->membersList, form.members);
    return true;
}

// Works as AddMember() does, with only the titles filled in.
bool CTeamDlg::AddTitle(const std::string& title) {
    STeamForm form;
    form.titles = Lines(m_ui->titlesList);
    if (!AddTeamTitle(form, title))
        return false;
    FillList(m_ui->titlesList, form.titles);
    return true;
}

void CTeamDlg::PickMembers() {
    // Counts the lines on screen, so members added or removed since opening are included. This
    // only guards the opening of the picker; each later addition is judged in AddMember().
    if (m_ui->membersList->count() >= kMaxMembers) {
        ShowMessage(kTeamMembersFull);
        return;
    }
    // The picker calls back into this dialog while exec() runs, so additions appear at once.
    CMemberPickerDlg picker(*this, m_federation, this);
    picker.exec();
}

void CTeamDlg::PickTitles() {
    if (m_ui->titlesList->count() >= kMaxTitleSlots) {
        ShowMessage(kTeamTitlesFull);
        return;
    }
    CTagTitlePickerDlg picker(*this, m_federation, this);
    picker.exec();
}

} // namespace qorv::gui
