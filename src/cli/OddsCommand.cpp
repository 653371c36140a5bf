/*
 * Books a card once, replays it under a range of consecutive seeds and prints the collected
 * statistics. OddsCommand checks the arguments and prepares the source that every run starts from,
 * then lets RunInProcess do the runs itself or RunInWorkers spread them over forked processes.
 * Workers send binary records through pipes; TakeRecords decodes them in the parent, where one
 * COddsCollector receives every result whichever way was taken. Ctrl+C and failures share one way
 * out: the loops stop, the workers are ended and reaped, and OddsCommand then prints partial
 * figures or refuses.
 */
#include "cli/OddsCommand.h"

#include "card/Card.h"
#include "card/CardFile.h"
#include "cli/CliDesktop.h"
#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "platform/Program.h"
#include "platform/Seam.h"
#include "roster/Federation.h"
#include "runner/CardRunner.h"
#include "runner/Odds.h"
#include "runner/OddsReport.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <ostream>

namespace qorv {

namespace {

constexpr long long kDefaultRuns = 1000;
// The largest std::int32_t. Indexes start at 0, so the highest one sent is one less and still
// fits.
constexpr long long kMaxRuns = 2147483647;
constexpr int kMaxJobs = 64;
// The exit status of a run stopped by Ctrl+C, after the partial figures.
constexpr int kExitInterrupted = 130;

// A signal handler gets no argument of ours, so the flag has to be global. This type is the one a
// handler may portably write.
volatile std::sig_atomic_t g_interrupted = 0;

extern "C" void NoteInterrupt(int) {
    g_interrupted = 1;
}

// Ctrl+C sets a flag instead of ending the program, for the life of the object; a wait in
// poll or read is cut short so that the flag is seen at once.
class CInterruptScope {
public:
    // The flag is cleared before the handler goes in; in the other order a Ctrl+C arriving between
    // the two steps would be wiped out.
    CInterruptScope() {
        g_interrupted = 0;
        // Zeroed, so sa_flags lacks SA_RESTART and a blocked read returns EINTR where it would
        // otherwise resume.
        struct sigaction action {};
        action.sa_handler = NoteInterrupt;
        sigemptyset(&action.sa_mask);
        sigaction(SIGINT, &action, &m_old);
    }
    ~CInterruptScope() { sigaction(SIGINT, &m_old, nullptr); }
    // A copy would put the old handler back a second time, possibly while another scope is still
    // active.
    CInterruptScope(const CInterruptScope&) = delete;
    CInterruptScope& operator=(const CInterruptScope&) = delete;

private:
    struct sigaction m_old {};
};

// One job: every run in this process, in seed order.
void RunInProcess(SOddsSource& source, CRunClock& clock, COddsCollector& collector) {
    // The flag is looked at between runs, so a run under way is finished and counted. Run i uses
    // the first seed plus i: with first seed 5, run 3 uses seed 8. The cast loses nothing because
    // OddsCommand refuses ranges beyond 32 bits.
    for (long long i = 0; i < collector.RunsAsked() && !g_interrupted; ++i) {
        auto results =
            RunOddsSeed(source, clock, static_cast<std::uint32_t>(collector.FirstSeed() + i));
        if (!results) {
            collector.CannotBook(i);
            return;
        }
        collector.Done(i, std::move(*results));
    }
}

// Worker records on the pipe, as 32-bit numbers: a run is (0, index, entries, 5 numbers per
// entry); a message is (1, length, bytes); a failure is (2, index).
enum ERecord : std::int32_t { kRecordRun = 0, kRecordMessage = 1, kRecordFailure = 2 };

// A pipe may take only part of the data, so the loop advances by what was accepted and tries again
// after a signal. False means the pipe failed and the record may be cut off.
bool WriteAll(int fd, const void* data, std::size_t size) {
    const char* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t written = ::write(fd, bytes, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// The body of a forked child, working on its own copies of the source, clock and desktop. It makes
// every jobs-th run from its own number on: worker 1 of 3 with 8 runs makes 1, 4 and 7. It leaves
// by _exit, which skips exit handlers and stream flushing that belong to the parent, and so does
// not return into the parent's loop.
[[noreturn]] void Worker(int fd, int worker, int jobs, SOddsSource& source, CRunClock& clock,
                         CCliDesktop& desktop, std::uint32_t firstSeed, long long runs) {
    // A terminal sends Ctrl+C to the whole foreground group. Ignoring it here leaves the decision
    // to the parent, which ends the workers with SIGTERM.
    signal(SIGINT, SIG_IGN);
    std::size_t messagesSent = 0;
    std::vector<std::int32_t> record;
    for (long long i = worker; i < runs; i += jobs) {
        auto results = RunOddsSeed(source, clock, static_cast<std::uint32_t>(firstSeed + i));
        record.clear();
        // Messages go out ahead of the result and before the failure check, so those of a failing
        // run arrive too. The counter keeps a line from being sent twice.
        for (; messagesSent < desktop.Lines().size(); ++messagesSent) {
            const std::string& line = desktop.Lines()[messagesSent];
            const std::int32_t head[2] = {kRecordMessage, static_cast<std::int32_t>(line.size())};
            if (!WriteAll(fd, head, sizeof head) || !WriteAll(fd, line.data(), line.size()))
                ::_exit(1);
        }
        if (!results) {
            const std::int32_t failure[2] = {kRecordFailure, static_cast<std::int32_t>(i)};
            WriteAll(fd, failure, sizeof failure);
            ::_exit(1);
        }
        record.push_back(kRecordRun);
        record.push_back(static_cast<std::int32_t>(i));
        record.push_back(static_cast<std::int32_t>(results->size()));
        // The order of these five numbers must match the one in which TakeRecords fills
        // SEntryResult.
        for (const SEntryResult& r : *results)
            record.insert(record.end(), {r.winner, r.way, r.location, r.titleChanged, r.exchanges});
        if (!WriteAll(fd, record.data(), record.size() * sizeof(std::int32_t)))
            ::_exit(1);
    }
    ::_exit(0);
}

// Reads what one worker has written so far; complete records are taken out of `buffer`.
void TakeRecords(std::string& buffer, COddsCollector& progress, CCliDesktop& desktop) {
    // Offset of the first byte not yet consumed. It moves only past complete records, so it cannot
    // exceed the buffer's size and the unsigned subtractions below do not wrap.
    std::size_t at = 0;
    // Reads the k-th number of the current record. It copies with memcpy because a message of odd
    // length leaves the following record unaligned.
    auto number = [&](std::size_t k) {
        std::int32_t value = 0;
        std::memcpy(&value, buffer.data() + at + k * sizeof value, sizeof value);
        return value;
    };
    const std::size_t word = sizeof(std::int32_t);
    // Two numbers are the shortest record. A break further down leaves an incomplete one in the
    // buffer until the next read brings the rest.
    while (buffer.size() - at >= 2 * word) {
        const std::int32_t type = number(0);
        if (type == kRecordMessage) {
            const std::size_t length = static_cast<std::size_t>(number(1));
            if (buffer.size() - at < 2 * word + length)
                break;
            desktop.Note(buffer.substr(at + 2 * word, length));
            at += 2 * word + length;
        } else if (type == kRecordFailure) {
            progress.CannotBook(number(1));
            at += 2 * word;
        } else {
            if (buffer.size() - at < 3 * word)
                break;
            const std::size_t entries = static_cast<std::size_t>(number(2));
            // Three leading numbers plus five per entry: a run with two entries takes 13 numbers,
            // or 52 bytes.
            const std::size_t size = (3 + entries * kEntryResultFields) * word;
            if (buffer.size() - at < size)
                break;
            std::vector<SEntryResult> results(entries);
            for (std::size_t e = 0; e < entries; ++e) {
                const std::size_t base = 3 + e * kEntryResultFields;
                results[e] = {number(base), number(base + 1), number(base + 2), number(base + 3),
                              number(base + 4)};
            }
            progress.Done(number(1), std::move(results));
            at += size;
        }
    }
    buffer.erase(0, at);
}

// The runs spread over `jobs` worker processes: worker w makes the runs w, w + jobs, ...
// and sends each result back on its own pipe.
void RunInWorkers(int jobs, SOddsSource& source, CRunClock& clock, CCliDesktop& desktop,
                  COddsCollector& progress) {
    // The value -1 marks a process that was not started, or a pipe that is closed or was not
    // opened. The later loops skip entries by it, so a start that breaks off halfway needs no
    // other bookkeeping.
    struct SWorker {
        pid_t pid = -1;
        int fd = -1;
        std::string buffer;
    };
    std::vector<SWorker> workers(jobs);
    for (int w = 0; w < jobs; ++w) {
        int fds[2];
        if (::pipe(fds) != 0) {
            progress.Fail(std::string("no pipe for a worker: ") + std::strerror(errno));
            break;
        }
        // Each side closes the end it does not use. Were the parent to keep the write end, it
        // would not see the end of file when the worker exits, and workers forked later would
        // inherit it.
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(fds[0]);
            // The child also inherits the read ends of the workers before it. Left open here, they
            // would keep those pipes alive after the parent has closed its side.
            for (int k = 0; k < w; ++k)
                ::close(workers[k].fd);
            Worker(fds[1], w, jobs, source, clock, desktop, progress.FirstSeed(),
                   progress.RunsAsked());
        }
        ::close(fds[1]);
        if (pid < 0) {
            ::close(fds[0]);
            progress.Fail(std::string("no worker process: ") + std::strerror(errno));
            break;
        }
        workers[w].pid = pid;
        workers[w].fd = fds[0];
    }

    char chunk[65536];
    for (;;) {
        // Rebuilt each round, since finished workers drop out.
        std::vector<pollfd> waiting;
        for (const SWorker& worker : workers)
            if (worker.fd >= 0)
                waiting.push_back({worker.fd, POLLIN, 0});
        if (waiting.empty() || g_interrupted || progress.Failure())
            break;
        if (::poll(waiting.data(), waiting.size(), -1) < 0) {
            if (errno == EINTR)
                continue;
            progress.Fail(std::string("waiting for the workers: ") + std::strerror(errno));
            break;
        }
        for (SWorker& worker : workers) {
            if (worker.fd < 0)
                continue;
            // Matched by descriptor and not by position, because closed workers have no entry in
            // the poll list.
            const auto found = std::find_if(waiting.begin(), waiting.end(),
                                            [&](const pollfd& p) { return p.fd == worker.fd; });
            // Any event counts, a hang-up included; the read then returns 0 and the pipe is closed
            // below.
            if (found == waiting.end() || found->revents == 0)
                continue;
            const ssize_t got = ::read(worker.fd, chunk, sizeof chunk);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0) {
                ::close(worker.fd);
                worker.fd = -1;
                continue;
            }
            worker.buffer.append(chunk, static_cast<std::size_t>(got));
            TakeRecords(worker.buffer, progress, desktop);
        }
    }

    // Fixed before the waiting starts, so a failure noted for one worker below does not get the
    // others killed.
    const bool stopping = g_interrupted || progress.Failure();
    for (SWorker& worker : workers) {
        if (worker.fd >= 0)
            ::close(worker.fd);
        if (worker.pid <= 0)
            continue;
        // SIGTERM works because the workers ignore only SIGINT. Each started process is then
        // waited for, which keeps it from remaining as a zombie.
        if (stopping)
            ::kill(worker.pid, SIGTERM);
        int status = 0;
        while (::waitpid(worker.pid, &status, 0) < 0 && errno == EINTR) {
        }
        const bool clean = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (!clean && !stopping)
            progress.Fail("a worker process stopped before its runs were done");
    }
}

// Both bounds are inclusive. Text that is no number and a number out of range both give nullopt,
// so the caller needs one message for the two.
std::optional<long long> ParseCount(const std::string& text, long long low, long long high) {
    const auto value = ParseSeed(text);
    if (!value || *value < low || *value > high)
        return std::nullopt;
    return *value;
}

} // namespace

int OddsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    SArguments parsed;
    if (auto problem =
            ParseArguments(args, {"--fed", "--program-dir", "--runs", "--seed", "--jobs"},
                           {"--json", "--quiet"}, parsed))
        return Usage(err, *problem);
    if (parsed.positionals.size() != 1)
        return Usage(err, "odds needs exactly one card file");
    if (!parsed.values.count("--fed"))
        return Usage(err, "odds needs --fed FED.qfd");
    long long runs = kDefaultRuns;
    if (auto it = parsed.values.find("--runs"); it != parsed.values.end()) {
        // Run numbers travel from the workers as 32-bit numbers.
        const auto value = ParseCount(it->second, 1, kMaxRuns);
        if (!value)
            return Usage(err, "--runs needs a whole number from 1 to " + std::to_string(kMaxRuns));
        runs = *value;
    }
    std::uint32_t firstSeed = 1;
    if (auto it = parsed.values.find("--seed"); it != parsed.values.end()) {
        const auto value = ParseSeed(it->second);
        if (!value)
            return Usage(err, kSeedError);
        firstSeed = *value;
    }
    // The sum is made in long long and cannot wrap. Seed 4294967295 passes with one run; with two,
    // the last seed would be 4294967296 and is refused.
    if (firstSeed + runs - 1 > 0xFFFFFFFFLL)
        return Usage(err, "the seeds would go past 4294967295: lower --seed or --runs");
    // sysconf can return -1, which the clamp raises to 1.
    long long jobs = std::clamp<long long>(::sysconf(_SC_NPROCESSORS_ONLN), 1, kMaxJobs);
    if (auto it = parsed.values.find("--jobs"); it != parsed.values.end()) {
        const auto value = ParseCount(it->second, 1, kMaxJobs);
        if (!value)
            return Usage(err, "--jobs needs a whole number from 1 to " + std::to_string(kMaxJobs));
        jobs = *value;
    }
    // No worker is started without a run to make: --runs 3 --jobs 8 uses three.
    jobs = std::min(jobs, runs);

