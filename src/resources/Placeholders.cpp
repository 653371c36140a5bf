/*
 * Writes out a text's "#NAME#" placeholders, or counts them. Both functions pair the "#" by the
 * same reach rule, so the count agrees with the placeholders that are expanded.
 */
#include "resources/Placeholders.h"

namespace qorv {

void ExpandPlaceholders(std::string_view text, const PlaceholderLookup& lookup,
                        const std::function<void()>& beforeEach, std::string& out,
                        const PlainTextEscape& escape) {
    ScanPlaceholders(
        text,
        [&](std::string_view plain) {
            if (escape && !plain.empty())
                out += escape(plain);
            else
                out += plain;
        },
        [&](std::string_view name) {
            if (beforeEach)
                beforeEach();
            if (lookup)
                if (auto value = lookup(name))
                    out += *value;
        });
}

int CountPlaceholders(std::string_view text) {
    CHashes hashes(text);
    int count = 0;
    std::size_t hash = hashes.Next();
    while (hash != std::string_view::npos) {
        const std::size_t close = hashes.Next();
        if (close == std::string_view::npos || close - hash > kPlaceholderReach) {
            // The far "#" may itself open a placeholder: in "#1 contender is #ATT#" the first two
            // lie 16 apart, so the second opens "ATT" and the count is 1.
            hash = close;
            continue;
        }
        ++count;
        hash = hashes.Next();
    }
    return count;
}

} // namespace qorv
