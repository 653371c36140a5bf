/*
 * Shows the ledger's shows as a list and carries out Export and Remove for the current row. Fill
 * reads the ledger file and gives each row its show's position, counted from 1; both commands take
 * that position from the row and pass it on with the ledger's path. The dialog keeps the path but
 * no copy of the ledger, so Fill and RemoveChosen read the file anew. Positions shift when a show
 * is removed, so the list has to be filled again after a removal.
 */
#include "gui/LedgerShowsDlg.h"

#include "pages/ResultsLedger.h"
#include "pages/StoredShow.h"
#include "platform/Desktop.h"
#include "shell/ExportShow.h"

#include "ui_LedgerShowsDlg.h"

#include <QHeaderView>
#include <QTreeWidgetItem>

namespace qorv::gui {

CLedgerShowsDlg::CLedgerShowsDlg(const std::string& ledgerPath, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::CLedgerShowsDlg>()), m_ledgerPath(ledgerPath) {
    m_ui->setupUi(this);
    // Number, date and format as wide as they are; the event takes the rest, and the list
    // opens wide enough for a show's line.
    QHeaderView* header = m_ui->shows->header();
    // Qt stretches the last section by default, which would give the spare width to the format
    // column instead of the event.
    header->setStretchLastSection(false);
    for (int column : {0, 1, 3})
        header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(2, QHeaderView::Stretch);
    m_ui->shows->setMinimumWidth(fontMetrics().averageCharWidth() * 64);
    connect(m_ui->removeButton, &QPushButton::clicked, this, &CLedgerShowsDlg::RemoveChosen);
    connect(m_ui->exportButton, &QPushButton::clicked, this, &CLedgerShowsDlg::ExportChosen);
    connect(m_ui->shows, &QTreeWidget::currentItemChanged, this, [this] { EnableButtons(); });
    Fill();
}

// Defaulted here and not in the header, because unique_ptr needs the complete Ui class to delete
// it.
CLedgerShowsDlg::~CLedgerShowsDlg() = default;

void CLedgerShowsDlg::Fill() {
    m_ui->shows->clear();
    const SLedger ledger = ReadLedger(m_ledgerPath);
    // Numbered as `ledger list` numbers them, so a number means the same show in both.
    for (std::size_t i = 0; i < ledger.shows.size(); ++i) {
        const SLedgerShow& show = ledger.shows[i];
        auto* item = new QTreeWidgetItem(m_ui->shows); // owned by the list
        item->setText(0, QString::number(i + 1));
        item->setText(1, QString::fromStdString(show.date));
        item->setText(2, QString::fromStdString(show.event));
        item->setText(3, QString::fromStdString(show.format));
        // The row keeps the ledger number, not the index: shows[0] is stored as 1, so RemoveChosen
        // subtracts 1 again.
        item->setData(0, Qt::UserRole, static_cast<int>(i + 1));
    }
    if (m_ui->shows->topLevelItemCount() > 0)
        m_ui->shows->setCurrentItem(m_ui->shows->topLevelItem(0));
    // Called directly as well, because an empty ledger makes no row current and the buttons must
    // still be switched off.
    EnableButtons();
    m_ui->note->setText(ledger.unreadable.empty() ? QString()
                                                  : QString::fromStdString(ledger.unreadable));
}

void CLedgerShowsDlg::EnableButtons() {
    const bool chosen = m_ui->shows->currentItem() != nullptr;
    m_ui->removeButton->setEnabled(chosen);
    m_ui->exportButton->setEnabled(chosen);
}

void CLedgerShowsDlg::ExportChosen() {
    if (const QTreeWidgetItem* item = m_ui->shows->currentItem())
        ExportLedgerShow(m_ledgerPath, item->data(0, Qt::UserRole).toInt());
}

void CLedgerShowsDlg::RemoveChosen() {
    const QTreeWidgetItem* item = m_ui->shows->currentItem();
    if (!item)
        return;
    const int number = item->data(0, Qt::UserRole).toInt();
    const SLedger ledger = ReadLedger(m_ledgerPath);
    // The file may have changed since the list was filled. A number past its present end, such as
    // 5 with four shows left, refills the list without asking anything.
    if (number < 1 || static_cast<std::size_t>(number) > ledger.shows.size())
        return Fill();
    const SLedgerShow& show = ledger.shows[number - 1];
    const std::string question = "Remove show " + std::to_string(number) + ", " + show.event +
                                 " of " + show.date + ", from the results ledger?\n\n" +
                                 NotUndoneByRemoving(show);
    if (Desktop().Ask("Remove Show", question) != EAnswer::Yes)
        return;
    if (auto error = RemoveKeptShow(m_ledgerPath, number))
        Desktop().Message("Remove Show", *error);
    // Refilled after a failure too. After show 2 is removed the former show 3 is number 2, so the
    // old rows' numbers no longer fit.
    Fill();
}

} // namespace qorv::gui
