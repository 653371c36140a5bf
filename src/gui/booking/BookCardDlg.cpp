/*
 * Builds a card of entries, each made in a dialog of its own kind, and then runs, previews, saves
 * or reopens it. The card in m_card and the lines of cardList are parallel, so an edit changes
 * both at the same row. Edits copy the entries beforehand, change card and list, call Changed and
 * RefreshSelectedText, and finish with Record, which pushes the before and after copies on the
 * undo stack. Undo and redo go through Restore, which puts a whole copy back and rebuilds the
 * list. Event name and formats live in the widgets until TakeEventAndFormat copies them into the
 * card.
 */
#include "gui/booking/BookCardDlg.h"

#include "ui_BookCardDlg.h"

#include "card/Booking.h"
#include "card/CardFile.h"
#include "card/CardView.h"
#include "gui/booking/BattleRoyalDlg.h"
#include "gui/booking/BookingSupport.h"
#include "gui/booking/CardRunnerDlg.h"
#include "gui/booking/CrewChangeDlg.h"
#include "gui/booking/MatchDlg.h"
#include "gui/booking/OddsDlg.h"
#include "gui/booking/TextBlockDlg.h"
#include "gui/booking/TournamentDlg.h"
#include "platform/Desktop.h"
#include "roster/Random.h"
#include "roster/Text.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QKeyEvent>
#include <QScreen>
#include <QStyle>
#include <QUndoCommand>

#include <algorithm>
#include <functional>

