#pragma once
// Keeps out of an edit what its file field cannot hold: line breaks always, "|" where the
// field ends at that character. Pasted text that holds one is refused whole.

#include "resources/TypedText.h"

#include <QValidator>

#include <string>

class QLineEdit;

namespace qorv::gui {

class CTextValidator final : public QValidator {
public:
    CTextValidator(EFieldEnd end, QObject* parent) : QValidator(parent), m_end(end) {}
    State validate(QString& input, int& pos) const override;

private:
    EFieldEnd m_end;
};

// Sets a validator of this kind on each edit.
void KeepFieldText(EFieldEnd end, std::initializer_list<QLineEdit*> edits);

// Shows a text read from a file whole, even when it is longer than the edit lets a user
// type (the limit then grows to fit it), so that opening and saving never cuts it.
void ShowText(QLineEdit* edit, const std::string& text);

} // namespace qorv::gui
