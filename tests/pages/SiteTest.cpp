/*
 * Runs title-history text through the two stages that turn it into reigns, with fixed input and a
 * fixed end date so that each day count can be worked out by hand. Single lines and dates are
 * parsed first. Then a whole list goes through ReadLineages, which groups the changes by title,
 * sets aside the lines it cannot use and counts the open reign up to the date it is given.
 */
#include "pages/Site.h"

#include <gtest/gtest.h>

namespace qorv {
namespace {

TEST(Site, HistoryLinesAndDatesAreReadAsWritten) {
    const std::vector<std::string> titles = {"World", "Winner wins All"};
    // The title itself contains " wins ", so where the holder ends matters: a split at the last "
    // wins " would give the holder "Rex wins Winner" and the title "All".
    const auto line = ParseHistoryLine("Rex wins Winner wins All title on 5/6/2024", titles);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->holder, "Rex");
    EXPECT_EQ(line->title, "Winner wins All");
    EXPECT_EQ(line->date.month, 5);
    EXPECT_EQ(line->date.day, 6);
    // A title the roster no longer has is read up to the first " wins ".
    const auto gone = ParseHistoryLine("Old Timer wins Lost Belt title on 12/31/1999\r", titles);
    ASSERT_TRUE(gone);
    EXPECT_EQ(gone->holder, "Old Timer");
    EXPECT_EQ(gone->title, "Lost Belt");
    // World is a known title, so these fail for other reasons: an impossible day, the wrong date
    // form, month 13, no year, a different verb, no holder, no text.
    for (const char* bad :
         {"Rex wins World title on 2/30/2024", "Rex wins World title on 2024-01-01",
          "Rex wins World title on 13/1/2024", "Rex wins World title on 1/1/",
          "Rex won World title on 1/1/2024", " wins World title on 1/1/2024", ""})
        EXPECT_FALSE(ParseHistoryLine(bad, titles)) << bad;
    EXPECT_TRUE(ParseHistoryDate("2/29/2024"));
    EXPECT_FALSE(ParseHistoryDate("2/29/2023"));
    EXPECT_EQ(DaysBetween({2023, 12, 31}, {2024, 4, 14}), 105); // 31 + 29 + 31 + 14
}

TEST(Site, LineageOfACraftedHistory) {
    const std::vector<std::string> lines = {
        "Ace wins World title on 1/1/2024",
        "Bulldogs wins Tag Titles title on 12/31/2023",
        "Duke wins World title on 1/31/2024",  // Ace held it 30 days
        "Vacant wins World title on 3/1/2024", // Duke 30: Jan 31 to Feb 29 is 29, one more
        "Ace wins World title on 3/15/2024",   // vacant 14 days
        "Max wins World title on 3/15/2024",   // Ace again, 0 days: same-day change
        "the belt was stolen",                 // not a history line
        "Sly wins World title on 2/30/2024",   // no such day
        "Rex wins World title on 3/10/2024",   // before the change above it
    };
    // The result has one entry per title asked for, in the order given here, so Hardcore appears
    // although no line mentions it.
    const SLineages read = ReadLineages(lines, {"World", "Tag Titles", "Hardcore"}, {2024, 4, 14});
    // Rejected lines come back unchanged and in input order. The 3/10 line is dropped, so Max
    // stays the current World holder.
    EXPECT_EQ(read.unread, (std::vector<std::string>{lines[6], lines[7], lines[8]}));
    ASSERT_EQ(read.titles.size(), 3u);
    EXPECT_EQ(read.titles[2].title, "Hardcore");
    EXPECT_TRUE(read.titles[2].reigns.empty());

    struct SExpected {
        const char* holder;
        int days;
        bool current;
        bool vacancy;
    };
    const SExpected world[] = {{"Ace", 30, false, false},
                               {"Duke", 30, false, false},
                               {"Vacant", 14, false, true},
                               {"Ace", 0, false, false},
                               {"Max", 30, true, false}}; // Mar 15 to Apr 14
    const auto& reigns = read.titles[0].reigns;
    ASSERT_EQ(reigns.size(), std::size(world));
    for (std::size_t i = 0; i < reigns.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(reigns[i].holder, world[i].holder);
        EXPECT_EQ(reigns[i].days, world[i].days);
        EXPECT_EQ(reigns[i].current, world[i].current);
        EXPECT_EQ(reigns[i].vacancy, world[i].vacancy);
        // Only the open reign lacks a lost date; a closed one ends on the day the next begins, so
        // Duke's ends in March, when Vacant starts.
        EXPECT_EQ(reigns[i].lost.has_value(), !world[i].current);
    }
    EXPECT_EQ(reigns[1].lost->month, 3);
    ASSERT_EQ(read.titles[1].reigns.size(), 1u);
    EXPECT_EQ(read.titles[1].reigns[0].days, 105); // the current reign, to the site's date
    EXPECT_TRUE(read.titles[1].reigns[0].current);
}

} // namespace
} // namespace qorv
