#pragma once
// "Federation Options": the federation's identity, report colours and options, STATMAX, and
// whether the desktop rates the matches of its reports (kept in the desktop's settings, not
// in the federation file).

#include <QDialog>

#include <memory>

namespace Ui {
class CFedOptionsDlg;
}

namespace qorv {
class CFederation;
}

namespace qorv::gui {

class CFedOptionsDlg final : public QDialog {
    Q_OBJECT

public:
    CFedOptionsDlg(CFederation& federation, QWidget* parent = nullptr);
    ~CFedOptionsDlg() override;

    void accept() override;

private:
    std::unique_ptr<Ui::CFedOptionsDlg> m_ui;
    CFederation& m_federation;
};

// "Rate matches in the report" for this federation's file: off by default and for a
// federation not saved yet.
bool RatesMatches(const CFederation& federation);
void SetRatesMatches(const CFederation& federation, bool on);

} // namespace qorv::gui
