#pragma once
// The "Commentary Editor": one commentary bank, category by category, line by line.
// Modeless; a line typed into the edit is kept only when another line of the same
// category is selected or the bank is saved.

#include "gui/resources/SaveOnCloseDlg.h"
#include "resources/LineEditing.h"

#include <memory>
#include <string>

namespace Ui {
class CCommentaryDlg;
}

namespace qorv::gui {

class CCommentaryDlg final : public CSaveOnCloseDlg {
    Q_OBJECT

public:
    // Reads the bank of that name from the commentary folder (a new file gives an empty one).
    explicit CCommentaryDlg(std::string fileName, QWidget* parent = nullptr);
    ~CCommentaryDlg() override;

    const CCommentaryBank& Bank() const { return m_editing.Bank(); }

private:
    void ShowCategory(int category);
    void SelectLine(int row);
    bool SaveFile() override;

    std::unique_ptr<Ui::CCommentaryDlg> m_ui;
    CBankEditing m_editing;
};

} // namespace qorv::gui
