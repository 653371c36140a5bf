// Nothing lost, nothing overwritten: runs of one federation at once, outputs that would
// replace an input, a run that fails before its end, the report on standard output.

#include "cli/CliFixture.h"
#include "cli/Commands.h"
#include "roster/FileLock.h"

#include <algorithm>
#include <csignal>
#include <fstream>
#include <sstream>
#include <sys/resource.h>
#include <thread>

namespace qorv::test {
namespace {

namespace fs = std::filesystem;

// Two title matches with their winners and finishes fixed: every run changes the title
// twice, so it appends exactly two history lines and gives Korvan one more win.
constexpr const char* kTwoChanges = R"({ "entries": [
    { "kind": "singles", "wrestlers": ["Korvan", "Bob Smith"], "title": "World",
      "winner": "Korvan", "finish": { "way": "pin", "location": "Ring" } },
    { "kind": "singles", "wrestlers": ["Korvan", "Bob Smith"], "title": "World",
      "winner": "Bob Smith", "finish": { "way": "pin", "location": "Ring" } } ] })";

// Loads the file afresh and returns Korvan's wins, or -1 if it does not load. As -1 never equals a
// count of runs, a damaged file fails the same comparison as a lost win. Korvan must be in the
// roster, since the index is used directly.
int KorvanWins(const std::string& fedPath) {
    CFederation fed;
    if (!fed.Load(fedPath))
        return -1;
    return fed.m_wrestlers[fed.FindWrestler("Korvan")]->m_wins;
}

