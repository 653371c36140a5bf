/*
 * Edits one location of a gimmick: plain fields that are applied together at Ok, and a list of
 * transitions whose three texts share the same edits. SelectTransition hands the typed texts to
 * m_editing before ShowTransition overwrites the edits with those of the new row. Ok passes the
 * fields and the texts still on show, and closes only if m_editing does not refuse them.
 */
#include "gui/resources/LocationDlg.h"

#include "gui/resources/TextValidator.h"
#include "platform/Desktop.h"

#include "ui_LocationDlg.h"

namespace qorv::gui {

CLocationDlg::CLocationDlg(CGimmick& gimmick, int location, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::CLocationDlg>()), m_editing(gimmick, location) {
    m_ui->setupUi(this);
    setWindowTitle(QString::fromStdString(LocationSlotText(m_editing.Location())));
    // kBar also keeps "|" out of these edits, as it ends such a field in the file.
    KeepFieldText(EFieldEnd::kBar, {m_ui->nameEdit, m_ui->floorEdit, m_ui->text1Edit,
                                    m_ui->text2Edit, m_ui->text3Edit});

    const SLocationFields f = m_editing.Fields();
    ShowText(m_ui->nameEdit, f.name);
    ShowText(m_ui->floorEdit, f.floor);
    m_ui->pinfallsBox->setChecked(f.pinfalls);
    m_ui->countOutBox->setChecked(f.countOut);
    m_ui->submissionsBox->setChecked(f.submissions);
    m_ui->dqBox->setChecked(f.dq);
    m_ui->attackerWinsBox->setChecked(f.attackerWins);
    m_ui->weaponsBox->setChecked(f.weaponsHere);
    m_ui->canTagBox->setChecked(f.canTag);
    m_ui->canFightBox->setChecked(f.canFight);
    // One row for each location of the gimmick, in the same order, so a row number is also the
    // index of the location it stands for.
    for (const CLocation& l : gimmick.m_locations)
        m_ui->transitionList->addItem(QString::fromStdString(LocationSlotText(l)));
    // Done before the signal is connected: SelectTransition would otherwise hand over the three
    // edits while they are still empty.
    m_ui->transitionList->setCurrentRow(m_editing.Shown());
    ShowTransition();

    connect(m_ui->transitionList, &QListWidget::currentRowChanged, this,
            &CLocationDlg::SelectTransition);
    connect(m_ui->okButton, &QPushButton::clicked, this, &CLocationDlg::Ok);
    connect(m_ui->cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

CLocationDlg::~CLocationDlg() = default;

// The order matters: element k must come from the edit that ShowTransition fills with texts[k].
TransitionTexts CLocationDlg::TypedTexts() const {
    return {m_ui->text1Edit->text().toStdString(), m_ui->text2Edit->text().toStdString(),
            m_ui->text3Edit->text().toStdString()};
}

void CLocationDlg::ShowTransition() {
    const TransitionTexts& texts = m_editing.ShownTexts();
    QLineEdit* const edits[] = {m_ui->text1Edit, m_ui->text2Edit, m_ui->text3Edit};
    for (std::size_t k = 0; k < texts.size(); ++k) {
        ShowText(edits[k], texts[k]);
        // The answer does not depend on k, so the three edits are enabled or disabled together,
        // according to the transition on show.
        edits[k]->setEnabled(m_editing.TextsEditable());
    }
}

void CLocationDlg::SelectTransition(int row) {
    if (row < 0)
        return;
    // TypedTexts() still reads the texts of the row being left, because the edits have not been
    // refilled yet.
    m_editing.SelectTransition(row, TypedTexts());
    ShowTransition();
}

void CLocationDlg::Ok() {
    // Starts from a new struct, so a field added to SLocationFields has to be read here as well as
    // shown in the constructor.
    SLocationFields f;
    f.name = m_ui->nameEdit->text().toStdString();
    f.floor = m_ui->floorEdit->text().toStdString();
    f.pinfalls = m_ui->pinfallsBox->isChecked();
    f.countOut = m_ui->countOutBox->isChecked();
    f.submissions = m_ui->submissionsBox->isChecked();
    f.dq = m_ui->dqBox->isChecked();
    f.attackerWins = m_ui->attackerWinsBox->isChecked();
    f.weaponsHere = m_ui->weaponsBox->isChecked();
    f.canTag = m_ui->canTagBox->isChecked();
    f.canFight = m_ui->canFightBox->isChecked();
    if (const auto refusal = m_editing.Ok(f, TypedTexts())) {
        ShowMessage(*refusal);
        return;
    }
    accept();
}

} // namespace qorv::gui
