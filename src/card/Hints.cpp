/*
 * Builds the hint that ends a refusal when a name is not found, and lists the finishes a gimmick
 * offers. Nearest scores candidates with Nearness, which tries the edit distance first and
 * containment second, and WrestlerHint and NearNameHint word the result. A hint starts with a
 * colon and a space so that it can be appended to an error line, and is empty when nothing is
 * near.
 */
#include "card/Hints.h"

#include "card/Card.h"
#include "resources/Gimmick.h"
#include "roster/Federation.h"
#include "roster/Text.h"

#include <algorithm>
#include <memory>

namespace qorv {

// Indexed by way in OfferedFinishes, so the order must match the way constants.
const char* const kFinishWayNames[5] = {"pin", "submission", "gets-to", "countout", "dq"};

namespace {

// Folds only A to Z; other bytes, such as those of accented letters, are compared as they are.
char Fold(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string Folded(const std::string& text) {
    std::string folded = text;
    std::transform(folded.begin(), folded.end(), folded.begin(), Fold);
    return folded;
}

// Edits (insert, delete, replace, swap of two neighbours) between the folded texts.
std::size_t Distance(const std::string& a, const std::string& b) {
    const std::size_t n = a.size();
    const std::size_t m = b.size();
    // d[i][j] holds the edits between the first i characters of `a` and the first j of `b`; the
    // extra row and column stand for an empty prefix. The answer ends up in the last cell.
    std::vector<std::vector<std::size_t>> d(n + 1, std::vector<std::size_t>(m + 1));
    for (std::size_t i = 0; i <= n; ++i)
        d[i][0] = i;
    for (std::size_t j = 0; j <= m; ++j)
        d[0][j] = j;
    for (std::size_t i = 1; i <= n; ++i)
        for (std::size_t j = 1; j <= m; ++j) {
            const std::size_t cost = a[i - 1] == b[j - 1] ? 0 : 1;
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
            // Two neighbours typed in the wrong order cost one edit instead of two: "korvan" and
            // "kovran" are at distance 1.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    return d[n][m];
}

// How far `candidate` is from what was typed; npos when it is not near. A name that holds
// the other whole ("Pike Brothers" in "The Pike Brothers") is near too.
std::size_t Nearness(const std::string& typed, const std::string& candidate) {
    const std::string a = Folded(typed);
    const std::string b = Folded(candidate);
    if (a.empty() || b.empty())
        return std::string::npos;
    // Very long names are not worth the table; a slip there is found by containment.
    const std::size_t allowed = a.size() <= 3 ? 1 : a.size() <= 8 ? 2 : 3;
    // The limit grows with the typed name, 1 edit up to 3 characters, 2 up to 8 and 3 beyond, so
    // that a short name does not match nearly everything.
    if (a.size() <= 200 && b.size() <= 200) {
        const std::size_t distance = Distance(a, b);
        if (distance <= allowed)
            return distance;
    }
    const std::string& shorter = a.size() < b.size() ? a : b;
    const std::string& longer = a.size() < b.size() ? b : a;
    // Adding the extra length to the limit ranks containment behind the edit matches: "Pike
    // Brothers" in "The Pike Brothers" scores 3 + 17 - 13 = 7. Below four characters a fragment
    // would turn up in too many names.
    if (shorter.size() >= 4 && longer.find(shorter) != std::string::npos)
        return allowed + longer.size() - shorter.size();
    return std::string::npos;
}

// The names nearest to `typed`, at most three, nearest first (file order among equals).
std::vector<std::string> Nearest(const std::string& typed, const std::vector<std::string>& names) {
    std::vector<std::pair<std::size_t, std::string>> near;
    for (const std::string& name : names) {
        const std::size_t how = Nearness(typed, name);
        // Two entries with the same name would otherwise fill two of the three places.
        if (how != std::string::npos &&
            std::none_of(near.begin(), near.end(), [&](const auto& n) { return n.second == name; }))
            near.emplace_back(how, name);
    }
    std::stable_sort(near.begin(), near.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> result;
    for (std::size_t i = 0; i < near.size() && i < 3; ++i)
        result.push_back(near[i].second);
    return result;
}

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

template <typename T, std::size_t N>
std::vector<std::string> NamesOf(const std::array<std::unique_ptr<T>, N>& list, int count) {
    std::vector<std::string> names;
    // Stops at the array's end even if the count is larger, and skips empty slots.
    for (int i = 0; i < count && i < static_cast<int>(N); ++i)
        if (list[i])
            names.push_back(list[i]->m_name);
    return names;
}

} // namespace

// Three names read "A", "B" or "C" when `last` is "or"; a single name stands alone.
std::string QuotedChoice(const std::vector<std::string>& names, const char* last) {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0)
            text += i + 1 == names.size() ? std::string(" ") + last + " " : ", ";
        text += Quoted(names[i]);
    }
    return text;
}

// Splits at semicolons without trimming spaces. The result has at least one element, so the caller
// can take front() even for an empty name; at the last piece substr cuts the oversized length to
// what is left.
std::vector<std::string> NameAlternatives(const std::string& names) {
    std::vector<std::string> alternatives;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = names.find(';', start);
        alternatives.push_back(names.substr(start, end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return alternatives;
}

// Tries four matches in order: another name of a wrestler, a first name in different letter case,
// near first names, near other names. The first that succeeds decides the hint.
std::string WrestlerHint(const CFederation& federation, const std::string& name) {
    std::vector<std::string> firstNames;
    // Near spellings of an alternative suggest the first name it belongs to.
    std::vector<std::pair<std::string, std::string>> alternatives; // (alternative, first name)
    for (const auto& wrestler : federation.m_wrestlers) {
        if (!wrestler)
            continue;
        const std::vector<std::string> names = NameAlternatives(wrestler->m_name);
        const std::string& first = names.front();
        if (first.empty())
            continue;
        firstNames.push_back(first);
        for (std::size_t k = 1; k < names.size(); ++k) {
            if (EqualNoCase(names[k], name))
                return ": " + Quoted(names[k]) + " is a name of " + first +
                       "; a card uses the first name, " + Quoted(first);
            alternatives.emplace_back(names[k], first);
        }
    }
    for (const std::string& first : firstNames)
        if (EqualNoCase(first, name))
            return ": did you mean " + Quoted(first) +
                   "? (a card writes a wrestler's name with its letter case)";
    std::vector<std::string> near = Nearest(name, firstNames);
    if (near.empty()) {
        std::vector<std::string> names;
        for (const auto& [alternative, first] : alternatives)
            names.push_back(alternative);
        const std::vector<std::string> nearAlternatives = Nearest(name, names);
        if (nearAlternatives.empty())
            return "";
        // `names` was copied from this list, so one pair matches; the earliest wrestler wins when
        // two share the alternative.
        for (const auto& [alternative, first] : alternatives)
            if (alternative == nearAlternatives.front())
                return ": did you mean " + Quoted(first) + "? (" + Quoted(alternative) +
                       " is a name of " + first + "; a card uses the first name)";
    }
    return ": did you mean " + QuotedChoice(near) + "?";
}

std::string NearNameHint(const std::string& name, const std::vector<std::string>& names) {
    const std::vector<std::string> near = Nearest(name, names);
    return near.empty() ? std::string() : ": did you mean " + QuotedChoice(near) + "?";
}

std::vector<std::string> TeamNames(const CFederation& federation) {
    return NamesOf(federation.m_teams, federation.m_teamCount);
}
std::vector<std::string> TitleNames(const CFederation& federation) {
    return NamesOf(federation.m_titleRecords, federation.m_titleCount);
}
std::vector<std::string> CommentatorNames(const CFederation& federation) {
    return NamesOf(federation.m_commentators, federation.m_commentatorCount);
}
std::vector<std::string> RefereeNames(const CFederation& federation) {
    return NamesOf(federation.m_referees, federation.m_refereeCount);
}

std::vector<SOfferedFinish> OfferedFinishes(const CGimmick& gimmick) {
    // BuildWayOptions fills an entry, so a scratch one is made just to hold the options, which are
    // numbered from 1.
    auto entry = std::make_unique<CCardEntry>();
    BuildWayOptions(gimmick, *entry);
    std::vector<SOfferedFinish> finishes;
    for (int k = 1; k <= entry->m_wayOptionCount; ++k) {
        const SWayOption& option = entry->m_wayOptions[k];
        finishes.push_back(
            {kFinishWayNames[option.way], gimmick.m_locations[option.location].m_name});
    }
    return finishes;
}

std::string FinishListText(const std::vector<SOfferedFinish>& finishes) {
    if (finishes.empty())
        return "none";
    std::string text;
    // The text is empty only before the first finish, so that one gets no comma: pin at "Ring", dq
    // at "Floor".
    for (const SOfferedFinish& finish : finishes)
        text += (text.empty() ? "" : ", ") + finish.way + " at " + Quoted(finish.location);
    return text;
}

} // namespace qorv
