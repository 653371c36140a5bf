#pragma once
// "Commentator Editor": a commentator's name, commentary bank and alignment.

#include <QDialog>

#include <memory>

namespace Ui {
class CCommentatorDlg;
}

namespace qorv {
struct CCommentator;
}

namespace qorv::gui {

class CCommentatorDlg final : public QDialog {
    Q_OBJECT

public:
    CCommentatorDlg(CCommentator& commentator, QWidget* parent = nullptr);
    ~CCommentatorDlg() override;

    void accept() override;

private:
    void ChangeFile();

    std::unique_ptr<Ui::CCommentatorDlg> m_ui;
    CCommentator& m_commentator;
};

} // namespace qorv::gui