// Counts the places where part occurs. The search moves on by one character each time, so
// overlapping occurrences count as well.
int Count(const std::string& text, const std::string& part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// Starts runs of one federation in groups and accepts two outcomes for each: complete success, or
// a refusal that leaves nothing behind. The win count and the history are then checked against the
// number of successes.
TEST_F(CCliFixture, RunsOfOneFederationAtOnceLoseNothing) {
    WriteCard(kTwoChanges);
    int succeeded = 0;
    int day = 0;
    for (int round = 0; round < 24; ++round) {
        // The 24 rounds alternate between two and three runs, 12 × 2 + 12 × 3 = 60 in all.
        const int together = round % 2 ? 3 : 2;
        std::vector<std::pair<pid_t, int>> runs;
        for (int k = 0; k < together; ++k) {
            // Runs from 1 to 60. Day 20 gives month 20 / 18 + 1 = 2 and day 20 % 18 + 10 = 12, so
            // 2030-02-12. The day stays within 10 to 27, which is valid in any month and always
            // two digits, and the month does not pass 4.
            ++day;
            // A date of its own for every run: its history lines are told by it.
            const std::string date =
                "2030-0" + std::to_string(day / 18 + 1) + "-" + std::to_string(day % 18 + 10);
            // Started without waiting, so the runs of a round compete for the file. The number is
            // passed to Start and again to Finish to pair each process with its output.
            runs.push_back({Start({"run", "card.json", "--fed", "fed.qfd", "--program-dir", "prog",
                                   "--save", "--quiet", "--seed", std::to_string(day), "--date",
                                   date, "--out", "r" + std::to_string(day) + ".htm"},
                                  false, std::to_string(day)),
                            day});
        }
        for (const auto& [pid, runDay] : runs) {
            const SProcessResult result = Finish(pid, std::to_string(runDay));
            // The history writes the date without leading zeros, so day 20 is looked for as " on
            // 2/12/2030" at the end of a line.
            const std::string stamp = " on " + std::to_string(runDay / 18 + 1) + "/" +
                                      std::to_string(runDay % 18 + 10) + "/2030\n";
            if (result.status == 0) {
                ++succeeded;
                // Exactly two: fewer would mean a lost append, more a line written twice.
                EXPECT_EQ(Count(Read(root + "fed.qfd.txt"), stamp), 2) << "run " << runDay;
            } else {
                EXPECT_EQ(result.status, 1) << result.err;
                // The whole of standard error is compared, so the lock is the only reason for
                // which a run may fail here.
                EXPECT_EQ(result.err, "fed.qfd is in use by another run\n");
                EXPECT_EQ(Count(Read(root + "fed.qfd.txt"), stamp), 0) << "run " << runDay;
                EXPECT_FALSE(fs::exists(root + "r" + std::to_string(runDay) + ".htm"));
            }
        }
        // Each success adds one win for Korvan. If two runs loaded the same state and both saved,
        // one win would be missing here.
        ASSERT_EQ(KorvanWins(fedPath), succeeded) << "round " << round; // the file parses too
    }
    // Counts all lines whatever their date, which also catches stray or broken ones that the
    // search by date would miss.
    EXPECT_EQ(Count(Read(root + "fed.qfd.txt"), "\n"), 2 * succeeded);
    // At least one success a round would give 24. Asking for more proves that some runs started
    // together both got through, one after the other.
    EXPECT_GT(succeeded, 24);
}

// Holds the lock in the test itself, so the refusal and the waiting do not depend on how two
// processes happen to be timed.
TEST_F(CCliFixture, ARunWaitsForTheFederationOrIsRefused) {
    WriteCard(kTwoChanges);
    CFileLock held; // another run of the federation
    // Acquire reports a problem through its result, so an empty one means that the lock is held.
    ASSERT_EQ(held.Acquire(fedPath), std::nullopt);
    SProcessResult result = Run("card.json", {"--save", "--quiet", "--out", "r.htm"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "fed.qfd is in use by another run\n");
    EXPECT_FALSE(fs::exists(root + "r.htm"));
    EXPECT_FALSE(fs::exists(root + "fed.qfd.txt"));
    // tidy rewrites the federation too, so it must respect the same lock.
    result = Cli({"tidy", "fed.qfd"});
    EXPECT_EQ(result.err, "fed.qfd is in use by another run\n");

    const pid_t waiting = Start({"run", "card.json", "--fed", "fed.qfd", "--program-dir", "prog",
                                 "--save", "--quiet", "--out", "r.htm", "--wait"});
    // Leaves the waiting run time to reach the lock; if it ignored the lock, it would likely have
    // ended by now.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    int status = 0;
    // With WNOHANG, 0 means that the child exists but has not ended. It is not reaped by this
    // call, so Finish can still collect it.
    EXPECT_EQ(waitpid(waiting, &status, WNOHANG), 0); // still waiting
    // Must come before Finish, which waits for a process that itself waits for this lock.
    held.Release();
    result = Finish(waiting);
    EXPECT_EQ(result.status, 0) << result.err;
    // One win, not two: the refused run at the start changed nothing.
    EXPECT_EQ(KorvanWins(fedPath), 1);
}

// Goes through output paths that hit a file the command reads, or that are not plain files, and
// checks after each one that the inputs still hold the same bytes.
TEST_F(CCliFixture, AnOutputThatNamesAnInputOrIsNoFileIsRefusedBeforeTheRun) {
    WriteCard(kTwoChanges);
    ASSERT_TRUE(AppendToFile(root + "fed.qfd.txt", "Old wins World title on 1/1/2020\n"));
    // Opening a pipe for writing normally blocks until someone reads it, so the command has to
    // notice the kind of file before it opens it.
    ASSERT_EQ(::mkfifo((root + "pipe").c_str(), 0644), 0);
    fs::create_directory(root + "folder");
    const std::vector<std::string> run = {"run",           "card.json", "--fed",  "fed.qfd",
                                          "--program-dir", "prog",      "--save", "--out"};
    // Takes the arguments by value, so each case gets its own copy of run with a different output
    // at the end.
    const auto with = [](std::vector<std::string> args, const std::string& last) {
        args.push_back(last);
        return args;
    };
    // Each case holds a full command line and the exact text expected on standard error.
    // "./fed.qfd.txt" shows that files are compared and not spellings, while the message keeps the
    // path as it was typed.
    const struct {
        std::vector<std::string> args;
        std::string err;
    } cases[] = {
        {with(run, "fed.qfd"), "fed.qfd: the report would replace the federation fed.qfd, "
                               "which this command reads\n"},
        {with(run, "./fed.qfd.txt"), "./fed.qfd.txt: the report would replace the title "
                                     "history fed.qfd.txt, which this command reads\n"},
        {with(run, "card.json"),
         "card.json: the report would replace the card card.json, which this command reads\n"},
        {with(run, "prog/gimmicks/standard.q3g"),
         "prog/gimmicks/standard.q3g: the report would replace the gimmick "
         "prog/gimmicks/standard.q3g, which this command reads\n"},
        {with(run, "prog/com.dat"), "prog/com.dat: the report would replace com.dat "
                                    "prog/com.dat, which this command reads\n"},
        {with(run, "prog/commentary/default.qcm"),
         "prog/commentary/default.qcm: the report would replace the commentary bank "
         "prog/commentary/default.qcm, which this command reads\n"},
        {with(run, "pipe"), "Could not save pipe: it is not a plain file\n"},
        {with(run, "/dev/null"), "Could not save /dev/null: it is not a plain file\n"},
        {with(run, "folder"), "Could not save folder: is a directory\n"},
        {{"rank", "--fed", "fed.qfd", "--by", "wins", "--out", "fed.qfd"},
         "fed.qfd: the rankings page would replace the federation fed.qfd, which this command "
         "reads\n"},
        {{"tidy", "fed.qfd", "--out", "fed.qfd.txt"},
         "fed.qfd.txt: the federation would replace the title history fed.qfd.txt, which this "
         "command reads\n"},
        {with(run, "prog/results/shows.jsonl"),
         "prog/results/shows.jsonl: the report would replace the results ledger "
         "prog/results/shows.jsonl, which this command reads\n"},
        {{"rank", "--fed", "fed.qfd", "--by", "wins", "--program-dir", "prog", "--out",
          "prog/results/shows.jsonl"},
         "prog/results/shows.jsonl: the rankings page would replace the results ledger "
         "prog/results/shows.jsonl, which this command reads\n"},
        {{"tidy", "fed.qfd", "--out", "shows.jsonl"},
         "shows.jsonl: the federation would replace the results ledger ./results/shows.jsonl, "
         "which this command reads\n"},
    };
    // The ledger of the program directory, and the one tidy finds (the current directory).
    const std::string ledgerLine = "{\"federation\":\"kept\"}\n";
    ASSERT_TRUE(AppendToFile(dir + "results/shows.jsonl", ledgerLine));
    fs::create_directory(root + "results");
    // The target is relative to the link's own folder, so shows.jsonl in the root leads to
    // results/shows.jsonl. tidy must see through the link to find that it would replace the
    // ledger.
    fs::create_symlink("results/shows.jsonl", root + "shows.jsonl");
    ASSERT_TRUE(AppendToFile(root + "results/shows.jsonl", ledgerLine));
    // Copied once, after the set-up. As no case may change anything, the same copies serve for all
    // of them.
    const std::string fed = Read(fedPath);
    const std::string history = Read(root + "fed.qfd.txt");
    const std::string card = Read(root + "card.json");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.back());
        const SProcessResult result = Cli(c.args);
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.err, c.err);
        EXPECT_EQ(Read(fedPath), fed);
        EXPECT_EQ(Read(root + "fed.qfd.txt"), history);
        EXPECT_EQ(Read(root + "card.json"), card);
        EXPECT_EQ(Read(dir + "results/shows.jsonl"), ledgerLine);
        EXPECT_EQ(Read(root + "results/shows.jsonl"), ledgerLine);
    }
    // A save that puts a new file in place of the old one would have turned the pipe into a plain
    // file.
    EXPECT_TRUE(fs::is_fifo(root + "pipe"));

    // The history itself must be a file a run can append to.
    fs::remove(root + "fed.qfd.txt");
    // A directory cannot be appended to. The run has to find this out before it writes, so neither
    // the report nor the new federation may appear.
    fs::create_directory(root + "fed.qfd.txt");
    const SProcessResult result = Run("card.json", {"--save", "--out", "r.htm"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "Could not save fed.qfd.txt: is a directory\n");
    EXPECT_FALSE(fs::exists(root + "r.htm"));
    EXPECT_EQ(Read(fedPath), fed);
}

