#pragma once
// The "Location Editor" on one location of a gimmick: its name, floor and flags, and the
// three texts of each transition that leaves it. Transition texts reach the location as
// soon as another transition is selected, even when the dialog is then cancelled.

#include "resources/GimmickEditing.h"

#include <QDialog>

#include <memory>

namespace Ui {
class CLocationDlg;
}

namespace qorv::gui {

class CLocationDlg final : public QDialog {
    Q_OBJECT

public:
    CLocationDlg(CGimmick& gimmick, int location, QWidget* parent = nullptr);
    ~CLocationDlg() override;

private:
    TransitionTexts TypedTexts() const;
    void ShowTransition();
    void SelectTransition(int row);
    void Ok();

    std::unique_ptr<Ui::CLocationDlg> m_ui;
    CLocationEditing m_editing;
};

} // namespace qorv::gui
