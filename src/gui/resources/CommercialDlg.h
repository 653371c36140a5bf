#pragma once
// The "Commercial Editor": the twenty lines of com.dat, one at a time. Modeless.

#include "gui/resources/SaveOnCloseDlg.h"
#include "resources/LineEditing.h"

#include <memory>

namespace Ui {
class CCommercialDlg;
}

namespace qorv::gui {

class CCommercialDlg final : public CSaveOnCloseDlg {
    Q_OBJECT

public:
    // The commercials as read from com.dat; the editor writes them back there.
    explicit CCommercialDlg(const Commercials& commercials, QWidget* parent = nullptr);
    ~CCommercialDlg() override;

    const Commercials& Lines() const { return m_editing.Lines(); }

private:
    void SelectSlot(int row);
    bool SaveFile() override;

    std::unique_ptr<Ui::CCommercialDlg> m_ui;
    CCommercialEditing m_editing;
};

} // namespace qorv::gui
