#pragma once
// The "Commentary Editor": one commentary bank, category by category, line by line.
// Modeless; a line typed into the edit is kept only when another line of the same
// category is selected or the bank is saved.

#include "resources/LineEditing.h"

#include <QDialog>

#include <memory>
#include <string>

namespace Ui {
class CCommentaryDlg;
}

namespace qorv::gui {

class CCommentaryDlg final : public QDialog {
    Q_OBJECT

public:
    // Reads the bank of that name from the commentary folder (a new file gives an empty one).
    explicit CCommentaryDlg(std::string fileName, QWidget* parent = nullptr);
    ~CCommentaryDlg() override;

    const CCommentaryBank& Bank() const { return m_editing.Bank(); }

    // Escape asks as closing does.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void ShowCategory(int category);
    void SelectLine(int row);
    // Stores and writes; false (reported, the editor stays open) when it cannot be written.
    bool SaveBank();
    void Save();

    std::unique_ptr<Ui::CCommentaryDlg> m_ui;
    CBankEditing m_editing;
    bool m_closing = false;
};

} // namespace qorv::gui
