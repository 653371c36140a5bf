#pragma once
// "Title Editor": a championship's name and whether it is a singles or a team title, and
// who holds it (given the federation).

#include <QDialog>

#include <memory>

namespace Ui {
class CTitleDlg;
}

namespace qorv {
struct CTitle;
class CFederation;
} // namespace qorv

namespace qorv::gui {

class CTitleDlg final : public QDialog {
    Q_OBJECT

public:
    CTitleDlg(CTitle& title, QWidget* parent = nullptr);
    // The same, showing the holder of the title in the federation.
    CTitleDlg(CTitle& title, const CFederation& federation, QWidget* parent = nullptr);
    ~CTitleDlg() override;

    void accept() override;

private:
    std::unique_ptr<Ui::CTitleDlg> m_ui;
    CTitle& m_title;
};

} // namespace qorv::gui
