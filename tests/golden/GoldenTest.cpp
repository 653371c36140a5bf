// The regression net: what every sample card writes, in every format, for seeds 1-25, with
// and without debug traces: the report, the title history and the saved federation, each
// by hash; the odds figures of 2,000 runs; and the signature of every draw of a run. A
// change that moves a line of golden.tsv changes behaviour. QORV_GOLDEN_OUT=PATH writes the
// table as found, to compare or to take over on purpose.

#include "card/Card.h"
#include "card/CardFile.h"
#include "cli/CliFixture.h"
#include "platform/Program.h"
#include "roster/Federation.h"
#include "runner/CardRunner.h"
#include "support/ScriptedDesktop.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <map>
#include <sstream>

namespace qorv::test {
namespace {

// Hashes the bytes with 64-bit FNV-1a: xor first, then multiply, wrapping at 64 bits. Going
// through unsigned char keeps bytes from 0x80 up from being sign-extended. Empty input gives the
// starting value, not an empty string.
std::string Fnv1a(const std::string& bytes) {
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : bytes) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    // Sixteen hex digits and the terminating zero; leading zeros are kept, so each hash has the
    // same width in the table.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

// Both arrays serve as arguments and as key columns, and their order is the order of the rows.
// Adding or moving an entry shifts the rows of golden.tsv.
const char* const kCards[] = {"harbor-havoc", "tuesday-tides"};
const char* const kFormats[] = {"html", "text", "bbcode", "markdown"};
// Two cards, four formats, debug off and on, and 25 seeds make 400 run rows; the two odds rows
// bring the table to 402.
constexpr int kSeeds = 25;
constexpr const char* kDate = "2026-03-14";

class GoldenTest : public CCliFixture {
protected:
    // Copies the data the runs need under the fixture's root, where the program directories of the
    // single runs link to it.
    GoldenTest() {
        const std::string source = QORV_SOURCE_DIR "/data";
        std::filesystem::create_directories(root + "data");
        for (const char* folder : {"moves", "gimmicks", "commentary", "samples"})
            std::filesystem::copy(source + "/" + folder, root + "data/" + folder,
                                  std::filesystem::copy_options::recursive);
        std::filesystem::copy(source + "/com.dat", root + "data/com.dat");
    }

    // A program directory of its own for each run, so that runs at once share no ledger.
    std::string ProgramDir(const std::string& tag) {
        // The tag is a plain prefix: "g0-" gives root followed by "g0-prog/". Creating a link
        // fails where one already exists, so a tag can be used again only after its directory has
        // been removed.
        const std::string prog = root + tag + "prog/";
        std::filesystem::create_directories(prog + "results");
        for (const char* entry : {"moves", "gimmicks", "commentary", "com.dat"})
            std::filesystem::create_symlink(root + "data/" + entry, prog + entry);
        return prog;
    }

    // A missing file becomes a dash, which keeps it apart from an empty file, as that still has a
    // hash.
    static std::string ReadOrDash(const std::string& path) {
        return std::filesystem::exists(path) ? Fnv1a(Read(path)) : "-";
    }

