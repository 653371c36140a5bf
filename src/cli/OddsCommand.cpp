#include "cli/OddsCommand.h"

#include "card/Card.h"
#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "platform/Desktop.h"
#include "platform/Program.h"
#include "roster/Federation.h"
#include "roster/Random.h"
#include "roster/TextLines.h"
#include "runner/CardRunner.h"
#include "runner/Odds.h"
#include "shell/CardFile.h"

#include <nlohmann/json.hpp>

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
#include <set>

namespace qorv {

namespace {

constexpr long long kDefaultRuns = 1000;
constexpr long long kMaxRuns = 2147483647;
constexpr int kMaxJobs = 64;
// The exit status of a run stopped by Ctrl+C, after the partial figures.
constexpr int kExitInterrupted = 130;

constexpr const char* kWayWords[5] = {"pin", "submission", "gets-to", "countout", "dq"};

volatile std::sig_atomic_t g_interrupted = 0;

extern "C" void NoteInterrupt(int) {
    g_interrupted = 1;
}

// Ctrl+C sets a flag instead of ending the program, for the life of the object; a wait in
// poll or read is cut short so that the flag is seen at once.
class CInterruptScope {
public:
    CInterruptScope() {
        g_interrupted = 0;
        struct sigaction action {};
        action.sa_handler = NoteInterrupt;
        sigemptyset(&action.sa_mask);
        sigaction(SIGINT, &action, &m_old);
    }
    ~CInterruptScope() { sigaction(SIGINT, &m_old, nullptr); }
    CInterruptScope(const CInterruptScope&) = delete;
    CInterruptScope& operator=(const CInterruptScope&) = delete;

private:
    struct sigaction m_old {};
};

// Every reading of the clock gives the seed of the run being made; nothing pauses. The
// date would only date title-history lines, which these runs do not write.
class COddsClock final : public IClock {
public:
    std::uint32_t Seconds() override { return seed; }
    SDate Today() override { return {}; }
    void Wait(int) override {}

    std::uint32_t seed = 1;
};

// A message of a run (a missing com.dat, say) would come once per run: each text is kept
// once and shown after the runs, in text order, so that any number of jobs shows the same.
class COddsDesktop final : public IDesktop {
public:
    void Message(const std::string& title, const std::string& text, EIcon) override {
        std::string line = title + ": " + text;
        std::replace(line.begin(), line.end(), '\n', ' ');
        std::replace(line.begin(), line.end(), '\r', ' ');
        Note(line);
    }
    EAnswer Ask(const std::string& title, const std::string& text, EButtons buttons) override {
        Message(title, text, EIcon::Question);
        return buttons == EButtons::Ok ? EAnswer::Ok : EAnswer::No;
    }
    std::optional<std::string> ChooseOpenFile(const SFileChoice&) override { return std::nullopt; }
    std::optional<std::string> ChooseSaveFile(const SFileChoice&) override { return std::nullopt; }
    void OpenDocument(const std::string&) override {}

    void Note(const std::string& line) {
        if (seen.insert(line).second)
            lines.push_back(line);
    }
    std::vector<std::string> lines; // in the order first seen, for a worker to pass on
    std::set<std::string> seen;
};

class COddsSeam {
public:
    COddsSeam(IDesktop& desktop, IClock& clock) {
        SetDesktop(&desktop);
        SetClock(&clock);
    }
    ~COddsSeam() {
        SetDesktop(nullptr);
        SetClock(nullptr);
    }
    COddsSeam(const COddsSeam&) = delete;
    COddsSeam& operator=(const COddsSeam&) = delete;
};

// The card and federation as read once; each run books the card afresh on a fresh copy of
// the federation, exactly as `run` would with that seed.
struct SOddsSource {
    std::string cardPath;
    std::string cardText;
    std::string fedPath;
    std::string fedText;
    // Banks and gimmicks as the runs of this process read them.
    SRunFiles files;
};

std::optional<std::vector<SEntryResult>> RunSeed(SOddsSource& source, COddsClock& clock,
                                                 std::uint32_t seed) {
    auto federation = std::make_unique<CFederation>();
    CLineReader in(source.fedText);
    if (!federation->Read(in))
        return std::nullopt;
    federation->m_path = source.fedPath;
    clock.seed = seed;
    Randomize();
    auto card = std::make_unique<CCard>();
    if (BookCardText(source.cardText, source.cardPath, *federation, *card))
        return std::nullopt;
    return RunCardForOdds(*card, *federation, &source.files);
}

// What the runs came to: the counts, the runs in order from the first seed (a run that
// finished out of turn waits until those before it are in), and how it ended.
struct SOddsProgress {
    SOddsProgress(COdds& odds, std::uint32_t firstSeed, long long runs, bool quiet,
                  std::ostream& err)
        : odds(odds), firstSeed(firstSeed), runs(runs), quiet(quiet), err(err),
          step(std::max(1LL, runs / 10)) {}

