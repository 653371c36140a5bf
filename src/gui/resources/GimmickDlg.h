#pragma once
// The "Gimmick Editor": the gimmick's name, its location and weapon slots, and the way
// to the location, weapon and tweak dialogs. Only "&Save" writes the file.

#include "resources/Gimmick.h"

#include <QDialog>

#include <memory>
#include <string>

namespace Ui {
class CGimmickDlg;
}

namespace qorv::gui {

class CGimmickDlg final : public QDialog {
    Q_OBJECT

public:
    // Reads the file; a file that does not exist yet gives a new gimmick.
    CGimmickDlg(std::string path, QWidget* parent = nullptr);
    ~CGimmickDlg() override;

    const CGimmick& Gimmick() const { return m_gimmick; }

private:
    void Rebuild();
    void ResetLocation();
    void EditLocation();
    void EditWeapon();
    void Tweak();
    void Save();

    std::unique_ptr<Ui::CGimmickDlg> m_ui;
    std::string m_path;
    CGimmick m_gimmick;
};

} // namespace qorv::gui
