// Whole-process benchmarks of qorv-cli odds and run, as a booker meets them: wall time,
// and the peak memory of odds (one process, whatever the number of its threads).
//
// The figures to watch, on a two-core machine (medians):
//   BM_OddsSampleCardAgainstRun  1,000 odds runs of "Harbor Havoc" with two jobs under 1.0 s
//                                wall, and under 25 times one whole `run` of it (ratio)
//   BM_OddsBigFederation/200     one singles match on 1,000 wrestlers of 300 moves: 200 odds
//                                runs under 4 times one `run` of it (ratio)
//   BM_OddsBigFederation/1000    1,000 odds runs under 15 s wall, summed peak under 600 MiB
//   BM_RunHundredEntryCard       one `run` of the 100-entry card, whole process

#include "World.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <map>
#include <sstream>

namespace qorv::bench {
namespace {

namespace fs = std::filesystem;

struct SProcessRun {
    double seconds = 0;       // wall
    double summedPeakMiB = 0; // every process's own peak, added up
};

// The peak resident size of every process below `pid` (and itself) seen so far, by pid.
void SamplePeaks(pid_t pid, std::map<pid_t, long>& peaks) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:"))
            peaks[pid] = std::max(peaks[pid], std::atol(line.c_str() + 6));
    std::ifstream children("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) +
                           "/children");
    for (pid_t child = 0; children >> child;)
        SamplePeaks(child, peaks);
}

// Runs qorv-cli with `args`, its output thrown away. The workers' peaks are sampled every
// ten milliseconds while they run (seldom enough to leave the two cores to them); the
// command's own comes from the system at its end.
SProcessRun RunCli(const std::vector<std::string>& args) {
    std::vector<std::string> all = {QORV_CLI_PATH};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& arg : all)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        execv(argv[0], argv.data());
        _exit(127);
    }
    if (pid < 0)
        throw std::runtime_error("cannot start qorv-cli");
    // Waiting on the process's descriptor ends the wait the moment it exits: a short `run`
    // is not made longer by the sampling.
    const int exited = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
    std::map<pid_t, long> peaks;
    int status = 0;
    rusage usage{};
    for (;;) {
        SamplePeaks(pid, peaks);
        pollfd wait{exited, POLLIN, 0};
        if (exited < 0)
            usleep(10000);
        else
            poll(&wait, 1, 10);
        if (wait4(pid, &status, WNOHANG, &usage) == pid)
            break;
    }
    if (exited >= 0)
        close(exited);
    SProcessRun run;
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    peaks[pid] = std::max(peaks[pid], usage.ru_maxrss);
    for (const auto& [process, kib] : peaks)
        run.summedPeakMiB += static_cast<double>(kib) / 1024.0;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("qorv-cli " + args[0] + " failed");
    return run;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// A temporary folder, removed at the end.
struct STempDir {
    STempDir() {
        std::string pattern = (fs::temp_directory_path() / "qorv-odds-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("no temporary directory");
        path = pattern + "/";
    }
    ~STempDir() { fs::remove_all(path); }
    std::string path;
};

// Odds and one run of the same card, in turn: odds' wall time is the benchmark's, and the
// ratio of the medians is taken in one go, so that a noisy machine moves both alike.
void OddsAgainstRun(benchmark::State& state, const std::string& card, const std::string& fed,
                    const std::string& programDir, long runs, bool againstRun) {
    STempDir scratch;
    std::vector<double> odds;
    std::vector<double> single;
    double peak = 0;
    for (auto _ : state) {
        const SProcessRun run = RunCli({"odds", card, "--fed", fed, "--program-dir", programDir,
                                        "--runs", std::to_string(runs), "--jobs", "2", "--quiet"});
        state.SetIterationTime(run.seconds);
        odds.push_back(run.seconds);
        peak = std::max(peak, run.summedPeakMiB);
        if (againstRun) {
            fs::copy_file(fed, scratch.path + "fed.qfd", fs::copy_options::overwrite_existing);
            single.push_back(
                RunCli({"run", card, "--fed", scratch.path + "fed.qfd", "--program-dir", programDir,
                        "--out", scratch.path + "report.htm", "--seed", "1", "--quiet"})
                    .seconds);
        }
    }
    state.counters["summed_peak_MiB"] = peak;
    state.counters["odds_median_ms"] = Median(odds) * 1000;
    if (againstRun) {
        state.counters["run_ms"] = Median(single) * 1000;
        state.counters["odds_per_run"] = Median(odds) / Median(single);
    }
}

void BM_OddsSampleCardAgainstRun(benchmark::State& state) {
    const std::string data = std::string(QORV_SOURCE_DIR) + "/data/";
    OddsAgainstRun(state, data + "samples/cards/harbor-havoc.json", data + "samples/sample.qfd",
                   data, 1000, true);
}
BENCHMARK(BM_OddsSampleCardAgainstRun)
    ->Iterations(7)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// 1,000 wrestlers of 300 moves (a federation file of some 36 MB), written once.
const SWorldFiles& BigWorld() {
    static STempDir dir;
    static const SWorldFiles files = WriteWorld(dir.path, 1000, 300);
    return files;
}

void BM_OddsBigFederation(benchmark::State& state) {
    const SWorldFiles& world = BigWorld();
    OddsAgainstRun(state, world.single, world.federation, world.programDir, state.range(0),
                   state.range(0) == 200);
}
BENCHMARK(BM_OddsBigFederation)
    ->Arg(200)
    ->Arg(1000)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_RunHundredEntryCard(benchmark::State& state) {
    STempDir dir;
    const SWorldFiles world = WriteWorld(dir.path + "world", 200, 60);
    for (auto _ : state) {
        fs::copy_file(world.federation, dir.path + "fed.qfd", fs::copy_options::overwrite_existing);
        state.SetIterationTime(
            RunCli({"run", world.card100, "--fed", dir.path + "fed.qfd", "--program-dir",
                    world.programDir, "--out", dir.path + "report.htm", "--seed", "1", "--quiet"})
                .seconds);
    }
}
BENCHMARK(BM_RunHundredEntryCard)->Iterations(9)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qorv::bench
