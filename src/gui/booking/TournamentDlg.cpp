/*
 * Books a tournament from nine drop-down lists, eight for the bracket and one for the winner. The
 * constructor fills them all from the roster in the same order, with one extra row on top, and
 * Fill relies on that order to turn wrestlers into rows. accept goes the other way by text,
 * handing the chosen names to BookTournament.
 */
#include "gui/booking/TournamentDlg.h"

#include "ui_TournamentDlg.h"

#include "card/Booking.h"
#include "card/Card.h"
#include "gui/booking/BookingSupport.h"
#include "roster/Federation.h"

namespace qorv::gui {

namespace {

std::array<QComboBox*, 8> Slots(Ui::CTournamentDlg& ui) {
    return {ui.slot1, ui.slot2, ui.slot3, ui.slot4, ui.slot5, ui.slot6, ui.slot7, ui.slot8};
}

} // namespace

CTournamentDlg::CTournamentDlg(CCardEntry& entry, CFederation& federation, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::CTournamentDlg>()), m_entry(entry),
      m_federation(federation) {
    m_ui->setupUi(this);
    // Comes before the names are read, because the lists keep the text they are given here.
    ShowFirstNames(m_federation);
    QStringList names;
    for (int i = 0; i < m_federation.m_wrestlerCount; ++i)
        names << Q(m_federation.m_wrestlers[i]->m_displayName);
    for (QComboBox* slot : Slots(*m_ui)) {
        slot->addItem("None");
        slot->addItems(names);
        slot->setCurrentIndex(0);
    }
    m_ui->winnerList->addItem("Let Qorv Decide");
    m_ui->winnerList->addItems(names);
    m_ui->winnerList->setCurrentIndex(0);
    connect(m_ui->cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ui->ok, &QPushButton::clicked, this, &CTournamentDlg::accept);
}

CTournamentDlg::~CTournamentDlg() = default;

void CTournamentDlg::Fill(const CCardEntry& booked) {
    // The lists hold "None" (or "Let Qorv Decide") and then the roster in its order.
    auto row = [&](const CWrestler* wrestler) {
        // The extra top row shifts the roster by one: the wrestler at index 2 is row 3. A null
        // pointer, or a wrestler no longer in the roster, gives row 0.
        for (int i = 0; wrestler && i < m_federation.m_wrestlerCount; ++i)
            if (m_federation.m_wrestlers[i].get() == wrestler)
                return i + 1;
        return 0;
    };
    const auto lists = Slots(*m_ui);
    for (int i = 0; i < 8; ++i)
        lists[i]->setCurrentIndex(row(booked.m_wrestlers[i]));
    m_ui->winnerList->setCurrentIndex(row(booked.m_tournamentWinner));
}

void CTournamentDlg::accept() {
    std::array<std::string, 8> bracket;
    const auto lists = Slots(*m_ui);
    for (int i = 0; i < 8; ++i)
        bracket[i] = S(lists[i]->currentText());
    std::optional<std::string> winner;
    // Row 0 is no wrestler's name, so it is passed on as no winner at all.
    if (m_ui->winnerList->currentIndex() > 0)
        winner = S(m_ui->winnerList->currentText());
    BookTournament(bracket, winner, m_federation, m_entry);
    QDialog::accept();
}

} // namespace qorv::gui
