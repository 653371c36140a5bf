#include "gui/booking/BattleRoyalDlg.h"

#include "ui_BattleRoyalDlg.h"

#include "card/Booking.h"
#include "card/Card.h"
#include "gui/booking/BookingSupport.h"
#include "platform/Desktop.h"
#include "roster/Federation.h"
#include "roster/Text.h"

namespace qorv::gui {

namespace {

// Takes the current line out of `list`, selecting the line above it (or the one now in its
// place when it was the first).
QListWidgetItem* TakeCurrent(QListWidget* list) {
    const int row = list->currentRow();
    QListWidgetItem* item = list->takeItem(row);
    if (list->count() > 0)
        list->setCurrentRow(row > 0 ? row - 1 : 0);
    return item;
}

} // namespace

CBattleRoyalDlg::CBattleRoyalDlg(CCardEntry& entry, CFederation& federation, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::CBattleRoyalDlg>()), m_entry(entry),
      m_federation(federation) {
    m_ui->setupUi(this);
    ShowFirstNames(m_federation);
    for (int wrestler : WrestlersByName(m_federation)) {
        auto* item = new QListWidgetItem(Q(m_federation.m_wrestlers[wrestler]->m_displayName));
        item->setData(Qt::UserRole, wrestler);
        m_ui->rosterList->addItem(item);
    }
    m_ui->rosterList->setCurrentRow(0);
    FillTitles(m_ui->titleList, m_federation, false);

    connect(m_ui->addParticipant, &QPushButton::clicked, this, &CBattleRoyalDlg::AddParticipant);
    connect(m_ui->rosterList, &QListWidget::itemDoubleClicked, this,
            &CBattleRoyalDlg::AddParticipant);
    connect(m_ui->removeParticipant, &QPushButton::clicked, this,
            &CBattleRoyalDlg::RemoveParticipant);
    connect(m_ui->participantList, &QListWidget::itemDoubleClicked, this,
            &CBattleRoyalDlg::RemoveParticipant);
    connect(m_ui->change, &QPushButton::clicked, this, &CBattleRoyalDlg::Change);
    connect(m_ui->cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ui->ok, &QPushButton::clicked, this, &CBattleRoyalDlg::accept);
}

CBattleRoyalDlg::~CBattleRoyalDlg() = default;

bool CBattleRoyalDlg::Prepare() {
    m_gimmickPath = DefaultGimmickPath(kBattleRoyal);
    if (!m_gimmick.Load(m_gimmickPath)) {
        ShowMessage(kGimmickNotFound);
        return false;
    }
    m_ui->gimmickName->setText(Q(m_gimmick.m_name));
    m_ui->winnerList->clear();
    m_ui->winnerList->addItem("Let Qorv Decide");
    m_ui->winnerList->setCurrentIndex(0);
    return true;
}

void CBattleRoyalDlg::AddParticipant() {
    if (!m_ui->rosterList->currentItem())
        return;
    if (m_ui->participantList->count() >= kMaxEntryWrestlers) {
        Desktop().Message(kAppTitle, kBattleRoyalFull, EIcon::Information);
        return;
    }
    QListWidgetItem* item = TakeCurrent(m_ui->rosterList);
    m_ui->winnerList->addItem(item->text(), item->data(Qt::UserRole));
    m_ui->participantList->addItem(item);
}

void CBattleRoyalDlg::RemoveParticipant() {
    const int row = m_ui->participantList->currentRow();
    if (row < 0)
        return;
    const bool wasWinner = m_ui->winnerList->currentIndex() == row + 1;
    QListWidgetItem* item = TakeCurrent(m_ui->participantList);
    m_ui->winnerList->removeItem(row + 1);
    if (wasWinner)
        m_ui->winnerList->setCurrentIndex(0);
    // Back into its alphabetical place.
    int place = 0;
    while (place < m_ui->rosterList->count() &&
           CompareNoCase(S(m_ui->rosterList->item(place)->text()), S(item->text())) <= 0)
        ++place;
    m_ui->rosterList->insertItem(place, item);
}

void CBattleRoyalDlg::Change() {
    if (ChangeGimmick(m_gimmickPath, m_gimmick))
        m_ui->gimmickName->setText(Q(m_gimmick.m_name));
}

void CBattleRoyalDlg::accept() {
    SMatchChoice choice;
    for (int i = 0; i < m_ui->participantList->count(); ++i)
        choice.participants.push_back(m_ui->participantList->item(i)->data(Qt::UserRole).toInt());
    choice.gimmickPath = m_gimmickPath;
    choice.title = S(m_ui->titleList->currentText());
    choice.winner = m_ui->winnerList->currentIndex() - 1;
    if (const auto refusal = BookBattleRoyal(choice, m_gimmick, m_federation, m_entry)) {
        ShowMessage(*refusal);
        return;
    }
    QDialog::accept();
}

} // namespace qorv::gui
