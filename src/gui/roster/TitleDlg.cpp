/*
 * Edits a title's name and whether it belongs to teams or single wrestlers. The record is read
 * directly, without a form, and ConfirmTitle() decides whether the dialog closes.
 */
#include "gui/roster/TitleDlg.h"

#include "gui/roster/EditorFields.h"
#include "roster/Records.h"
#include "shell/RecordEditing.h"

#include "ui_TitleDlg.h"

namespace qorv::gui {

CTitleDlg::CTitleDlg(CTitle& title, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::CTitleDlg>()), m_title(title) {
    m_ui->setupUi(this);
    SetTextBox(m_ui->nameEdit, title.m_name, CTitle::kNameWidth);
    (title.m_isTeamTitle ? m_ui->teamRadio : m_ui->singlesRadio)->setChecked(true);
    connect(m_ui->okButton, &QPushButton::clicked, this, &CTitleDlg::accept);
    connect(m_ui->cancelButton, &QPushButton::clicked, this, &CTitleDlg::reject);
}

CTitleDlg::~CTitleDlg() = default;

void CTitleDlg::accept() {
    // Reading the team button is enough: when it is not checked, the title counts as singles.
    if (ConfirmTitle(Text(m_ui->nameEdit), m_ui->teamRadio->isChecked(), m_title))
        QDialog::accept();
}

} // namespace qorv::gui