namespace qorv::gui {

namespace {

constexpr const char* kFullCard = "This event has reached the maximum of 100 matches.";
constexpr const char* kCardLost = "If you leave now your card will be lost.\nAre you sure?";

// Runs one entry dialog and tells whether it was accepted. A dialog type without Prepare skips
// that step at compile time. Prepare comes before Fill because it may reset what Fill selects, as
// the battle royal's winner list shows; when it fails, the dialog is never opened. `booked` is
// null for a new entry.
template <class TDialog> bool RunPrepared(TDialog& dialog, const CCardEntry* booked) {
    if constexpr (requires { dialog.Prepare(); }) {
        if (!dialog.Prepare())
            return false;
    }
    if (booked)
        dialog.Fill(*booked);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace

CBookCardDlg::CBookCardDlg(CFederation& federation, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::CBookCardDlg>()), m_federation(federation),
      m_random(Clock().Seconds()) {
    m_ui->setupUi(this);
    for (const char* name : kEntryKindNames)
        m_ui->kindList->addItem(name);
    m_ui->kindList->setCurrentRow(0);
    // One check box for each report format, in the registry's order: one run writes each
    // format checked, and one stays checked.
    m_formats = new QButtonGroup(this);
    // Several boxes may be checked at once, so the group itself does not keep one checked; the
    // buttonClicked handler below does.
    m_formats->setExclusive(false);
    QWidget* previous = m_ui->eventName;
    int at = 0;
    for (const SReportFormat* format : ReportFormats()) {
        auto* button = new QCheckBox(Q(std::string(format->choice)), this);
        button->setToolTip(
            tr("Write the show as a %1 (.%2); one run writes every format "
               "checked")
                .arg(Q(std::string(format->chooserName)), Q(std::string(format->extension))));
        button->setObjectName(Q("format_" + std::string(format->name)));
        m_ui->formatLayout->insertWidget(at++, button);
        // The format's id doubles as the button's id, which is how CheckedFormats and CheckOnly
        // find the box of a format.
        m_formats->addButton(button, static_cast<int>(format->id));
        setTabOrder(previous, button);
        previous = button;
    }
    // The boxes are created after setupUi, so the tab order is chained by hand: event name, each
    // box in turn, then the kind list.
    setTabOrder(previous, m_ui->kindList);
    m_formats->button(static_cast<int>(EReportFormat::Html))->setChecked(true);
    // Every kind name shows whole; the card's long lines get the room that is left.
    const int kindWidth = m_ui->kindList->sizeHintForColumn(0) + 2 * m_ui->kindList->frameWidth() +
                          style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    m_ui->kindList->setMinimumWidth(kindWidth);
    m_ui->kindList->setMaximumWidth(kindWidth);
    // Room for a four-way match's line; a longer one scrolls and shows whole in its tooltip.
    m_ui->cardList->setMinimumWidth(fontMetrics().averageCharWidth() * 50);
    m_ui->listsLayout->setStretchFactor(m_ui->cardList, 1);
    // Opened wide enough for whole lines where the screen has the room.
    if (const QScreen* screen = this->screen()) {
        // Measured after the minimum widths above are set, since the hint depends on them. The
        // width is capped at nine tenths of the screen: on one 1920 wide, at most 1728.
        const int wanted = minimumSizeHint().width() + fontMetrics().averageCharWidth() * 60;
        resize(std::min(wanted, screen->availableGeometry().width() * 9 / 10), sizeHint().height());
    }

    m_ui->moveUp->setToolTip(tr("Move the selected line up (Alt+Up)"));
    m_ui->moveDown->setToolTip(tr("Move the selected line down (Alt+Down)"));
    m_ui->warningsText->hide();
    connect(m_ui->add, &QPushButton::clicked, this, &CBookCardDlg::Add);
    connect(m_ui->kindList, &QListWidget::itemDoubleClicked, this, &CBookCardDlg::Add);
    connect(m_ui->edit, &QPushButton::clicked, this, &CBookCardDlg::Edit);
    connect(m_ui->cardList, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        // Edit works on the current row, so the double-clicked line is made current first.
        m_ui->cardList->setCurrentItem(item);
        Edit();
    });
    m_ui->cardList->installEventFilter(this);
    // textEdited comes from the user's typing and not from setText, so OpenCard can fill in the
    // name without running Changed.
    connect(m_ui->eventName, &QLineEdit::textEdited, this, &CBookCardDlg::Changed);
    connect(m_formats, &QButtonGroup::buttonClicked, this, [this](QAbstractButton* button) {
        // The click has already unchecked the box when this runs, so an empty result means it was
        // the last. setChecked does not emit buttonClicked, so this does not call itself again.
        if (!button->isChecked() && CheckedFormats().empty())
            button->setChecked(true); // the last one checked stays
        Changed();
    });
    connect(m_ui->moveUp, &QPushButton::clicked, this, &CBookCardDlg::MoveUp);
    connect(m_ui->moveDown, &QPushButton::clicked, this, &CBookCardDlg::MoveDown);
    connect(m_ui->remove, &QPushButton::clicked, this, &CBookCardDlg::Remove);
    connect(m_ui->runCard, &QPushButton::clicked, this, &CBookCardDlg::RunCard);
    connect(m_ui->previewOdds, &QPushButton::clicked, this, &CBookCardDlg::PreviewOdds);
    connect(m_ui->saveCard, &QPushButton::clicked, this, &CBookCardDlg::SaveCard);
    connect(m_ui->openCard, &QPushButton::clicked, this, &CBookCardDlg::OpenCard);
    connect(m_ui->close, &QPushButton::clicked, this, &CBookCardDlg::reject);
    connect(m_ui->cardList, &QListWidget::currentRowChanged, this,
            &CBookCardDlg::RefreshSelectedText);
    // Emitted for a drag inside the list. The Move buttons take a line out and insert it again,
    // which gives no rowsMoved, so their moves are not applied to the card twice.
    connect(m_ui->cardList->model(), &QAbstractItemModel::rowsMoved, this,
            [this](const QModelIndex&, int first, int last, const QModelIndex&, int row) {
                LinesDragged(first, last, row);
            });
    // Undo and redo of the card's edits; the event name's box keeps its own.
    m_undo = new QUndoStack(this);
    QAction* undo = m_undo->createUndoAction(this, tr("&Undo"));
    undo->setShortcut(QKeySequence::Undo);
    QAction* redo = m_undo->createRedoAction(this, tr("&Redo"));
    redo->setShortcut(QKeySequence::Redo);
    for (QAction* action : {undo, redo}) {
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        // The actions are in no menu here; adding them to the dialog is what makes their shortcuts
        // work.
        addAction(action);
    }
}

CBookCardDlg::~CBookCardDlg() = default;

namespace {

// One edit of the card: the entries before and after it, and the line selected after each.
class CCardStep final : public QUndoCommand {
public:
    CCardStep(const QString& name, std::vector<CCardEntry> before, int beforeRow,
              std::vector<CCardEntry> after, int afterRow,
              std::function<void(const std::vector<CCardEntry>&, int)> restore)
        : QUndoCommand(name), m_before(std::move(before)), m_after(std::move(after)),
          m_beforeRow(beforeRow), m_afterRow(afterRow), m_restore(std::move(restore)) {}
    void undo() override { m_restore(m_before, m_beforeRow); }
    // The first redo is the edit itself, already made.
    void redo() override {
        // QUndoStack::push calls redo at once. Without this flag the list would be rebuilt
        // straight after each edit.
        if (m_done)
            m_restore(m_after, m_afterRow);
        m_done = true;
    }

private:
    std::vector<CCardEntry> m_before;
    std::vector<CCardEntry> m_after;
    int m_beforeRow;
    int m_afterRow;
    std::function<void(const std::vector<CCardEntry>&, int)> m_restore;
    bool m_done = false;
};

QString Quoted(const std::string& text) {
    return "'" + Q(text) + "'";
}

} // namespace

// Call this last, when the card and the current row are in their final state: the after copy and
// the row are read here. `before` has to be copied by the caller ahead of its change.
void CBookCardDlg::Record(const QString& name, std::vector<CCardEntry> before) {
    // The line selected before is unknown here; the changed one is selected again on undo.
    const int row = m_ui->cardList->currentRow();
    m_undo->push(new CCardStep(
        name, std::move(before), row, m_card.Entries(), row,
        [this](const std::vector<CCardEntry>& entries, int at) { Restore(entries, at); }));
}

void CBookCardDlg::Restore(const std::vector<CCardEntry>& entries, int row) {
    m_card.SetEntries(entries);
    RebuildCardList();
    // The row may lie past the end of the restored list: undoing an add at row 4 leaves four
    // lines, so row 3 is selected. An empty list is skipped because clamp needs a valid range.
    if (m_ui->cardList->count() > 0)
        m_ui->cardList->setCurrentRow(std::clamp(row, 0, m_ui->cardList->count() - 1));
    Changed();
    RefreshSelectedText();
}

// Fills `entry` according to its kind, which the caller must have set, and returns false when
// nothing is to be booked. Battle royals and matches draw from the dialog's m_random, so their
// finishes come from one sequence across the card. Kinds without a case of their own open the
// match dialog.
bool CBookCardDlg::RunEntryDialog(CCardEntry& entry, const CCardEntry* booked) {
    switch (entry.m_kind) {
    case kBattleRoyal: {
        CBattleRoyalDlg dialog(entry, m_federation, this, &m_random);
        return RunPrepared(dialog, booked);
    }
    case kTextBlock: {
        CTextBlockDlg dialog(entry, this);
        return RunPrepared(dialog, booked);
    }
    case kCommercialBreak:
        // Nothing to choose: a new break is booked at once, a booked one stays as it is.
        if (booked)
            return false;
        BookCommercialBreak(entry);
        return true;
    case kCrewChange: {
        CCrewChangeDlg dialog(entry, m_federation, this);
        return RunPrepared(dialog, booked);
    }
    case kTournament: {
        CTournamentDlg dialog(entry, m_federation, this);
        return RunPrepared(dialog, booked);
    }
    default: {
        CMatchDlg dialog(entry, m_federation, this, &m_random);
        return RunPrepared(dialog, booked);
    }
    }
}

// The caller owns the returned item until it is put into the list. The tooltip gains a second line
// only when the summary differs from the list text.
QListWidgetItem* CBookCardDlg::CardLine(const CCardEntry& entry) {
    // The stored list text is the report's; the line as a booker reads it is in the tip.
    auto* item = new QListWidgetItem(Q(entry.m_listText));
    const std::string summary = EntrySummary(entry);
    item->setToolTip(Q(entry.m_listText) +
                     (summary == entry.m_listText ? QString() : "\n" + Q(summary)));
    return item;
}

bool CBookCardDlg::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_ui->cardList && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Consumed so that Return edits the line and does not go on to press the dialog's default
        // button.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Edit();
            return true;
        }
        // Alt+Up and Alt+Down move the selected line.
        if (static_cast<QKeyEvent*>(event)->modifiers() == Qt::AltModifier &&
            (key == Qt::Key_Up || key == Qt::Key_Down)) {
            key == Qt::Key_Up ? MoveUp() : MoveDown();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void CBookCardDlg::Edit() {
    const int row = m_ui->cardList->currentRow();
    if (row < 0 || row >= m_card.m_entryCount || !m_card.m_entries[row])
        return;
    const CCardEntry& booked = *m_card.m_entries[row];
    // The dialog works on a fresh entry of the same kind, so cancelling leaves the booked one
    // untouched.
    auto entry = std::make_unique<CCardEntry>();
    entry->m_kind = booked.m_kind;
    if (!RunEntryDialog(*entry, &booked))
        return;
    std::vector<CCardEntry> before = m_card.Entries();
    // Copied now, because `booked` refers to the entry that Replace is about to put out of the
    // card.
    const std::string edited = booked.m_listText;
    delete m_ui->cardList->takeItem(row);
    // The line is built before the entry is moved into the card, as `entry` is empty after that.
    m_ui->cardList->insertItem(row, CardLine(*entry));
    m_card.Replace(row, std::move(entry));
    m_ui->cardList->setCurrentRow(row);
    Changed();
    RefreshSelectedText();
    Record(tr("Edit %1").arg(Quoted(edited)), std::move(before));
}

void CBookCardDlg::Add() {
    if (m_card.m_entryCount >= kMaxEntries) {
        ShowMessage(kFullCard);
        return;
    }
    const int kindRow = m_ui->kindList->currentRow();
    // A current row can exist without being selected, and then nothing is added.
    if (kindRow < 0 || !m_ui->kindList->currentItem()->isSelected())
        return;
    // The row number is the kind, so kEntryKindNames must keep the order of EEntryKind.
    const auto kind = static_cast<EEntryKind>(kindRow);
    // Asked before the dialog opens, so that the user does not fill in an entry the card would
    // refuse.
    if (const auto refusal = m_card.CheckAdd(kind, m_federation)) {
        ShowMessage(*refusal);
        return;
    }
    auto entry = std::make_unique<CCardEntry>();
    entry->m_kind = kind;
    if (!RunEntryDialog(*entry))
        return;
    // After the selected line, so that a card can be built from its middle; last otherwise.
    const int selected = m_ui->cardList->currentRow();
    const int row = selected >= 0 ? selected + 1 : m_card.m_entryCount;
    QListWidgetItem* line = CardLine(*entry);
    std::vector<CCardEntry> before = m_card.Entries();
    const std::string added = entry->m_listText;
    if (!m_card.Insert(row, std::move(entry))) {
        // The line is not in the list yet, so nothing else would free it.
        delete line;
        return;
    }
    m_ui->cardList->insertItem(row, line);
    m_ui->cardList->setCurrentRow(row);
    Changed();
    RefreshSelectedText();
    Record(tr("Add %1").arg(Quoted(added)), std::move(before));
}

void CBookCardDlg::MoveUp() {
    const int row = m_ui->cardList->currentRow();
    if (row <= 0)
        return;
    std::vector<CCardEntry> before = m_card.Entries();
    m_card.MoveUp(row);
    Changed();
    // takeItem runs before insertItem, so the target row counts in the list without the moved
    // line. Taking the line can change the current row and refresh the texts midway, which is why
    // the row is set and the texts are refreshed again below.
    m_ui->cardList->insertItem(row - 1, m_ui->cardList->takeItem(row));
    m_ui->cardList->setCurrentRow(row - 1);
    RefreshSelectedText();
    Record(tr("Move %1 Up").arg(Quoted(m_card.m_entries[row - 1]->m_listText)), std::move(before));
}

void CBookCardDlg::MoveDown() {
    const int row = m_ui->cardList->currentRow();
    // Checked against the list's length, which equals the card's entry count as long as the two
    // are kept parallel.
    if (row < 0 || row + 1 >= m_ui->cardList->count())
        return;
    std::vector<CCardEntry> before = m_card.Entries();
    m_card.MoveDown(row);
    Changed();
    m_ui->cardList->insertItem(row + 1, m_ui->cardList->takeItem(row));
    m_ui->cardList->setCurrentRow(row + 1);
    RefreshSelectedText();
    Record(tr("Move %1 Down").arg(Quoted(m_card.m_entries[row + 1]->m_listText)),
           std::move(before));
}

// The view has already moved its lines and only the card has to follow. `row` is the line the
// block was dropped before, counted as the lines stood before the move.
void CBookCardDlg::LinesDragged(int first, int last, int row) {
    const int count = last - first + 1;
    if (first < 0 || last >= m_card.m_entryCount || count <= 0)
        return;
    std::vector<CCardEntry> before = m_card.Entries();
    const std::string moved = m_card.m_entries[first]->m_listText;
    // The card moves one step at a time, as Move Up and Move Down do.
    if (row > last) {
        // Each pass carries the entry at `first` down to row - 1, and the next of the block slides
        // up into `first`. Dragging rows 1 to 2 before row 5 turns 0 1 2 3 4 into 0 3 4 1 2.
        for (int k = 0; k < count; ++k)
            for (int at = first; at < row - 1; ++at)
                m_card.MoveDown(at);
    } else if (row < first) {
        // Here the entries go up in order, each stopping one below the last. Dragging rows 3 to 4
        // before row 1 takes entry 3 to row 1 and then entry 4 to row 2, so the block keeps its
        // order.
        for (int k = 0; k < count; ++k)
            for (int at = first + k; at > row + k; --at)
                m_card.MoveUp(at);
    } else {
        return;
    }
    Changed();
    RefreshSelectedText();
    Record(tr("Move %1").arg(Quoted(moved)), std::move(before));
}

void CBookCardDlg::Remove() {
    const int row = m_ui->cardList->currentRow();
    if (row < 0 || row >= m_card.m_entryCount || !m_card.m_entries[row])
        return;
    std::vector<CCardEntry> before = m_card.Entries();
    // Copied before the removal, since the undo step is named after an entry the card no longer
    // holds by then.
    const std::string removed = m_card.m_entries[row]->m_listText;
    m_card.Remove(row);
    Changed();
    delete m_ui->cardList->takeItem(row);
    // The line that moved up takes the selection, or the new last one: removing row 2 of three
    // selects row 1.
    if (m_ui->cardList->count() > 0)
        m_ui->cardList->setCurrentRow(std::min(row, m_ui->cardList->count() - 1));
    RefreshSelectedText();
    Record(tr("Remove %1").arg(Quoted(removed)), std::move(before));
}

// Shows the texts of the current line and the warnings of the whole card. It also runs on
// currentRowChanged, at times between the change of the card and that of the list, so it checks
// the row against the card before reading an entry.
void CBookCardDlg::RefreshSelectedText() {
    const int row = m_ui->cardList->currentRow();
    const bool selected = row >= 0 && row < m_card.m_entryCount && m_card.m_entries[row];
    m_ui->selectedText->setText(selected ? Q(m_card.m_entries[row]->m_listText) : QString());
    m_ui->summaryText->setText(selected ? Q(EntrySummary(*m_card.m_entries[row])) : QString());
    QStringList warnings;
    for (const std::string& warning : CardWarnings(m_card, m_federation))
        warnings << Q(warning);
    m_ui->warningsText->setText(warnings.join("\n"));
    m_ui->warningsText->setVisible(!warnings.isEmpty());
}

// Has to run before the card is run, previewed or saved, because typing and clicking do not write
// to these fields. The name is cut to the width the card allows.
void CBookCardDlg::TakeEventAndFormat() {
    m_card.m_eventName = ClipText(S(m_ui->eventName->text()), CCard::kEventNameWidth);
    const std::vector<const SReportFormat*> formats = CheckedFormats();
    m_card.m_format = formats.empty() ? &kHtmlFormat : formats.front();
}

// Returned in the registry's order, not in the order of clicking, so the first one is stable for
// the same set of boxes.
std::vector<const SReportFormat*> CBookCardDlg::CheckedFormats() const {
    std::vector<const SReportFormat*> checked;
    for (const SReportFormat* format : ReportFormats())
        if (m_formats->button(static_cast<int>(format->id))->isChecked())
            checked.push_back(format);
    return checked;
}

// setChecked emits no buttonClicked, so neither Changed nor the rule that keeps one box checked
// comes into play here.
void CBookCardDlg::CheckOnly(const SReportFormat& format) {
    for (QAbstractButton* button : m_formats->buttons())
        button->setChecked(m_formats->id(button) == static_cast<int>(format.id));
}

void CBookCardDlg::RunCard() {
    TakeEventAndFormat();
    // The card's own format is the first checked; the others come from the same run.
    std::vector<const SReportFormat*> others = CheckedFormats();
    // TakeEventAndFormat has given the front one to the card, so it is dropped here to keep it
    // from being written twice.
    if (!others.empty())
        others.erase(others.begin());
    RunCardWithProgress(this, m_card, m_federation, others);
}

void CBookCardDlg::PreviewOdds() {
    TakeEventAndFormat();
    COddsDlg dialog(m_card, m_federation, this);
    dialog.exec();
}

void CBookCardDlg::SaveCard() {
    TakeEventAndFormat();
    const auto path = Desktop().ChooseSaveFile(CardFileChoice());
    if (!path)
        return;
    // m_unsaved is cleared only after a successful write; a cancelled chooser or an error leaves
    // it as it was.
    if (const auto error = SaveCardFile(*path, m_card, m_federation)) {
        ShowMessage(*error);
        return;
    }
    m_unsaved = false;
}

void CBookCardDlg::OpenCard() {
    const auto path = Desktop().ChooseOpenFile(CardFileChoice());
    if (!path)
        return;
    // Booked as the command line books it: seeded afresh, then the entries in file order.
    m_random.Seed(Clock().Seconds());
    // Booked into a card of its own, so that a file which fails halfway leaves the present card,
    // its list and its undo steps alone.
    auto opened = std::make_unique<CCard>();
    if (const auto error = BookCardFile(*path, m_federation, *opened, m_random)) {
        ShowMessage(*error);
        return;
    }
    m_card = std::move(*opened);
    m_ui->eventName->setText(Q(m_card.m_eventName));
    CheckOnly(*m_card.m_format);
    RebuildCardList();
    // Another card: the steps of this one no longer apply.
    m_undo->clear();
    m_unsaved = false;
}

// Makes the list match m_card again and selects the first line; Restore moves the selection
// afterwards. It records no undo step, so it can be used while one is being undone.
void CBookCardDlg::RebuildCardList() {
    m_ui->cardList->clear();
    for (int i = 0; i < m_card.m_entryCount; ++i)
        m_ui->cardList->addItem(CardLine(*m_card.m_entries[i]));
    if (m_card.m_entryCount > 0)
        m_ui->cardList->setCurrentRow(0);
    RefreshSelectedText();
}

// QDialog sends Escape and the window's close button here too, so they ask the same question as
// Close. It is asked only for a card that has entries, has not been run and has unsaved changes;
// any answer but Yes keeps the dialog open.
void CBookCardDlg::reject() {
    if (!m_card.m_hasRun && m_card.m_entryCount > 0 && m_unsaved &&
        Desktop().Ask(kMessageTitle, kCardLost, EButtons::YesNo) != EAnswer::Yes)
        return;
    m_card.Clear();
    QDialog::reject();
}

} // namespace qorv::gui