    const std::string cardPath = parsed.positionals[0];
    const std::string fedPath = parsed.values["--fed"];

    CCliDesktop desktop(err, true);
    CRunClock clock(firstSeed);
    // Declared after the desktop and the clock it refers to, so it is destroyed before them.
    CSeamScope seam(desktop, clock);
    const SProgramDirChoice chosen = UseProgramDir(parsed, err);
    SetDebugMode(false);

    // Read once, and booked once as run books it, for the refusals and the names; every run
    // puts the federation back as read and books again.
    SOddsSource source;
    if (auto error = ReadOddsFederation(fedPath, source))
        return Refuse(err, *error);
    auto card = std::make_unique<CCard>();
    if (auto error = BookCardOnFederation(cardPath, fedPath, *source.federation, *card,
                                          ProgramDirNote(chosen)))
        return Refuse(err, *error);
    if (card->m_entryCount <= 0)
        return Refuse(err, kNoEventsMessage);
    if (auto error = ReadOddsCard(cardPath, source))
        return Refuse(err, *error);
    COdds odds(*card, *source.federation);
    const std::string eventName = card->m_eventName;
    card.reset(); // it points into the federation the runs put back
    COddsCollector progress(odds, firstSeed, runs);
    // About ten progress lines: 1000 runs report every 100. Below ten runs the division gives 0,
    // and the floor of 1 keeps the modulo from dividing by zero.
    const long long step = std::max(1LL, runs / 10);
    if (parsed.flags.count("--quiet") == 0) {
        progress.onProgress = [&](long long done) {
            if (done % step == 0 || done == runs)
                err << done << " of " << runs << " runs done\n" << std::flush;
        };
    }
    {
        CInterruptScope interrupts;
        // Both streams are flushed before the fork, as each worker gets a copy of whatever is
        // still buffered.
        out.flush();
        err.flush();
        if (jobs == 1)
            RunInProcess(source, clock, progress);
        else
            RunInWorkers(static_cast<int>(jobs), source, clock, desktop, progress);
        // Comes before the failure check, so collected messages are shown even when the command
        // refuses.
        desktop.WriteCollected();
        if (progress.Failure())
            return Refuse(err, cardPath + ": " + *progress.Failure());
    }

    SOddsHeader header;
    header.event = eventName;
    header.runsAsked = runs;
    header.runsDone = odds.Runs();
    header.firstSeed = firstSeed;
    // Judged by the runs counted and not by the interrupt flag: a Ctrl+C after the last result
    // still gives a complete report and status 0.
    header.partial = odds.Runs() < runs;
    if (parsed.flags.count("--json"))
        WriteOddsJson(out, header, odds);
    else
        WriteOddsText(out, header, odds);
    out.flush();
    return header.partial ? kExitInterrupted : kExitOk;
}

} // namespace qorv
