/*
 * Shows a gimmick's parameters as text, one edit each, and gives the typed strings to ApplyTweaks
 * at Ok. The edits are laid out in one order and stored in another, that of m_params, so the other
 * loops need no mapping.
 */
#include "gui/resources/TweakDlg.h"

#include "gui/resources/TextValidator.h"
#include "resources/GimmickEditing.h"

#include "ui_TweakDlg.h"

namespace qorv::gui {

CTweakDlg::CTweakDlg(CGimmick& gimmick, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::CTweakDlg>()), m_gimmick(gimmick) {
    m_ui->setupUi(this);
    // In screen order; kTweakOrder[i] gives the parameter that the i-th edit stands for. If
    // kTweakOrder[0] were 3, callMoveEdit would become m_edits[3]. The two orders must be changed
    // together.
    QLineEdit* const shown[kParamCount] = {
        m_ui->callMoveEdit, m_ui->stayOutEdit,   m_ui->tryPinEdit,    m_ui->weaponEdit,
        m_ui->recStandEdit, m_ui->randomEdit,    m_ui->advantageEdit, m_ui->doTagEdit,
        m_ui->trySubEdit,   m_ui->changePosEdit, m_ui->countOutEdit,  m_ui->strengthEdit};
    for (int i = 0; i < kParamCount; ++i)
        m_edits[kTweakOrder[i]] = shown[i];
    for (int p = 0; p < kParamCount; ++p)
        ShowText(m_edits[p], std::to_string(m_gimmick.m_params[p]));

    connect(m_ui->defaultsButton, &QPushButton::clicked, this, &CTweakDlg::Defaults);
    connect(m_ui->okButton, &QPushButton::clicked, this, &CTweakDlg::Ok);
}

CTweakDlg::~CTweakDlg() = default;

// Fills only the edits; the gimmick keeps its values until Ok.
void CTweakDlg::Defaults() {
    for (int p = 0; p < kParamCount; ++p)
        m_edits[p]->setText(QString::number(kDefaultParams[p]));
}

void CTweakDlg::Ok() {
    std::array<std::string, kParamCount> typed;
    for (int p = 0; p < kParamCount; ++p)
        typed[p] = m_edits[p]->text().toStdString();
    ApplyTweaks(m_gimmick, typed);
    accept();
}

} // namespace qorv::gui
