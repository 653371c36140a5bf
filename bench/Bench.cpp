// Benchmarks of whole card runs, single matches and the federation file.
//
//   qorv-bench [benchmark options]      runs the benchmarks
//   qorv-bench --write-world DIR [WRESTLERS MOVES]
//                                        writes the generated world for a qorv-cli run:
//                                        DIR/prog (program directory), DIR/fed.qfd (200
//                                        wrestlers of 60 moves unless given),
//                                        DIR/card100.json, DIR/royal100.json,
//                                        DIR/single.json (one singles match)

#include "World.h"

#include "cli/Commands.h"
#include "roster/Random.h"
#include "runner/CardRunner.h"
#include "runner/Odds.h"
#include "support/ScriptedDesktop.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>

namespace qorv::bench {
namespace {

namespace fs = std::filesystem;

// mkdtemp replaces the six X characters inside the string itself, so the pattern has to be a
// writable copy. The path comes back with a trailing slash, because callers build file names by
// plain concatenation. Removing the directory is left to the caller.
std::string TempDir() {
    std::string pattern = (fs::temp_directory_path() / "qorv-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("no temporary directory");
    return pattern + "/";
}

// One program directory, federation and seam for a benchmark; removed afterwards.
struct SWorld {
    explicit SWorld(int wrestlers, int moves = 60) : seam(12345) {
        root = TempDir();
        SetProgramDir(root + "prog");
        WriteProgramDir(ProgramDir());
        federation = MakeFederation(wrestlers, moves);
        federation->m_path = root + "fed.qfd";
        standard.Load(ProgramDir() + "gimmicks/standard.q3g");
        royal.Load(ProgramDir() + "gimmicks/Battle Royal.q3g");
        settings = MakeRunSettings(std::nullopt, std::nullopt, false, ProgramDir(), seam.clock);
    }
    ~SWorld() { fs::remove_all(root); }

    // Runs the card once into the report file; the run's records stay in the federation.
    void Run(CCard& card) {
        if (auto error = RunCardTo(card, *federation, root + "report.htm", settings))
            throw std::runtime_error(*error);
    }

    CScopedSeam seam; // fixed clock: no pauses, nothing shown
    std::string root;
    std::unique_ptr<CFederation> federation;
    CGimmick standard;
    CGimmick royal;
    // Seeded from the fixed clock, as a run of the program is.
    SRunSettings settings;
};

// The test leans on the order of the kinds: everything up to kBattleRoyal is a match, the segments
// follow, and kTournament stands after them and is asked for by name. A tournament counts as one
// match whatever its bracket holds, so the twelve entries of BM_EveryKindCard give 9.
int CountMatches(const CCard& card) {
    int matches = 0;
    for (int i = 0; i < card.m_entryCount; ++i)
        matches +=
            card.m_entries[i]->m_kind <= kBattleRoyal || card.m_entries[i]->m_kind == kTournament;
    return matches;
}

void ReportPerMatch(benchmark::State& state, int matches) {
    state.SetItemsProcessed(state.iterations() * matches);
    state.counters["matches"] = matches;
    state.counters["per_match"] =
        benchmark::Counter(static_cast<double>(state.iterations() * matches),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// 100 singles matches between different pairs: matches per second on one core.
void BM_SinglesMatches(benchmark::State& state) {
    SWorld world(200);
    std::vector<SBookingPlan> plans;
    // Match m pairs wrestlers 2m and 2m + 1, so m = 99 gives 198 and 199, and all 200 wrestlers
    // appear exactly once.
    for (int m = 0; m < 100; ++m)
        plans.push_back({kSingles, {(2 * m) % 200, (2 * m + 1) % 200}, -1});
    // Booking happens once, before the loop, and is therefore not timed. The same card object is
    // run again in each iteration.
    auto card = BookCard(plans, *world.federation, world.standard, world.royal);
    for (auto _ : state)
        world.Run(*card);
    ReportPerMatch(state, 100);
}
BENCHMARK(BM_SinglesMatches)->Unit(benchmark::kMillisecond);

// One entry of every kind, in both formats.
void BM_EveryKindCard(benchmark::State& state) {
    SWorld world(200);
    // The tournament case of BookCard reads exactly eight participants; these are wrestlers 40 to
    // 47.
    std::vector<int> eight;
    for (int i = 0; i < 8; ++i)
        eight.push_back(40 + i);
    // Numbers in the tag rows are team indexes and those in the other match rows are wrestler
    // indexes. Both stay in range, as 200 wrestlers make 100 teams.
    const std::vector<SBookingPlan> plans = {{kSingles, {0, 1}, -1},
                                             {kThreeWay, {2, 3, 4}, -1},
                                             {kFourWay, {5, 6, 7, 8}, -1},
                                             {kTag, {10, 11}, -1},
                                             {kThreeWayTag, {12, 13, 14}, -1},
                                             {kFourWayTag, {15, 16, 17, 18}, -1},
                                             {kTagElimination, {19, 20}, -1},
                                             {kBattleRoyal, {60, 61, 62, 63, 64, 65, 66, 67}, 2},
                                             {kTextBlock, {}, -1},
                                             {kCommercialBreak, {}, -1},
                                             {kCrewChange, {}, -1},
                                             {kTournament, eight, -1}};
    // The benchmark argument picks the report format: 1 books the card for HTML and 0 for plain
    // text.
    auto card =
        BookCard(plans, *world.federation, world.standard, world.royal, state.range(0) != 0);
    for (auto _ : state)
        world.Run(*card);
    ReportPerMatch(state, CountMatches(*card));
}
BENCHMARK(BM_EveryKindCard)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// The 100-entry card: 80 matches of the two- to four-sided kinds, ten 30-man battle
// royals and ten segments.
void BM_HundredEntryCard(benchmark::State& state) {
    SWorld world(200);
    // The team count is taken from the federation, so the team indexes wrap at the number of teams
    // it really has.
    auto card = BookCard(HundredEntryCard(200, world.federation->m_teamCount), *world.federation,
                         world.standard, world.royal);
    for (auto _ : state)
        world.Run(*card);
    ReportPerMatch(state, CountMatches(*card));
}
BENCHMARK(BM_HundredEntryCard)->Unit(benchmark::kMillisecond);

// The same card run as qorv-cli odds runs it: seeded and drawn alike, nothing written.
void BM_HundredEntryCardUnwritten(benchmark::State& state) {
    SWorld world(200);
    auto card = BookCard(HundredEntryCard(200, world.federation->m_teamCount), *world.federation,
                         world.standard, world.royal);
    for (auto _ : state)
        benchmark::DoNotOptimize(RunCardForOdds(*card, *world.federation, world.settings));
    ReportPerMatch(state, CountMatches(*card));
}
BENCHMARK(BM_HundredEntryCardUnwritten)->Unit(benchmark::kMillisecond);

// qorv-cli odds of the sample card "Harbor Havoc" (ten matches among fifteen entries) over
// 1,000 runs, with 1 and 2 worker jobs; wall-clock time, as the workers are threads.
void BM_OddsSampleCard(benchmark::State& state) {
    const std::string data = std::string(QORV_SOURCE_DIR) + "/data/";
    // The arguments begin with the subcommand, without a program name, because RunCommandLine is
    // called directly in this process.
    const std::vector<std::string> args = {
        "odds",          data + "samples/cards/harbor-havoc.json",
        "--fed",         data + "samples/sample.qfd",
        "--program-dir", data,
        "--runs",        "1000",
        "--jobs",        std::to_string(state.range(0)),
        "--quiet"};
    for (auto _ : state) {
        // Fresh streams for each iteration keep the output from growing, and a reported error
        // holds the text of its own run alone.
        std::ostringstream out;
        std::ostringstream err;
        if (RunCommandLine(args, out, err) != kExitOk)
            state.SkipWithError(err.str().c_str());
    }
    // The 1000 has to match the --runs argument above. With UseRealTime the rate is taken over
    // wall-clock time too.
    state.counters["runs_per_s"] = benchmark::Counter(
        static_cast<double>(state.iterations() * 1000), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_OddsSampleCard)->Arg(1)->Arg(2)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_HundredManBattleRoyal(benchmark::State& state) {
    // The battle royal takes the even indexes 0 to 198, so it needs nearly the whole federation of
    // 200.
    SWorld world(200);
    SBookingPlan royal{kBattleRoyal, {}, -1};
    for (int i = 0; i < 100; ++i)
        royal.participants.push_back(i * 2);
    auto card = BookCard({royal}, *world.federation, world.standard, world.royal);
    for (auto _ : state)
        world.Run(*card);
    ReportPerMatch(state, 1);
}
BENCHMARK(BM_HundredManBattleRoyal)->Unit(benchmark::kMillisecond);

// Load and save of a federation of 1000 wrestlers with 300 moves each.
void BM_FederationLoadSave(benchmark::State& state) {
    CScopedSeam seam;
    const std::string root = TempDir();
    const std::string path = root + "big.qfd";
    // The first file is written before the loop and not timed. After that each iteration saves
    // over the file it loaded, so the next one reads what the last one wrote.
    if (!MakeFederation(1000, 300)->Save(path))
        throw std::runtime_error("cannot write " + path);
    state.counters["bytes"] = static_cast<double>(fs::file_size(path));
    for (auto _ : state) {
        // A new federation in each iteration makes every load start from an empty object; building
        // and destroying it is part of the measured time.
        CFederation federation;
        if (!federation.Load(path) || !federation.Save(path))
            state.SkipWithError("load or save failed");
    }
    fs::remove_all(root);
}
BENCHMARK(BM_FederationLoadSave)->Unit(benchmark::kMillisecond);

void BM_FederationLoad(benchmark::State& state) {
    CScopedSeam seam;
    const std::string root = TempDir();
    const std::string path = root + "big.qfd";
    if (!MakeFederation(1000, 300)->Save(path))
        throw std::runtime_error("cannot write " + path);
    // The file is only read here, so all iterations load the same bytes.
    for (auto _ : state) {
        CFederation federation;
        if (!federation.Load(path))
            state.SkipWithError("load failed");
    }
    fs::remove_all(root);
}
BENCHMARK(BM_FederationLoad)->Unit(benchmark::kMillisecond);

void BM_FederationSave(benchmark::State& state) {
    CScopedSeam seam;
    const std::string root = TempDir();
    const std::string path = root + "big.qfd";
    // The federation is built once outside the timing, and each save overwrites the same file.
    auto federation = MakeFederation(1000, 300);
    for (auto _ : state)
        if (!federation->Save(path))
            state.SkipWithError("save failed");
    fs::remove_all(root);
}
BENCHMARK(BM_FederationSave)->Unit(benchmark::kMillisecond);

int WriteWorldCommand(const std::string& out, int wrestlers, int moves) {
    // The five paths are printed on one line, separated by spaces, for a calling script to pick
    // up. Unlike the benchmarks' directories, these files stay in place. A failed write in
    // WriteWorld leaves as an exception.
    const SWorldFiles files = WriteWorld(out, wrestlers, moves);
    std::cout << files.programDir << " " << files.federation << " " << files.card100 << " "
              << files.royal100 << " " << files.single << "\n";
    return 0;
}

} // namespace
} // namespace qorv::bench

int main(int argc, char** argv) {
    // This is handled before the benchmark library sees the arguments, since it would report
    // --write-world as unrecognized. The two sizes go together: giving just one makes argc 4,
    // which falls through to the library.
    if ((argc == 3 || argc == 5) && std::strcmp(argv[1], "--write-world") == 0)
        return qorv::bench::WriteWorldCommand(argv[2], argc == 5 ? std::atoi(argv[3]) : 200,
                                              argc == 5 ? std::atoi(argv[4]) : 60);
    // Initialize takes the options it knows out of argv, so whatever is left afterwards is a
    // mistake and ends the program with 1.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
