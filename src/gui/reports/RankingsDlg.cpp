#include "gui/reports/RankingsDlg.h"

#include "ui_RankingsDlg.h"

#include "pages/Rankings.h"

namespace qorv::gui {

CRankingsDlg::CRankingsDlg(CFederation& federation, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::CRankingsDlg>()), m_federation(federation) {
    m_ui->setupUi(this);
    connect(m_ui->create, &QPushButton::clicked, this, &CRankingsDlg::Create);
    connect(m_ui->cancel, &QPushButton::clicked, this, &QDialog::reject);
}

CRankingsDlg::~CRankingsDlg() = default;

void CRankingsDlg::Create() {
    const QRadioButton* keys[] = {m_ui->byWins, m_ui->byLosses, m_ui->byRatio, m_ui->byName,
                                  m_ui->byPush};
    int key = kRankByWins;
    for (int k = 0; k < 5; ++k)
        if (keys[k]->isChecked())
            key = k;
    CreateRankings(m_federation, key);
}

} // namespace qorv::gui
