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

} // namespace qorv
