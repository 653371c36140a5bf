/*
 * Checks the ledger of past shows, a text file with one JSON object per line. The first test sends
 * a show through LedgerLine and ParseLedgerLine and compares the fields. The second builds a file
 * from good and damaged lines and checks that ReadLedger keeps the good ones and warns about the
 * others by line number.
 */
#include "pages/ResultsLedger.h"

#include "roster/TextLines.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace qorv {
namespace {

SLedgerShow SampleShow() {
    SLedgerShow show;
    show.federation = "Tidewater \"TCW\"";
    show.event = "Harbor Havoc";
    show.date = "2026-05-01";
    show.format = "markdown";
    show.report = "results/Harbor_Havoc.md";
    // The largest 32-bit unsigned value, which a signed 32-bit integer on the way through would
    // spoil.
    show.seed = 4294967295u;
    show.entries = {{"singles",
                     {"Cole Ransom", "Lucian Drake"},
                     "Tidewater Heavyweight",
                     "Cole Ransom",
                     "pin",
                     "the ring",
                     true},
                    {"commercial", {}, "", "", "", "", false}};
    return show;
}

TEST(ResultsLedger, ALineReadsBackAsItWasWritten) {
    const std::string line = LedgerLine(SampleShow());
    ASSERT_EQ(line.back(), '\n');
    EXPECT_EQ(line.find('\n'), line.size() - 1); // one line, whatever the names hold
    const auto back = ParseLedgerLine(line);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->federation, "Tidewater \"TCW\"");
    EXPECT_EQ(back->seed, 4294967295u);
    ASSERT_EQ(back->entries.size(), 2u);
    EXPECT_EQ(back->entries[0].participants,
              (std::vector<std::string>{"Cole Ransom", "Lucian Drake"}));
    EXPECT_EQ(back->entries[0].winner, "Cole Ransom");
    EXPECT_TRUE(back->entries[0].titleChanged);
    EXPECT_EQ(back->entries[1].kind, "commercial");
    EXPECT_TRUE(back->entries[1].participants.empty());

    SLedgerShow unseeded = SampleShow();
    // A show without a seed leaves the key out of the line altogether, and reading it back gives
    // an unset seed, not 0.
    unseeded.seed.reset();
    EXPECT_EQ(LedgerLine(unseeded).find("\"seed\""), std::string::npos);
    EXPECT_FALSE(ParseLedgerLine(LedgerLine(unseeded))->seed);
}

TEST(ResultsLedger, DamagedLinesAreSkippedWithAWarningEach) {
    const std::string dir = testing::TempDir() + "ledger-test/";
    // The directory name is fixed and the ledger is appended to, so leftovers from an earlier run
    // would shift the line numbers.
    std::filesystem::remove_all(dir);
    const std::string path = LedgerPath(dir);
    ASSERT_TRUE(AppendLedgerShow(path, SampleShow())); // makes the results folder
    const std::string good = LedgerLine(SampleShow());
    // Half a line loses its own line break, so one is added to keep the next entry separate.
    ASSERT_TRUE(AppendToFile(path, good.substr(0, good.size() / 2) + "\n")); // cut short
    ASSERT_TRUE(AppendToFile(path, "\n[1, 2]\n"));                           // blank, not an object
    ASSERT_TRUE(AppendToFile(
        path, R"({"federation":1,"event":"","date":"","format":"","report":"","entries":[]})"
              "\n")); // wrong type
    ASSERT_TRUE(AppendToFile(
        path,
        R"({"federation":"F","event":"E","date":"","format":"text","report":"r","seed":-1,"entries":[]})"
        "\n")); // seed out of range
    ASSERT_TRUE(AppendLedgerShow(path, SampleShow()));

    const SLedger ledger = ReadLedger(path);
    EXPECT_EQ(ledger.shows.size(), 2u);
    EXPECT_EQ(ledger.warnings, (std::vector<std::string>{path + ":2: not a show; line skipped",
                                                         path + ":4: not a show; line skipped",
                                                         path + ":5: not a show; line skipped",
                                                         path + ":6: not a show; line skipped"}));
    // A ledger that does not exist yet reads as one without shows.
    EXPECT_TRUE(ReadLedger(dir + "missing.jsonl").shows.empty());
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace qorv
