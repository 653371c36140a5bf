/*
 * Books a battle royal by moving list items between a roster list and a participant list, while
 * the winner list is kept in step. Prepare must succeed before Fill or exec: it loads the default
 * gimmick and puts the "Let Qorv Decide" line at index 0 of the winner list, on which the later
 * index arithmetic rests. Each roster item carries its wrestler's index in Qt::UserRole, and
 * accept gathers these from the participants into the choice it hands to BookBattleRoyal. The
 * entry is held by reference, so it must outlive the dialog.
 */
#include "gui/booking/BattleRoyalDlg.h"

#include "ui_BattleRoyalDlg.h"

#include "card/Booking.h"
#include "card/Card.h"
#include "gui/booking/BookingSupport.h"
#include "gui/roster/EditorFields.h"
#include "platform/Desktop.h"
#include "roster/Federation.h"
#include "roster/Text.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include <algorithm>
#include <vector>

namespace qorv::gui {

namespace {

// The selected lines of `list` that are shown, taken out of it; the line above the first of
// them becomes current (or the one now in its place when it was the first).
std::vector<QListWidgetItem*> TakeSelected(QListWidget* list) {
    std::vector<QListWidgetItem*> taken;
    int first = -1;
    // Walked from the bottom up, because taking a row shifts those below it and would upset a
    // downward walk. Inserting at the front restores the list's order, and `first` ends as the
    // topmost row taken.
    for (int row = list->count() - 1; row >= 0; --row) {
        QListWidgetItem* item = list->item(row);
        if (item->isSelected() && !item->isHidden()) {
            taken.insert(taken.begin(), list->takeItem(row));
            first = row;
        }
    }
    list->clearSelection();
    // With rows 3 and 5 taken, `first` is 3 and row 2 becomes current; with row 0 taken, row 0 is
    // current again. An emptied list gets no current row.
    if (first >= 0 && list->count() > 0)
        list->setCurrentRow(std::min(first > 0 ? first - 1 : 0, list->count() - 1),
                            QItemSelectionModel::ClearAndSelect);
    return taken;
}

} // namespace

// `random` is not owned and must outlive the dialog when given. The dialog's own generator is
// seeded from the clock either way, so that the reference has something to bind to when `random`
// is null.
CBattleRoyalDlg::CBattleRoyalDlg(CCardEntry& entry, CFederation& federation, QWidget* parent,
                                 CRandom* random)
    : QDialog(parent), m_ui(std::make_unique<Ui::CBattleRoyalDlg>()), m_entry(entry),
      m_federation(federation), m_ownRandom(Clock().Seconds()),
      m_random(random ? *random : m_ownRandom) {
    m_ui->setupUi(this);
    ShowFirstNames(m_federation);
    for (int wrestler : WrestlersByName(m_federation)) {
        auto* item = new QListWidgetItem(Q(m_federation.m_wrestlers[wrestler]->m_displayName));
        item->setData(Qt::UserRole, wrestler);
        m_ui->rosterList->addItem(item);
    }
    m_ui->rosterList->setCurrentRow(0);
    FillTitles(m_ui->titleList, m_federation, false);
    connect(m_ui->filter, &QLineEdit::textChanged, this, &CBattleRoyalDlg::Filter);
    m_ui->filter->installEventFilter(this);
    m_ui->rosterList->installEventFilter(this);

    connect(m_ui->addParticipant, &QPushButton::clicked, this, &CBattleRoyalDlg::AddParticipant);
    connect(m_ui->rosterList, &QListWidget::itemDoubleClicked, this,
            &CBattleRoyalDlg::AddParticipant);
    connect(m_ui->removeParticipant, &QPushButton::clicked, this,
            &CBattleRoyalDlg::RemoveParticipant);
    connect(m_ui->participantList, &QListWidget::itemDoubleClicked, this,
            &CBattleRoyalDlg::RemoveParticipant);
    m_picker = std::make_unique<CGimmickPicker>(m_ui->gimmickList, m_gimmickPath, m_gimmick, [] {});
    connect(m_ui->cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ui->ok, &QPushButton::clicked, this, &CBattleRoyalDlg::accept);
}

// Defined here because the header only forward-declares Ui::CBattleRoyalDlg, and the unique_ptr
// needs the full type to delete it.
CBattleRoyalDlg::~CBattleRoyalDlg() = default;

bool CBattleRoyalDlg::Prepare() {
    m_gimmickPath = DefaultGimmickPath(kBattleRoyal);
    if (!m_gimmick.Load(m_gimmickPath)) {
        ShowMessage(kGimmickNotFound);
        return false;
    }
    m_picker->Show();
    m_ui->winnerList->clear();
    m_ui->winnerList->addItem("Let Qorv Decide");
    m_ui->winnerList->setCurrentIndex(0);
    return true;
}

// Expects an item already taken out of its former list, since the participant list becomes its
// owner. Both lists grow at the end together, so participant n sits at winner index n + 1.
void CBattleRoyalDlg::AddToParticipants(QListWidgetItem* item) {
    m_ui->winnerList->addItem(item->text(), item->data(Qt::UserRole));
    m_ui->participantList->addItem(item);
}

void CBattleRoyalDlg::AddParticipant() {
    std::vector<QListWidgetItem*> chosen;
    for (int row = 0; row < m_ui->rosterList->count(); ++row) {
        QListWidgetItem* item = m_ui->rosterList->item(row);
        if (item->isSelected() && !item->isHidden())
            chosen.push_back(item);
    }
    if (chosen.empty())
        return;
    // Counted before anything is taken, so a selection that does not fit is refused whole and the
    // roster stays as it was.
    if (m_ui->participantList->count() + static_cast<int>(chosen.size()) > kMaxEntryWrestlers) {
        Desktop().Message(kAppTitle, kBattleRoyalFull, EIcon::Information);
        return;
    }
    for (QListWidgetItem* item : TakeSelected(m_ui->rosterList))
        AddToParticipants(item);
    // While narrowed, the next line shown is ready for the next Return.
    if (!m_ui->filter->text().isEmpty())
        Filter(m_ui->filter->text());
}

void CBattleRoyalDlg::RemoveParticipant() {
    const std::vector<QListWidgetItem*> taken = TakeSelected(m_ui->participantList);
    for (QListWidgetItem* item : taken) {
        // The winner list holds "Let Qorv Decide" and then the participants by their data.
        const int index = m_ui->winnerList->findData(item->data(Qt::UserRole));
        // Read before the removal, which shifts the combo box's current index. A removed winner
        // hands the choice back to index 0.
        const bool wasWinner = index == m_ui->winnerList->currentIndex();
        // Index 0 is not a participant and -1 means not found, so neither is removed.
        if (index > 0)
            m_ui->winnerList->removeItem(index);
        if (wasWinner)
            m_ui->winnerList->setCurrentIndex(0);
        // Back into its alphabetical place.
        int place = 0;
        // Stops at the first name that sorts after this one, so an equal name goes in after its
        // namesakes.
        while (place < m_ui->rosterList->count() &&
               CompareNoCase(S(m_ui->rosterList->item(place)->text()), S(item->text())) <= 0)
            ++place;
        item->setSelected(false);
        item->setHidden(!item->text().contains(m_ui->filter->text(), Qt::CaseInsensitive));
        m_ui->rosterList->insertItem(place, item);
    }
}

void CBattleRoyalDlg::Filter(const QString& text) {
    NarrowList(m_ui->rosterList, text);
}

bool CBattleRoyalDlg::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress &&
        (watched == m_ui->filter || watched == m_ui->rosterList)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Consumed here, as QDialog would otherwise take Return as a press of its default button
        // and could close the dialog in the middle of picking.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            AddParticipant();
            return true;
        }
        // Lets the user step through the roster while typing in the find box. The event sent on
        // passes this filter again with rosterList as `watched`, matches neither case and reaches
        // the list.
        if (watched == m_ui->filter && (key == Qt::Key_Down || key == Qt::Key_Up)) {
            QCoreApplication::sendEvent(m_ui->rosterList, event);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void CBattleRoyalDlg::Fill(const CCardEntry& booked) {
    const SMatchChoice choice = ChoiceOfEntry(booked, m_federation);
    // Loaded into a local first, so that a gimmick file which no longer loads leaves the default
    // from Prepare in place.
    CGimmick gimmick;
    if (!choice.gimmickPath.empty() && gimmick.Load(choice.gimmickPath)) {
        m_gimmickPath = choice.gimmickPath;
        m_gimmick = std::move(gimmick);
        m_picker->Show();
    }
    // A wrestler no longer in the roster list is passed over, and so is one named twice, because
    // the first match has already been taken out.
    for (int wrestler : choice.participants)
        for (int row = 0; row < m_ui->rosterList->count(); ++row)
            if (m_ui->rosterList->item(row)->data(Qt::UserRole).toInt() == wrestler) {
                AddToParticipants(m_ui->rosterList->takeItem(row));
                break;
            }
    m_ui->rosterList->setCurrentRow(0);
    // The choice counts participants from 0 and uses -1 for no fixed winner, so winner 2 selects
    // index 3 and -1 selects "Let Qorv Decide".
    m_ui->winnerList->setCurrentIndex(std::max(0, choice.winner + 1));
    m_ui->titleList->setCurrentIndex(std::max(0, m_ui->titleList->findText(Q(choice.title))));
}

void CBattleRoyalDlg::accept() {
    SMatchChoice choice;
    for (int i = 0; i < m_ui->participantList->count(); ++i)
        choice.participants.push_back(m_ui->participantList->item(i)->data(Qt::UserRole).toInt());
    choice.gimmickPath = m_gimmickPath;
    choice.title = S(m_ui->titleList->currentText());
    // The reverse of Fill's shift: index 0 gives -1, and index 3 gives participant 2.
    choice.winner = m_ui->winnerList->currentIndex() - 1;
    // A refusal is shown and the dialog stays open with its choices, so they can be corrected and
    // tried again.
    if (const auto refusal = BookBattleRoyal(choice, m_gimmick, m_federation, m_entry, m_random)) {
        ShowMessage(*refusal);
        return;
    }
    QDialog::accept();
}

} // namespace qorv::gui
