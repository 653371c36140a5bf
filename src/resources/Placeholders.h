#pragma once
// The "#NAME#" placeholders of commentary lines, transition texts and commercials.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace qorv {

// Looks up a placeholder name ("ATT", "REC", ...); nullopt when the writer does not know it.
using PlaceholderLookup = std::function<std::optional<std::string>(std::string_view name)>;

// The one placeholder expander: copies `text` to `out`, replacing every "#NAME#" (a name of
// up to nine characters) by what `lookup` gives; an unknown name gives nothing, a "#" not
// closed within ten characters is dropped. Before each placeholder, `beforeEach` runs (the
// wrestlers redraw their display names).
void ExpandPlaceholders(std::string_view text, const PlaceholderLookup& lookup,
                        const std::function<void()>& beforeEach, std::string& out);
// What ExpandPlaceholders does for a text nobody keeps: only `beforeEach`, once for every
// placeholder.
void VisitPlaceholders(std::string_view text, const std::function<void()>& beforeEach);

} // namespace qorv
