/*
 * Filters the characters first and clips afterwards, so a refused one uses up none of the width:
 * "a|bc" typed into a kBar field of width 3 is stored as "abc".
 */
#include "resources/TypedText.h"

#include "roster/Text.h"

namespace qorv {

namespace {

bool Refused(char c, EFieldEnd end) {
    return c == '\r' || c == '\n' || (end == EFieldEnd::kBar && c == '|');
}

} // namespace

bool TypableText(std::string_view text, EFieldEnd end) {
    for (char c : text)
        if (Refused(c, end))
            return false;
    return true;
}

std::string StoredText(std::string_view typed, std::size_t width, EFieldEnd end) {
    std::string text;
    text.reserve(typed.size());
    for (char c : typed)
        if (!Refused(c, end))
            text += c;
    return ClipText(text, width);
}

} // namespace qorv
