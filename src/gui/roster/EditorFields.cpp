/*
 * Helpers that the roster editors use to move values between records and Qt widgets. Text boxes
 * are limited by bytes rather than characters, because the field widths are counted in UTF-8. The
 * list helpers treat the rows' texts as the data, and NarrowList hides rows instead of removing
 * them, so readers of a list must decide whether hidden rows count.
 */
#include "gui/roster/EditorFields.h"

#include "roster/Text.h"
#include "shell/EditorText.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QProgressBar>
#include <QValidator>

#include <algorithm>

namespace qorv::gui {

namespace {

// Drops "|" and line breaks; refuses a change that would go past the field's width in bytes.
class CFieldValidator final : public QValidator {
public:
    CFieldValidator(std::size_t width, QObject* parent) : QValidator(parent), m_width(width) {}

    // Cleans the input in place, then measures it, so a pasted text with line breaks is accepted
    // without them if the rest fits.
    State validate(QString& input, int& pos) const override {
        // Runs backwards so that a removal does not shift the characters still to be looked at.
        for (int i = input.size() - 1; i >= 0; --i) {
            const QChar c = input[i];
            if (c == u'|' || c == u'\r' || c == u'\n' || c == QChar::LineSeparator ||
                c == QChar::ParagraphSeparator) {
                input.remove(i, 1);
                // Keeps the cursor by the same character: in "a|b" with pos 3, removing index 1
                // gives "ab" and pos 2.
                if (pos > i)
                    --pos;
            }
        }
        // With a width of 3, "éé" is refused: two characters, but four bytes.
        return static_cast<std::size_t>(input.toUtf8().size()) > m_width ? Invalid : Acceptable;
    }

private:
    std::size_t m_width;
};

} // namespace

std::string Text(const QLineEdit* box) {
    return box->text().toStdString();
}

void SetTextBox(QLineEdit* box, const std::string& text, std::size_t width) {
    // The program's own text is set with no validator in place, so the typing rules apply only to
    // later changes.
    box->setValidator(nullptr);
    box->setText(ToQt(EditorText(text, width)));
    box->setValidator(new CFieldValidator(width, box));
}

void SetNumberBox(QLineEdit* box, int value, int typing) {
    const QString text = QString::number(value);
    // A value longer than the typing limit must still be shown whole: typing 3 with value 12345
    // gives a limit of 5.
    box->setMaxLength(std::max<int>(typing, static_cast<int>(text.size())));
    box->setText(text);
}

void FillList(QListWidget* list, const std::vector<std::string>& lines) {
    list->clear();
    for (const std::string& line : lines)
        list->addItem(ToQt(line));
}

std::vector<std::string> Lines(const QListWidget* list) {
    std::vector<std::string> lines;
    for (int i = 0; i < list->count(); ++i)
        lines.push_back(list->item(i)->text().toStdString());
    return lines;
}

int InsertLine(QListWidget* list, const std::string& text) {
    int row = 0;
    // Expects the list to be sorted already. Equal lines are passed over, so a duplicate goes
    // after those present: "Bob" put into "Ann", "Bob", "Cal" lands at row 2.
    while (row < list->count() && CompareNoCase(list->item(row)->text().toStdString(), text) <= 0)
        ++row;
    list->insertItem(row, ToQt(text));
    return row;
}

std::string SelectedLine(const QListWidget* list) {
    const QListWidgetItem* item = list->currentItem();
    // A list can have a current item that is not selected, as after NarrowList finds no match;
    // that counts as no selection and gives an empty string.
    return item && item->isSelected() ? item->text().toStdString() : std::string();
}

void NarrowList(QListWidget* list, const QString& text) {
    QListWidgetItem* first = nullptr;
    for (int i = 0; i < list->count(); ++i) {
        QListWidgetItem* item = list->item(i);
        // An empty search text is contained in every line, so it brings all rows back.
        const bool shown = item->text().contains(text, Qt::CaseInsensitive);
        item->setHidden(!shown);
        if (shown && !first)
            first = item;
    }
    // The old selection is dropped even if its row still matches; the first match takes over.
    list->clearSelection();
    if (first) {
        list->setCurrentItem(first, QItemSelectionModel::ClearAndSelect);
        list->scrollToItem(first);
    }
}

std::vector<std::string> SelectedLines(const QListWidget* list) {
    std::vector<std::string> lines;
    for (int i = 0; i < list->count(); ++i) {
        const QListWidgetItem* item = list->item(i);
        // Rows come in list order, not in the order of selection, and a selected row that is
        // hidden is left out.
        if (item->isSelected() && !item->isHidden())
            lines.push_back(item->text().toStdString());
    }
    return lines;
}

void ShowGauge(QProgressBar* gauge, int value, int low, int high) {
    // A high below low collapses the range to low alone. The range comes first because the clamp
    // below reads it back.
    gauge->setRange(low, std::max(low, high));
    gauge->setValue(std::clamp(value, gauge->minimum(), gauge->maximum()));
    // The text shows the true value even when the bar is clamped: 120 in a range of 0 to 100 fills
    // the bar and reads "120".
    gauge->setFormat(QString::number(value));
    // The number is drawn in one colour across the edge of the fill: split between two
    // colours there, a "5" reads like "$".
    gauge->setAlignment(Qt::AlignCenter);
    QPalette palette = gauge->palette();
    palette.setColor(QPalette::HighlightedText, palette.color(QPalette::WindowText));
    gauge->setPalette(palette);
}

// Appends the names without clearing, so it is meant to be called once for a box. The order of
// kAlignmentNames must follow the enum, as the index is cast to and from it.
void SetAlignmentBox(QComboBox* box, EAlignment alignment) {
    for (const char* name : kAlignmentNames)
        box->addItem(name);
    box->setCurrentIndex(static_cast<int>(alignment));
}

EAlignment ChosenAlignment(const QComboBox* box) {
    // A box with no selection has index -1, which becomes 0, the first alignment.
    return static_cast<EAlignment>(std::max(0, box->currentIndex()));
}

} // namespace qorv::gui
