// qorv-cli odds as a process: exact counts over consecutive seeds, the same decisions as
// run --seed, nothing written, and a clean stop on Ctrl+C.

#include "cli/CliFixture.h"

#include <nlohmann/json.hpp>

#include <signal.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <regex>
#include <thread>

namespace qorv::test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Starts odds as a separate process and compares its figures with fixed results, with other job
// counts and with run on the same seed. Two cards feed most of the tests: this one fixes most
// winners and some finishes, so counts are known beforehand, and the open one leaves them to the
// seed. The JSON output is parsed and its rows are summed by the helpers, while the text output is
// checked by its opening words. Tests that compare with run --save must restore the federation
// file and delete the title history between runs, because run changes both and odds starts from
// them.
constexpr const char* kForcedCard = R"({ "event": "Forced", "entries": [
  { "kind": "singles", "wrestlers": ["Korvan", "Bob Smith"], "title": "World",
    "winner": "Bob Smith", "finish": { "way": "pin", "location": "Ring" } },
  { "kind": "three-way", "wrestlers": ["Sly", "Ace", "Duke"] },
  { "kind": "commercial" },
  { "kind": "four-way-tag", "teams": ["Bulldogs", "Steel City", "Riders", "Kings"],
    "finish": { "way": "countout", "location": "Floor" } },
  { "kind": "tag-elimination", "teams": ["Riders", "Kings"], "winner": "KINGS" },
  { "kind": "battle-royal", "wrestlers": ["Korvan", "Bob Smith", "Sly", "Ace", "Duke"],
    "winner": "Sly" },
  { "kind": "tournament", "bracket": ["Korvan", "Bob Smith", null, "Sly", "Ace", "Duke",
    "Max", "none"], "winner": "Ace" }
] })";

// Left to chance: singles, a three-way with its finish drawn at booking, a tag title match.
constexpr const char* kOpenCard = R"({ "event": "Open", "format": "text", "entries": [
  { "kind": "singles", "wrestlers": ["Korvan", "Bob Smith"], "title": "World" },
  { "kind": "three-way", "wrestlers": ["Sly", "Ace", "Duke"] },
  { "kind": "tag", "teams": ["Riders", "Kings"], "title": "Tag Titles" },
  { "kind": "four-way", "wrestlers": ["Sly", "Ace", "Max", "Rex"] }
] })";

// Adds the runs of a list of rows, such as wins or finishes. Each run falls in one row, so the
// sum, with the runs without a winner added for wins, must equal the number of runs.
long long Sum(const json& rows) {
    long long sum = 0;
    for (const json& row : rows)
        sum += row["runs"].get<long long>();
    return sum;
}

// name -> runs of an entry's wins.
std::map<std::string, long long> Wins(const json& entry) {
    // Indexing the returned map with a name that has no row yields 0, so a missing winner shows up
    // as a failed comparison and not as an exception.
    std::map<std::string, long long> wins;
    for (const json& row : entry["wins"])
        wins[row["name"]] = row["runs"];
    return wins;
}

// Adds to the fixture a shorthand that names the card, the federation and the program directory,
// so a test passes just the options it is about.
class COddsTest : public CCliFixture {
protected:
    SProcessResult Odds(std::vector<std::string> extra) {
        std::vector<std::string> args = {"odds",    "card.json",     "--fed",
                                         "fed.qfd", "--program-dir", "prog"};
        args.insert(args.end(), extra.begin(), extra.end());
        return Cli(args);
    }
};

