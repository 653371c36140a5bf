#include "resources/Placeholders.h"

namespace qorv {

namespace {
// A placeholder's name has at most nine characters: its closing "#" comes within ten.
constexpr std::size_t kPlaceholderReach = 10;
} // namespace

void ExpandPlaceholders(std::string_view text, const PlaceholderLookup& lookup,
                        const std::function<void()>& beforeEach, std::string& out) {
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c != '#') {
            out += c;
            ++i;
            continue;
        }
        const std::size_t close = text.find('#', i + 1);
        if (close == std::string_view::npos || close - i > kPlaceholderReach) {
            ++i; // an unclosed "#" is dropped; what follows is plain text
            continue;
        }
        if (beforeEach)
            beforeEach();
        if (lookup)
            if (auto value = lookup(text.substr(i + 1, close - i - 1)))
                out += *value;
        i = close + 1;
    }
}

} // namespace qorv
