#pragma once
// "Title Editor": a championship's name and whether it is a singles or a team title.

#include <QDialog>

#include <memory>

namespace Ui {
class CTitleDlg;
}

namespace qorv {
struct CTitle;
}

namespace qorv::gui {

class CTitleDlg final : public QDialog {
    Q_OBJECT

public:
    CTitleDlg(CTitle& title, QWidget* parent = nullptr);
    ~CTitleDlg() override;

    void accept() override;

private:
    std::unique_ptr<Ui::CTitleDlg> m_ui;
    CTitle& m_title;
};

} // namespace qorv::gui
