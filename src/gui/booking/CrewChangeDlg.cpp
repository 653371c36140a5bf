/*
 * Lets the user pick four commentators, a referee and an announcer by name and turns the chosen
 * rows into federation indexes. The commentator boxes begin with "None", so their rows run one
 * ahead of the index, while referee and announcer rows equal it. Fill maps indexes to rows; accept
 * maps them back and closes only when BookCrewChange returns no refusal.
 */
#include "gui/booking/CrewChangeDlg.h"

#include "ui_CrewChangeDlg.h"

#include "card/Booking.h"
#include "gui/booking/BookingSupport.h"
#include "platform/Desktop.h"
#include "roster/Federation.h"

#include <algorithm>

namespace qorv::gui {

namespace {

// Position k pairs with m_commentatorIndex[k] in Fill and with commentators[k] in accept, so the
// order must stay.
std::array<QComboBox*, 4> Slots(Ui::CCrewChangeDlg& ui) {
    return {ui.commentator1, ui.commentator2, ui.commentator3, ui.commentator4};
}

} // namespace

CCrewChangeDlg::CCrewChangeDlg(CCardEntry& entry, CFederation& federation, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::CCrewChangeDlg>()), m_entry(entry),
      m_federation(federation) {
    m_ui->setupUi(this);
    QStringList commentators;
    for (int i = 0; i < m_federation.m_commentatorCount; ++i)
        commentators << Q(m_federation.m_commentators[i]->m_name);
    for (QComboBox* slot : Slots(*m_ui)) {
        slot->addItem("None");
        slot->addItems(commentators);
        slot->setCurrentIndex(0);
    }
    for (int i = 0; i < m_federation.m_refereeCount; ++i)
        m_ui->referee->addItem(Q(m_federation.m_referees[i]->m_name));
    m_ui->referee->setCurrentIndex(0);
    m_ui->announcer->addItems(commentators);
    m_ui->announcer->setCurrentIndex(0);
    connect(m_ui->cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ui->ok, &QPushButton::clicked, this, &CCrewChangeDlg::accept);
}

CCrewChangeDlg::~CCrewChangeDlg() = default;

// Commentator index 2 selects row 3, and -1 selects row 0. An index past the end of a list leaves
// that box on its first row.
void CCrewChangeDlg::Fill(const CCardEntry& booked) {
    const auto lists = Slots(*m_ui);
    for (int k = 0; k < 4; ++k)
        if (booked.m_commentatorIndex[k] + 1 < lists[k]->count())
            lists[k]->setCurrentIndex(std::max(0, booked.m_commentatorIndex[k] + 1));
    if (booked.m_refereeIndex < m_ui->referee->count())
        m_ui->referee->setCurrentIndex(std::max(0, booked.m_refereeIndex));
    if (booked.m_announcerIndex < m_ui->announcer->count())
        m_ui->announcer->setCurrentIndex(std::max(0, booked.m_announcerIndex));
}

void CCrewChangeDlg::accept() {
    std::array<int, 4> commentators{};
    const auto lists = Slots(*m_ui);
    // Row 0, "None", becomes -1 and row 3 becomes index 2.
    for (int k = 0; k < 4; ++k)
        commentators[k] = lists[k]->currentIndex() - 1;
    if (const auto refusal = BookCrewChange(commentators, m_ui->referee->currentIndex(),
                                            m_ui->announcer->currentIndex(), m_entry)) {
        ShowMessage(*refusal);
        return;
    }
    QDialog::accept();
}

} // namespace qorv::gui
