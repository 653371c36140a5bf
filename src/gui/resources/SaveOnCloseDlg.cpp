/*
 * Routes Save, Escape and the window's close button through closeEvent, which asks about saving
 * unless m_closing says the matter is settled.
 */
#include "gui/resources/SaveOnCloseDlg.h"

#include "platform/Desktop.h"

#include <QCloseEvent>

#include <utility>

namespace qorv::gui {

CSaveOnCloseDlg::CSaveOnCloseDlg(std::string question, QWidget* parent)
    : QDialog(parent), m_question(std::move(question)) {}

void CSaveOnCloseDlg::SaveAndClose() {
    if (!SaveFile())
        return;
    // Set before close(), or closeEvent would ask about a file just written.
    m_closing = true;
    close();
}

void CSaveOnCloseDlg::reject() {
    // QDialog::reject would hide the window without a close event, and so without the question.
    close();
}

void CSaveOnCloseDlg::closeEvent(QCloseEvent* event) {
    if (!m_closing && !AskToSaveFirst(m_question, [this] { return SaveFile(); })) {
        event->ignore();
        return;
    }
    m_closing = true;
    event->accept();
}

} // namespace qorv::gui
