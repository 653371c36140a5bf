#pragma once
// Text encodings: our files are UTF-8; older files of the same kinds were written in the
// Windows-1252 code page, and are read by converting them.

#include <string>
#include <string_view>
#include <vector>

namespace qorv {

// The length of the well-formed UTF-8 sequence at `at`, or 0 when the bytes there are
// not one (overlong forms, surrogates and values beyond U+10FFFF included).
std::size_t Utf8SequenceLength(std::string_view text, std::size_t at);

bool IsValidUtf8(std::string_view text);

// The Windows-1252 text in UTF-8. The five bytes that code page leaves unassigned become
// the C1 control characters of the same value, as the system's converters do.
std::string Windows1252ToUtf8(std::string_view text);

// Reads a text (one line) as UTF-8: valid UTF-8 is returned unchanged (false); anything
// else is taken for Windows-1252 and converted in place (true).
bool ConvertLegacyText(std::string& text);

// Reads a file's text as UTF-8 a line at a time: a line that is valid UTF-8 is kept as it
// is, any other is taken for Windows-1252 and converted in place (an older program wrote
// it, or a user's editor one line of it). The numbers (from 1) of the converted lines, in
// order; none for a file of UTF-8.
std::vector<int> ConvertLegacyLines(std::string& text);

// "line 6", "lines 6 and 9", "lines 1-4, 7 and 9": line numbers for a message, runs joined;
// after ten pieces the rest is counted ("... and 40 more").
std::string LineList(const std::vector<int>& lines);

// Whether a file's text is UTF-16: it begins with a byte-order mark, or every other byte of
// its start is zero, as ASCII is in UTF-16. Read as Windows-1252 it would be nonsense.
bool LooksLikeUtf16(std::string_view text);
inline constexpr const char* kUtf16Refusal = "%s is UTF-16; save it as UTF-8";

inline constexpr const char* kLegacyEncodingName = "Windows-1252";

} // namespace qorv
