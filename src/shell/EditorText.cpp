/*
 * Cleans typed text and names for the roster records and keeps the pickers' lists in an order
 * blind to letter case.
 */
#include "shell/EditorText.h"

#include "roster/Text.h"

#include <algorithm>

namespace qorv {

std::string EditorText(std::string_view typed, std::size_t width) {
    std::string text;
    text.reserve(typed.size());
    // Filtering comes before clipping so that dropped bytes do not use up the width: "a|bcd" at
    // width 3 gives "abc", not "ab".
    for (char c : typed)
        if (c != '|' && c != '\r' && c != '\n')
            text += c;
    return ClipText(text, width);
}

std::string StoredName(std::string_view typed) {
    const std::size_t start = typed.find_first_not_of(" \t");
    if (start == std::string_view::npos)
        return {};
    return std::string(typed.substr(start));
}

int InsertSorted(std::vector<std::string>& lines, const std::string& text) {
    // The binary search needs a list already sorted by CompareNoCase; lines out of order could
    // give a wrong position.
    const auto at = std::upper_bound(
        lines.begin(), lines.end(), text,
        [](const std::string& a, const std::string& b) { return CompareNoCase(a, b) < 0; });
    return static_cast<int>(lines.insert(at, text) - lines.begin());
}

bool HasLineNoCase(const std::vector<std::string>& lines, std::string_view text) {
    return std::any_of(lines.begin(), lines.end(),
                       [text](const std::string& line) { return EqualNoCase(line, text); });
}

} // namespace qorv