// Takes one job as the reference, requires the same bytes from two and three jobs, and then checks
// the parsed figures against what the card fixes.
TEST_F(COddsTest, CountsAddUpForcedResultsHoldAndEveryJobCountGivesTheSameFigures) {
    WriteCard(kForcedCard);
    const std::string fedBefore = Read(fedPath);

    const SProcessResult one = Odds({"--runs", "30", "--seed", "5", "--jobs", "1", "--json"});
    ASSERT_EQ(one.status, 0) << one.err;
    // Progress on standard error is compared too, so the order in which parallel jobs finish must
    // not show there either.
    for (const char* jobs : {"2", "3"}) {
        const SProcessResult more = Odds({"--runs", "30", "--seed", "5", "--jobs", jobs, "--json"});
        EXPECT_EQ(more.out, one.out) << jobs << " jobs";
        EXPECT_EQ(more.err, one.err) << jobs << " jobs";
    }
    const SProcessResult textOne = Odds({"--runs", "30", "--seed", "5", "--jobs", "1", "--quiet"});
    const SProcessResult textTwo = Odds({"--runs", "30", "--seed", "5", "--jobs", "2", "--quiet"});
    EXPECT_EQ(textOne.out, textTwo.out);
    // rfind from position 0 can match only at the start, so this tests a prefix. Thirty runs from
    // seed 5 end at 5 + 30 - 1 = 34.
    EXPECT_EQ(textOne.out.rfind("30 runs of \"Forced\", seeds 5 to 34; ", 0), 0u) << textOne.out;
    EXPECT_EQ(textOne.err, "");
    // Progress comes at each tenth of the work: 30 runs make ten lines, 3 runs apart.
    EXPECT_EQ(one.err, "3 of 30 runs done\n6 of 30 runs done\n9 of 30 runs done\n"
                       "12 of 30 runs done\n15 of 30 runs done\n18 of 30 runs done\n"
                       "21 of 30 runs done\n24 of 30 runs done\n27 of 30 runs done\n"
                       "30 of 30 runs done\n");

    const json figures = json::parse(one.out);
    EXPECT_EQ(figures["runs"], 30);
    EXPECT_EQ(figures["first_seed"], 5);
    EXPECT_EQ(figures["last_seed"], 34);
    EXPECT_EQ(figures["partial"], false);
    // The commercial is not counted: six matches, numbered as in the card.
    ASSERT_EQ(figures["entries"].size(), 6u);
    // Keyed by the number in the card, where the commercial is 3, so the keys are 1, 2, 4, 5, 6
    // and 7 and not the positions in the array.
    std::map<int, json> byEntry;
    for (const json& entry : figures["entries"]) {
        SCOPED_TRACE(entry.dump());
        // Each run ends an entry with one winner or with none, so the two counts together make 30
        // whatever the seeds decide.
        EXPECT_EQ(Sum(entry["wins"]) + entry["no_winner"]["runs"].get<long long>(), 30);
        if (entry.contains("finishes")) {
            EXPECT_EQ(Sum(entry["finishes"]), 30);
        }
        byEntry[entry["entry"]] = entry;
    }

    // A forced winner wins every run; a finish forced at booking ends every run there.
    const std::map<int, std::string> forcedWinners = {
        {1, "Bob Smith"}, {5, "Kings"}, {6, "Sly"}, {7, "Ace"}};
    // Entry 5 asks for "KINGS" and is counted as "Kings": the card's spelling is matched without
    // regard to case and the roster's spelling is reported.
    for (const auto& [number, winner] : forcedWinners) {
        SCOPED_TRACE(number);
        EXPECT_EQ(Wins(byEntry[number])[winner], 30);
        EXPECT_EQ(byEntry[number]["wins"][0]["percent"], 100.0);
    }
    const json singlesFinish = byEntry[1]["finishes"];
    ASSERT_EQ(singlesFinish.size(), 1u);
    EXPECT_EQ(singlesFinish[0]["way"], "pin");
    EXPECT_EQ(singlesFinish[0]["location"], "Ring");
    EXPECT_EQ(singlesFinish[0]["text"], "Pin at Ring");
    // This entry forces its finish but not its winner, so only the finish is known in advance.
    const json tagFinish = byEntry[4]["finishes"];
    ASSERT_EQ(tagFinish.size(), 1u);
    EXPECT_EQ(tagFinish[0]["text"], "Countout at Floor");
    // Nobody holds the World title in the file, and every run starts from the file.
    EXPECT_EQ(byEntry[1]["title_changes"]["runs"], 30);
    // Match lengths depend on the seeds; what holds for any seeds is that they are positive and
    // that the median is not above the 90th percentile.
    EXPECT_GT(byEntry[1]["length"]["p90"].get<int>(), 0);
    EXPECT_LE(byEntry[1]["length"]["median"].get<int>(), byEntry[1]["length"]["p90"].get<int>());

    // Nothing written: no report, no title history, the federation file as it was.
    EXPECT_EQ(Read(fedPath), fedBefore);
    EXPECT_FALSE(fs::exists(fedPath + ".txt"));
    EXPECT_TRUE(fs::is_empty(dir + "results"));
}

