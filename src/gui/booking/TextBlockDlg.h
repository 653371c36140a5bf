#pragma once
// "Custom Text Block": a description and a body of several lines.

#include <QDialog>

#include <memory>

namespace Ui {
class CTextBlockDlg;
}

namespace qorv {
struct CCardEntry;
} // namespace qorv

namespace qorv::gui {

class CTextBlockDlg final : public QDialog {
    Q_OBJECT

public:
    explicit CTextBlockDlg(CCardEntry& entry, QWidget* parent = nullptr);
    ~CTextBlockDlg() override;

    // Opens on a booked text block: its description and body.
    void Fill(const CCardEntry& booked);
    void accept() override;

private:
    std::unique_ptr<Ui::CTextBlockDlg> m_ui;
    CCardEntry& m_entry;
};

} // namespace qorv::gui
