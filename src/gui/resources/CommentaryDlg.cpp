/*
 * Shows one category of a commentary bank as a list of lines, with a single edit for the selected
 * line. The texts and the current selection live in m_editing, and the widgets only mirror them.
 * Text in the edit reaches the bank when SelectLine or SaveFile hands it over, so both pass the
 * edit's content along.
 */
#include "gui/resources/CommentaryDlg.h"

#include "gui/resources/TextValidator.h"
#include "platform/Desktop.h"

#include "ui_CommentaryDlg.h"

#include <QSignalBlocker>

namespace qorv::gui {

namespace {

constexpr const char* kSaveBeforeClosing = "Would you like to save before closing?";

} // namespace

CCommentaryDlg::CCommentaryDlg(std::string fileName, QWidget* parent)
    : CSaveOnCloseDlg(kSaveBeforeClosing, parent), m_ui(std::make_unique<Ui::CCommentaryDlg>()),
      m_editing(std::move(fileName)) {
    m_ui->setupUi(this);
    KeepFieldText(EFieldEnd::kLine, {m_ui->lineEdit});
    // The loop stops one short of kCategoryCount, so the last category is not offered, and a combo
    // index is directly a category number.
    for (int c = 0; c < kCategoryCount - 1; ++c)
        m_ui->categoryCombo->addItem(QString::fromUtf8(kCategoryNames[c]));
    ShowCategory(0);

    connect(m_ui->categoryCombo, &QComboBox::currentIndexChanged, this,
            &CCommentaryDlg::ShowCategory);
    connect(m_ui->lineList, &QListWidget::currentRowChanged, this, &CCommentaryDlg::SelectLine);
    connect(m_ui->saveButton, &QPushButton::clicked, this, &CCommentaryDlg::SaveAndClose);
    connect(m_ui->cancelButton, &QPushButton::clicked, this, &QWidget::close);
}

CCommentaryDlg::~CCommentaryDlg() = default;

void CCommentaryDlg::ShowCategory(int category) {
    if (category < 0)
        return;
    m_editing.SelectCategory(category);
    const auto& lines = m_editing.Bank().m_lines[m_editing.Category()];
    // Silent while the list is rebuilt: the edit still holds text from the former category, which
    // SelectLine must not take for a line of the new one.
    const QSignalBlocker blocker(m_ui->lineList);
    m_ui->lineList->clear();
    for (int i = 0; i < kLinesPerCategory; ++i)
        m_ui->lineList->addItem(QString::fromStdString(BankLineText(i, lines[i])));
    m_ui->lineList->setCurrentRow(0);
    ShowText(m_ui->lineEdit, m_editing.Lines().ShownText());
}

void CCommentaryDlg::SelectLine(int row) {
    CLineEditing& lines = m_editing.Lines();
    // Read before Select moves on, because the row being left needs its label redrawn from the
    // text just stored.
    const int shown = lines.Shown();
    // An emptied list reports row -1.
    if (row < 0 || row == shown)
        return;
    lines.Select(row, m_ui->lineEdit->text().toStdString());
    const auto& texts = m_editing.Bank().m_lines[m_editing.Category()];
    m_ui->lineList->item(shown)->setText(QString::fromStdString(BankLineText(shown, texts[shown])));
    ShowText(m_ui->lineEdit, lines.ShownText());
}

bool CCommentaryDlg::SaveFile() {
    if (const auto failure = m_editing.Save(m_ui->lineEdit->text().toStdString())) {
        ShowMessage(*failure);
        return false;
    }
    return true;
}

} // namespace qorv::gui