// The winners run --seed k announces, in card order, and its title-history lines.
struct SRunResult {
    // One name for each of the four matches of the open card, so an index here is also an index
    // into the entries of odds.
    std::vector<std::string> winners;
    int titleChanges = 0;
};

// First plays seeds 11 to 14 with run and records their winners and title changes, then asks odds
// for single seeds and for all four together and compares.
TEST_F(COddsTest, SeedKInsideOddsTakesTheDecisionsOfRunSeedK) {
    WriteCard(kOpenCard);
    // The optional group skips the title clause, and the lazy capture ends at the first "!!!".
    // From "The winner of this match, and new World champion, Korvan!!!" it takes "Korvan".
    const std::regex announcement(
        R"(The winners? of this match, (?:and (?:new|still) .*? champions?, )?(.*?)!!!)");
    std::map<int, SRunResult> runs;
    // Each run keeps its title changes (--save) and starts from the federation odds reads.
    const std::string original = Read(fedPath);
    for (int seed = 11; seed <= 14; ++seed) {
        // Without this the history would pile up over the seeds and the newline count below would
        // include earlier runs.
        fs::remove(fedPath + ".txt");
        ASSERT_TRUE(WriteFileSafely(fedPath, original));
        const SProcessResult run = Run("card.json", {"--seed", std::to_string(seed), "--quiet",
                                                     "--save", "--out", "prog/results/Open.txt"});
        ASSERT_EQ(run.status, 0) << run.err;
        const std::string report = Read(root + "prog/results/Open.txt");
        // A default-constructed sregex_iterator marks the end; group 1 of each match is the
        // winner's name.
        for (std::sregex_iterator it(report.begin(), report.end(), announcement), end; it != end;
             ++it)
            runs[seed].winners.push_back((*it)[1]);
        // Stops the test if an announcement was missed, since the comparisons below index four
        // winners for each seed.
        ASSERT_EQ(runs[seed].winners.size(), 4u) << report;
        // Each title change is one line of history, so counting newlines counts the changes.
        const std::string history = Read(fedPath + ".txt");
        runs[seed].titleChanges =
            static_cast<int>(std::count(history.begin(), history.end(), '\n'));
    }
    // Clears what seed 14 left, so odds starts from the same champions as each run did, and a
    // history found at the end could only come from odds.
    fs::remove(fedPath + ".txt");
    ASSERT_TRUE(WriteFileSafely(fedPath, original));

    // One seed at a time: the very winners and title changes.
    for (int seed : {11, 13}) {
        SCOPED_TRACE(seed);
        const SProcessResult odds = Odds({"--runs", "1", "--seed", std::to_string(seed), "--json"});
        ASSERT_EQ(odds.status, 0) << odds.err;
        const json figures = json::parse(odds.out);
        int titleChanges = 0;
        for (std::size_t e = 0; e < 4; ++e) {
            const json& entry = figures["entries"][e];
            // With a single run the first row must be the winner, with a count of 1.
            EXPECT_EQ(entry["wins"][0]["name"], runs[seed].winners[e]);
            EXPECT_EQ(entry["wins"][0]["runs"], 1);
            // Only some entries carry title changes, so the sum skips the rest before it is set
            // against the history lines.
            if (entry.contains("title_changes"))
                titleChanges += entry["title_changes"]["runs"].get<int>();
        }
        EXPECT_EQ(titleChanges, runs[seed].titleChanges);
    }

    // Four seeds in one process and in two: each run is the run of its own seed.
    for (const char* jobs : {"1", "2"}) {
        SCOPED_TRACE(jobs);
        const SProcessResult odds = Odds({"--runs", "4", "--seed", "11", "--jobs", jobs, "--json"});
        ASSERT_EQ(odds.status, 0) << odds.err;
        const json figures = json::parse(odds.out);
        for (std::size_t e = 0; e < 4; ++e) {
            std::map<std::string, long long> expected;
            // Tallies the four recorded runs: if seeds 11 and 13 had one winner and 12 and 14
            // another, both would stand at 2.
            for (const auto& [seed, run] : runs)
                expected[run.winners[e]] += 1;
            auto wins = Wins(figures["entries"][e]);
            // Rows for those who never won are dropped, because the expected map holds only names
            // that won at least once.
            std::erase_if(wins, [](const auto& row) { return row.second == 0; });
            EXPECT_EQ(wins, expected) << "entry " << e + 1;
        }
    }
    EXPECT_FALSE(fs::exists(fedPath + ".txt"));
}

