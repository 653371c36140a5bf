#pragma once
// The roster's records by name, for the many look-ups of booking a card: the answers of
// CFederation::FindWrestler, FindTeam and FindTitle found by halving, not by a pass over a
// list. It holds views of the records' names, so it is made for one booking and dropped
// with it: a roster changed afterwards (the desktop edits rosters) gets a new index.

#include <string_view>
#include <vector>

namespace qorv {

class CFederation;

class CRosterIndex {
public:
    explicit CRosterIndex(const CFederation& federation);

    // The slot of the first wrestler whose first name alternative (clipped as a display name
    // is) equals `name`, letter case included; -1 for none. FindWrestler's answer, without
    // its showing of first names: a caller looks up where every name is shown so already.
    int Wrestler(std::string_view name) const;
    // The first team (title) whose name equals `name` with letters A-Z folded; -1 for none.
    int Team(std::string_view name) const;
    int Title(std::string_view name) const;

    struct SEntry {
        std::string_view name;
        int index;
    };

private:
    std::vector<SEntry> m_wrestlers; // by name, then index
    std::vector<SEntry> m_teams;     // by name with A-Z folded, then index
    std::vector<SEntry> m_titles;
};

} // namespace qorv
