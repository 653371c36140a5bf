#include "gui/booking/CardRunnerDlg.h"

#include "ui_CardRunnerDlg.h"

#include "gui/Pictures.h"
#include "gui/booking/BookingSupport.h"
#include "gui/booking/RunSummaryDlg.h"
#include "gui/roster/FedOptionsDlg.h"
#include "platform/Desktop.h"
#include "platform/Program.h"
#include "shell/RunCardFlow.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

namespace qorv::gui {

// The run stays on the interface thread: it draws from the one generator, reads the
// program directory and the debug flag, changes the federation the main window shows and
// may show message boxes, all of which belong to this thread. The window stays painted
// because every caption and bar update is painted at once and the pauses between entries
// turn the event loop (the Qt clock's Wait).
CCardRunnerDlg::CCardRunnerDlg(QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::CCardRunnerDlg>()) {
    m_ui->setupUi(this);
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    setModal(true);
    m_ui->icon->setPixmap(Picture(EPicture::BookEvent).pixmap(32, 32));
    m_ui->progressBar->setMinimumWidth(fontMetrics().averageCharWidth() * 40);
    m_ui->progressBar->setRange(0, 1);
    m_ui->progressBar->setValue(0);
}

CCardRunnerDlg::~CCardRunnerDlg() = default;

void CCardRunnerDlg::ShowNow() {
    if (!isVisible()) {
        show();
        raise();
    }
    // Painted now, not when the run next waits.
    repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void CCardRunnerDlg::Caption(const std::string& text) {
    m_captions << Q(text);
    m_ui->progressGroup->setTitle(Q(text));
    ShowNow();
}

void CCardRunnerDlg::Position(int position, int count) {
    m_ui->progressBar->setRange(0, count);
    m_ui->progressBar->setValue(position);
    ShowNow();
}

void CCardRunnerDlg::Pause(int milliseconds) {
    Clock().Wait(milliseconds);
}

bool RunCardWithProgress(QWidget* parent, CCard& card, CFederation& federation,
                         const std::vector<const SReportFormat*>& alsoFormats) {
    // The report chooser starts where the last report went; the first time in results/.
    QSettings settings;
    const std::string folder = S(settings.value(kReportFolderKey).toString());
    CCardRunnerDlg progress(parent);
    std::string path;
    SRunSettings run =
        MakeRunSettings(std::nullopt, std::nullopt, DebugMode(), ProgramDir(), Clock());
    run.ratings = RatesMatches(federation);
    SRunSummary summary;
    const bool saved =
        RunCard(card, federation, run, &progress, folder, &path, &summary, alsoFormats);
    progress.hide();
    if (!saved)
        return false;
    settings.setValue(kReportFolderKey, QFileInfo(Q(path)).absolutePath() + "/");
    // After the "view it?" question: what happened in the show, when it had matches.
    if (summary.matches > 0) {
        CRunSummaryDlg results(summary, PublishSiteAction(parent), parent);
        results.exec();
    }
    return true;
}

} // namespace qorv::gui
