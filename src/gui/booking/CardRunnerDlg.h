#pragma once
// The progress window of a card run, "Generating Card Please Wait ...": the caption of
// its group box ("%d%% done") and the bar follow the run. It shows itself when the run
// starts, blocks the other windows while it runs and cannot be closed by the user.

#include "runner/CardRunner.h"

#include <QDialog>

#include <memory>
#include <vector>

namespace Ui {
class CCardRunnerDlg;
}

namespace qorv::gui {

class CCardRunnerDlg final : public QDialog, public IRunProgress {
    Q_OBJECT

public:
    explicit CCardRunnerDlg(QWidget* parent = nullptr);
    ~CCardRunnerDlg() override;

    void Caption(const std::string& text) override;
    void Position(int position, int count) override;
    // The pauses between entries keep the window painted.
    void Pause(int milliseconds) override;

    // Every caption shown, in order (what the user saw; the tests read it).
    const QStringList& Captions() const { return m_captions; }

    // Closing is the run's, not the user's.
    void reject() override {}

private:
    void ShowNow();

    std::unique_ptr<Ui::CCardRunnerDlg> m_ui;
    QStringList m_captions;
};

// The settings key of the folder the last report was saved in.
inline constexpr const char* kReportFolderKey = "reports/folder";
// The desktop's "R&un Card": the card runs with the progress window above `parent`; the
// report chooser starts in the folder of the last report saved; the matches are rated when
// the federation's options say so (RatesMatches); after the "view it?" question the results
// summary shows what happened. The same run writes the show in `alsoFormats` beside the report.
bool RunCardWithProgress(QWidget* parent, CCard& card, CFederation& federation,
                         const std::vector<const SReportFormat*>& alsoFormats = {});

} // namespace qorv::gui