// Cards that cannot be booked must fail with the same status and message as run, and bad options
// must give the usage status; neither prints figures.
TEST_F(COddsTest, BadCardsAndOptionsAreRefusedAsByRun) {
    const std::vector<std::string> cards = {
        R"({ "entries": [ { "kind": "singles", "wrestlers": ["Korvan", "Nobody"] } ] })",
        R"({ "entries": [ { "kind": "three-way", "wrestlers": ["Sly", "Ace", "Duke"],
             "gimmick": "gimmicks/empty.q3g" } ] })",
        R"({ "entries": [] })",
        R"({ "entries": [ { "kind": "wedding" } ] })",
    };
    for (const std::string& card : cards) {
        SCOPED_TRACE(card);
        WriteCard(card);
        const SProcessResult run = Run("card.json");
        const SProcessResult odds = Odds({"--runs", "3"});
        // The status is checked against 1 as well as against run, so both commands failing in some
        // other way would not pass.
        EXPECT_EQ(odds.status, 1);
        EXPECT_EQ(odds.status, run.status);
        EXPECT_EQ(odds.err, run.err);
        EXPECT_EQ(odds.out, "");
    }

    WriteCard(kOpenCard);
    // The values lie at edges: 2147483648 is one above the largest signed 32-bit number, and two
    // runs from seed 4294967295 would need a seed beyond 32 bits.
    const std::vector<std::vector<std::string>> usages = {
        {"--runs", "0"},
        {"--runs", "2147483648"},
        {"--runs", "many"},
        {"--jobs", "0"},
        {"--jobs", "65"},
        {"--seed", "-1"},
        {"--seed", "4294967295", "--runs", "2"},
        {"--out", "x.htm"},
        {"--debug"},
    };
    for (const auto& usage : usages) {
        SCOPED_TRACE(usage[0]);
        const SProcessResult odds = Odds(usage);
        EXPECT_EQ(odds.status, 2) << odds.err;
        EXPECT_EQ(odds.out, "");
    }
    // The highest seed is still allowed when it is the only one needed. The text then says "1 run"
    // and "seed" in the singular.
    const SProcessResult last = Odds({"--seed", "4294967295", "--runs", "1", "--quiet"});
    EXPECT_EQ(last.status, 0) << last.err;
    EXPECT_EQ(last.out.rfind("1 run of \"Open\", seed 4294967295; ", 0), 0u) << last.out;
    EXPECT_TRUE(fs::is_empty(dir + "results"));
}

TEST_F(COddsTest, RefusalsAboutTheProgramDirectoryMatchRunsWhereverItWasNamed) {
    WriteCard(R"({ "entries": [ { "kind": "singles", "wrestlers": ["Korvan", "Bob Smith"] } ] })");
    // Neither --program-dir nor QORV_DIR: the current directory has no gimmicks.
    const SProcessResult run = Cli({"run", "card.json", "--fed", "fed.qfd"});
    // Calls Cli directly because the Odds helper names a program directory, and the refusal under
    // test needs it left out.
    const SProcessResult odds = Cli({"odds", "card.json", "--fed", "fed.qfd", "--runs", "2"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("the program directory is the current directory"), std::string::npos)
        << run.err;
    EXPECT_EQ(odds.status, run.status);
    EXPECT_EQ(odds.err, run.err);
}

TEST_F(COddsTest, AMessageOfTheRunsIsShownOnceWhateverTheJobs) {
    WriteCard(R"({ "entries": [ { "kind": "commercial" },
      { "kind": "singles", "wrestlers": ["Korvan", "Bob Smith"] } ] })");
    // The commercial needs this file, so each of the six runs meets the same problem, yet standard
    // error must hold the message exactly once.
    fs::remove(dir + "com.dat");
    for (const char* jobs : {"1", "2"}) {
        const SProcessResult odds = Odds({"--runs", "6", "--jobs", jobs, "--quiet"});
        EXPECT_EQ(odds.status, 0);
        EXPECT_EQ(odds.err, "Qorv Message: com.dat file could not be found\n") << jobs;
    }
}

