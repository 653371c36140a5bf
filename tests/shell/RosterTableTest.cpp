// The roster tables' rules: what the columns show, how each sorts, what a filter keeps.

#include "shell/RosterTable.h"

#include "pages/ResultsLedger.h"
#include "roster/Federation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <stdlib.h>

namespace qorv {
namespace {

class RosterTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        Wrestler("Cole Ransom;The Ransom", EAlignment::Heel, "Black Tide", "260", 12, 3,
                 {"Tidewater Heavyweight"});
        Wrestler("Vic Sable", EAlignment::Face, "None", "98", 12, 1, {});
        Wrestler("ace Dunmore", EAlignment::Neutral, "", "1200", 0, 0, {"Harbor Tag", "Coast Cup"});
        auto title = std::make_unique<CTitle>();
        title->m_name = "Tidewater Heavyweight";
        fed.AddTitle(std::move(title));
        title = std::make_unique<CTitle>();
        title->m_name = "Harbor Tag";
        title->m_isTeamTitle = 1;
        fed.AddTitle(std::move(title));
    }
    void Wrestler(const std::string& name, EAlignment alignment, const std::string& stable,
                  const std::string& weight, int wins, int losses,
                  std::vector<std::string> titles) {
        auto w = std::make_unique<CWrestler>();
        w->m_name = name;
        w->m_alignment = alignment;
        w->m_stable = stable;
        w->m_weight = weight;
        w->m_wins = wins;
        w->m_losses = losses;
        for (const std::string& t : titles)
            w->AddTitle(t);
        fed.AddWrestler(std::move(w));
    }
    // Row names sorted by a column.
    std::vector<std::string> SortedBy(ETable table, int column) {
        auto rows = TableRows(fed, table);
        std::stable_sort(rows.begin(), rows.end(), [column](const auto& a, const auto& b) {
            return CompareRows(a, b, column) < 0;
        });
        std::vector<std::string> names;
        for (const auto& row : rows)
            names.push_back(row.rowText);
        return names;
    }

    CFederation fed;
};

TEST_F(RosterTableTest, WrestlerCellsNameHimAsTheListDoes) {
    const auto rows = TableRows(fed, ETable::Wrestlers);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].cells.size(), TableColumns(ETable::Wrestlers).size());
    EXPECT_EQ(rows[0].rowText, "Cole Ransom");
    EXPECT_EQ(rows[0].cells, std::vector<std::string>({"Cole Ransom", "Heel", "Black Tide", "260",
                                                       "Tidewater Heavyweight", "12\u20133"}));
    EXPECT_EQ(rows[1].cells[2], ""); // "None" is no stable
    EXPECT_EQ(rows[2].cells[4], "Harbor Tag, Coast Cup");
}

TEST_F(RosterTableTest, ColumnsSortByValueNotByText) {
    // Name ignoring case; weight as a number (98 < 260 < 1200, not "1200" < "260").
    EXPECT_EQ(SortedBy(ETable::Wrestlers, 0),
              std::vector<std::string>({"ace Dunmore", "Cole Ransom", "Vic Sable"}));
    EXPECT_EQ(SortedBy(ETable::Wrestlers, 3),
              std::vector<std::string>({"Vic Sable", "Cole Ransom", "ace Dunmore"}));
    // Titles by how many; the record by wins, then fewer losses; ties by name.
    EXPECT_EQ(SortedBy(ETable::Wrestlers, 4),
              std::vector<std::string>({"Vic Sable", "Cole Ransom", "ace Dunmore"}));
    EXPECT_EQ(SortedBy(ETable::Wrestlers, 5),
              std::vector<std::string>({"ace Dunmore", "Cole Ransom", "Vic Sable"}));
    // A column the row does not have sorts by name.
    EXPECT_EQ(SortedBy(ETable::Wrestlers, 99), SortedBy(ETable::Wrestlers, 0));
}

TEST_F(RosterTableTest, TitlesShowTheirHolderOrVacant) {
    const auto rows = TableRows(fed, ETable::Titles);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].cells,
              std::vector<std::string>({"Tidewater Heavyweight", "Singles", "Cole Ransom"}));
    // A tag title is held by teams only; the wrestler's slot does not count.
    EXPECT_EQ(rows[1].cells[2], "Vacant");
}

