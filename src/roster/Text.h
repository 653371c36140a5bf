#pragma once
// Small text helpers shared by every reader, writer and look-up.

#include <string>
#include <string_view>
#include <vector>

namespace qorv {

// Cuts `text` to at most `width` bytes without splitting a UTF-8 sequence.
std::string ClipText(std::string_view text, std::size_t width);

// In place form of ClipText.
void Clip(std::string& text, std::size_t width);

// Letters A-Z folded to a-z, every other byte compared by value.
bool EqualNoCase(std::string_view a, std::string_view b);
// Three-way comparison with the same folding: <0, 0, >0.
int CompareNoCase(std::string_view a, std::string_view b);

// Reads a number the way a number box does: leading blanks and a sign allowed,
// reading stops at the first non-digit, no digits give 0; out-of-range values saturate.
int AtoI(std::string_view text);

// Appends `byte` as "%" and two upper-case hex digits (file names, links, settings keys).
void AppendPercentByte(std::string& out, unsigned char byte);

// printf-like replacement of the first "%s" by `value` (the system's message forms).
std::string FormatS(std::string_view form, std::string_view value);

// A file name made from a name (clipped to 250 bytes): "/", a leading "." and control
// characters become "_", so the file stays in the folder it is made for; an empty name
// gives "_". No extension is added.
std::string FileStem(std::string_view name);

// The lines of `text`, split at each "\n" (not kept; a CR before it stays): a last
// line without its newline is a line too, an empty text has none.
std::vector<std::string_view> SplitLines(std::string_view text);

} // namespace qorv