// Here the clash is hidden behind symbolic links: the history or the ledger leads to another file
// of the same run, or the report shares its path with the history.
TEST_F(CCliFixture, AHistoryOrLedgerThatIsAnotherFileOfTheRunIsRefusedBeforeItRuns) {
    WriteCard(kTwoChanges);
    const std::string ledger = dir + "results/shows.jsonl";
    // Each case: where the history and the ledger point (empty: a file of their own, absent
    // when empty too), the report's path, and the refusal.
    const struct {
        std::string history;
        std::string ledger;
        std::string out;
        std::string err;
    } cases[] = {
        {"card.json", "", "r.htm",
         "fed.qfd.txt: the title history would replace the card card.json, which this command "
         "reads\n"},
        {"fed.qfd", "", "r.htm",
         "fed.qfd.txt: the title history would replace the federation fed.qfd, which this "
         "command reads\n"},
        {"prog/results/shows.jsonl", "", "r.htm",
         "fed.qfd.txt: the title history would replace the results ledger "
         "prog/results/shows.jsonl, which this command reads\n"},
        {"", "", "fed.qfd.txt",
         "fed.qfd.txt: the report would replace the title history fed.qfd.txt, which this "
         "command reads\n"},
        {"later.txt", "", "later.txt",
         "later.txt: the report would replace the title history fed.qfd.txt, which this "
         "command reads\n"},
        {"", "../../card.json", "r.htm",
         "prog/results/shows.jsonl: the results ledger would replace the card card.json, which "
         "this command reads\n"},
    };
    const std::string fed = Read(fedPath);
    const std::string card = Read(root + "card.json");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.history + " " + c.ledger + " " + c.out);
        // Removing a symbolic link removes the link and not its target, so the card and the
        // federation survive from case to case.
        fs::remove(root + "fed.qfd.txt");
        fs::remove(ledger);
        // The target counts from the link's folder. For the ledger in prog/results,
        // "../../card.json" therefore leads to the card in the root.
        if (!c.history.empty())
            fs::create_symlink(c.history, root + "fed.qfd.txt");
        if (!c.ledger.empty())
            fs::create_symlink(c.ledger, ledger);
        // --save is not among these options, so the refusal also holds for a run that was not
        // asked to keep its results.
        const SProcessResult result = Run("card.json", {"--quiet", "--out", c.out});
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.err, c.err);
        EXPECT_EQ(Read(fedPath), fed);
        EXPECT_EQ(Read(root + "card.json"), card);
        EXPECT_FALSE(fs::exists(root + "r.htm"));
        // In one case the history links to later.txt, which does not exist. The clash must be
        // found without the file being there, and nothing may be created through the link.
        EXPECT_FALSE(fs::exists(root + "later.txt"));
        // exists follows links. When a case links the ledger to the card, the path exists by
        // design; in the other cases no ledger may have appeared.
        EXPECT_FALSE(fs::exists(dir + "results/shows.jsonl") && c.ledger.empty());
    }
}

