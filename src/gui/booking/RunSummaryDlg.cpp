/*
 * Shows the results of a show and leads on to its report, an export and the site. The constructor
 * fills the form from the summary and wires the buttons, after which the dialog keeps no other
 * state than its copy of the summary. A separate helper finds the action that the publish button
 * triggers.
 */
#include "gui/booking/RunSummaryDlg.h"

#include "ui_RunSummaryDlg.h"

#include "gui/booking/BookingSupport.h"
#include "platform/Desktop.h"

#include <QAction>
#include <QSettings>

namespace qorv::gui {

namespace {
constexpr const char* kGeometryKey = "runSummary/geometry";
}

CRunSummaryDlg::CRunSummaryDlg(const SRunSummary& summary, QAction* publish, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::CRunSummaryDlg>()), m_summary(summary) {
    m_ui->setupUi(this);
    setWindowTitle(tr("Results of %1").arg(Q(summary.caption)));
    m_ui->headline->setText(Q(summary.headline));
    m_ui->recap->setMarkdown(Q(summary.recap));
    m_ui->waiting->setText(Q(summary.waiting));
    m_ui->waiting->setVisible(!summary.waiting.empty());
    const int chars = fontMetrics().averageCharWidth();
    m_ui->recap->setMinimumSize(chars * 60, fontMetrics().height() * 10);

    m_ui->openReport->setEnabled(!summary.reportPath.empty());
    m_ui->openReport->setToolTip(Q(summary.reportPath));
    // Uses the dialog's own copy, since the constructor's reference may be gone by the time of the
    // click.
    connect(m_ui->openReport, &QPushButton::clicked, this,
            [this] { Desktop().OpenDocument(m_summary.reportPath); });
    connect(m_ui->exportShow, &QPushButton::clicked, this,
            [this] { ExportSummaryShow(m_summary); });
    m_ui->publishSite->setVisible(publish != nullptr);
    if (publish)
        connect(m_ui->publishSite, &QPushButton::clicked, publish, &QAction::trigger);
    m_ui->closeButton->setFocus();

    QSettings settings;
    // With nothing stored yet the value is empty, and the dialog keeps its default size.
    restoreGeometry(settings.value(kGeometryKey).toByteArray());
    connect(this, &QDialog::finished, this,
            [this] { QSettings().setValue(kGeometryKey, saveGeometry()); });
}

CRunSummaryDlg::~CRunSummaryDlg() = default;

QAction* PublishSiteAction(QWidget* widget) {
    // Starts at the widget itself and climbs; each step searches all descendants, so the nearest
    // ancestor holding the action wins.
    for (QWidget* w = widget; w; w = w->parentWidget())
        if (auto* action = w->findChild<QAction*>("actionPublishSite"))
            return action;
    return nullptr;
}

} // namespace qorv::gui
