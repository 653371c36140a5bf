// The roster tables' rules: what the columns show, how each sorts, what a filter keeps.

#include "shell/RosterTable.h"

#include "roster/Federation.h"

#include <gtest/gtest.h>

#include <algorithm>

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

} // namespace
} // namespace qorv
