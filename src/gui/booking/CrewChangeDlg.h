#pragma once
// "Change Commentators/Referee/Announcer": the announcing crew from this entry on.

#include <QDialog>

#include <memory>

namespace Ui {
class CCrewChangeDlg;
}

namespace qorv {
class CFederation;
struct CCardEntry;
} // namespace qorv

namespace qorv::gui {

class CCrewChangeDlg final : public QDialog {
    Q_OBJECT

public:
    CCrewChangeDlg(CCardEntry& entry, CFederation& federation, QWidget* parent = nullptr);
    ~CCrewChangeDlg() override;

    // Opens on a booked crew change: its commentators, referee and announcer.
    void Fill(const CCardEntry& booked);
    void accept() override;

private:
    std::unique_ptr<Ui::CCrewChangeDlg> m_ui;
    CCardEntry& m_entry;
    CFederation& m_federation;
};

} // namespace qorv::gui
