#pragma once
// "Qorv Rankings": a ranking key, and "Create" writes the rankings page; the dialog stays
// open and the roster is back in name order afterwards.

#include <QDialog>

#include <memory>

namespace Ui {
class CRankingsDlg;
}

namespace qorv {
class CFederation;
}

namespace qorv::gui {

class CRankingsDlg final : public QDialog {
    Q_OBJECT

public:
    explicit CRankingsDlg(CFederation& federation, QWidget* parent = nullptr);
    ~CRankingsDlg() override;

private:
    void Create();

    std::unique_ptr<Ui::CRankingsDlg> m_ui;
    CFederation& m_federation;
};

} // namespace qorv::gui
