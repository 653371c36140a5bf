#pragma once
// "Move Editor": one move of the moves library or of a wrestler. Its name must not repeat
// one of the opener's other lines; the move changes only at "&Ok".

#include <QDialog>

#include <memory>
#include <string>
#include <vector>

namespace Ui {
class CMoveDlg;
}

namespace qorv {
struct CMove;
}

namespace qorv::gui {

class CMoveDlg final : public QDialog {
    Q_OBJECT

public:
    CMoveDlg(CMove& move, std::vector<std::string> namesToAvoid, QWidget* parent = nullptr);
    ~CMoveDlg() override;

    void accept() override;

private:
    void ShowDamage();

    std::unique_ptr<Ui::CMoveDlg> m_ui;
    CMove& m_move;
    std::vector<std::string> m_namesToAvoid;
    int m_damage = 5;
};

} // namespace qorv::gui