TEST_F(RosterTableTest, TheFilterMatchesAnyCellIgnoringCase) {
    const auto rows = TableRows(fed, ETable::Wrestlers);
    const std::pair<const char*, std::vector<bool>> cases[] = {
        {"", {true, true, true}},       {"ransom", {true, false, false}},
        {"HEEL", {true, false, false}}, {"tag", {false, false, true}},
        {"12", {true, true, true}},     {"nobody", {false, false, false}},
    };
    for (const auto& [filter, kept] : cases)
        for (std::size_t i = 0; i < rows.size(); ++i)
            EXPECT_EQ(RowMatches(rows[i], filter), kept[i]) << filter << " row " << i;
}

// A ledger in a folder of its own: two shows of this federation, one of another, a damaged line.
class LedgerRecordsTest : public RosterTableTest {
protected:
    void SetUp() override {
        RosterTableTest::SetUp();
        fed.m_name = "Tidewater";
        auto team = std::make_unique<CTeam>();
        team->m_name = "Harbor Boys";
        team->m_wins = 7;
        team->m_losses = 7;
        fed.AddTeam(std::move(team));
        m_dir = (std::filesystem::temp_directory_path() / "qorv-ledger-records-XXXXXX").string();
        ASSERT_NE(::mkdtemp(m_dir.data()), nullptr);
        m_dir += '/';
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    void Show(const std::string& federation, std::vector<SLedgerEntry> entries) {
        SLedgerShow show;
        show.federation = federation;
        show.event = "Harbor Havoc";
        show.entries = std::move(entries);
        ASSERT_TRUE(AppendLedgerShow(LedgerPath(m_dir), show));
    }
    static SLedgerEntry Match(const char* kind, std::vector<std::string> participants,
                              const char* winner) {
        SLedgerEntry entry;
        entry.kind = kind;
        entry.participants = std::move(participants);
        entry.winner = winner;
        return entry;
    }
    // The record cells of the wrestlers' and the teams' tabs, in roster order.
    std::vector<std::string> Records(const SLedgerRecords& ledger) {
        std::vector<std::string> cells;
        for (ETable table : {ETable::Wrestlers, ETable::Teams})
            for (const SRosterRow& row : TableRows(fed, table, ledger))
                cells.push_back(row.cells[RecordColumn(table)]);
        return cells;
    }

    std::string m_dir;
};

TEST_F(LedgerRecordsTest, RecordsComeFromTheLedgersShowsOfTheFederation) {
    // No ledger, or one of another federation only: the federation's own records.
    SLedgerRecords none = LedgerRecords(ReadLedger(LedgerPath(m_dir)), fed.m_name);
    EXPECT_EQ(Records(none),
              (std::vector<std::string>{"12\u20133", "12\u20131", "0\u20130", "7\u20137"}));
    EXPECT_EQ(RecordSource(none), "from the federation's records");
    Show("Other Federation", {Match("singles", {"Vic Sable", "Cole Ransom"}, "Vic Sable")});
    none = LedgerRecords(ReadLedger(LedgerPath(m_dir)), fed.m_name);
    EXPECT_EQ(none.shows, 0);
    EXPECT_EQ(Records(none)[0], "12\u20133");

    // Wrestlers by their first alternative, the tag match for the team only, no winner for
    // nobody, the segment for nothing; the other federation's show and the damaged line
    // are left out.
    Show("Tidewater",
         {Match("singles", {"Cole Ransom", "Vic Sable"}, "Cole Ransom"), Match("text", {}, ""),
          Match("tag", {"Harbor Boys", "Vic Sable"}, "Harbor Boys")});
    std::ofstream(LedgerPath(m_dir), std::ios::app) << "{not a show\n";
    Show("Tidewater",
         {Match("three-way", {"Cole Ransom", "Vic Sable", "ace Dunmore"}, "ace Dunmore"),
          Match("singles", {"Cole Ransom", "Vic Sable"}, "")});
    const SLedgerRecords ledger = LedgerRecords(ReadLedger(LedgerPath(m_dir)), fed.m_name);
    EXPECT_EQ(ledger.shows, 2);
    EXPECT_EQ(RecordSource(ledger), "from the results ledger, 2 shows");
    EXPECT_EQ(Records(ledger),
              (std::vector<std::string>{"1\u20131", "0\u20132", "1\u20130", "1\u20130"}));
    // Sorting follows the ledger's figures: by wins, then fewer losses.
    auto rows = TableRows(fed, ETable::Wrestlers, ledger);
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return CompareRows(a, b, 5) < 0; });
    EXPECT_EQ(rows.front().rowText, "Vic Sable");
    EXPECT_EQ(rows.back().rowText, "ace Dunmore");
}

} // namespace
} // namespace qorv
