#pragma once
// "Referee Editor": a referee's name, count speed and stringency.

#include <QDialog>

#include <memory>

namespace Ui {
class CRefereeDlg;
}

namespace qorv {
struct CReferee;
}

namespace qorv::gui {

class CRefereeDlg final : public QDialog {
    Q_OBJECT

public:
    CRefereeDlg(CReferee& referee, QWidget* parent = nullptr);
    ~CRefereeDlg() override;

    void accept() override;

private:
    std::unique_ptr<Ui::CRefereeDlg> m_ui;
    CReferee& m_referee;
};

} // namespace qorv::gui
