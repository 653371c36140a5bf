/*
 * Shows the federation as a tree of section rows with record rows under them, and edits or deletes
 * the selected record in the federation itself. m_open is the authority on which sections are
 * open: clicks, keys and the tree's arrows all end in ShowOpen, which brings picture and expansion
 * into line. m_rows lists the same record rows as the tree, so adding, removing and rebuilding
 * must change both together. After a change to the federation the rows are adjusted and changed()
 * is emitted, so that others read the data again.
 */
#include "gui/RosterList.h"

#include "gui/RosterUndo.h"

#include "gui/Pictures.h"
#include "gui/roster/RosterDialogs.h"
#include "platform/Desktop.h"
#include "roster/Federation.h"
#include "roster/Text.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace qorv::gui {

namespace {

// A row's section is kept in its data: sections carry their index, records index + 100.
constexpr int kSectionRole = Qt::UserRole;
// Has to stay above the highest section index, because RecordSection tells the two kinds of row
// apart by this limit alone.
constexpr int kRecordBase = 100;

EPicture RecordPicture(ESection section) {
    switch (section) {
    case ESection::Wrestlers:
        return EPicture::Wrestler;
    case ESection::Teams:
        return EPicture::Team;
    case ESection::Titles:
        return EPicture::Title;
    case ESection::Commentators:
        return EPicture::Commentator;
    case ESection::Referees:
        return EPicture::Referee;
    }
    return EPicture::Wrestler;
}

std::string RowText(const QTreeWidgetItem* row) {
    return row->text(0).toStdString();
}

} // namespace

CRosterList::CRosterList(CFederation& federation, QWidget* parent)
    : QTreeWidget(parent), m_federation(federation) {
    setObjectName("rosterList");
    setHeaderHidden(true);
    setColumnCount(1);
    // The sections show their arrows, and the tree's own keys open and close them (Right
    // or + opens, Left or - closes); the section's picture follows.
    setRootIsDecorated(true);
    setItemsExpandable(true);
    // Double clicks are handled in mouseDoubleClickEvent; the tree's own handling would toggle a
    // section a second time.
    setExpandsOnDoubleClick(false);
    setIndentation(20);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // These signals also fire when ShowOpen expands or collapses a row itself; Follow then finds
    // the state already right and stops.
    connect(this, &QTreeWidget::itemExpanded, this,
            [this](QTreeWidgetItem* row) { Follow(row, true); });
    connect(this, &QTreeWidget::itemCollapsed, this,
            [this](QTreeWidgetItem* row) { Follow(row, false); });
    Rebuild();
}

std::optional<ESection> CRosterList::RecordSection(const QTreeWidgetItem* row) {
    if (!row)
        return std::nullopt;
    const int value = row->data(0, kSectionRole).toInt();
    // A stored 103 is a record of section 3, while a stored 3 is that section's own row.
    if (value < kRecordBase)
        return std::nullopt;
    return static_cast<ESection>(value - kRecordBase);
}

QTreeWidgetItem* CRosterList::SectionRow(ESection section) const {
    // Relies on Rebuild adding the sections in the order of their enum values, with nothing else
    // at the top level.
    return topLevelItem(static_cast<int>(section));
}

void CRosterList::Rebuild() {
    // This destroys every row, so the pointers in m_rows and m_lastToggled are dropped before
    // anything can use them.
    clear();
    m_rows.clear();
    m_lastToggled = nullptr;
    // All sections are made before the first record, since AddRow looks up its parent by position.
    // The open states live in m_open and survive the clear, to be applied once the records are in.
    for (ESection section : kSections) {
        auto* row = new QTreeWidgetItem(this, QStringList(SectionName(section)));
        row->setData(0, kSectionRole, static_cast<int>(section));
        // An empty section shows its arrow too, and opens and closes like the others.
        row->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
        row->setIcon(0, Picture(IsOpen(section) ? EPicture::SectionOpen : EPicture::SectionClosed));
    }
    for (ESection section : kSections)
        for (const std::string& text : SectionRows(m_federation, section))
            AddRow(section, text);
    for (ESection section : kSections)
        SectionRow(section)->setExpanded(IsOpen(section));
    emit changed();
}

