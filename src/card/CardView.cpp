/*
 * Describes a booked card in words: a one-line summary of an entry, the holders of a title, and
 * warnings about bookings that look mistaken. EntrySummary works from short participant names,
 * while CardWarnings works from full wrestler names, which it gathers per entry and compares with
 * the holders TitleHolders finds in the federation. The functions only read the card and the
 * federation and return fresh strings, so they can be called again after any change.
 */
#include "card/CardView.h"

#include "card/Booking.h"
#include "card/Card.h"
#include "roster/Federation.h"

#include <algorithm>
#include <map>

namespace qorv {

namespace {

constexpr const char* kDash = " \u2014 ";

// Tournaments and battle royals count as matches here, so their wrestlers enter the double-booking
// check; EntrySummary sets tournaments apart itself.
bool IsMatch(EEntryKind kind) {
    return kind != kTextBlock && kind != kCommercialBreak && kind != kCrewChange;
}

// Trailing spaces are skipped first: in "Ray Korvan " the last letter is at 9 and the space before
// the word at 3, so 6 characters are taken from 4, "Korvan". With no space found, `end - space`
// wraps round to end + 1, the length of the whole word. A name that is empty or all spaces is
// returned as it is.
std::string LastWord(const std::string& name) {
    const std::size_t end = name.find_last_not_of(' ');
    if (end == std::string::npos)
        return name;
    const std::size_t space = name.find_last_of(' ', end);
    return name.substr(space == std::string::npos ? 0 : space + 1, end - space);
}

// The participants' short names, wrestlers or teams.
std::vector<std::string> Participants(const CCardEntry& entry) {
    std::vector<std::string> names;
    if (IsTagKind(entry.m_kind)) {
        for (int i = 0; i < entry.m_teamCount && i < kMaxEntryTeams; ++i)
            if (entry.m_teams[i])
                names.push_back(entry.m_teams[i]->m_name);
        return names;
    }
    for (int i = 0; i < entry.m_wrestlerCount && i < kMaxEntryWrestlers; ++i)
        if (entry.m_wrestlers[i])
            names.push_back(LastWord(entry.m_wrestlers[i]->FirstName()));
    return names;
}

// The wrestlers of an entry by first alternative: its own, or its teams' members.
std::vector<std::string> Wrestlers(const CCardEntry& entry) {
    std::vector<std::string> names;
    if (IsTagKind(entry.m_kind)) {
        for (int i = 0; i < entry.m_teamCount && i < kMaxEntryTeams; ++i)
            if (const CTeam* team = entry.m_teams[i])
                for (int m = 0; m < team->MemberCount(); ++m)
                    names.push_back(team->m_members[m]);
    } else {
        for (int i = 0; i < entry.m_wrestlerCount && i < kMaxEntryWrestlers; ++i)
            if (entry.m_wrestlers[i])
                names.push_back(entry.m_wrestlers[i]->FirstName());
    }
    // CardWarnings relies on both steps: its binary search needs sorted names, and without the
    // removal of duplicates someone in two teams of one match would be reported as booked twice on
    // the same line.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

// A value that is none of the ways gives nullptr, which EntrySummary takes as no way forced.
const char* WayName(int way) {
    switch (way) {
    case kWayPin:
        return "pin";
    case kWaySubmission:
        return "submission";
    case kWayGetsTo:
        return "getting to it";
    case kWayCountOut:
        return "count-out";
    case kWayDq:
        return "DQ";
    default:
        return nullptr;
    }
}

bool HasTitle(const CCardEntry& entry) {
    return !entry.m_title.empty() && entry.m_title != kNonTitleMatch;
}

std::string Line(int index) {
    return "Line " + std::to_string(index + 1) + ": ";
}

} // namespace

// Holders come in federation order, and a vacant or unknown title gives an empty list. `teamTitle`
// chooses whether teams or wrestlers are searched; the other group is not looked at.
std::vector<std::string> TitleHolders(const CFederation& federation, const std::string& title,
                                      bool teamTitle) {
    std::vector<std::string> holders;
    if (teamTitle) {
        for (int i = 0; i < federation.m_teamCount; ++i)
            if (const CTeam* team = federation.m_teams[i].get(); team && team->HoldsTitle(title))
                holders.push_back(team->m_name);
        return holders;
    }
    for (int i = 0; i < federation.m_wrestlerCount; ++i)
        if (const CWrestler* wrestler = federation.m_wrestlers[i].get())
            if (wrestler->HoldsTitle(title))
                holders.push_back(wrestler->FirstName());
    return holders;
}

// Builds the line from parts that are each left out when unset. Korvan against Voss for a title
// named World, with winner 0 and a pin, gives "Korvan vs. Voss — World — Korvan by pin"; without
// the way it ends in "Korvan wins", without the winner in "by pin". Entries that are not matches,
// and tournaments, show their stored list text.
std::string EntrySummary(const CCardEntry& entry) {
    if (!IsMatch(entry.m_kind) || entry.m_kind == kTournament)
        return entry.m_listText;
    const std::vector<std::string> names = Participants(entry);
    std::string text;
    if (entry.m_kind == kBattleRoyal) {
        text = "Battle royal of " + std::to_string(names.size());
    } else {
        for (std::size_t i = 0; i < names.size(); ++i)
            text += (i == 0 ? "" : " vs. ") + names[i];
    }
    if (HasTitle(entry))
        text += kDash + entry.m_title;
    const bool winner =
        entry.m_forcedWinner >= 0 && entry.m_forcedWinner < static_cast<int>(names.size());
    const char* way = WayName(entry.m_forcedWay);
    if (winner && way)
        text += kDash + names[entry.m_forcedWinner] + " by " + way;
    else if (winner)
        text += kDash + names[entry.m_forcedWinner] + " wins";
    else if (way)
        text += std::string(kDash) + "by " + way;
    return text;
}

// Title warnings come first, in card order; double bookings follow in order of name, as the map
// sorts them.
std::vector<std::string> CardWarnings(const CCard& card, const CFederation& federation) {
    std::vector<std::string> warnings;
    std::map<std::string, std::vector<int>> matchesOf;
    for (int i = 0; i < card.m_entryCount; ++i) {
        const CCardEntry* entry = card.m_entries[i].get();
        if (!entry || !IsMatch(entry->m_kind))
            continue;
        // Names are recorded before the title checks, whose `continue` statements would otherwise
        // drop the entry from the double-booking count.
        const std::vector<std::string> wrestlers = Wrestlers(*entry);
        for (const std::string& name : wrestlers)
            matchesOf[name].push_back(i);
        if (!HasTitle(*entry))
            continue;
        const int t = federation.FindTitle(entry->m_title);
        const CTitle* title = t >= 0 ? federation.m_titleRecords[t].get() : nullptr;
        if (!title)
            continue;
        const bool teamTitle = title->m_isTeamTitle != 0;
        const bool tagMatch = IsTagKind(entry->m_kind);
        if (teamTitle && !tagMatch) {
            warnings.push_back(Line(i) + "the " + entry->m_title +
                               " title is a team title, on a match of wrestlers");
            continue;
        }
        // What is left to differ here is a title for wrestlers on a tag match; it is passed over
        // without a warning, as there is no team to compare with its holder.
        if (teamTitle != tagMatch)
            continue;
        const std::vector<std::string> holders =
            TitleHolders(federation, entry->m_title, teamTitle);
        if (holders.empty())
            continue;
        bool championIn = false;
        // One holder taking part is enough. Teams are compared by name, wrestlers by searching the
        // sorted list; if nobody matches, the warning names the first holder only.
        for (const std::string& holder : holders) {
            if (tagMatch) {
                for (int k = 0; k < entry->m_teamCount && k < kMaxEntryTeams; ++k)
                    championIn |= entry->m_teams[k] && entry->m_teams[k]->m_name == holder;
            } else {
                championIn |= std::binary_search(wrestlers.begin(), wrestlers.end(), holder);
            }
        }
        if (!championIn)
            warnings.push_back(Line(i) + "the " + entry->m_title + " title is at stake, but " +
                               holders[0] + ", its champion, is not in the match");
    }
    for (const auto& [name, lines] : matchesOf) {
        if (lines.size() < 2)
            continue;
        // Indexes 0, 2 and 4 read "1, 3 and 5": nothing before the first, " and " before the last,
        // commas between.
        std::string text = name + " is booked on lines ";
        for (std::size_t k = 0; k < lines.size(); ++k)
            text += (k == 0                  ? ""
                     : k + 1 == lines.size() ? " and "
                                             : ", ") +
                    std::to_string(lines[k] + 1);
        warnings.push_back(text);
    }
    return warnings;
}

} // namespace qorv
