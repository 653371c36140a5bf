#pragma once
// "Federation Options": the federation's identity, report colours and options, STATMAX.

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

} // namespace qorv::gui
