#pragma once
// The "Commercial Editor": the twenty lines of com.dat, one at a time. Modeless.

#include "resources/LineEditing.h"

#include <QDialog>

#include <memory>

namespace Ui {
class CCommercialDlg;
}

namespace qorv::gui {

class CCommercialDlg final : public QDialog {
    Q_OBJECT

public:
    // The commercials as read from com.dat; the editor writes them back there.
    explicit CCommercialDlg(const Commercials& commercials, QWidget* parent = nullptr);
    ~CCommercialDlg() override;

    const Commercials& Lines() const { return m_editing.Lines(); }

    // Escape asks as closing does.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void SelectSlot(int row);
    // Stores and writes; false (reported, the editor stays open) when it cannot be written.
    bool SaveCommercials();
    void Save();

    std::unique_ptr<Ui::CCommercialDlg> m_ui;
    CCommercialEditing m_editing;
    bool m_closing = false;
};

} // namespace qorv::gui