    void Done(long long index, std::vector<SEntryResult> results) {
        waiting.emplace(index, std::move(results));
        while (!waiting.empty() && waiting.begin()->first == odds.Runs()) {
            odds.Add(waiting.begin()->second);
            waiting.erase(waiting.begin());
            if (!quiet && (odds.Runs() % step == 0 || odds.Runs() == runs))
                err << odds.Runs() << " of " << runs << " runs done\n" << std::flush;
        }
    }

    // Booking is the same for every seed unless a gimmick file changed under the runs.
    void CannotBook(long long index) {
        failure =
            "the card could not be booked again for seed " + std::to_string(firstSeed + index);
    }

    COdds& odds;
    std::uint32_t firstSeed;
    long long runs;
    bool quiet;
    std::ostream& err;
    long long step;
    std::map<long long, std::vector<SEntryResult>> waiting;
    std::optional<std::string> failure;
};

// One job: every run in this process, in seed order.
void RunInProcess(SOddsSource& source, COddsClock& clock, SOddsProgress& progress) {
    for (long long i = 0; i < progress.runs && !g_interrupted; ++i) {
        auto results = RunSeed(source, clock, static_cast<std::uint32_t>(progress.firstSeed + i));
        if (!results) {
            progress.CannotBook(i);
            return;
        }
        progress.Done(i, std::move(*results));
    }
}

// Worker records on the pipe, as 32-bit numbers: a run is (0, index, entries, 5 numbers per
// entry); a message is (1, length, bytes); a failure is (2, index).
enum ERecord : std::int32_t { kRecordRun = 0, kRecordMessage = 1, kRecordFailure = 2 };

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

[[noreturn]] void Worker(int fd, int worker, int jobs, SOddsSource& source, COddsClock& clock,
                         COddsDesktop& desktop, std::uint32_t firstSeed, long long runs) {
    signal(SIGINT, SIG_IGN);
    std::size_t messagesSent = 0;
    std::vector<std::int32_t> record;
    for (long long i = worker; i < runs; i += jobs) {
        auto results = RunSeed(source, clock, static_cast<std::uint32_t>(firstSeed + i));
        record.clear();
        for (; messagesSent < desktop.lines.size(); ++messagesSent) {
            const std::string& line = desktop.lines[messagesSent];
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
        for (const SEntryResult& r : *results)
            record.insert(record.end(), {r.winner, r.way, r.location, r.titleChanged, r.exchanges});
        if (!WriteAll(fd, record.data(), record.size() * sizeof(std::int32_t)))
            ::_exit(1);
    }
    ::_exit(0);
}

// Reads what one worker has written so far; complete records are taken out of `buffer`.
void TakeRecords(std::string& buffer, SOddsProgress& progress, COddsDesktop& desktop) {
    std::size_t at = 0;
    auto number = [&](std::size_t k) {
        std::int32_t value = 0;
        std::memcpy(&value, buffer.data() + at + k * sizeof value, sizeof value);
        return value;
    };
    const std::size_t word = sizeof(std::int32_t);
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
void RunInWorkers(int jobs, SOddsSource& source, COddsClock& clock, COddsDesktop& desktop,
                  SOddsProgress& progress) {
    struct SWorker {
        pid_t pid = -1;
        int fd = -1;
        std::string buffer;
    };
    std::vector<SWorker> workers(jobs);
    for (int w = 0; w < jobs; ++w) {
        int fds[2];
        if (::pipe(fds) != 0) {
            progress.failure = std::string("no pipe for a worker: ") + std::strerror(errno);
            break;
        }
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(fds[0]);
            for (int k = 0; k < w; ++k)
                ::close(workers[k].fd);
            Worker(fds[1], w, jobs, source, clock, desktop, progress.firstSeed, progress.runs);
        }
        ::close(fds[1]);
        if (pid < 0) {
            ::close(fds[0]);
            progress.failure = std::string("no worker process: ") + std::strerror(errno);
            break;
        }
        workers[w].pid = pid;
        workers[w].fd = fds[0];
    }

    char chunk[65536];
    for (;;) {
        std::vector<pollfd> waiting;
        for (const SWorker& worker : workers)
            if (worker.fd >= 0)
                waiting.push_back({worker.fd, POLLIN, 0});
        if (waiting.empty() || g_interrupted || progress.failure)
            break;
        if (::poll(waiting.data(), waiting.size(), -1) < 0) {
            if (errno == EINTR)
                continue;
            progress.failure = std::string("waiting for the workers: ") + std::strerror(errno);
            break;
        }
        for (SWorker& worker : workers) {
            if (worker.fd < 0)
                continue;
            const auto found = std::find_if(waiting.begin(), waiting.end(),
                                            [&](const pollfd& p) { return p.fd == worker.fd; });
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

    const bool stopping = g_interrupted || progress.failure;
    for (SWorker& worker : workers) {
        if (worker.fd >= 0)
            ::close(worker.fd);
        if (worker.pid <= 0)
            continue;
        if (stopping)
            ::kill(worker.pid, SIGTERM);
        int status = 0;
        while (::waitpid(worker.pid, &status, 0) < 0 && errno == EINTR) {
        }
        const bool clean = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (!clean && !stopping && !progress.failure)
            progress.failure = "a worker process stopped before its runs were done";
    }
}

std::optional<long long> ParseCount(const std::string& text, long long low, long long high) {
    const auto value = ParseSeed(text);
    if (!value || *value < low || *value > high)
        return std::nullopt;
    return *value;
}

const char* KindWord(int kind) {
    return kind >= 0 && kind < kEntryKindCount ? kCardFileKindNames[kind] : "";
}

// The rows of a share table in the order shown: most runs first, ties in booking order.
std::vector<std::pair<int, long long>> WinRows(const SEntryOdds& entry) {
    std::vector<std::pair<int, long long>> rows;
    std::set<int> listed;
    for (int index : entry.participants) {
        if (!listed.insert(index).second)
            continue;
        const auto found = entry.wins.find(index);
        rows.emplace_back(index, found == entry.wins.end() ? 0 : found->second);
    }
    for (const auto& [index, runs] : entry.wins)
        if (index >= 0 && listed.insert(index).second)
            rows.emplace_back(index, runs);
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    return rows;
}

std::vector<std::pair<std::pair<int, int>, long long>> FinishRows(const SEntryOdds& entry) {
    std::vector<std::pair<std::pair<int, int>, long long>> rows(entry.finishes.begin(),
                                                                entry.finishes.end());
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    return rows;
}

std::string NameOf(const SEntryOdds& entry, int index) {
    const auto found = entry.names.find(index);
    return found == entry.names.end() ? "roster #" + std::to_string(index + 1) : found->second;
}

long long NoWinner(const SEntryOdds& entry) {
    const auto found = entry.wins.find(-1);
    return found == entry.wins.end() ? 0 : found->second;
}

struct SOddsHeader {
    std::string event;
    long long runsAsked = 0;
    long long runsDone = 0;
    std::uint32_t firstSeed = 1;
    bool partial = false;
};

std::string SeedsText(const SOddsHeader& header) {
    const long long last = header.firstSeed + header.runsDone - 1;
    if (header.runsDone == 0)
        return "no run finished";
    if (header.runsDone == 1)
        return "seed " + std::to_string(header.firstSeed);
    return "seeds " + std::to_string(header.firstSeed) + " to " + std::to_string(last);
}

std::string Padded(const std::string& text, std::size_t width) {
    return std::string(width - std::min(width, text.size()), ' ') + text;
}

void WriteText(std::ostream& out, const SOddsHeader& header, const COdds& odds) {
    const long long runs = header.runsDone;
    if (header.partial)
        out << "Partial figures: stopped after " << runs << " of " << header.runsAsked << " runs";
    else
        out << runs << (runs == 1 ? " run" : " runs");
    out << " of \"" << header.event << "\", " << SeedsText(header)
        << "; qorv-cli run --seed K repeats the run of seed K.\n";
    if (runs == 0)
        return;

    const std::size_t countWidth = std::to_string(runs).size();
    struct SRow {
        std::string label;
        long long count;
    };
    int number = 0;
    for (const SEntryOdds& entry : odds.Entries()) {
        ++number;
        if (entry.kind == EOddsKind::Segment)
            continue;
        std::vector<SRow> wins;
        for (const auto& [index, count] : WinRows(entry))
            wins.push_back({NameOf(entry, index), count});
        if (const long long none = NoWinner(entry))
            wins.push_back({"no winner (match not held)", none});
        std::vector<SRow> finishes;
        for (const auto& [key, count] : FinishRows(entry))
            finishes.push_back({FinishName(entry, key.first, key.second), count});
        std::vector<SRow> title;
        if (!entry.title.empty())
            title.push_back({"title changes hands", entry.titleChanges});

        std::size_t width = 0;
        for (const auto* rows : {&wins, &finishes, &title})
            for (const SRow& row : *rows)
                width = std::max(width, row.label.size());
        auto writeRows = [&](const char* caption, const std::vector<SRow>& rows) {
            if (rows.empty())
                return;
            out << "  " << caption << ":\n";
            for (const SRow& row : rows) {
                out << "    " << row.label << std::string(width - row.label.size() + 2, ' ')
                    << Padded(PerCent(row.count, runs), 5) << " %  "
                    << Padded(std::to_string(row.count), countWidth) << '\n';
            }
        };

        out << "\nEntry " << number << ", " << KindWord(entry.entryKind) << ": " << entry.heading
            << '\n';
        writeRows("wins", wins);
        writeRows("finishes", finishes);
        writeRows("title", title);
        if (entry.kind == EOddsKind::Match) {
            out << "  length in exchanges: median " << Percentile(entry.lengths, 50)
                << ", 90th percentile " << Percentile(entry.lengths, 90) << '\n';
        }
    }
}

nlohmann::json Share(long long count, long long runs) {
    return {{"runs", count}, {"percent", static_cast<double>(TenthsOfPerCent(count, runs)) / 10.0}};
}

void WriteJson(std::ostream& out, const SOddsHeader& header, const COdds& odds) {
    using nlohmann::json;
    const long long runs = header.runsDone;
    json root;
    root["event"] = header.event;
    root["runs"] = runs;
    root["runs_asked"] = header.runsAsked;
    root["first_seed"] = header.firstSeed;
    root["last_seed"] = runs > 0 ? header.firstSeed + runs - 1 : header.firstSeed;
    root["partial"] = header.partial;
    root["length_measure"] = "exchanges of the fight loop";
    json entries = json::array();
    int number = 0;
    for (const SEntryOdds& entry : odds.Entries()) {
        ++number;
        if (entry.kind == EOddsKind::Segment)
            continue;
        json item;
        item["entry"] = number;
        item["kind"] = KindWord(entry.entryKind);
        item["heading"] = entry.heading;
        item["title"] = entry.title.empty() ? json(nullptr) : json(entry.title);
        json wins = json::array();
        for (const auto& [index, count] : WinRows(entry)) {
            json row = Share(count, runs);
            row["name"] = NameOf(entry, index);
            wins.push_back(row);
        }
        item["wins"] = wins;
        item["no_winner"] = Share(NoWinner(entry), runs);
        if (entry.kind == EOddsKind::Match) {
            json finishes = json::array();
            for (const auto& [key, count] : FinishRows(entry)) {
                json row = Share(count, runs);
                const bool set = key.first >= kWayPin && key.first <= kWayDq;
                row["way"] = set ? json(kWayWords[key.first]) : json(nullptr);
                row["location"] =
                    set && key.second >= 0 && key.second < static_cast<int>(entry.locations.size())
                        ? json(entry.locations[key.second])
                        : json(nullptr);
                row["text"] = FinishName(entry, key.first, key.second);
                finishes.push_back(row);
            }
            item["finishes"] = finishes;
            item["length"] = {{"median", Percentile(entry.lengths, 50)},
                              {"p90", Percentile(entry.lengths, 90)}};
        }
        if (!entry.title.empty())
            item["title_changes"] = Share(entry.titleChanges, runs);
        entries.push_back(item);
    }
    root["entries"] = entries;
    out << root.dump(2) << '\n';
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
            return Usage(err, "--seed needs a whole number from 0 to 4294967295");
        firstSeed = *value;
    }
    if (firstSeed + runs - 1 > 0xFFFFFFFFLL)
        return Usage(err, "the seeds would go past 4294967295: lower --seed or --runs");
    long long jobs = std::clamp<long long>(::sysconf(_SC_NPROCESSORS_ONLN), 1, kMaxJobs);
    if (auto it = parsed.values.find("--jobs"); it != parsed.values.end()) {
        const auto value = ParseCount(it->second, 1, kMaxJobs);
        if (!value)
            return Usage(err, "--jobs needs a whole number from 1 to " + std::to_string(kMaxJobs));
        jobs = *value;
    }
    jobs = std::min(jobs, runs);

    SOddsSource source;
    source.cardPath = parsed.positionals[0];
    source.fedPath = parsed.values["--fed"];
    std::optional<std::string> programDir;
    if (auto it = parsed.values.find("--program-dir"); it != parsed.values.end())
        programDir = it->second;

    COddsDesktop desktop;
    COddsClock clock;
    COddsSeam seam(desktop, clock);
    SetProgramDir(ResolveProgramDir(programDir));
    SetDebugMode(false);

    // Booked once as run books it, for the refusals and the names; every run books again.
    clock.seed = firstSeed;
    auto federation = std::make_unique<CFederation>();
    auto card = std::make_unique<CCard>();
    if (auto error = BookCardForRun(source.cardPath, source.fedPath, *federation, *card))
        return Refuse(err, *error);
    if (card->m_entryCount <= 0)
        return Refuse(err, kNoEventsMessage);
    if (!ReadWholeFile(source.cardPath, source.cardText))
        return Refuse(err, source.cardPath + ": the card file cannot be read");
    if (!ReadWholeFile(source.fedPath, source.fedText))
        return Refuse(err, source.fedPath + ": the federation file cannot be read");

    COdds odds(*card, *federation);
    SOddsProgress progress(odds, firstSeed, runs, parsed.flags.count("--quiet") != 0, err);
    {
        CInterruptScope interrupts;
        out.flush();
        err.flush();
        if (jobs == 1)
            RunInProcess(source, clock, progress);
        else
            RunInWorkers(static_cast<int>(jobs), source, clock, desktop, progress);
        for (const std::string& line : desktop.seen)
            err << line << '\n';
        if (progress.failure)
            return Refuse(err, source.cardPath + ": " + *progress.failure);
    }

    SOddsHeader header;
    header.event = card->m_eventName;
    header.runsAsked = runs;
    header.runsDone = odds.Runs();
    header.firstSeed = firstSeed;
    header.partial = odds.Runs() < runs;
    if (parsed.flags.count("--json"))
        WriteJson(out, header, odds);
    else
        WriteText(out, header, odds);
    out.flush();
    return header.partial ? kExitInterrupted : kExitOk;
}

} // namespace qorv
