#pragma once
// The "Weapon Editor" on one weapon of a gimmick: its name, uses and place.

#include "resources/Gimmick.h"

#include <QDialog>

#include <memory>

namespace Ui {
class CWeaponDlg;
}

namespace qorv::gui {

class CWeaponDlg final : public QDialog {
    Q_OBJECT

public:
    CWeaponDlg(CGimmick& gimmick, int weapon, QWidget* parent = nullptr);
    ~CWeaponDlg() override;

private:
    void Ok();

    std::unique_ptr<Ui::CWeaponDlg> m_ui;
    CGimmick& m_gimmick;
    int m_weapon;
};

} // namespace qorv::gui
