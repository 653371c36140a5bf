#pragma once
// Text encodings: our files are UTF-8; older files of the same kinds were written in the
// Windows-1252 code page, and are read by converting them.

#include <string>
#include <string_view>

namespace qorv {

// The length of the well-formed UTF-8 sequence at `at`, or 0 when the bytes there are
// not one (overlong forms, surrogates and values beyond U+10FFFF included).
std::size_t Utf8SequenceLength(std::string_view text, std::size_t at);

bool IsValidUtf8(std::string_view text);

// The Windows-1252 text in UTF-8. The five bytes that code page leaves unassigned become
// the C1 control characters of the same value, as the system's converters do.
std::string Windows1252ToUtf8(std::string_view text);

// Reads a file's text as UTF-8: valid UTF-8 is returned unchanged (false); anything else
// is taken for Windows-1252 and converted in place (true).
bool ConvertLegacyText(std::string& text);

inline constexpr const char* kLegacyEncodingName = "Windows-1252";

} // namespace qorv
