/*
 * Runs one card many times with consecutive seeds and reports the combined figures, including
 * partial ones after Ctrl+C. OddsCommand checks the options, sets up the desktop and clock, then
 * reads and books the card once before RunOdds starts the workers. That trial booking brings
 * refusals out early and gives COdds the card it counts for. The signal handler and the workers
 * share one atomic flag, and CInterruptScope limits the special handling of Ctrl+C to the runs
 * themselves.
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

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <optional>
#include <ostream>

namespace qorv {

namespace {

constexpr long long kDefaultRuns = 1000;
constexpr long long kMaxRuns = 2147483647;
constexpr int kMaxJobs = 64;
// The exit status of a run stopped by Ctrl+C, after the partial figures.
constexpr int kExitInterrupted = 130;

// Set by Ctrl+C; the workers read it between runs. Lock-free, so a signal handler may set it.
std::atomic<bool> g_interrupted{false};
static_assert(std::atomic<bool>::is_always_lock_free);

// Does nothing but store the flag, because a signal handler may interrupt the program anywhere and
// very little is allowed inside it.
extern "C" void NoteInterrupt(int) {
    g_interrupted = true;
}

// Ctrl+C sets a flag instead of ending the program, for the life of the object.
class CInterruptScope {
public:
    CInterruptScope() {
        // Cleared before the handler is installed; the other way round, a Ctrl+C arriving in
        // between would be wiped out.
        g_interrupted = false;
        struct sigaction action {};
        action.sa_handler = NoteInterrupt;
        sigemptyset(&action.sa_mask);
        sigaction(SIGINT, &action, &m_old);
    }
    // Puts the earlier handling back, so Ctrl+C while the report is being written acts as it did
    // before the runs.
    ~CInterruptScope() { sigaction(SIGINT, &m_old, nullptr); }
    // A copy would restore the old handler a second time, possibly while another scope is active.
    CInterruptScope(const CInterruptScope&) = delete;
    CInterruptScope& operator=(const CInterruptScope&) = delete;

private:
    struct sigaction m_old {};
};

// Accepts what ParseSeed accepts, narrowed to low..high with both ends included: for 1 to 64, "64"
// passes and "0" or "65" gives nullopt.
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
                           {"--json", "--quiet", "--ratings"}, parsed))
        return Usage(err, *problem);
    if (parsed.positionals.size() != 1)
        return Usage(err, "odds needs exactly one card file");
    if (!parsed.values.count("--fed"))
        return Usage(err, "odds needs --fed FED.qfd");
    long long runs = kDefaultRuns;
    if (auto it = parsed.values.find("--runs"); it != parsed.values.end()) {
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
    // The last seed is firstSeed + runs - 1, computed in long long so it cannot wrap. Seed
    // 4294967295 passes with 1 run and is refused with 2.
    if (firstSeed + runs - 1 > 0xFFFFFFFFLL)
        return Usage(err, "the seeds would go past 4294967295: lower --seed or --runs");
    // sysconf gives -1 when the number is unknown, which the clamp turns into one worker.
    long long jobs = std::clamp<long long>(::sysconf(_SC_NPROCESSORS_ONLN), 1, kMaxJobs);
    if (auto it = parsed.values.find("--jobs"); it != parsed.values.end()) {
        const auto value = ParseCount(it->second, 1, kMaxJobs);
        if (!value)
            return Usage(err, "--jobs needs a whole number from 1 to " + std::to_string(kMaxJobs));
        jobs = *value;
    }
    // No more workers than runs: 3 runs with 8 jobs use 3.
    jobs = std::min(jobs, runs);

    const std::string cardPath = parsed.positionals[0];
    const std::string fedPath = parsed.values["--fed"];

    // The seam takes the desktop and the clock, so it is declared after them and destroyed before
    // them.
    CCliDesktop desktop(err, true);
    CRunClock clock(firstSeed);
    CSeamScope seam(desktop, clock);
    const SProgramDirChoice chosen = UseProgramDir(parsed, err);

    // Read once, and booked once as run books it, for the refusals and the names; every run
    // puts the federation back as read and books again.
    SOddsSource source;
    if (auto error = ReadOddsFederation(fedPath, source))
        return Refuse(err, *error);
    source.settings = MakeRunSettings(firstSeed, std::nullopt, false, ProgramDir(), clock);
    source.settings.ratings = parsed.flags.count("--ratings") != 0;
    auto card = std::make_unique<CCard>();
    CRandom booking(firstSeed);
    if (auto error = BookCardOnFederation(cardPath, fedPath, *source.federation, *card, booking,
                                          ProgramDirNote(chosen)))
        return Refuse(err, *error);
    if (card->m_entryCount <= 0)
        return Refuse(err, kNoEventsMessage);
    if (auto error = ReadOddsCard(cardPath, source))
        return Refuse(err, *error);
    COdds odds(*card, *source.federation);
    // Copied out because the card is released before the report header is filled in.
    const std::string eventName = card->m_eventName;
    card.reset(); // it points into the federation the runs put back
    COddsCollector progress(odds, firstSeed, runs);
    // The lower bound of 1 keeps `done % step` from dividing by zero under 10 runs. 1000 runs
    // report every 100; 25 runs report every 2, and the last run is reported besides.
    const long long step = std::max(1LL, runs / 10);
    if (parsed.flags.count("--quiet") == 0) {
        progress.onProgress = [&](long long done) {
            if (done % step == 0 || done == runs)
                err << done << " of " << runs << " runs done\n" << std::flush;
        };
    }
    {
        CInterruptScope interrupts;
        out.flush();
        err.flush();
        // Messages are gathered during the runs and shown from here once RunOdds has returned.
        std::vector<std::string> messages;
        RunOdds(source, static_cast<int>(jobs), progress, g_interrupted, &messages);
        for (const std::string& message : messages)
            desktop.Message(kMessageTitle, message, EIcon::Exclamation);
        desktop.WriteCollected();
        // A failure refuses the command without printing figures for the runs that did finish.
        if (progress.Failure())
            return Refuse(err, cardPath + ": " + *progress.Failure());
    }

    SOddsHeader header;
    header.event = eventName;
    header.runsAsked = runs;
    header.runsDone = odds.Runs();
    header.firstSeed = firstSeed;
    // Judged by the runs completed, not by the flag: a Ctrl+C that comes after the last run still
    // gives a full report and kExitOk.
    header.partial = odds.Runs() < runs;
    header.ratings = parsed.flags.count("--ratings") != 0;
    if (parsed.flags.count("--json"))
        WriteOddsJson(out, header, odds);
    else
        WriteOddsText(out, header, odds);
    out.flush();
    return header.partial ? kExitInterrupted : kExitOk;
}

} // namespace qorv
