#pragma once
// "Battle Royal": wrestlers move between the roster and the participants; the winner, the
// title and the gimmick are chosen; "&Ok" books the entry and draws its finish.

#include "resources/Gimmick.h"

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
    CBattleRoyalDlg(CCardEntry& entry, CFederation& federation, QWidget* parent = nullptr);
    ~CBattleRoyalDlg() override;

    // Loads "gimmicks/Battle Royal.q3g"; false after "Gimmick file not found".
    bool Prepare();
    void accept() override;

private:
    void AddParticipant();
    void RemoveParticipant();
    void Change();

    std::unique_ptr<Ui::CBattleRoyalDlg> m_ui;
    CCardEntry& m_entry;
    CFederation& m_federation;
    CGimmick m_gimmick;
    std::string m_gimmickPath;
};

} // namespace qorv::gui
