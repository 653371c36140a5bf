#pragma once
// "Title History": the lines of the federation's title-history file, deleted or reset in
// the window, written back when it closes, and turned into a page by "&HTML". Modeless.

#include "shell/TitleHistoryList.h"

#include <QDialog>

#include <memory>
#include <string>

namespace Ui {
class CTitleHistoryDlg;
}

namespace qorv::gui {

class CTitleHistoryDlg final : public QDialog {
    Q_OBJECT

public:
    explicit CTitleHistoryDlg(const CFederation& federation, QWidget* parent = nullptr);
    ~CTitleHistoryDlg() override;

    // However the window closes, the list is written back once.
    void done(int result) override;

private:
    void Fill();
    void Delete();
    void Reset();

    std::unique_ptr<Ui::CTitleHistoryDlg> m_ui;
    // Keeps the file the lines came from: another federation may be open by the time we close.
    CTitleHistoryList m_list;
    bool m_written = false;
};

} // namespace qorv::gui
