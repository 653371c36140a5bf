#include "gui/reports/TitleHistoryDlg.h"

#include "ui_TitleHistoryDlg.h"

#include <QListWidgetItem>

#include "platform/Desktop.h"
#include "roster/Federation.h"
#include "roster/TextLines.h"

namespace qorv::gui {

CTitleHistoryDlg::CTitleHistoryDlg(const CFederation& federation, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::CTitleHistoryDlg>()), m_list(federation) {
    m_ui->setupUi(this);
    setModal(false);
    // Wide enough for a whole history line in the desktop font; the height is in the form.
    m_ui->lines->setMinimumWidth(fontMetrics().averageCharWidth() * 50);
    Fill();
    connect(m_ui->deleteLine, &QPushButton::clicked, this, &CTitleHistoryDlg::Delete);
    connect(m_ui->reset, &QPushButton::clicked, this, &CTitleHistoryDlg::Reset);
    connect(m_ui->html, &QPushButton::clicked, this, [this] { m_list.WriteHtml(); });
    connect(m_ui->close, &QPushButton::clicked, this, &QDialog::reject);
}

CTitleHistoryDlg::~CTitleHistoryDlg() = default;

void CTitleHistoryDlg::Fill() {
    m_ui->lines->clear();
    for (const std::string& line : m_list.Lines())
        m_ui->lines->addItem(QString::fromStdString(line));
    // Shown, not kept here: they reach the file with the federation's save.
    for (const std::string& line : m_list.WaitingLines()) {
        auto* item = new QListWidgetItem(QString::fromStdString(line), m_ui->lines);
        item->setFlags(Qt::NoItemFlags);
    }
}

void CTitleHistoryDlg::Delete() {
    const int row = m_ui->lines->currentRow();
    if (row < 0 || row >= static_cast<int>(m_list.Lines().size()) ||
        !m_ui->lines->currentItem()->isSelected())
        return;
    m_list.Delete(row);
    delete m_ui->lines->takeItem(row);
}

void CTitleHistoryDlg::Reset() {
    m_list.Reset();
    Fill();
}

void CTitleHistoryDlg::done(int result) {
    // The lines go back to their own file, never to another federation's opened meanwhile.
    // A close the user cancels at the changed-on-disk question, or one that could not
    // write, leaves the window open with its lines.
    if (!m_written) {
        if (!m_list.Close()) {
            Fill();
            return;
        }
        m_written = true;
    }
    QDialog::done(result);
}

} // namespace qorv::gui
