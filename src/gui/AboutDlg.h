#pragma once
// The "About..." box: the program's icon, name, version and two notice lines.

#include <QDialog>

#include <memory>

namespace Ui {
class CAboutDlg;
}

namespace qorv::gui {

class CAboutDlg final : public QDialog {
    Q_OBJECT

public:
    explicit CAboutDlg(QWidget* parent = nullptr);
    ~CAboutDlg() override;

private:
    std::unique_ptr<Ui::CAboutDlg> m_ui;
};

} // namespace qorv::gui