QTreeWidgetItem* CRosterList::FindRow(ESection section, const std::string& text) const {
    // Letter case counts here, unlike in RemoveRow by name. Of two rows with the same text the one
    // created first is found.
    for (QTreeWidgetItem* row : m_rows)
        if (RecordSection(row) == section && RowText(row) == text)
            return row;
    return nullptr;
}

QTreeWidgetItem* CRosterList::AddRow(ESection section, const std::string& text) {
    QTreeWidgetItem* parentRow = SectionRow(section);
    int at = 0;
    // Equal names are passed over, so a new row lands after them: "bob" added to "Adam", "Bob",
    // "Carl" goes to place 2, between "Bob" and "Carl".
    while (at < parentRow->childCount() && CompareNoCase(RowText(parentRow->child(at)), text) <= 0)
        ++at;
    auto* row = new QTreeWidgetItem(QStringList(QString::fromStdString(text)));
    row->setData(0, kSectionRole, kRecordBase + static_cast<int>(section));
    row->setIcon(0, Picture(RecordPicture(section)));
    parentRow->insertChild(at, row);
    m_rows.push_back(row);
    return row;
}

void CRosterList::RemoveRow(ESection section, const std::string& name) {
    for (QTreeWidgetItem* row : m_rows)
        if (RecordSection(row) == section && EqualNoCase(RowText(row), name)) {
            // The return after this is needed: the call erases from m_rows, which the loop is
            // still walking.
            RemoveRow(row);
            return;
        }
}

void CRosterList::RemoveRow(QTreeWidgetItem* row) {
    // Both stored pointers are cleared before the row is destroyed. A stale m_lastToggled could
    // match a later row allocated at the same address.
    std::erase(m_rows, row);
    if (m_lastToggled == row)
        m_lastToggled = nullptr;
    delete row; // the tree lets go of a row when it is destroyed
}

void CRosterList::ShowOpen(ESection section, bool open) {
    // The state is stored before setExpanded, which signals Follow at once; seeing the new state
    // there, Follow does not call back in.
    m_open[static_cast<int>(section)] = open;
    QTreeWidgetItem* row = SectionRow(section);
    row->setIcon(0, Picture(open ? EPicture::SectionOpen : EPicture::SectionClosed));
    row->setExpanded(open);
}

void CRosterList::Follow(QTreeWidgetItem* row, bool open) {
    if (RecordSection(row))
        return;
    const auto section = static_cast<ESection>(row->data(0, kSectionRole).toInt());
    // The tree's keys and arrow change the expansion first. Right on a closed section arrives with
    // open true while m_open says false, and ShowOpen then catches up.
    if (IsOpen(section) != open)
        ShowOpen(section, open);
}

void CRosterList::OpenSection(ESection section) {
    ShowOpen(section, true);
}

// The row must not be null. It becomes current as well as selected, because the keys act on the
// current row and the editor on the selection.
void CRosterList::SelectRow(QTreeWidgetItem* row) {
    clearSelection();
    setCurrentItem(row);
    row->setSelected(true);
    scrollToItem(row);
}

// Takes section rows only: a record's value of 100 or more would index past the end of m_open.
void CRosterList::Toggle(QTreeWidgetItem* sectionRow) {
    const auto section = static_cast<ESection>(sectionRow->data(0, kSectionRole).toInt());
    ShowOpen(section, !IsOpen(section));
}

void CRosterList::mousePressEvent(QMouseEvent* event) {
    QTreeWidgetItem* row = itemAt(event->position().toPoint());
    if (!row)
        return; // the selection stays as it was
    // A press on a section's arrow is the tree's own; a press on its name toggles it here.
    const bool onArrow = event->position().toPoint().x() < visualItemRect(row).left();
    // Only a left press on a section's name toggles. One that follows a toggle of the same row
    // within the double-click time is left out, or it would undo the first.
    if (event->button() == Qt::LeftButton && !RecordSection(row) && !onArrow && !JustToggled(row)) {
        Toggle(row);
        m_lastToggled = row;
        m_sinceToggle.start();
    }
    clearSelection();
    // The tree still gets the press, to select the row and to work the arrow.
    QTreeWidget::mousePressEvent(event);
}

