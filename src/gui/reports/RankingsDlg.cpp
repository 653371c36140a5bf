/*
 * Maps the checked radio button to a ranking key and passes it with the federation to
 * CreateRankings. Create never closes the dialog, so a user can make one ranking after another
 * until Cancel or the close box ends it.
 */
#include "gui/reports/RankingsDlg.h"

#include "ui_RankingsDlg.h"

#include "shell/RankingsCommand.h"

namespace qorv::gui {

CRankingsDlg::CRankingsDlg(CFederation& federation, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::CRankingsDlg>()), m_federation(federation) {
    m_ui->setupUi(this);
    connect(m_ui->create, &QPushButton::clicked, this, &CRankingsDlg::Create);
    connect(m_ui->cancel, &QPushButton::clicked, this, &QDialog::reject);
}

CRankingsDlg::~CRankingsDlg() = default;

void CRankingsDlg::Create() {
    const std::pair<const QRadioButton*, ERankingKey> buttons[] = {
        {m_ui->byWins, ERankingKey::Wins},
        {m_ui->byLosses, ERankingKey::Losses},
        {m_ui->byRatio, ERankingKey::Ratio},
        {m_ui->byName, ERankingKey::Name},
        {m_ui->byPush, ERankingKey::Push}};
    // Wins is the key used if no button in the table is checked.
    ERankingKey key = ERankingKey::Wins;
    for (const auto& [button, buttonKey] : buttons)
        if (button->isChecked())
            key = buttonKey;
    CreateRankings(m_federation, key);
}

} // namespace qorv::gui