// Interrupts a long job and checks that the figures printed on the way out are still complete for
// the seeds they claim to cover.
TEST_F(COddsTest, CtrlCStopsWithThePartialFiguresOfTheFirstSeeds) {
    WriteCard(kOpenCard);
    const pid_t pid = Start({"odds", "card.json", "--fed", "fed.qfd", "--program-dir", "prog",
                             "--runs", "10000000", "--jobs", "2", "--json"});
    ASSERT_GT(pid, 0);
    // Gives the process time to start before the signal; the run count is so large that it should
    // still be working after a second.
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    kill(pid, SIGINT);
    const SProcessResult result = Finish(pid);
    // By the shell's convention, 130 is 128 plus 2, the number of SIGINT.
    ASSERT_EQ(result.status, 130);

    const json figures = json::parse(result.out);
    EXPECT_EQ(figures["partial"], true);
    EXPECT_EQ(figures["runs_asked"], 10000000);
    const long long done = figures["runs"];
    EXPECT_LT(done, 10000000);
    // No seed was given and counting starts at 1, so the last seed equals the number of runs done.
    // This holds with two jobs only if the counted seeds have no gap. With no run done, the last
    // seed is given as 1.
    EXPECT_EQ(figures["last_seed"].get<long long>(), done > 0 ? done : 1);
    for (const json& entry : figures["entries"])
        EXPECT_EQ(Sum(entry["wins"]) + entry["no_winner"]["runs"].get<long long>(), done);
    EXPECT_FALSE(fs::exists(fedPath + ".txt"));
}

} // namespace
} // namespace qorv::test

namespace qorv::test {
namespace {

// Compares odds with and without --ratings on the same seeds, then sets the rating of a single run
// against the line that run --why prints.
TEST_F(COddsTest, RatingsAreAddedOnlyWhenAskedAndMatchWhatRunSays) {
    WriteCard(kForcedCard);
    const SProcessResult plain = Odds({"--runs", "6", "--seed", "3", "--json", "--quiet"});
    const SProcessResult rated =
        Odds({"--runs", "6", "--seed", "3", "--json", "--quiet", "--ratings"});
    ASSERT_EQ(rated.status, 0) << rated.err;
    EXPECT_EQ(plain.out.find("\"rating\""), std::string::npos);
    // Not const, because the loop takes each rating out so that the rest can be compared whole
    // with the plain figures.
    json figures = json::parse(rated.out);
    int ratedEntries = 0;
    for (json& entry : figures["entries"]) {
        if (!entry.contains("rating"))
            continue;
        ++ratedEntries;
        const json& rating = entry["rating"];
        EXPECT_LE(rating["p10"]["points"].get<int>(), rating["p90"]["points"].get<int>());
        // Runs without a winner are left out of the rating, so the rated runs and those runs
        // together make 6.
        EXPECT_EQ(rating["runs"].get<long long>() + entry["no_winner"]["runs"].get<long long>(), 6);
        entry.erase("rating");
    }
    EXPECT_GE(ratedEntries, 5) << "every match but the tournament";
    EXPECT_EQ(figures, json::parse(plain.out)) << "nothing else changes";

    // One run: the expected rating is that run's, as run --why gives it.
    const SProcessResult one =
        Odds({"--runs", "1", "--seed", "3", "--json", "--quiet", "--ratings"});
    // The report goes to standard output with --out -, while the explanations of --why are read
    // from standard error.
    const SProcessResult run = Cli({"run", "card.json", "--fed", "fed.qfd", "--program-dir", "prog",
                                    "--seed", "3", "--quiet", "--out", "-", "--why"});
    ASSERT_EQ(run.status, 0) << run.err;
    const json first = json::parse(one.out)["entries"][0];
    // Rebuilds the expected line from the JSON: the entry number and heading, then the stars and
    // the points, in the wording of --why.
    const std::string line = "entry 1 (" + first["heading"].get<std::string>() +
                             "): " + first["rating"]["stars"].get<std::string>() + ", " +
                             std::to_string(first["rating"]["points"].get<int>()) + " points";
    EXPECT_NE(run.err.find(line), std::string::npos) << line << "\n" << run.err;
    const SProcessResult text = Odds({"--runs", "6", "--seed", "3", "--quiet", "--ratings"});
    EXPECT_NE(text.out.find("  rating: expected "), std::string::npos) << text.out;
}

} // namespace
} // namespace qorv::test