    // Every line of the table this tree writes, in a fixed order.
    std::vector<std::string> Table() {
        struct SJob {
            std::string line; // the key columns
            std::string tag;
            pid_t pid = -1;
        };
        std::vector<std::string> lines;
        std::vector<SJob> batch;
        // Waits for the started runs in the order they were started, so the rows come out in that
        // order no matter which process ends first. The exit status is a column of its own: a
        // failed run gives a row that differs instead of stopping the table.
        auto finish = [&] {
            for (SJob& job : batch) {
                const SProcessResult result = Finish(job.pid, job.tag);
                const std::string fed = root + job.tag + "fed.qfd";
                lines.push_back(job.line + "\t" + std::to_string(result.status) + "\t" +
                                ReadOrDash(root + job.tag + "report") + "\t" +
                                ReadOrDash(fed + ".txt") + "\t" + ReadOrDash(fed));
                std::filesystem::remove_all(root + job.tag + "prog");
            }
            // The batch must be emptied here, or the next call would wait for the same processes
            // again and repeat their rows.
            batch.clear();
        };
        // Counts on across all batches, so no two runs share a tag and with it a federation, a
        // report or a program directory.
        int n = 0;
        for (const char* card : kCards)
            for (const char* format : kFormats)
                for (int debug = 0; debug < 2; ++debug)
                    for (int seed = 1; seed <= kSeeds; ++seed) {
                        SJob job;
                        job.tag = "g" + std::to_string(n++) + "-";
                        job.line = std::string("run\t") + card + "\t" + format + "\t" +
                                   std::to_string(seed) + "\t" + (debug ? "debug" : "plain");
                        // Each run gets a fresh copy of the sample because --save writes to the
                        // federation; on a shared one, a run would start from what another had
                        // left.
                        const std::string fed = root + job.tag + "fed.qfd";
                        std::filesystem::copy_file(
                            root + "data/samples/sample.qfd", fed,
                            std::filesystem::copy_options::overwrite_existing);
                        std::filesystem::remove(fed + ".txt");
                        std::vector<std::string> args = {
                            "run",           "data/samples/cards/" + std::string(card) + ".json",
                            "--fed",         fed,
                            "--program-dir", ProgramDir(job.tag),
                            "--seed",        std::to_string(seed),
                            "--date",        kDate,
                            "--format",      format,
                            "--out",         root + job.tag + "report",
                            "--save",        "--quiet"};
                        if (debug)
                            args.push_back("--debug");
                        // The process id has to be set before the job is pushed, since the batch
                        // takes a copy.
                        job.pid = Start(args, false, job.tag);
                        batch.push_back(job);
                        if (batch.size() == 8)
                            finish();
                    }
        // Takes what is left of a batch not yet full. With 400 runs in eights, the last batch is
        // already done and this adds nothing; it matters once the number of runs is no multiple of
        // eight.
        finish();
        for (const char* card : kCards) {
            const SProcessResult result =
                Cli({"odds", "data/samples/cards/" + std::string(card) + ".json", "--fed",
                     "data/samples/sample.qfd", "--program-dir", ProgramDir("odds-"), "--runs",
                     "2000", "--json", "--quiet"});
            lines.push_back(std::string("odds\t") + card + "\t2000\t" +
                            std::to_string(result.status) + "\t" + Fnv1a(result.out));
            // Both cards use the same "odds-" tag, so the directory must go before the next pass
            // links into it again.
            std::filesystem::remove_all(root + "odds-prog");
        }
        return lines;
    }
};

// Blank lines and lines starting with # are skipped, so the tables can hold notes. A file that
// cannot be opened gives an empty table, which then fails the line count in Compare.
std::vector<std::string> ReadTable(const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#')
            lines.push_back(line);
    return lines;
}

void Compare(const std::vector<std::string>& found, const std::string& file) {
    const std::vector<std::string> expected = ReadTable(QORV_SOURCE_DIR "/tests/golden/" + file);
    // Written before the checks, so the table found is there even when the line counts differ. The
    // variable names an existing directory, as the file name is appended to it.
    if (const char* out = std::getenv("QORV_GOLDEN_OUT")) {
        std::ofstream table(std::string(out) + "/" + file);
        for (const std::string& line : found)
            table << line << "\n";
    }
    // Has to stop the function: the loop below uses one index for both tables.
    ASSERT_EQ(found.size(), expected.size()) << file << ": lines";
    int shown = 0;
    // The counter moves only on lines that differ, so the first ten differences are reported. The
    // number shown counts table rows, without the notes and blank lines of the file.
    for (std::size_t i = 0; i < found.size(); ++i)
        if (found[i] != expected[i] && shown++ < 10)
            ADD_FAILURE() << file << ":" << i + 1 << "\n  expected " << expected[i]
                          << "\n  found    " << found[i];
}

TEST_F(GoldenTest, ReportsHistoriesFederationsAndOddsAreAsBefore) {
    Compare(Table(), "golden.tsv");
}

// Every draw of a run, in order: how many, and a hash of each range and number drawn.
struct SDrawSignature final : IDrawObserver {
    long long count = 0;
    std::uint64_t hash = 14695981039346656037ull;
    // Mixes in each number as one 32-bit unit, not byte by byte as Fnv1a does. The cast keeps a
    // negative number from filling the upper half of the hash with ones.
    void Drew(int n, int drawn) override {
        ++count;
        for (int value : {n, drawn}) {
            hash ^= static_cast<std::uint32_t>(value);
            hash *= 1099511628211ull;
        }
    }
};

// The booking and the run of `run --seed`, as the command line makes them, watched.
TEST_F(GoldenTest, EveryDrawOfARunIsAsBefore) {
    std::vector<std::string> lines;
    const std::string prog = ProgramDir("draws-");
    CScopedSeam seam;
    SetProgramDir(prog);
    for (const char* card : kCards)
        for (int seed = 1; seed <= 5; ++seed) {
            const std::string fed = root + "draws.qfd";
            std::filesystem::copy_file(root + "data/samples/sample.qfd", fed,
                                       std::filesystem::copy_options::overwrite_existing);
            // Declared before the settings and the random source that are given its address, so it
            // is destroyed after them.
            SDrawSignature signature;
            SRunSettings settings;
            settings.seed = seed;
            settings.date = {2026, 3, 14};
            settings.programDir = prog;
            settings.drawObserver = &signature;
            CRandom booking(settings.Seed());
            // The booking has its own random source and the run gets the observer through the
            // settings. Both feed one signature, so a draw that moves from booking to run without
            // changing the order leaves it the same.
            booking.Observe(&signature);
            auto federation = std::make_unique<CFederation>();
            CCard booked;
            const std::string cardPath = root + "data/samples/cards/" + card + ".json";
            // If booking fails, the run is skipped but the row is still written, with 1 in the
            // error column and the draws made so far.
            auto error = BookCardForRun(cardPath, fed, *federation, booked, booking);
            SKeptRun kept;
            if (!error)
                error = RunCardKept(booked, *federation, root + "draws-report", settings, kept);
            char hash[17];
            std::snprintf(hash, sizeof hash, "%016llx",
                          static_cast<unsigned long long>(signature.hash));
            lines.push_back(std::string("draws\t") + card + "\t" + std::to_string(seed) + "\t" +
                            (error ? "1" : "0") + "\t" + std::to_string(signature.count) + "\t" +
                            hash);
        }
    Compare(lines, "draws.tsv");
}

} // namespace
} // namespace qorv::test
