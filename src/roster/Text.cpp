/*
 * Works on bytes and keeps no state between calls. Results are new strings or numbers, save the
 * views of SplitLines, which point into the caller's text and last no longer than it. EqualNoCase
 * and CompareNoCase share one folding, so the first is true exactly where the second gives 0; a
 * sorted look-up that uses both relies on this.
 */
#include "roster/Text.h"

#include "roster/TextLines.h"

#include <algorithm>
#include <climits>

namespace qorv {

namespace {
char Fold(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}
} // namespace

std::string ClipText(std::string_view text, std::size_t width) {
    if (text.size() <= width)
        return std::string(text);
    return std::string(ClipView(text, width));
}

void Clip(std::string& text, std::size_t width) {
    if (text.size() > width)
        text = ClipText(text, width);
}

bool EqualNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Fold(a[i]) != Fold(b[i]))
            return false;
    return true;
}

int CompareNoCase(std::string_view a, std::string_view b) {
    const std::size_t n = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Unsigned, so the bytes of UTF-8 sequences, 0x80 and up, sort after ASCII even where char
        // is signed.
        const auto x = static_cast<unsigned char>(Fold(a[i]));
        const auto y = static_cast<unsigned char>(Fold(b[i]));
        if (x != y)
            return x < y ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    // One is a prefix of the other here: "Ann" comes before "Anna".
    return a.size() < b.size() ? -1 : 1;
}

int AtoI(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' ||
                               text[i] == '\r' || text[i] == '\v' || text[i] == '\f'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        // Held at 2147483648, one past INT_MAX, so further digits can't overflow the long long
        // while "-2147483648" still comes out exact.
        if (value > static_cast<long long>(INT_MAX) + 1)
            value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative)
        value = -value;
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

void AppendPercentByte(std::string& out, unsigned char byte) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    out += '%';
    out += kHex[byte >> 4];
    out += kHex[byte & 0x0F];
}

std::string FormatS(std::string_view form, std::string_view value) {
    const auto at = form.find("%s");
    if (at == std::string_view::npos)
        return std::string(form);
    std::string out(form.substr(0, at));
    // The value is not searched, so a "%s" inside it stays as text.
    out += value;
    out += form.substr(at + 2);
    return out;
}

// Room for an extension within the usual limit of a file name's length.
std::string FileStem(std::string_view name) {
    constexpr std::size_t kStemWidth = 250;
    std::string stem = ClipText(name, kStemWidth);
    // One byte replaces one byte, so the clipped length holds; UTF-8 sequences of several bytes
    // pass unchanged.
    for (char& c : stem) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '/' || byte < 0x20 || byte == 0x7F)
            c = '_';
    }
    if (stem.empty())
        return std::string(1, '_');
    if (stem.front() == '.')
        stem.front() = '_';
    return stem;
}

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        // Without a newline find gives npos, brought down to the size here, and end + 1 is clamped
        // alike below. "a\n\nb" gives "a", "" and "b"; "a\n" gives just "a".
        const std::size_t end = std::min(text.find('\n'), text.size());
        lines.push_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return lines;
}

} // namespace qorv
