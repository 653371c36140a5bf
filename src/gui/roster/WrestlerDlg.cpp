/*
 * Edits one wrestler through two routes that follow different rules. Stat buttons and move changes
 * act on the record itself and then refresh the widgets, so cancelling does not undo them. The
 * text boxes, combos and title list live only in the widgets until Form() gathers them for accept,
 * WriteProfile or Export. The pickers run modally on top and call back into AddMove and AddTitle,
 * which keep the visible lists in step with what was added.
 */
#include "gui/roster/WrestlerDlg.h"

#include "gui/roster/EditorFields.h"
#include "gui/roster/MoveDlg.h"
#include "gui/roster/MovePickerDlg.h"
#include "gui/roster/SinglesTitlePickerDlg.h"
#include "platform/Desktop.h"
#include "roster/Federation.h"
#include "roster/Records.h"
#include "shell/TitleHolders.h"
#include "shell/WrestlerEditing.h"
#include "shell/WrestlerProfile.h"

#include "ui_WrestlerDlg.h"

namespace qorv::gui {

namespace {

constexpr int kNumberTyping = 4;

} // namespace

// The wrestler and the federation are held by reference and must outlive the dialog.
CWrestlerDlg::CWrestlerDlg(CWrestler& wrestler, CFederation& federation, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::CWrestlerDlg>()), m_wrestler(wrestler),
      m_federation(federation) {
    m_ui->setupUi(this);
    const SWrestlerForm form = OpenWrestlerForm(wrestler, federation);
    SetAlignmentBox(m_ui->affiliationCombo, form.alignment);
    const std::vector<std::string> escorts = EscortItems(federation);
    for (const std::string& escort : escorts)
        m_ui->escortCombo->addItem(ToQt(escort));
    // The index is found in the same vector that filled the combo, so it matches the combo's rows.
    m_ui->escortCombo->setCurrentIndex(EscortIndex(escorts, form.escort));
    ShowMoves();
    FillList(m_ui->titlesList, form.titles);
    ShowStats();
    SetTextBox(m_ui->namesEdit, form.names, CWrestler::kNameWidth);
    SetTextBox(m_ui->hometownEdit, form.hometown, CWrestler::kHometownWidth);
    SetTextBox(m_ui->stableEdit, form.stable, CWrestler::kStableWidth);
    SetTextBox(m_ui->ringIntroEdit, form.ringIntro, CWrestler::kRingIntroWidth);
    SetTextBox(m_ui->weightEdit, form.weight, CWrestler::kWeightWidth);
    SetTextBox(m_ui->heightEdit, form.height, CWrestler::kHeightWidth);
    SetNumberBox(m_ui->pushEdit, wrestler.m_push, kNumberTyping);
    SetNumberBox(m_ui->winsEdit, wrestler.m_wins, kNumberTyping);
    SetNumberBox(m_ui->lossesEdit, wrestler.m_losses, kNumberTyping);
    m_ui->escortInterferesCheck->setChecked(form.escortInterferes);

    // The inner lambda's reference capture binds to the wrestler's own field, not to the helper's
    // parameter, so it stays valid after the helper returns. Each click therefore changes the
    // record directly.
    const auto stat = [this](QToolButton* button, int& value, bool raise) {
        connect(button, &QToolButton::clicked, this,
                [this, &value, raise] { ChangeStat(value, raise); });
    };
    stat(m_ui->lowerStrength, wrestler.m_strength, false);
    stat(m_ui->raiseStrength, wrestler.m_strength, true);
    stat(m_ui->lowerSpeed, wrestler.m_speed, false);
    stat(m_ui->raiseSpeed, wrestler.m_speed, true);
    stat(m_ui->lowerVitality, wrestler.m_vitality, false);
    stat(m_ui->raiseVitality, wrestler.m_vitality, true);
    stat(m_ui->lowerCharisma, wrestler.m_charisma, false);
    stat(m_ui->raiseCharisma, wrestler.m_charisma, true);
    connect(m_ui->addMoveButton, &QPushButton::clicked, this, &CWrestlerDlg::PickMoves);
    connect(m_ui->editMoveButton, &QPushButton::clicked, this, &CWrestlerDlg::EditMove);
    connect(m_ui->movesList, &QListWidget::itemDoubleClicked, this, &CWrestlerDlg::EditMove);
    connect(m_ui->removeMoveButton, &QPushButton::clicked, this, &CWrestlerDlg::RemoveMove);
    connect(m_ui->addTitleButton, &QPushButton::clicked, this, &CWrestlerDlg::PickTitles);
    connect(m_ui->removeTitleButton, &QPushButton::clicked, this, &CWrestlerDlg::RemoveTitle);
    connect(m_ui->htmlButton, &QPushButton::clicked, this, &CWrestlerDlg::WriteProfile);
    connect(m_ui->qimButton, &QPushButton::clicked, this, &CWrestlerDlg::Export);
    connect(m_ui->okButton, &QPushButton::clicked, this, &CWrestlerDlg::accept);
    connect(m_ui->cancelButton, &QPushButton::clicked, this, &CWrestlerDlg::reject);
}

CWrestlerDlg::~CWrestlerDlg() = default;

// Stats and moves are left out because the record already holds their current values. Push, wins
// and losses travel as typed text, so reading them as numbers is left to whoever receives the
// form.
SWrestlerForm CWrestlerDlg::Form() const {
    SWrestlerForm form;
    form.names = Text(m_ui->namesEdit);
    form.hometown = Text(m_ui->hometownEdit);
    form.stable = Text(m_ui->stableEdit);
    form.ringIntro = Text(m_ui->ringIntroEdit);
    form.alignment = ChosenAlignment(m_ui->affiliationCombo);
    form.escort = m_ui->escortCombo->currentText().toStdString();
    form.escortInterferes = m_ui->escortInterferesCheck->isChecked();
    form.push = Text(m_ui->pushEdit);
    form.weight = Text(m_ui->weightEdit);
    form.height = Text(m_ui->heightEdit);
    form.wins = Text(m_ui->winsEdit);
    form.losses = Text(m_ui->lossesEdit);
    form.titles = Lines(m_ui->titlesList);
    return form;
}

void CWrestlerDlg::accept() {
    // A false result leaves the dialog open, so the user can go on editing.
    if (ConfirmWrestler(Form(), m_wrestler, m_federation))
        QDialog::accept();
}

// The upper end of the gauges is read from the federation on each call instead of being kept in
// the dialog.
void CWrestlerDlg::ShowStats() {
    const int max = m_federation.m_statMax;
    ShowGauge(m_ui->strengthGauge, m_wrestler.m_strength, 0, max);
    ShowGauge(m_ui->speedGauge, m_wrestler.m_speed, 0, max);
    ShowGauge(m_ui->vitalityGauge, m_wrestler.m_vitality, 0, max);
    ShowGauge(m_ui->charismaGauge, m_wrestler.m_charisma, 0, max);
}

// Only a reference to the number arrives here, not which gauge shows it, so all four gauges are
// redrawn.
void CWrestlerDlg::ChangeStat(int& stat, bool raise) {
    ChangeWrestlerStat(stat, raise, m_federation);
    ShowStats();
}

void CWrestlerDlg::ShowMoves() {
    // Clearing first lets this be called again after additions without listing a move twice.
    m_ui->movesList->clear();
    for (int i = 0; i < m_wrestler.m_moveCount; ++i)
        if (m_wrestler.m_moves[i])
            m_ui->movesList->addItem(ToQt(m_wrestler.m_moves[i]->m_name));
}

bool CWrestlerDlg::AddMove(const CMove& move) {
    // The record is changed first and the row added only on success, so a refused move never
    // appears in the list.
    if (!AddWrestlerMove(m_wrestler, move))
        return false;
    m_ui->movesList->addItem(ToQt(move.m_name));
    return true;
}

bool CWrestlerDlg::AddTitle(const std::string& title) {
    // This form is a carrier for the titles alone; its other fields stay at their defaults and are
    // not read back. AddWrestlerTitle works on that copy, and the list is refilled from it only on
    // success, so a refusal or any answer but Yes leaves the list untouched.
    SWrestlerForm form;
    form.titles = Lines(m_ui->titlesList);
    // A title someone else holds changes hands at once: the user says so first.
    if (const auto question = TakeTitleQuestion(m_federation, form.titles, title);
        question && Desktop().Ask(kMessageTitle, *question, EButtons::YesNo) != EAnswer::Yes)
        return false;
    if (!AddWrestlerTitle(form, title, m_federation))
        return false;
    FillList(m_ui->titlesList, form.titles);
    return true;
}

void CWrestlerDlg::PickMoves() {
    // A full list is reported before the picker opens, so the user does not choose a move that has
    // no room.
    if (m_ui->movesList->count() >= kMaxMoves) {
        ShowMessage(kWrestlerMovesFull);
        return;
    }
    CMovePickerDlg picker(*this, this);
    picker.exec();
    // Runs however the picker was closed, since moves may have been added while it was open.
    WrestlerMovesChanged(m_federation);
}

void CWrestlerDlg::EditMove() {
    const int row = m_ui->movesList->currentRow();
    // A list can have a current row that is not selected, or none at all (-1). The range tests
    // come first because item(row) is dereferenced right after them.
    if (row < 0 || row >= m_wrestler.m_moveCount || !m_ui->movesList->item(row)->isSelected())
        return;
    CMove& move = *m_wrestler.m_moves[row];
    // The row is taken out so that Lines() passes the editor only the other moves' names. With A,
    // B, C and row 1 chosen, it gets A and C, and B goes back in at row 1. takeItem hands over
    // ownership, hence the delete.
    delete m_ui->movesList->takeItem(row);
    CMoveDlg editor(move, Lines(m_ui->movesList), this);
    if (editor.exec() == QDialog::Accepted)
        WrestlerMovesChanged(m_federation);
    // Done after cancelling too, since the row was removed in either case. The name is read again
    // from the move because the editor may have changed it.
    m_ui->movesList->insertItem(row, ToQt(move.m_name));
    m_ui->movesList->setCurrentRow(row);
}

void CWrestlerDlg::RemoveMove() {
    const int row = m_ui->movesList->currentRow();
    if (row < 0 || row >= m_wrestler.m_moveCount || !m_ui->movesList->item(row)->isSelected())
        return;
    RemoveWrestlerMove(m_wrestler, row, m_federation);
    delete m_ui->movesList->takeItem(row);
    // The selection stays at the same position, or moves up when the last row went: removing row 2
    // of three leaves two rows, and min(2, 1) selects row 1.
    if (m_ui->movesList->count() > 0)
        m_ui->movesList->setCurrentRow(std::min(row, m_ui->movesList->count() - 1));
}

void CWrestlerDlg::PickTitles() {
    if (m_ui->titlesList->count() >= kMaxTitleSlots) {
        ShowMessage(kWrestlerTitlesFull);
        return;
    }
    CSinglesTitlePickerDlg picker(*this, m_federation, this);
    picker.exec();
}

// Only the list row goes; the record learns of it when the form is next handed over, so cancelling
// keeps the title.
void CWrestlerDlg::RemoveTitle() {
    const int row = m_ui->titlesList->currentRow();
    if (row < 0 || !m_ui->titlesList->item(row)->isSelected())
        return;
    delete m_ui->titlesList->takeItem(row);
    if (m_ui->titlesList->count() > 0)
        m_ui->titlesList->setCurrentRow(std::min(row, m_ui->titlesList->count() - 1));
}

// Works from the form as it stands on screen, so typing that has not been confirmed is included.
void CWrestlerDlg::WriteProfile() {
    WriteWrestlerProfile(Form(), m_wrestler, m_federation);
}

// Like the profile, this passes the current widgets' contents along with the record, which
// supplies the stats and moves the form lacks.
void CWrestlerDlg::Export() {
    ExportWrestlerForm(Form(), m_wrestler, m_federation);
}

} // namespace qorv::gui
