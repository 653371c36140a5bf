#include "resources/Placeholders.h"

namespace qorv {

namespace {

// A placeholder's name has at most nine characters: its closing "#" comes within ten.
constexpr std::size_t kPlaceholderReach = 10;

// Calls plain(run) for each stretch of plain text and placeholder(name) for each
// placeholder, in order.
template <class Plain, class Placeholder>
void Scan(std::string_view text, Plain&& plain, Placeholder&& placeholder) {
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t hash = text.find('#', i);
        if (hash == std::string_view::npos) {
            plain(text.substr(i));
            return;
        }
        plain(text.substr(i, hash - i));
        const std::size_t close = text.find('#', hash + 1);
        if (close == std::string_view::npos || close - hash > kPlaceholderReach) {
            i = hash + 1; // an unclosed "#" is dropped; what follows is plain text
            continue;
        }
        placeholder(text.substr(hash + 1, close - hash - 1));
        i = close + 1;
    }
}

} // namespace

void ExpandPlaceholders(std::string_view text, const PlaceholderLookup& lookup,
                        const std::function<void()>& beforeEach, std::string& out) {
    Scan(
        text, [&](std::string_view plain) { out += plain; },
        [&](std::string_view name) {
            if (beforeEach)
                beforeEach();
            if (lookup)
                if (auto value = lookup(name))
                    out += *value;
        });
}

void VisitPlaceholders(std::string_view text, const std::function<void()>& beforeEach) {
    Scan(
        text, [](std::string_view) {},
        [&](std::string_view) {
            if (beforeEach)
                beforeEach();
        });
}

} // namespace qorv
