#pragma once
// The "Tweak Gimmick" dialog: the twelve tuning parameters of a gimmick, taken at "&Ok"
// without a range check.

#include "resources/Gimmick.h"

#include <QDialog>

#include <array>
#include <memory>

class QLineEdit;

namespace Ui {
class CTweakDlg;
}

namespace qorv::gui {

class CTweakDlg final : public QDialog {
    Q_OBJECT

public:
    explicit CTweakDlg(CGimmick& gimmick, QWidget* parent = nullptr);
    ~CTweakDlg() override;

private:
    void Defaults();
    void Ok();

    std::unique_ptr<Ui::CTweakDlg> m_ui;
    CGimmick& m_gimmick;
    std::array<QLineEdit*, kParamCount> m_edits{}; // indexed as m_params
};

} // namespace qorv::gui
