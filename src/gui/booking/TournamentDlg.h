#pragma once
// "Qorv Tournament": the eight bracket slots and the winner; "&Ok" refuses nothing.

#include <QDialog>

#include <memory>

namespace Ui {
class CTournamentDlg;
}

namespace qorv {
class CFederation;
struct CCardEntry;
} // namespace qorv

namespace qorv::gui {

class CTournamentDlg final : public QDialog {
    Q_OBJECT

public:
    CTournamentDlg(CCardEntry& entry, CFederation& federation, QWidget* parent = nullptr);
    ~CTournamentDlg() override;

    // Opens on a booked tournament: its bracket and winner.
    void Fill(const CCardEntry& booked);
    void accept() override;

private:
    std::unique_ptr<Ui::CTournamentDlg> m_ui;
    CCardEntry& m_entry;
    CFederation& m_federation;
};

} // namespace qorv::gui
