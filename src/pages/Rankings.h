#pragma once
// The rankings page: the singles and the tag-team roster, each in the order of a ranking
// key, with a running number, the name and the win and loss counts.

#include "roster/Federation.h"

#include <optional>
#include <string>
#include <string_view>

namespace qorv {

// "wins", "losses", "ratio", "name", "push" -> key; nullopt for anything else.
std::optional<ERankingKey> ParseRankingKey(std::string_view name);

// The page of the federation's lists in their current order. Each wrestler is named by
// his first name alternative (PickFirstAlternative(), which sets m_displayName).
std::string RankingsPage(CFederation& federation);

// Sorts both lists by `key`, writes the page to `path` (replacing it), and puts both lists
// back into name order whatever happens. nullopt when written, else the refusal "Could not
// save <path>: <reason>".
std::optional<std::string> WriteRankingsPage(CFederation& federation, ERankingKey key,
                                             const std::string& path);

} // namespace qorv
