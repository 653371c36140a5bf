#pragma once
// Writers of the record blocks. A "|" inside a field, or a line end inside a line, would
// shift every later field of the file when it is read back, so they are written as "/"
// and a blank; every other byte is written as stored.

#include "core/TextLines.h"

#include <string>
#include <string_view>

namespace qorv {

inline void WriteSafeField(CLineWriter& out, std::string_view text, std::size_t width) {
    if (text.find('|') == std::string_view::npos) {
        out.Field(text, width);
        return;
    }
    std::string safe(text);
    for (char& c : safe)
        if (c == '|')
            c = '/';
    out.Field(safe, width);
}

inline void WriteSafeLine(CLineWriter& out, std::string_view text, std::size_t width) {
    if (text.find_first_of("\r\n") == std::string_view::npos) {
        out.Line(text, width);
        return;
    }
    std::string safe(text);
    for (char& c : safe)
        if (c == '\r' || c == '\n')
            c = ' ';
    out.Line(safe, width);
}

// Counts read from a file: a negative count reads as no records.
inline int CountOrZero(int count) {
    return count < 0 ? 0 : count;
}

} // namespace qorv
