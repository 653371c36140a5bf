/*
 * Edits a commentator's name, commentary file and alignment in widgets, and leaves the checking
 * and storing to ConfirmCommentator. The record is held by reference and must outlive the dialog;
 * it is handed over for change only in accept().
 */
#include "gui/roster/CommentatorDlg.h"

#include "gui/roster/EditorFields.h"
#include "platform/Desktop.h"
#include "roster/Records.h"
#include "shell/RecordEditing.h"

#include "ui_CommentatorDlg.h"

namespace qorv::gui {

CCommentatorDlg::CCommentatorDlg(CCommentator& commentator, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::CCommentatorDlg>()), m_commentator(commentator) {
    m_ui->setupUi(this);
    SetTextBox(m_ui->nameEdit, commentator.m_name, CCommentator::kNameWidth);
    SetTextBox(m_ui->fileEdit, commentator.m_commentaryFile, CCommentator::kFileWidth);
    // The combo uses the alignment's value as its index, so the stored value goes through
    // KnownAlignment first.
    SetAlignmentBox(m_ui->alignmentCombo,
                    KnownAlignment(commentator.m_alignment, EAlignment::Neutral));
    connect(m_ui->changeButton, &QPushButton::clicked, this, &CCommentatorDlg::ChangeFile);
    connect(m_ui->okButton, &QPushButton::clicked, this, &CCommentatorDlg::accept);
    connect(m_ui->cancelButton, &QPushButton::clicked, this, &CCommentatorDlg::reject);
}

CCommentatorDlg::~CCommentatorDlg() = default;

void CCommentatorDlg::ChangeFile() {
    // Without a choice the box keeps its text. A chosen file changes only the box; the commentator
    // is not touched until accept().
    if (const auto path = Desktop().ChooseOpenFile(CommentaryBankChoice()))
        SetTextBox(m_ui->fileEdit, CommentaryFileName(*path), CCommentator::kFileWidth);
}

void CCommentatorDlg::accept() {
    // The dialog closes only when this returns true; otherwise it stays open with what was typed.
    if (ConfirmCommentator(Text(m_ui->nameEdit), Text(m_ui->fileEdit),
                           ChosenAlignment(m_ui->alignmentCombo), m_commentator))
        QDialog::accept();
}

} // namespace qorv::gui
