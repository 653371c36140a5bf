#pragma once
// The results of the show just run: its recap with the stars, the show's rating and match
// of the night, and the way on to the report, the show in another format and the site.

#include "shell/RunSummary.h"

#include <QDialog>

#include <memory>

class QAction;

namespace Ui {
class CRunSummaryDlg;
}

namespace qorv::gui {

class CRunSummaryDlg final : public QDialog {
    Q_OBJECT

public:
    // `publish` is the main window's Publish Site action; without one the button is hidden.
    CRunSummaryDlg(const SRunSummary& summary, QAction* publish, QWidget* parent = nullptr);
    ~CRunSummaryDlg() override;

private:
    std::unique_ptr<Ui::CRunSummaryDlg> m_ui;
    SRunSummary m_summary;
};

// The main window's Publish Site action as seen from `widget` (a dialog above it), or null.
QAction* PublishSiteAction(QWidget* widget);

} // namespace qorv::gui
