#pragma once
// "Battle Royal": wrestlers move between the roster and the participants, several at a
// time, the roster narrowed by a find box; the winner, the title and the gimmick are
// chosen; "&Ok" books the entry and draws its finish.

#include "gui/booking/BookingSupport.h"
#include "resources/Gimmick.h"

#include "roster/Random.h"

#include <QDialog>

#include <memory>
#include <string>

class QListWidgetItem;

namespace Ui {
class CBattleRoyalDlg;
}

namespace qorv {
class CFederation;
struct CCardEntry;
} // namespace qorv

namespace qorv::gui {

class CBattleRoyalDlg final : public QDialog {
    Q_OBJECT

public:
    // A finish drawn at booking comes from `random` (Book a Card's), else from one of its own.
    CBattleRoyalDlg(CCardEntry& entry, CFederation& federation, QWidget* parent = nullptr,
                    CRandom* random = nullptr);
    ~CBattleRoyalDlg() override;

    // Loads "gimmicks/Battle Royal.q3g"; false after "Gimmick file not found".
    bool Prepare();
    // Opens on a booked battle royal: its participants, winner, title and gimmick.
    void Fill(const CCardEntry& booked);
    void accept() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The selected (shown) roster lines become participants, in roster order.
    void AddParticipant();
    void RemoveParticipant();
    void Filter(const QString& text);
    void AddToParticipants(QListWidgetItem* item);

    std::unique_ptr<Ui::CBattleRoyalDlg> m_ui;
    CCardEntry& m_entry;
    CFederation& m_federation;
    CRandom m_ownRandom;
    CRandom& m_random;
    CGimmick m_gimmick;
    std::unique_ptr<CGimmickPicker> m_picker;
    std::string m_gimmickPath;
};

} // namespace qorv::gui
