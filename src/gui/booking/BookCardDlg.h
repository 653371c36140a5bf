#pragma once
// "Book a Card": the event name, the report formats and the card's entries, added through
// the dialog of each kind (after the selected line), edited in it again, reordered,
// removed, saved to and opened from a card file, and run.

#include "card/Card.h"

#include "roster/Random.h"

#include <QDialog>
#include <QUndoStack>

class QListWidgetItem;

#include <memory>
#include <vector>

class QButtonGroup;

namespace Ui {
class CBookCardDlg;
}

namespace qorv {
class CFederation;
}

namespace qorv::gui {

class CBookCardDlg final : public QDialog {
    Q_OBJECT

public:
    explicit CBookCardDlg(CFederation& federation, QWidget* parent = nullptr);
    ~CBookCardDlg() override;

    const CCard& Card() const { return m_card; }

    // "&Close", the close box and Escape: asks before an unrun card with entries is lost,
    // unless it was saved (or opened) and not changed since.
    void reject() override;

    // Return on a card line edits it.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Add();
    // "&Edit…", a double click or Return on a card line: the entry's dialog opens on it;
    // "&Ok" puts the new entry in its place, Cancel leaves it.
    void Edit();
    void MoveUp();
    void MoveDown();
    // A line dragged from `first`..`last` to before `row`: the card follows the list.
    void LinesDragged(int first, int last, int row);
    void Remove();
    void RunCard();
    void PreviewOdds();
    void SaveCard();
    void OpenCard();
    // The event name and format from the boxes into the card: its format is the first
    // checked, in registry order.
    void TakeEventAndFormat();
    // The formats checked, in registry order; never empty.
    std::vector<const SReportFormat*> CheckedFormats() const;
    void CheckOnly(const SReportFormat& format);
    // The dialog of the entry's kind; with `booked`, opened on that entry. True on "&Ok".
    bool RunEntryDialog(CCardEntry& entry, const CCardEntry* booked = nullptr);
    void RebuildCardList();
    // The card line of an entry: its list text, whole in the tooltip.
    static QListWidgetItem* CardLine(const CCardEntry& entry);
    void Changed() { m_unsaved = true; }
    // The selected line's list text and summary, and the card's warnings.
    void RefreshSelectedText();
    // Keeps the card as it was before the change just made as one step of the undo stack,
    // named `name` ("Remove 'Welcome'"); the card as it is now is the step's redo.
    void Record(const QString& name, std::vector<CCardEntry> before);
    // Puts the card's entries back to `entries`, `row` selected (clamped to the lines).
    void Restore(const std::vector<CCardEntry>& entries, int row);

    std::unique_ptr<Ui::CBookCardDlg> m_ui;
    CFederation& m_federation;
    // Every finish drawn while this dialog books, seeded when it opens.
    CRandom m_random;
    CCard m_card;
    QButtonGroup* m_formats = nullptr; // the report formats' check boxes, by format id
    QUndoStack* m_undo = nullptr;      // the card's edits, Ctrl+Z and Ctrl+Shift+Z
    // Whether the card differs from the last card file saved or opened.
    bool m_unsaved = true;
};

} // namespace qorv::gui
