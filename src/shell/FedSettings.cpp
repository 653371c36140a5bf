/*
 * Gives each federation file one settings key by bringing its path to a single spelling, then
 * escaping it.
 */
#include "shell/FedSettings.h"

#include "roster/Text.h"

#include <filesystem>

namespace qorv {

namespace {

// '/' and '\\' divide settings keys into groups; '%' escapes, so it is escaped too.
std::string EscapedKeyPart(const std::string& text) {
    std::string escaped;
    for (const char c : text) {
        if (c == '/' || c == '\\' || c == '%') {
            AppendPercentByte(escaped, static_cast<unsigned char>(c));
        } else {
            escaped += c;
        }
    }
    return escaped;
}

} // namespace

std::optional<std::string> FedRatingsKey(const std::string& path) {
    if (path.empty())
        return std::nullopt;
    std::error_code error;
    // weakly_canonical accepts a path whose last parts do not exist. When it fails, the absolute
    // path, or the path as given, is tidied as text only, so links stay unresolved.
    std::filesystem::path full = std::filesystem::weakly_canonical(path, error);
    if (error) {
        full = std::filesystem::absolute(path, error);
        if (error)
            full = path;
        full = full.lexically_normal();
    }
    return "federations/" + EscapedKeyPart(full.string()) + "/ratings";
}

} // namespace qorv
