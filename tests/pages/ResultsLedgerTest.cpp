/*
 * Checks how a show's results are kept as one JSON line in a ledger file and read back. SampleShow
 * feeds nearly every test: it is written with LedgerLine or AppendLedgerShow and read with
 * ParseLedgerLine or ReadLedger, which reports damaged lines as warnings and a file it refuses as
 * one message. The last test goes a step further and keeps the whole show in a file of its own,
 * found again through its ledger line. Tests that touch the disk work in a temporary folder of
 * their own, because warnings and messages contain the path.
 */
#include "pages/ResultsLedger.h"
#include "pages/StoredShow.h"

#include "roster/TextLines.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qorv {
namespace {

SLedgerShow SampleShow() {
    SLedgerShow show;
    // The quotes must be escaped in the JSON, or the line would not parse back.
    show.federation = "Tidewater \"TCW\"";
    show.event = "Harbor Havoc";
    show.date = "2026-05-01";
    show.format = "markdown";
    show.report = "results/Harbor_Havoc.md";
    // The largest 32-bit unsigned value: a reader that passed it through a signed 32-bit integer
    // would change or refuse it.
    show.seed = 4294967295u;
    // The match fills the later fields too, with a shown name that differs from the participant's,
    // so a mix-up of the two would be noticed. The commercial leaves them at their defaults and
    // must come back without a rating.
    show.entries = {
        {"singles",
         {"Cole Ransom", "Lucian Drake"},
         "Tidewater Heavyweight",
         "Cole Ransom",
         "pin",
         "the ring",
         true,
         {"The Ransom Note", "Lucian Drake"},
         "The Ransom Note",
         "Cole Ransom",
         SLedgerRating{
             1, 72, 14, "four near falls", {{"drama", "near falls", "four near falls", 12.5}}}},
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
    EXPECT_EQ(back->entries[0].shownNames,
              (std::vector<std::string>{"The Ransom Note", "Lucian Drake"}));
    EXPECT_EQ(back->entries[0].shownWinner, "The Ransom Note");
    EXPECT_EQ(back->entries[0].champion, "Cole Ransom");
    ASSERT_TRUE(back->entries[0].rating);
    EXPECT_EQ(back->entries[0].rating->quarters, 14);
    ASSERT_EQ(back->entries[0].rating->terms.size(), 1u);
    // 12.5 is exact in binary, so the comparison needs no tolerance.
    EXPECT_EQ(back->entries[0].rating->terms[0].points, 12.5);
    EXPECT_FALSE(back->entries[1].rating);
    EXPECT_EQ(back->entries[1].kind, "commercial");
    EXPECT_TRUE(back->entries[1].participants.empty());

    SLedgerShow unseeded = SampleShow();
    unseeded.seed.reset();
    // A show without a seed leaves the key out altogether, and reading takes the missing key as no
    // seed, not as damage.
    EXPECT_EQ(LedgerLine(unseeded).find("\"seed\""), std::string::npos);
    EXPECT_FALSE(ParseLedgerLine(LedgerLine(unseeded))->seed);
}

TEST(ResultsLedger, DamagedLinesAreSkippedWithAWarningEach) {
    const std::string dir = testing::TempDir() + "ledger-test/";
    // The folder's name is the same on each run, and leftovers from a broken one would shift the
    // line numbers expected below.
    std::filesystem::remove_all(dir);
    const std::string path = LedgerPath(dir);
    ASSERT_TRUE(AppendLedgerShow(path, SampleShow())); // makes the results folder
    const std::string good = LedgerLine(SampleShow());
    ASSERT_TRUE(AppendToFile(path, good.substr(0, good.size() / 2) + "\n")); // cut short
    // This writes two lines: 3 is blank, and 4 is valid JSON but an array.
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
    // A ledger that does not exist yet is an empty one, not an error.
    EXPECT_TRUE(ReadLedger(dir + "missing.jsonl").shows.empty());
    std::filesystem::remove_all(dir);
}

TEST(ResultsLedger, AFileThatIsNoPlainFileOfBoundedSizeIsRefusedInOneLine) {
    const std::string dir = testing::TempDir() + "ledger-odd/";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir + "folder.jsonl");
    ASSERT_EQ(::mkfifo((dir + "fifo.jsonl").c_str(), 0644), 0); // no writer: a read would hang
    // /dev/zero never comes to an end, so a reader that simply read on would use up the memory.
    std::filesystem::create_symlink("/dev/zero", dir + "zero.jsonl");
    ASSERT_TRUE(WriteFileSafely(dir + "huge.jsonl", ""));
    // One byte over the limit is the smallest size to be refused; the file takes hardly any disk
    // space.
    ASSERT_EQ(::truncate((dir + "huge.jsonl").c_str(), kMaxLedgerSize + 1), 0); // sparse
    const struct {
        const char* name;
        const char* reason;
    } cases[] = {{"fifo.jsonl", "it is not a plain file"},
                 {"zero.jsonl", "it is not a plain file"},
                 {"folder.jsonl", "is a directory"},
                 {"huge.jsonl", "it is larger than 256 MiB"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SLedger ledger = ReadLedger(dir + c.name);
        EXPECT_TRUE(ledger.shows.empty());
        // The whole message stands in unreadable, apart from the warnings, which are about single
        // lines.
        EXPECT_EQ(ledger.unreadable,
                  dir + c.name + ": the results ledger cannot be read: " + c.reason);
    }
    EXPECT_EQ(ReadLedger(dir + "missing.jsonl").unreadable, "");
    std::filesystem::remove_all(dir);
}

TEST(ResultsLedger, AnAppendThatTheDiskCutsShortIsTakenBackWhole) {
    const std::string dir = testing::TempDir() + "ledger-full/";
    std::filesystem::remove_all(dir);
    const std::string path = LedgerPath(dir);
    ASSERT_TRUE(AppendLedgerShow(path, SampleShow()));
    std::string before;
    ASSERT_TRUE(ReadWholeFile(path, before));

    // A file-size limit a little beyond the file stands for a full disk: the line is
    // written in part, then the write fails.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // The limit is set in a child process, because it would otherwise hold for every later write
    // of the test program.
    if (child == 0) {
        // By default this signal ends the process; when it is ignored, the write fails with an
        // error that the code can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        // Forty bytes are far fewer than a ledger line needs, so part of it reaches the file
        // before the write fails.
        const rlimit limit{before.size() + 40, before.size() + 40};
        std::string error;
        const bool appended =
            setrlimit(RLIMIT_FSIZE, &limit) == 0 && AppendLedgerShow(path, SampleShow(), &error);
        // _exit leaves without running the test program's exit handlers a second time. Code 1
        // means the append failed with the expected error, 0 that it went through, 2 anything
        // else.
        _exit(appended ? 0 : error == "file too large" ? 1 : 2);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    std::string after;
    ASSERT_TRUE(ReadWholeFile(path, after));
    // The 40 bytes that fitted must be gone again, or the next line would be joined to them.
    EXPECT_EQ(after, before);

    // A fragment an older program left is a line of its own: the next show is read whole.
    ASSERT_TRUE(AppendToFile(path, "{\"federation\":\"cut"));
    // The fragment has no newline, so the append must start a new line first; otherwise the good
    // show would become part of the broken line and be lost with it.
    ASSERT_TRUE(AppendLedgerShow(path, SampleShow()));
    const SLedger ledger = ReadLedger(path);
    EXPECT_EQ(ledger.shows.size(), 2u);
    EXPECT_EQ(ledger.warnings, (std::vector<std::string>{path + ":2: not a show; line skipped"}));
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace qorv

namespace qorv {
namespace {

TEST(StoredShowTest, AKeptShowNeverReplacesAnotherFileAndReadsBackWhole) {
    std::string dir = (std::filesystem::temp_directory_path() / "qorv-stored-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's, which is why dir is not const.
    ASSERT_NE(::mkdtemp(dir.data()), nullptr);
    const std::string ledger = dir + "/shows.jsonl";
    SStoredShow show;
    show.eventName = "Harbor Havoc";
    show.federationName = "Tidewater";
    show.stream = "plain text";
    // One value per entry of the results, in quarters of a star: 14 is three and a half stars, and
    // the commercial has none.
    show.entryQuarters = {14, std::nullopt};
    show.showQuarters = 14;
    // An index into the entries, here the singles match.
    show.matchOfTheNight = 0;
    const SLedgerShow results = SampleShow();

    // Someone's file under the show's name stays; the show takes the next name.
    SShowToKeep first = PrepareKeptShow(ledger, results, show);
    // The folder is made here because the other file has to lie there before any show is kept.
    std::filesystem::create_directories(dir + "/shows");
    ASSERT_TRUE(WriteFileSafely(first.storedPath, "mine"));
    const SShowToKeep kept = PrepareKeptShow(ledger, results, show);
    EXPECT_NE(kept.storedPath, first.storedPath);
    // "-2.qshow" is 8 characters long: the number goes between the name and its ending.
    EXPECT_EQ(kept.storedPath.substr(kept.storedPath.size() - 8), "-2.qshow");
    // An empty result means that the show was kept; otherwise it would hold the complaint.
    EXPECT_TRUE(KeepShow(ledger, kept.storedPath, kept.stored, kept.ledgerLine).empty());
    std::string mine;
    ASSERT_TRUE(ReadWholeFile(first.storedPath, mine));
    EXPECT_EQ(mine, "mine");

    const SLedger read = ReadLedger(ledger);
    ASSERT_EQ(read.shows.size(), 1u);
    const auto back = ReadStoredShow(ledger, read.shows[0]);
    // This has to be fatal: std::get on the other alternative would throw.
    ASSERT_TRUE(std::holds_alternative<SStoredShow>(back));
    const SStoredShow& again = std::get<SStoredShow>(back);
    EXPECT_EQ(again.stream, show.stream);
    EXPECT_EQ(again.entryQuarters, show.entryQuarters);
    // The test never set results in the show itself; they were handed to PrepareKeptShow, so this
    // shows that they were stored along with it.
    EXPECT_EQ(again.results.entries.size(), 2u);
    EXPECT_EQ(RenderStoredShow(again, kTextFormat), "plain text");
    // The same show kept again is the same file.
    EXPECT_EQ(PrepareKeptShow(ledger, results, show).storedPath, kept.storedPath);
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace qorv
