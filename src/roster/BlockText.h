#pragma once
// Writers of the record blocks. A "|" inside a field, or a line feed inside a line, would
// shift every later field of the file when it is read back, so they are written as "/"
// and a blank; every other byte is written as stored.

#include "roster/TextLines.h"

#include <string>
#include <string_view>

namespace qorv {

inline void WriteSafeField(CLineWriter& out, std::string_view text, std::size_t width) {
    out.SafeField(text, width);
}

inline void WriteSafeLine(CLineWriter& out, std::string_view text, std::size_t width) {
    out.SafeLine(text, width);
}

// Counts read from a file: a negative count reads as no records.
inline int CountOrZero(int count) {
    return count < 0 ? 0 : count;
}

} // namespace qorv
