/*
 * Edits a title's name and its singles or team kind, writing to the record only through
 * ConfirmTitle when the user accepts. The shorter constructor does all the set-up and hides the
 * holder row; the one given a federation delegates to it, then fills that row and shows it.
 */
#include "gui/roster/TitleDlg.h"

#include "gui/roster/EditorFields.h"
#include "pages/TitleHistory.h"
#include "roster/Federation.h"
#include "roster/Records.h"
#include "shell/RecordEditing.h"
#include "shell/TitleHolders.h"

#include "ui_TitleDlg.h"

namespace qorv::gui {

CTitleDlg::CTitleDlg(CTitle& title, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::CTitleDlg>()), m_title(title) {
    m_ui->setupUi(this);
    SetTextBox(m_ui->nameEdit, title.m_name, CTitle::kNameWidth);
    (title.m_isTeamTitle ? m_ui->teamRadio : m_ui->singlesRadio)->setChecked(true);
    connect(m_ui->okButton, &QPushButton::clicked, this, &CTitleDlg::accept);
    connect(m_ui->cancelButton, &QPushButton::clicked, this, &CTitleDlg::reject);
    m_ui->holderLabel->hide();
    m_ui->holderValue->hide();
}

CTitleDlg::CTitleDlg(CTitle& title, const CFederation& federation, QWidget* parent)
    : CTitleDlg(title, parent) {
    // Looked up once from the stored name and kind, so typing a new name or switching the radio
    // button leaves the holder shown as it was.
    const auto holders = TitleHolders(federation, title.m_name, title.m_isTeamTitle != 0);
    m_ui->holderValue->setText(QString::fromStdString(
        TitleHolderText(holders, title.m_name, ReadTitleHistory(federation))));
    m_ui->holderLabel->show();
    m_ui->holderValue->show();
}

CTitleDlg::~CTitleDlg() = default;

void CTitleDlg::accept() {
    // When ConfirmTitle returns false the dialog stays open with the typing kept.
    if (ConfirmTitle(Text(m_ui->nameEdit), m_ui->teamRadio->isChecked(), m_title))
        QDialog::accept();
}

} // namespace qorv::gui
