#pragma once
// What may be typed into a one-line field of the resource files, and how a typed text is
// stored: a line break would start a new record, and in a field that ends at "|" that
// character would end the field early, so neither reaches a file.

#include <string>
#include <string_view>

namespace qorv {

enum class EFieldEnd {
    kLine, // the field runs to the line end
    kBar,  // the field ends at "|"
};

// Whether `text` may stand in a field of this kind.
bool TypableText(std::string_view text, EFieldEnd end);
// `typed` without the characters the field cannot hold, clipped to `width` bytes.
std::string StoredText(std::string_view typed, std::size_t width, EFieldEnd end);

} // namespace qorv
