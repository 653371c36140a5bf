/*
 * Edits a fixed set of commercial slots through one list and one edit, with m_editing holding the
 * texts. Choosing another row stores the typed text in the slot being left, then shows the new
 * one. Saving takes the edit's text too, since the slot still on show has not been stored by a row
 * change.
 */
#include "gui/resources/CommercialDlg.h"

#include "gui/resources/TextValidator.h"
#include "platform/Desktop.h"
#include "platform/Program.h"

#include "ui_CommercialDlg.h"

namespace qorv::gui {

namespace {

constexpr const char* kSaveQuestion = "Would you like to save?";

} // namespace

CCommercialDlg::CCommercialDlg(const Commercials& commercials, QWidget* parent)
    : CSaveOnCloseDlg(kSaveQuestion, parent), m_ui(std::make_unique<Ui::CCommercialDlg>()),
      m_editing(commercials) {
    m_ui->setupUi(this);
    KeepFieldText(EFieldEnd::kLine, {m_ui->commercialEdit});
    for (int i = 0; i < kCommercialSlots; ++i)
        m_ui->commercialList->addItem(
            QString::fromStdString(CommercialSlotText(i, m_editing.Lines()[i])));
    // Selected before the signal is connected, so SelectSlot does not run on a half-built dialog.
    m_ui->commercialList->setCurrentRow(0);
    ShowText(m_ui->commercialEdit, m_editing.Slots().ShownText());

    connect(m_ui->commercialList, &QListWidget::currentRowChanged, this,
            &CCommercialDlg::SelectSlot);
    connect(m_ui->saveButton, &QPushButton::clicked, this, &CCommercialDlg::SaveAndClose);
    connect(m_ui->cancelButton, &QPushButton::clicked, this, &QWidget::close);
}

CCommercialDlg::~CCommercialDlg() = default;

void CCommercialDlg::SelectSlot(int row) {
    CLineEditing& lines = m_editing.Slots();
    // The slot being left; after Select, Shown() can no longer be relied on to name it, and its
    // label must be refreshed.
    const int shown = lines.Shown();
    if (row < 0 || row == shown)
        return;
    lines.Select(row, m_ui->commercialEdit->text().toStdString());
    m_ui->commercialList->item(shown)->setText(
        QString::fromStdString(CommercialSlotText(shown, m_editing.Lines()[shown])));
    ShowText(m_ui->commercialEdit, lines.ShownText());
}

bool CCommercialDlg::SaveFile() {
    // A failure comes back as the message to show, and false then keeps the dialog open.
    if (const auto failure =
            m_editing.Save(m_ui->commercialEdit->text().toStdString(), ProgramDir())) {
        ShowMessage(*failure);
        return false;
    }
    return true;
}

} // namespace qorv::gui
