#pragma once
// Helpers the roster windows share: text boxes limited as the record's fields are, number
// boxes, the side box, alphabetical lists and gauges.

#include "roster/Records.h"

#include <QString>

#include <string>
#include <vector>

class QComboBox;
class QLineEdit;
class QListWidget;
class QProgressBar;

namespace qorv::gui {

inline QString ToQt(const std::string& text) {
    return QString::fromStdString(text);
}
std::string Text(const QLineEdit* box);

// Shows `text` and limits typing to what the field keeps: at most `width` bytes, and no "|"
// or line break (typed or pasted ones are dropped).
void SetTextBox(QLineEdit* box, const std::string& text, std::size_t width);
// Shows a number and limits typing to `typing` characters; a longer number already in the
// record is shown whole, so that "&Ok" keeps it.
void SetNumberBox(QLineEdit* box, int value, int typing);

// Lists kept in alphabetical order (letters A-Z folded), as the library's pickers order them.
void FillList(QListWidget* list, const std::vector<std::string>& lines);
std::vector<std::string> Lines(const QListWidget* list);
// Inserts a line at its alphabetical place and returns its row.
int InsertLine(QListWidget* list, const std::string& text);
// The selected line's text, or empty when none is selected.
std::string SelectedLine(const QListWidget* list);
// Shows only the lines holding `text` (letter case ignored) and makes the first of them the
// one selected line, so that Return adds a line one can see.
void NarrowList(QListWidget* list, const QString& text);
// Every selected line that is shown, in list order.
std::vector<std::string> SelectedLines(const QListWidget* list);

// The side box: the three sides in their order, `alignment` chosen.
void SetAlignmentBox(QComboBox* box, EAlignment alignment);
EAlignment ChosenAlignment(const QComboBox* box);

// A gauge from 0 (or `low`) to `high` showing `value`; a value beyond the range shows the
// gauge full (or empty) with the value as its text.
void ShowGauge(QProgressBar* gauge, int value, int low, int high);

} // namespace qorv::gui
