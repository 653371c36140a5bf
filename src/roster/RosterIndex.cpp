/*
 * Sorts views of the names once in the constructor, then answers each look-up by a binary search
 * that returns the record's slot in the federation, not its place in the sorted list. Wrestlers
 * are ordered by exact bytes, teams and titles by folded ones, and a search must compare just as
 * its sort did. Equal names are ordered by slot, so the search lands on the lowest.
 */
#include "roster/RosterIndex.h"

#include "roster/Federation.h"
#include "roster/Text.h"
#include "roster/TextLines.h"

#include <algorithm>

namespace qorv {

namespace {

using SEntry = CRosterIndex::SEntry;

bool ExactBefore(const SEntry& a, const SEntry& b) {
    return a.name != b.name ? a.name < b.name : a.index < b.index;
}

bool FoldedBefore(const SEntry& a, const SEntry& b) {
    const int order = CompareNoCase(a.name, b.name);
    return order != 0 ? order < 0 : a.index < b.index;
}

// The records of a list by name, as FindNoCase walks it: the first `count` slots.
template <class T, std::size_t N>
std::vector<SEntry> FoldedEntries(const std::array<std::unique_ptr<T>, N>& list, int count) {
    std::vector<SEntry> entries;
    // Empty slots are passed over but still counted by i, so the index kept is the real slot.
    for (int i = 0; i < count && i < static_cast<int>(N); ++i)
        if (list[i])
            entries.push_back({list[i]->m_name, i});
    std::sort(entries.begin(), entries.end(), FoldedBefore);
    return entries;
}

int FindFolded(const std::vector<SEntry>& entries, std::string_view name) {
    // With "Rex" in slot 7 and "REX" in slot 2, slot 2 sorts first and "rex" gives 2.
    const auto found =
        std::lower_bound(entries.begin(), entries.end(), name,
                         [](const SEntry& e, auto key) { return CompareNoCase(e.name, key) < 0; });
    return found != entries.end() && EqualNoCase(found->name, name) ? found->index : -1;
}

} // namespace

CRosterIndex::CRosterIndex(const CFederation& federation)
    : m_teams(FoldedEntries(federation.m_teams, federation.m_teamCount)),
      m_titles(FoldedEntries(federation.m_titleRecords, federation.m_titleCount)) {
    // FindWrestler walks every slot, the count aside.
    for (int i = 0; i < kMaxWrestlers; ++i)
        if (const CWrestler* wrestler = federation.m_wrestlers[i].get()) {
            // Taken as a view first: substr of the string itself would make a temporary and leave
            // the entry dangling. "Ann;Bo" is filed as "Ann", a name without ';' whole.
            const std::string_view names = wrestler->m_name;
            m_wrestlers.push_back(
                {ClipView(names.substr(0, names.find(';')), CWrestler::kDisplayNameWidth), i});
        }
    std::sort(m_wrestlers.begin(), m_wrestlers.end(), ExactBefore);
}

int CRosterIndex::Wrestler(std::string_view name) const {
    const auto found = std::lower_bound(m_wrestlers.begin(), m_wrestlers.end(), name,
                                        [](const SEntry& e, auto key) { return e.name < key; });
    return found != m_wrestlers.end() && found->name == name ? found->index : -1;
}

int CRosterIndex::Team(std::string_view name) const {
    return FindFolded(m_teams, name);
}

int CRosterIndex::Title(std::string_view name) const {
    return FindFolded(m_titles, name);
}

} // namespace qorv
