/*
 * Turns the federation's records into table rows, and sorts and filters those rows. LedgerRecords
 * first counts wins and losses from the results ledger; TableRows takes these counts and builds
 * each row cell by cell, choosing between them and the federation's own figures. Each cell carries
 * its text, a number and a flag telling which of the two sorts, and CompareRows and RowMatches
 * work from the finished row alone. The cells must be added in the order of the TableColumns
 * headers, because columns are matched by position only.
 */
#include "shell/RosterTable.h"

#include "card/Booking.h"
#include "card/Card.h"
#include "card/CardFile.h"
#include "pages/ResultsLedger.h"
#include "roster/Federation.h"
#include "roster/Text.h"

#include <algorithm>
#include <cctype>

namespace qorv {

namespace {

const char* AlignmentName(EAlignment alignment) {
    switch (alignment) {
    case EAlignment::Face:
        return "Face";
    case EAlignment::Neutral:
        return "Neutral";
    case EAlignment::Heel:
        return "Heel";
    }
    return "";
}

// Unused slots are empty strings; dropping them keeps the order of the rest and makes the size of
// the result the number really held, which TableRows sorts by.
template <std::size_t N> std::vector<std::string> Held(const std::array<std::string, N>& slots) {
    std::vector<std::string> held;
    for (const std::string& title : slots)
        if (!title.empty())
            held.push_back(title);
    return held;
}

std::string Joined(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts)
        text += (text.empty() ? "" : ", ") + part;
    return text;
}

// Adds a cell; a number sorts as one.
void Text(SRosterRow& row, std::string text) {
    // The three vectors grow together, here and in Number. CompareRows checks a column against the
    // cells only and then reads the other two at the same index.
    row.cells.push_back(std::move(text));
    row.numbers.push_back(0);
    row.numeric.push_back(false);
}
void Number(SRosterRow& row, std::string text, long long number) {
    row.cells.push_back(std::move(text));
    row.numbers.push_back(number);
    row.numeric.push_back(true);
}
// "12–3"; more wins first, then fewer losses.
void Record(SRosterRow& row, int wins, int losses) {
    // Wins and losses are packed into one sort key: 12–3 gives 11999997, 12–5 gives 11999995 and
    // 11–0 gives 11000000. The order holds while losses stay below a million. The cast comes
    // before the multiplication because 2148 wins would already overflow a 32-bit int.
    Number(row, std::to_string(wins) + "\u2013" + std::to_string(losses),
           static_cast<long long>(wins) * 1000000 - losses);
}
// The record of `name` from the ledger when it has shows of the federation, else the
// federation's own.
void Record(SRosterRow& row, const SLedgerRecords& ledger,
            const std::map<std::string, std::pair<int, int>, std::less<>>& counted,
            std::string_view name, int wins, int losses) {
    if (ledger.shows == 0)
        return Record(row, wins, losses);
    const auto found = counted.find(name);
    // Once the ledger has shows of the federation, a name it lacks gets 0–0 and not the
    // federation's figures, so one column does not mix two sources.
    return found == counted.end() ? Record(row, 0, 0)
                                  : Record(row, found->second.first, found->second.second);
}

// The position of the name in the table is cast to the entry kind, so the table must stay in the
// order of the enum. An unknown kind yields false, and LedgerRecords then counts the entry for
// wrestlers.
bool IsTeamKindName(std::string_view kind) {
    for (int i = 0; i < kEntryKindCount; ++i)
        if (kind == kCardFileKindNames[i])
            return IsTagKind(static_cast<EEntryKind>(i));
    return false;
}

// Shows the names but sorts by how many there are: a holder of two titles ranks above a holder of
// one, whatever the titles are called.
void Titles(SRosterRow& row, const std::vector<std::string>& held) {
    Number(row, Joined(held), static_cast<long long>(held.size()));
}

template <std::size_t N>
bool Holds(const std::array<std::string, N>& slots, const std::string& title) {
    // Empty slots are ruled out first; without that, a title with an empty name would match every
    // unused slot.
    return std::any_of(slots.begin(), slots.end(),
                       [&](const std::string& s) { return !s.empty() && EqualNoCase(s, title); });
}

// The holder is worked out by searching the roster for the title's name: a team title among the
// teams only, a singles title among the wrestlers only. Several holders are all listed, in roster
// order.
std::string Holder(const CFederation& f, const CTitle& title) {
    std::vector<std::string> holders;
    if (title.m_isTeamTitle) {
        for (int i = 0; i < f.m_teamCount && i < kMaxTeams; ++i)
            if (const CTeam* t = f.m_teams[i].get(); t && Holds(t->m_titles, title.m_name))
                holders.push_back(t->m_name);
    } else {
        for (int i = 0; i < f.m_wrestlerCount && i < kMaxWrestlers; ++i)
            if (const CWrestler* w = f.m_wrestlers[i].get(); w && Holds(w->m_titles, title.m_name))
                holders.push_back(w->FirstName());
    }
    return holders.empty() ? "Vacant" : Joined(holders);
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The parameter is unsigned char because std::tolower is undefined for negative values, which
    // a plain char above 127 can have.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

} // namespace

const char* TableName(ETable table) {
    switch (table) {
    case ETable::Wrestlers:
        return "Wrestlers";
    case ETable::Teams:
        return "Teams";
    case ETable::Titles:
        return "Titles";
    case ETable::Crew:
        return "Crew";
    }
    return "";
}

// TableRows must add its cells in this order. The W–L column has to stay last for wrestlers and
// teams, since RecordColumn takes the final index: 5 of six headers, 3 of four.
std::vector<std::string> TableColumns(ETable table) {
    switch (table) {
    case ETable::Wrestlers:
        return {"Name", "Alignment", "Stable", "Weight", "Titles", "W\u2013L"};
    case ETable::Teams:
        return {"Name", "Members", "Titles", "W\u2013L"};
    case ETable::Titles:
        return {"Name", "Kind", "Holder"};
    case ETable::Crew:
        return {"Name", "Role", "Detail"};
    }
    return {};
}

int RecordColumn(ETable table) {
    return table == ETable::Wrestlers || table == ETable::Teams
               ? static_cast<int>(TableColumns(table).size()) - 1
               : -1;
}

SLedgerRecords LedgerRecords(const SLedger& ledger, std::string_view federation) {
    SLedgerRecords records;
    for (const SLedgerShow& show : ledger.shows) {
        if (show.federation != federation)
            continue;
        // The show counts even when none of its entries has a winner; a count above zero is what
        // switches the tables from the federation's figures to the ledger's.
        ++records.shows;
        for (const SLedgerEntry& entry : show.entries) {
            if (entry.winner.empty())
                continue;
            auto& counted = IsTeamKindName(entry.kind) ? records.teams : records.wrestlers;
            for (const std::string& name : entry.participants) {
                // A name seen for the first time is created here with 0 and 0. With A, B and C
                // taking part and B the winner, B gets a win and A and C a loss each; the winner's
                // name is compared exactly.
                auto& [wins, losses] = counted[name];
                ++(name == entry.winner ? wins : losses);
            }
        }
    }
    return records;
}

std::string RecordSource(const SLedgerRecords& records) {
    if (records.shows == 0)
        return "from the federation's records";
    return "from the results ledger, " + std::to_string(records.shows) +
           (records.shows == 1 ? " show" : " shows");
}

std::vector<SRosterRow> TableRows(CFederation& f, ETable table, const SLedgerRecords& ledger) {
    std::vector<SRosterRow> rows;
    // Starts a row with its name as the first cell. The returned reference points into the vector
    // and holds only until the next add, so each row is completed before another is started.
    auto add = [&rows](ESection section, std::string rowText) -> SRosterRow& {
        SRosterRow& row = rows.emplace_back();
        row.section = section;
        row.rowText = std::move(rowText);
        // Reads the text from the row, since the parameter has just been moved from.
        Text(row, row.rowText);
        return row;
    };
    switch (table) {
    case ETable::Wrestlers:
        for (int i = 0; i < f.m_wrestlerCount && i < kMaxWrestlers; ++i)
            if (const CWrestler* w = f.m_wrestlers[i].get()) {
                SRosterRow& row = add(ESection::Wrestlers, w->FirstName());
                Text(row, AlignmentName(w->m_alignment));
                Text(row, w->m_stable == "None" ? "" : w->m_stable);
                // The weight is shown as stored, and its number is used only for sorting; as text,
                // "95" would come after "240".
                Number(row, w->m_weight, AtoI(w->m_weight));
                Titles(row, Held(w->m_titles));
                Record(row, ledger, ledger.wrestlers, w->FirstName(), w->m_wins, w->m_losses);
            }
        break;
    case ETable::Teams:
        for (int i = 0; i < f.m_teamCount && i < kMaxTeams; ++i)
            if (const CTeam* t = f.m_teams[i].get()) {
                SRosterRow& row = add(ESection::Teams, t->m_name);
                const std::vector<std::string> members = Held(t->m_members);
                Number(row, Joined(members), static_cast<long long>(members.size()));
                Titles(row, Held(t->m_titles));
                Record(row, ledger, ledger.teams, t->m_name, t->m_wins, t->m_losses);
            }
        break;
    case ETable::Titles:
        for (int i = 0; i < f.m_titleCount && i < kMaxTitles; ++i)
            if (const CTitle* t = f.m_titleRecords[i].get()) {
                SRosterRow& row = add(ESection::Titles, t->m_name);
                Text(row, t->m_isTeamTitle ? "Tag team" : "Singles");
                Text(row, Holder(f, *t));
            }
        break;
    // Two lists share this tab, so each row keeps its own section; editing and deleting need it to
    // reach the right list.
    case ETable::Crew:
        for (int i = 0; i < f.m_commentatorCount && i < kMaxCommentators; ++i)
            if (const CCommentator* c = f.m_commentators[i].get()) {
                SRosterRow& row = add(ESection::Commentators, c->m_name);
                Text(row, "Commentator");
                Text(row, std::string(AlignmentName(c->m_alignment)) + ", " + c->m_commentaryFile);
            }
        for (int i = 0; i < f.m_refereeCount && i < kMaxReferees; ++i)
            if (const CReferee* r = f.m_referees[i].get()) {
                SRosterRow& row = add(ESection::Referees, r->m_name);
                Text(row, "Referee");
                Text(row, "count speed " + std::to_string(r->m_countSpeed) + ", stringency " +
                              std::to_string(r->m_stringency));
            }
        break;
    }
    return rows;
}

// A column that is negative or beyond either row's cells is not an error: the rows are then
// compared by row text alone. Equal cells end up there too, which gives ties a steady order.
int CompareRows(const SRosterRow& a, const SRosterRow& b, int column) {
    const auto at = static_cast<std::size_t>(column);
    if (column >= 0 && at < a.cells.size() && at < b.cells.size()) {
        // Numbers are compared only when both cells are numeric; otherwise the cell texts decide.
        if (a.numeric[at] && b.numeric[at]) {
            if (a.numbers[at] != b.numbers[at])
                return a.numbers[at] < b.numbers[at] ? -1 : 1;
        } else if (const int c = CompareNoCase(a.cells[at], b.cells[at]); c != 0) {
            return c;
        }
    }
    return CompareNoCase(a.rowText, b.rowText);
}

bool RowMatches(const SRosterRow& row, std::string_view filter) {
    if (filter.empty())
        return true;
    const std::string wanted = Lower(filter);
    // Each cell is searched separately for the text as a plain substring, so a filter cannot match
    // across two neighbouring cells.
    return std::any_of(row.cells.begin(), row.cells.end(), [&](const std::string& cell) {
        return Lower(cell).find(wanted) != std::string::npos;
    });
}

} // namespace qorv
