#pragma once
// What the modeless file editors (commentary bank, commercials) share: "Save" writes and
// closes; closing otherwise, Escape included, first asks whether to save, and a save that
// fails keeps the editor open.

#include <QDialog>

#include <string>

namespace qorv::gui {

class CSaveOnCloseDlg : public QDialog {
    Q_OBJECT

public:
    // Escape asks as closing does.
    void reject() override;

protected:
    CSaveOnCloseDlg(std::string question, QWidget* parent);

    // Stores and writes; false (reported, the editor stays open) when it cannot be written.
    virtual bool SaveFile() = 0;
    // The "Save" button: writes, and closes without asking when written.
    void SaveAndClose();

    void closeEvent(QCloseEvent* event) override;

private:
    std::string m_question;
    bool m_closing = false;
};

} // namespace qorv::gui
