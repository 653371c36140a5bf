#pragma once
// Text rules shared by the roster editors: what a text box may hold, names as the file
// keeps them, and the alphabetical lists of the pickers.

#include <string>
#include <string_view>
#include <vector>

namespace qorv {

// A box's text as the record may keep it: "|" and line breaks dropped (a "|" ends a field
// and a line break ends a line, so either would shift what follows on reload), then clipped
// to `width` bytes.
std::string EditorText(std::string_view typed, std::size_t width);

// A name as the file gives it back: the readers skip blanks before a record, so leading
// blanks are dropped here. An all-blank name becomes empty.
std::string StoredName(std::string_view typed);

// Inserts `text` into a list kept in alphabetical order (letters A-Z folded), behind equal
// lines; returns its position.
int InsertSorted(std::vector<std::string>& lines, const std::string& text);

// Whether a line equals `text` with letter case ignored.
bool HasLineNoCase(const std::vector<std::string>& lines, std::string_view text);

} // namespace qorv
