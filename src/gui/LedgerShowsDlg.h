#pragma once
// The results ledger's shows (number, date, event, format), with Export (the show again in
// another format, from its stored copy) and Remove: takes a show's line out of the ledger
// after asking, through the seam, about what that does not undo.

#include <QDialog>

#include <memory>
#include <string>

namespace Ui {
class CLedgerShowsDlg;
}

namespace qorv::gui {

class CLedgerShowsDlg final : public QDialog {
    Q_OBJECT

public:
    explicit CLedgerShowsDlg(const std::string& ledgerPath, QWidget* parent = nullptr);
    ~CLedgerShowsDlg() override;

private:
    void Fill();
    void RemoveChosen();
    // "&Export…": the selected show in a format chosen, from its stored copy.
    void ExportChosen();
    void EnableButtons();

    std::unique_ptr<Ui::CLedgerShowsDlg> m_ui;
    std::string m_ledgerPath;
};

} // namespace qorv::gui