// The same read-only history is met by two kept runs: one without a title at stake, which may go
// ahead, and one with title matches, which is stopped.
TEST_F(CCliFixture, AReadOnlyHistoryRefusesOnlyARunThatMayAppendToIt) {
    ASSERT_TRUE(AppendToFile(root + "fed.qfd.txt", "Old wins World title on 1/1/2020\n"));
    // Replaces all permission bits, leaving read access for owner and group and write access for
    // nobody.
    fs::permissions(root + "fed.qfd.txt", fs::perms::owner_read | fs::perms::group_read);
    // No title in this match, so the run has no history line to add and the read-only file does
    // not matter.
    WriteCard(R"({ "entries": [ { "kind": "singles", "wrestlers": ["Korvan", "Ace"] } ] })",
              "plain.json");
    SProcessResult result = Run("plain.json", {"--save", "--quiet", "--out", "r.htm"});
    EXPECT_EQ(result.status, 0) << result.err;
    WriteCard(kTwoChanges);
    result = Run("card.json", {"--save", "--quiet", "--out", "t.htm"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "Could not save fed.qfd.txt: it is read-only\n");
    // The refusal comes before the report is written, not at the moment the history line would be
    // appended.
    EXPECT_FALSE(fs::exists(root + "t.htm"));
    EXPECT_EQ(Read(root + "fed.qfd.txt"), "Old wins World title on 1/1/2020\n");
}

TEST_F(CCliFixture, TheReportGoesToStandardOutputWithOutDash) {
    WriteCard(kTwoChanges);
    // Both runs use seed 4 and neither keeps its results, so they start from the same federation
    // and must produce the same report.
    const SProcessResult toFile = Run("card.json", {"--quiet", "--seed", "4", "--out", "r.htm"});
    ASSERT_EQ(toFile.status, 0);
    const SProcessResult piped = Run("card.json", {"--quiet", "--seed", "4", "--out", "-"});
    EXPECT_EQ(piped.status, 0);
    // Compared byte for byte, so nothing but the report may go to standard output.
    EXPECT_EQ(piped.out, Read(root + "r.htm"));
    // There is no file to open when the report goes to standard output, so the pair of options is
    // a usage error.
    EXPECT_EQ(Run("card.json", {"--out", "-", "--open"}).status, 2);
}

TEST_F(CCliFixture, ARunThatCannotSaveTheFederationHasWrittenNothing) {
    WriteCard(kTwoChanges);
    // The federation is written first (beside its file): a file system that has no room
    // for it stops the run before the report or a history line is written.
    const std::string fed = Read(fedPath);
    // The limit on file size is set in a child process, because it would otherwise apply to the
    // rest of the tests as well.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // By default this signal ends the process. When it is ignored, the write fails with an
        // error instead, which the program can report.
        std::signal(SIGXFSZ, SIG_IGN);
        // Half the size of the federation is too little for the new copy but leaves room for the
        // short error file.
        const rlimit limit{fed.size() / 2, fed.size() / 2};
        // 99 differs from the status 1 expected below, so a failed set-up is not taken for the
        // refusal under test.
        if (::chdir(root.c_str()) != 0 || setrlimit(RLIMIT_FSIZE, &limit) != 0)
            _exit(99);
        std::ofstream err(root + "child-err.txt");
        std::ostringstream out;
        // Calls the command line as a function inside the child, so that the limit set above
        // applies to it. The report would go to r.htm; out only collects what is printed.
        const int code = RunCommandLine({"run", "card.json", "--fed", "fed.qfd", "--program-dir",
                                         "prog", "--save", "--quiet", "--out", "r.htm"},
                                        out, err);
        out.flush();
        err.flush(); // _exit flushes nothing
        // Leaves at once, without the exit handlers and buffers that the child inherited from the
        // test program.
        _exit(code);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(Read(root + "child-err.txt"), "Could not save fed.qfd: file too large\n");
    EXPECT_EQ(Read(fedPath), fed);
    EXPECT_FALSE(fs::exists(root + "r.htm"));
    EXPECT_FALSE(fs::exists(root + "fed.qfd.txt"));
}

// Follows one mixed file through list, tidy --dry-run, a kept run and tidy. Reading only warns
// about the line, while a save converts it and says so.
TEST_F(CCliFixture, AFederationWithWindows1252LinesIsListedAndBookedByName) {
    // A UTF-8 roster with a Cyrillic name, and one line an older editor wrote in
    // Windows-1252: only that line is converted.
    const std::string cyrillic = "\xD0\x90\xD0\xBD\xD0\xB7\xD0\xB5\xD0\xBB\xD1\x8C"; // Анзель
    CFederation fed = MakeFederation();
    fed.m_wrestlers[fed.FindWrestler("Sly")]->m_name = "Jos\xC3\xA9";
    fed.m_wrestlers[fed.FindWrestler("Ace")]->m_name = cyrillic;
    ASSERT_TRUE(fed.Save(fedPath));
    std::string legacy = Read(fedPath);
    // Found in the saved bytes, so the expected line number follows the file layout: 1 plus the
    // newlines before the name.
    const std::size_t at = legacy.find("Jos\xC3\xA9");
    const int line = 1 + static_cast<int>(std::count(legacy.begin(), legacy.begin() + at, '\n'));
    // The name takes 5 bytes in UTF-8, where the last letter is C3 A9. The replacement has 4, with
    // the single byte E9, which is not valid UTF-8 on its own.
    legacy.replace(at, 5, "Jos\xE9");
    ASSERT_TRUE(WriteFileSafely(fedPath, legacy));
    const std::string where = "line " + std::to_string(line);

    SProcessResult result = Cli({"list", "--fed", "fed.qfd", "--json"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err,
              "fed.qfd: not UTF-8 in " + where +
                  ", read as Windows-1252; a save (qorv-cli tidy) writes it in UTF-8\n");
    // The output is UTF-8 for both names: the old line has been converted, and the Cyrillic name,
    // which was valid already, was left alone.
    EXPECT_NE(result.out.find("\"card_name\": \"Jos\xC3\xA9\""), std::string::npos);
    EXPECT_NE(result.out.find("\"card_name\": \"" + cyrillic + "\""), std::string::npos);
    result = Cli({"tidy", "fed.qfd", "--dry-run"});
    EXPECT_EQ(result.err, "fed.qfd: not UTF-8 in " + where +
                              ", read as Windows-1252; tidy writes it in UTF-8\n");
    // A dry run reports the conversion but leaves the old bytes in the file.
    EXPECT_EQ(Read(fedPath), legacy);

    WriteCard(R"({ "entries": [ { "kind": "singles", "wrestlers": ["Jos\u00e9", ")" + cyrillic +
              R"("] } ] })");
    result = Run("card.json", {"--save", "--quiet", "--out", "r.htm"});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "fed.qfd: " + where + " converted from Windows-1252 to UTF-8\n");
    EXPECT_NE(Read(root + "r.htm").find("Jos\xC3\xA9"), std::string::npos);
    CFederation saved;
    ASSERT_TRUE(saved.Load(fedPath));
    // Loading the saved file again converts no line, so the warning does not return after a save.
    EXPECT_TRUE(saved.m_convertedLines.empty());
    EXPECT_GE(saved.FindWrestler("Jos\xC3\xA9"), 0);
    EXPECT_GE(saved.FindWrestler(cyrillic), 0);

    // tidy says it too, after its save.
    ASSERT_TRUE(WriteFileSafely(fedPath, legacy));
    result = Cli({"tidy", "fed.qfd"});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "fed.qfd: " + where + " converted from Windows-1252 to UTF-8\n");
}

// Tries the file with and without a byte order mark, as the encoding must be recognised in both
// cases and not be taken for damaged text.
TEST_F(CCliFixture, AUtf16FederationIsRefusedByName) {
    const std::string utf8 = Read(fedPath);
    for (const bool mark : {true, false}) {
        // FF FE is the byte order mark of little-endian UTF-16.
        std::string wide = mark ? "\xFF\xFE" : "";
        // Adds a zero byte after each byte, so "A" becomes 41 00. This is proper little-endian
        // UTF-16 as long as the text is plain ASCII.
        for (const char c : utf8)
            wide += std::string{c, '\0'};
        ASSERT_TRUE(WriteFileSafely(fedPath, wide));
        // One command that only reads and one that would save, so both must refuse the file with
        // the same message.
        for (const std::vector<std::string>& args :
             {std::vector<std::string>{"list", "--fed", "fed.qfd"},
              std::vector<std::string>{"tidy", "fed.qfd", "--dry-run"}}) {
            const SProcessResult result = Cli(args);
            EXPECT_EQ(result.status, 1) << mark;
            EXPECT_EQ(result.err, "fed.qfd is UTF-16; save it as UTF-8\n") << mark;
        }
    }
}

} // namespace
} // namespace qorv::test
