#pragma once
// The "#NAME#" placeholders of commentary lines, transition texts and commercials.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace qorv {

// Looks up a placeholder name ("ATT", "REC", ...); nullopt when the writer does not know it.
using PlaceholderLookup = std::function<std::optional<std::string>(std::string_view name)>;
// How the text around the placeholders is written (the report format's escape).
using PlainTextEscape = std::function<std::string(std::string_view text)>;

// The one placeholder expander: copies `text` to `out`, replacing every "#NAME#" (a name of
// up to nine characters) by what `lookup` gives; an unknown name gives nothing, a "#" not
// closed within ten characters is dropped. Before each placeholder, `beforeEach` runs (the
// wrestlers redraw their display names). The text between placeholders goes through
// `escape` when one is given, what `lookup` gives as it is.
void ExpandPlaceholders(std::string_view text, const PlaceholderLookup& lookup,
                        const std::function<void()>& beforeEach, std::string& out,
                        const PlainTextEscape& escape = nullptr);

// A placeholder's name has at most nine characters: its closing "#" comes within ten.
inline constexpr std::size_t kPlaceholderReach = 10;

// Calls plain(run) for each stretch of plain text and placeholder(name) for each
// placeholder, in order, as ExpandPlaceholders reads them.
template <class Plain, class Placeholder>
void ScanPlaceholders(std::string_view text, Plain&& plain, Placeholder&& placeholder) {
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

// What ExpandPlaceholders does for a text nobody keeps: only `beforeEach`, once for every
// placeholder.
template <class BeforeEach> void VisitPlaceholders(std::string_view text, BeforeEach&& beforeEach) {
    ScanPlaceholders(
        text, [](std::string_view) {}, [&](std::string_view) { beforeEach(); });
}

} // namespace qorv
