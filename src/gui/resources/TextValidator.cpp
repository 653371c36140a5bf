/*
 * Filters typed and pasted text through TypableText, and loads stored text into edits without
 * cutting it.
 */
#include "gui/resources/TextValidator.h"

#include <QLineEdit>

namespace qorv::gui {

QValidator::State CTextValidator::validate(QString& input, int&) const {
    return TypableText(input.toStdString(), m_end) ? Acceptable : Invalid;
}

void KeepFieldText(EFieldEnd end, std::initializer_list<QLineEdit*> edits) {
    for (QLineEdit* edit : edits)
        edit->setValidator(new CTextValidator(end, edit));
}

void ShowText(QLineEdit* edit, const std::string& text) {
    const QString shown = QString::fromStdString(text);
    // The limit is raised first because setText cuts to maxLength: with a limit of 30, a text of
    // 40 characters sets it to 40.
    if (shown.size() > edit->maxLength())
        edit->setMaxLength(static_cast<int>(shown.size()));
    edit->setText(shown);
    edit->setCursorPosition(0);
}

} // namespace qorv::gui