bool CRosterList::JustToggled(const QTreeWidgetItem* row) const {
    // The timer has no meaningful reading until it is started, hence the validity test. With an
    // interval of 400 ms, a press 150 ms after the toggle counts and one after 600 ms does not.
    return row == m_lastToggled && m_sinceToggle.isValid() &&
           m_sinceToggle.elapsed() < QApplication::doubleClickInterval();
}

void CRosterList::mouseDoubleClickEvent(QMouseEvent* event) {
    QTreeWidgetItem* row = itemAt(event->position().toPoint());
    if (!row || event->button() != Qt::LeftButton)
        return;
    // The editor opens on the selection, not on this row; the first press of the double click has
    // already selected it.
    if (RecordSection(row)) {
        EditSelection();
    } else if (!JustToggled(row)) {
        // A double click whose first press this list did not see toggles once.
        Toggle(row);
        m_lastToggled = row;
        m_sinceToggle.start();
    }
}

void CRosterList::keyPressEvent(QKeyEvent* event) {
    QTreeWidgetItem* row = currentItem();
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Space on a record row fails the last test and goes on to the tree.
    if (row && (enter || event->key() == Qt::Key_Space) && (enter || !RecordSection(row))) {
        // From the keyboard: Return edits a record, Return or Space opens a section.
        if (RecordSection(row))
            EditSelection();
        else
            Toggle(row);
        event->accept();
        return;
    }
    QTreeWidget::keyPressEvent(event);
    // Characters typed here belong to the list, never to the main window's typed codes.
    if (!event->text().isEmpty())
        event->accept();
}

// Done is also the result when no record is selected or the federation no longer has it; Cancelled
// means that an editor was closed without confirming.
CRosterList::EEdit CRosterList::EditSelection() {
    EEdit result = EEdit::Done;
    // The whole edit is one callable that returns the text of its step, or an empty string when no
    // editor was run, so that it can be handed to the undo stack or called directly.
    const auto edit = [&] {
        const QList<QTreeWidgetItem*> selected = selectedItems();
        QTreeWidgetItem* row = selected.isEmpty() ? nullptr : selected.first();
        const auto section = RecordSection(row);
        if (!section)
            return std::string();
        const std::string oldText = RowText(row);
        // Whatever is taken goes back through PutBackRecord, confirmed or not, and the text that
        // returns is the name the row must show.
        auto taken = TakeRecord(m_federation, *section, oldText);
        if (!taken)
            return std::string();
        const bool confirmed = RunRecordEditor(window(), m_federation, *taken);
        const std::string text = PutBackRecord(m_federation, std::move(*taken), confirmed);
        if (!confirmed) {
            // ".HTML" stores the fields before a Cancel: the row keeps up with a new name
            // (the same row, which the main window may still remove).
            if (text != RowText(row))
                row->setText(0, QString::fromStdString(text));
            result = EEdit::Cancelled;
        } else {
            // A confirmed record gets a new row, so a changed name moves to its alphabetical
            // place: "Adam" renamed "Zed" goes from the top to the bottom. The old pointer is dead
            // after this.
            RemoveRow(row);
            SelectRow(AddRow(*section, text));
        }
        return StepText(EStep::Edit, *section, oldText, text);
    };
    // The callable holds references to locals and sets the result, so it has to run before Record
    // returns.
    if (m_undo)
        m_undo->Record(edit);
    else
        edit();
    emit changed();
    return result;
}

void CRosterList::DeleteSelection() {
    const QList<QTreeWidgetItem*> selected = selectedItems();
    QTreeWidgetItem* row = selected.isEmpty() ? nullptr : selected.first();
    const auto section = RecordSection(row);
    if (!section)
        return;
    const std::string text = RowText(row);
    if (Desktop().Ask(kMessageTitle, DeleteQuestion(m_federation, *section, text),
                      EButtons::YesNo) != EAnswer::Yes)
        return;
    // Only the federation changes inside the step. The row is removed afterwards, whichever way
    // the step was run.
    const auto remove = [&] {
        DeleteRecord(m_federation, *section, text);
        return StepText(EStep::Delete, *section, text);
    };
    if (m_undo)
        m_undo->Record(remove);
    else
        remove();
    RemoveRow(row);
    emit changed();
}

} // namespace qorv::gui
