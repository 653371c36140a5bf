/*
 * Edits one text block of the card: Fill copies a booked entry into the two fields, and accept
 * passes their text to BookTextBlock along with the entry given to the constructor.
 */
#include "gui/booking/TextBlockDlg.h"

#include "ui_TextBlockDlg.h"

#include "card/Booking.h"
#include "gui/booking/BookingSupport.h"
#include "platform/Desktop.h"

namespace qorv::gui {

CTextBlockDlg::CTextBlockDlg(CCardEntry& entry, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::CTextBlockDlg>()), m_entry(entry) {
    m_ui->setupUi(this);
    connect(m_ui->cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ui->ok, &QPushButton::clicked, this, &CTextBlockDlg::accept);
}

CTextBlockDlg::~CTextBlockDlg() = default;

void CTextBlockDlg::Fill(const CCardEntry& booked) {
    m_ui->description->setText(Q(booked.m_listText));
    // An entry without a body opens with an empty box.
    m_ui->body->setPlainText(Q(booked.m_textBody.value_or("")));
}

void CTextBlockDlg::accept() {
    // The body's lines come separated by "\n".
    if (const auto refusal =
            BookTextBlock(S(m_ui->description->text()), S(m_ui->body->toPlainText()), m_entry)) {
        // A refusal leaves the dialog open with the typed text intact.
        ShowMessage(*refusal);
        return;
    }
    QDialog::accept();
}

} // namespace qorv::gui
