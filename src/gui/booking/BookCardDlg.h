#pragma once
// "Book a Card": the event name, the report format and the card's entries, added through
// the dialog of each kind, reordered, removed, saved to and opened from a card file, and
// run.

#include "card/Card.h"

#include <QDialog>

#include <memory>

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

    // "&Close", the close box and Escape: asks before an unrun card with entries is lost.
    void reject() override;

private:
    void Add();
    void MoveUp();
    void MoveDown();
    void Remove();
    void RunCard();
    void PreviewOdds();
    void SaveCard();
    void OpenCard();
    // The event name and format from the boxes into the card.
    void TakeEventAndFormat();
    bool RunEntryDialog(CCardEntry& entry);
    void RebuildCardList();
    void RefreshSelectedText();

    std::unique_ptr<Ui::CBookCardDlg> m_ui;
    CFederation& m_federation;
    CCard m_card;
    QButtonGroup* m_formats = nullptr; // the report format's radio buttons, by format id
};

} // namespace qorv::gui
