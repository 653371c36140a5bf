#pragma once
// The roster as tables: what each tab's columns show, how a column sorts and which rows a
// typed filter keeps. Rows name their record as the roster list does (section and row
// text), so editing and deleting from a table go through the same roster rules.

#include "shell/Roster.h"

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qorv {

class CFederation;
struct SLedger;

enum class ETable { Wrestlers, Teams, Titles, Crew };
inline constexpr std::array<ETable, 4> kTables = {ETable::Wrestlers, ETable::Teams, ETable::Titles,
                                                  ETable::Crew};

// The tab's caption: "Wrestlers", "Teams", "Titles", "Crew".
const char* TableName(ETable table);
// The column headers, left to right.
std::vector<std::string> TableColumns(ETable table);

struct SRosterRow {
    ESection section = ESection::Wrestlers;
    std::string rowText; // the roster list's text of the record
    std::vector<std::string> cells;
    // Per column: numbers sort as numbers (weight, titles held, record), the rest as text.
    std::vector<long long> numbers;
    std::vector<bool> numeric;
};

// The column of the record (W–L): the last of wrestlers and teams; -1 for the other tabs.
int RecordColumn(ETable table);

// The wins and losses the results ledger holds for one federation: a match counts for each
// participant (wrestlers by first name alternative; a team's match for the team) with a
// win for its winner and a loss for the others, and for nobody without a winner.
struct SLedgerRecords {
    int shows = 0; // the ledger's shows of the federation; none: the federation's records count
    std::map<std::string, std::pair<int, int>, std::less<>> wrestlers; // name -> (wins, losses)
    std::map<std::string, std::pair<int, int>, std::less<>> teams;
};
SLedgerRecords LedgerRecords(const SLedger& ledger, std::string_view federation);
// Where the records come from, for the column's tooltip: "from the results ledger, 3 shows"
// or "from the federation's records".
std::string RecordSource(const SLedgerRecords& records);

// The rows of a tab in roster order: wrestlers (name, alignment, stable, weight, titles
// held, record W–L), teams (name, members, titles, record), titles (name, kind, holder),
// crew (commentators then referees: name, role, detail). The record is the ledger's when
// it holds shows of the federation, else the federation's own.
std::vector<SRosterRow> TableRows(CFederation& federation, ETable table,
                                  const SLedgerRecords& ledger = {});

// <0, 0, >0 by one column: numbers by value (titles by how many, records by wins then
// fewer losses), text ignoring letter case; ties by name.
int CompareRows(const SRosterRow& a, const SRosterRow& b, int column);

// Whether any cell holds the typed text, letter case ignored; an empty filter keeps all.
bool RowMatches(const SRosterRow& row, std::string_view filter);

} // namespace qorv
