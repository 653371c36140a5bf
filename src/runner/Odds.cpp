/*
 * Estimates how a card will turn out by running it under consecutive seeds without writing a
 * report, and counting the results. A source holds the card and federation as read; for each seed
 * the federation is put back, the card is booked on it and run, and one result per entry comes
 * out. Workers on separate sources share out the seeds, and the collector adds their results to
 * the odds in seed order. Results name winners by roster position instead of by pointer, so runs
 * made on different copies of the federation can be added together.
 */
#include "runner/Odds.h"

#include "card/Booking.h"
#include "card/Card.h"
#include "card/CardFile.h"
#include "narration/MatchContext.h"
#include "platform/Seam.h"
#include "resources/Gimmick.h"
#include "roster/Federation.h"
#include "roster/Random.h"
#include "roster/Text.h"
#include "roster/TextLines.h"
#include "runner/CardRunner.h"

#include <algorithm>
#include <mutex>
#include <thread>

namespace qorv {

namespace {

// Finds the record by address, not by name. The count is clamped to the array's size, and a null
// record or one beyond the count gives -1.
template <class Record, std::size_t N>
int RosterIndex(const std::array<std::unique_ptr<Record>, N>& list, int count,
                const Record* record) {
    if (!record)
        return -1;
    const int n = std::clamp(count, 0, static_cast<int>(N));
    for (int i = 0; i < n; ++i) {
        if (list[i].get() == record)
            return i;
    }
    return -1;
}

// Notes each entry's outcome as the runner reports it.
class CResultCollector final : public IRunProgress {
public:
    CResultCollector(const CFederation& federation, std::vector<SEntryResult>& results)
        : m_federation(federation), m_results(results) {}
    void Caption(const std::string&) override {}
    void EntryRun(int index, const SMatchOutcome& outcome) override {
        // The results are sized before the run, so an index outside them has no place and is
        // dropped.
        if (index < 0 || index >= static_cast<int>(m_results.size()))
            return;
        SEntryResult& result = m_results[index];
        // A winning team goes before a winning wrestler, and the number is a position in the team
        // or the wrestler list accordingly. With neither, RosterIndex gets null and the winner is
        // -1.
        if (outcome.winningTeam) {
            result.winner =
                RosterIndex(m_federation.m_teams, m_federation.m_teamCount, outcome.winningTeam);
        } else {
            result.winner =
                RosterIndex(m_federation.m_wrestlers, m_federation.m_wrestlerCount, outcome.winner);
        }
        result.way = outcome.way;
        result.location = outcome.location;
        result.titleChanged = outcome.titleChanged ? 1 : 0;
        result.exchanges = outcome.exchanges;
    }

private:
    // Both are held by reference, so the federation and the results must outlive the collector.
    const CFederation& m_federation;
    std::vector<SEntryResult>& m_results;
};

// The first test relies on the match kinds being numbered without other kinds between kSingles and
// kTagElimination. A kind not known here becomes a segment, which is not counted.
EOddsKind OddsKind(int kind) {
    if (kind >= kSingles && kind <= kTagElimination)
        return EOddsKind::Match;
    if (kind == kBattleRoyal)
        return EOddsKind::BattleRoyal;
    if (kind == kTournament)
        return EOddsKind::Tournament;
    return EOddsKind::Segment;
}

} // namespace

// Runs the booked card once and returns one result per card entry, in card order. The caches in
// files are lent: they are moved into the context and moved back after the run, so files must not
// be used by another run meanwhile. Without files the run starts with empty caches.
std::vector<SEntryResult> RunCardForOdds(CCard& card, CFederation& federation,
                                         const SRunSettings& settings, SRunFiles* files,
                                         std::vector<std::string>* messages) {
    std::vector<SEntryResult> results(std::clamp(card.m_entryCount, 0, kMaxEntries));
    CMatchContext context;
    PrepareNewRunContext(context, card, federation, std::string(), settings);
    if (files) {
        context.m_bankCache.Adopt(std::move(files->banks));
        context.m_gimmickCache = std::move(files->gimmicks);
        context.m_moveIndexes = std::move(files->moveIndexes);
        // Recent moves and picks belong to a single run, so they start empty while the caches
        // around them carry over.
        context.m_recentMoves = {};
        context.m_picked = {};
        context.m_commercials = std::move(files->commercials);
    }
    CResultCollector collector(federation, results);
    CCardRunner runner(context, card, federation, &collector);
    runner.RunUnwritten();
    const auto& ratings = runner.Ratings();
    // The shorter list sets the bound, and an entry without a rating keeps the points its result
    // was made with.
    for (std::size_t i = 0; i < std::min(ratings.size(), results.size()); ++i)
        if (ratings[i])
            results[i].points = ratings[i]->points;
    if (messages)
        *messages = runner.Messages();
    // Hands back what was lent together with what this run added, so the next seed can use it.
    if (files) {
        files->banks = context.m_bankCache.Release();
        files->gimmicks = std::move(context.m_gimmickCache);
        files->moveIndexes = std::move(context.m_moveIndexes);
        files->commercials = std::move(context.m_commercials);
    }
    return results;
}

// Copies the names and bookings it needs, so that later runs, which change the records, do not
// alter the odds' description of the card.
COdds::COdds(const CCard& card, const CFederation& federation) {
    const int wrestlers = std::clamp(federation.m_wrestlerCount, 0, kMaxWrestlers);
    // An empty slot gets an empty name rather than being skipped, which keeps the position in this
    // list equal to the roster position.
    for (int i = 0; i < wrestlers; ++i)
        m_wrestlerNames.push_back(federation.m_wrestlers[i] ? federation.m_wrestlers[i]->FirstName()
                                                            : std::string());
    const int teams = std::clamp(federation.m_teamCount, 0, kMaxTeams);
    for (int i = 0; i < teams; ++i)
        m_teamNames.push_back(federation.m_teams[i] ? federation.m_teams[i]->m_name
                                                    : std::string());

    const int count = std::clamp(card.m_entryCount, 0, kMaxEntries);
    for (int e = 0; e < count; ++e) {
        SEntryOdds odds;
        const CCardEntry* entry = card.m_entries[e].get();
        if (entry) {
            odds.entryKind = entry->m_kind;
            odds.kind = OddsKind(entry->m_kind);
        }
        // Segments stay in the list as placeholders, so that place e here is also entry e in the
        // results given to Add.
        if (odds.kind == EOddsKind::Segment) {
            m_entries.push_back(std::move(odds));
            continue;
        }
        odds.heading = entry->m_listText;
        if (odds.kind != EOddsKind::Tournament && entry->m_title != kNonTitleMatch)
            odds.title = entry->m_title;
        odds.teams = IsTagKind(entry->m_kind);
        if (odds.teams) {
            for (int i = 0; i < std::clamp(entry->m_teamCount, 0, kMaxEntryTeams); ++i)
                odds.participants.push_back(
                    RosterIndex(federation.m_teams, federation.m_teamCount, entry->m_teams[i]));
        } else {
            // A tournament is read over its eight fixed slots whatever the entry's wrestler count
            // says; empty slots are left out below.
            const int slots = odds.kind == EOddsKind::Tournament
                                  ? 8
                                  : std::clamp(entry->m_wrestlerCount, 0, kMaxEntryWrestlers);
            for (int i = 0; i < slots; ++i) {
                if (entry->m_wrestlers[i])
                    odds.participants.push_back(RosterIndex(
                        federation.m_wrestlers, federation.m_wrestlerCount, entry->m_wrestlers[i]));
            }
        }
        if (odds.kind == EOddsKind::Tournament) {
            odds.bookedWinner = RosterIndex(federation.m_wrestlers, federation.m_wrestlerCount,
                                            entry->m_tournamentWinner);
        } else if (entry->m_forcedWinner >= 0) {
            // The booked winner is a position among the entry's participants.
            const int position = entry->m_forcedWinner;
            // The position is looked up in the entry's own slots and not in the participants,
            // where empty slots have been dropped. With the slots A, empty, B, position 2 means B,
            // although only two participants are listed.
            if (odds.teams && position < std::clamp(entry->m_teamCount, 0, kMaxEntryTeams))
                odds.bookedWinner = RosterIndex(federation.m_teams, federation.m_teamCount,
                                                entry->m_teams[position]);
            else if (!odds.teams &&
                     position < std::clamp(entry->m_wrestlerCount, 0, kMaxEntryWrestlers))
                odds.bookedWinner = RosterIndex(federation.m_wrestlers, federation.m_wrestlerCount,
                                                entry->m_wrestlers[position]);
        }
        if (odds.kind == EOddsKind::Match && entry->m_forcedWay >= kWayPin &&
            entry->m_forcedWay <= kWayDq)
            odds.bookedFinish = {entry->m_forcedWay, entry->m_forcedLocation};
        const auto& names = odds.teams ? m_teamNames : m_wrestlerNames;
        // Participants not found in the roster have index -1 and get no name.
        for (int index : odds.participants) {
            if (index >= 0 && index < static_cast<int>(names.size()))
                odds.names[index] = names[index];
        }
        if (odds.kind == EOddsKind::Match) {
            // Loaded only for the names of its locations. If the file cannot be read, the list
            // stays empty and FinishName falls back to numbers.
            CGimmick gimmick;
            if (gimmick.Load(entry->m_gimmickPath))
                for (const CLocation& location : gimmick.m_locations)
                    odds.locations.push_back(location.m_name);
        }
        m_entries.push_back(std::move(odds));
    }
}

// Adds one run to the totals. How much of a result counts depends on the kind: a tournament adds
// only its winner, a battle royal also title change and points, and a match also finish and
// length.
void COdds::Add(const std::vector<SEntryResult>& run) {
    ++m_runs;
    const std::size_t count = std::min(run.size(), m_entries.size());
    for (std::size_t e = 0; e < count; ++e) {
        SEntryOdds& odds = m_entries[e];
        const SEntryResult& result = run[e];
        if (odds.kind == EOddsKind::Segment)
            continue;
        // A run without a winner is counted under -1 like any other outcome, so it keeps its share
        // of the runs.
        odds.wins[result.winner] += 1;
        const auto& names = odds.teams ? m_teamNames : m_wrestlerNames;
        // A winner who was not among the booked participants gets his name here, the first time he
        // wins.
        if (result.winner >= 0 && result.winner < static_cast<int>(names.size()) &&
            !odds.names.count(result.winner))
            odds.names[result.winner] = names[result.winner];
        if (odds.kind == EOddsKind::Tournament)
            continue;
        odds.titleChanges += result.titleChanged;
        // Negative points mean that the entry was not rated in this run, so the number of rated
        // runs can be lower than the number of runs.
        if (result.points >= 0)
            odds.points[result.points] += 1;
        if (odds.kind != EOddsKind::Match)
            continue;
        // Without a finish the location has no meaning; setting it to -1 keeps such runs from
        // being split over several keys.
        odds.finishes[{result.way, result.way < 0 ? -1 : result.location}] += 1;
        odds.lengths[result.exchanges] += 1;
    }
}

// Walks the values in ascending order until enough counts are seen. For 60 once, 70 twice and 80
// once, 50 per cent gives rank (200 + 99) / 100 = 2; one count is seen at 60 and three at 70, so
// the result is 70. Without counts the result is 0.
int Percentile(const std::map<int, long long>& counts, int percent) {
    long long total = 0;
    for (const auto& [value, count] : counts)
        total += count;
    if (total == 0)
        return 0;
    // Nearest rank: the smallest value with at least ceil(percent * total / 100) at or below.
    const long long rank = std::max(1LL, (percent * total + 99) / 100);
    long long seen = 0;
    for (const auto& [value, count] : counts) {
        seen += count;
        if (seen >= rank)
            return value;
    }
    // For up to 100 per cent the rank never exceeds the total, so the loop has returned by then; a
    // higher percentage ends at the largest value.
    return counts.rbegin()->first;
}

// Gives the mean and the span from the 10th to the 90th percentile, or nullopt when no run was
// rated.
std::optional<SExpectedRating> ExpectedRating(const std::map<int, long long>& points) {
    SExpectedRating rating;
    long long sum = 0;
    for (const auto& [value, count] : points) {
        rating.runs += count;
        sum += value * count;
    }
    if (rating.runs == 0)
        return std::nullopt;
    // Rounds the mean to the nearest whole point, halves upwards. One run of 70 and one of 75 give
    // (290 + 2) / 4 = 73. This holds for points of 0 or more, which are the ones Add counts.
    rating.points = static_cast<int>((2 * sum + rating.runs) / (2 * rating.runs));
    rating.low = Percentile(points, 10);
    rating.high = Percentile(points, 90);
    return rating;
}

// The test on the way also guards the lookup in kWayOptionForms further down. Locations count from
// 0 but are shown from 1, so location 2 without a name becomes "location 3".
std::string FinishName(const SEntryOdds& entry, int way, int location) {
    if (way < kWayPin || way > kWayDq)
        return "no finish";
    std::string name;
    if (location >= 0 && location < static_cast<int>(entry.locations.size()))
        name = entry.locations[location];
    if (name.empty())
        name = "location " + std::to_string(location + 1);
    return FormatS(kWayOptionForms[way], name);
}

long long TenthsOfPerCent(long long count, long long total) {
    return total <= 0 ? 0 : (count * 2000 + total) / (2 * total);
}

// Splits the tenths into the whole part and one decimal: 1 of 200 is 5 tenths and reads "0.5".
std::string PerCent(long long count, long long total) {
    const long long tenths = TenthsOfPerCent(count, total);
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

// Reads into a new federation, which takes the old one's place only when the reading succeeded.
std::optional<std::string> ReadOddsFederation(const std::string& fedPath, SOddsSource& source) {
    source.fedPath = fedPath;
    source.booked.reset(); // booked on another federation
    auto federation = std::make_unique<CFederation>();
    if (auto error = ReadFederationFile(fedPath, *federation))
        return error;
    // Taken before any booking or run can change the records, as each full booking starts from
    // this state. Moving the pointer afterwards leaves the federation at the same address.
    source.asRead = std::make_unique<CFederationSnapshot>(*federation);
    source.federation = std::move(federation);
    return std::nullopt;
}

// Keeps the parsed card in the source, so that booking for a further seed needs no new parsing. A
// failure to read or to parse comes back as the error text.
std::optional<std::string> ReadOddsCard(const std::string& cardPath, SOddsSource& source) {
    source.cardPath = cardPath;
    source.booked.reset(); // booked from another card
    std::string text;
    std::string reason;
    if (!ReadWholeFile(cardPath, text, &reason))
        return cardPath + ": the card file cannot be read: " + reason;
    return ParseCardText(text, cardPath, source.card);
}

namespace {

// The addresses of the federation's wrestlers and teams, which booked entries point to.
std::vector<const void*> RecordAddresses(const CFederation& federation) {
    // The order is fixed, wrestlers before teams, and empty slots count as null, so two lists are
    // equal only if each slot still holds the same record.
    std::vector<const void*> records;
    for (int i = 0; i < std::clamp(federation.m_wrestlerCount, 0, kMaxWrestlers); ++i)
        records.push_back(federation.m_wrestlers[i].get());
    for (int i = 0; i < std::clamp(federation.m_teamCount, 0, kMaxTeams); ++i)
        records.push_back(federation.m_teams[i].get());
    return records;
}

// Copies the entries themselves, but the wrestlers and teams they point to remain the
// federation's. The copy is therefore of use only as long as those records stay at their
// addresses. Each entry within the count must exist, since it is dereferenced.
std::unique_ptr<const CCard> CopyCard(const CCard& card) {
    auto copy = std::make_unique<CCard>();
    copy->m_eventName = card.m_eventName;
    copy->m_format = card.m_format;
    for (int e = 0; e < std::clamp(card.m_entryCount, 0, kMaxEntries); ++e)
        copy->Append(std::make_unique<CCardEntry>(*card.m_entries[e]));
    return copy;
}

// Books the card on the source's federation as `run --seed` books it, from `random`, into
// `card` (what it held is replaced).
bool BookOddsCard(SOddsSource& source, CCard& card, CRandom& random) {
    CFederation& federation = *source.federation;
    // Booking depends on the seed only through the finishes it draws, and leaves the same
    // federation whatever it drew: after the first booking, only those draws are made again.
    if (source.booked && source.asBooked->Restore(federation) &&
        RecordAddresses(federation) == source.bookedRecords) {
        // The stored booking points straight at the federation's records, which is why it is used
        // only when their addresses are unchanged. Otherwise the card is booked in full below.
        RebookCard(*source.booked, source.drawnFinishes, card, random);
        return true;
    }
    // Undoing the last run instead of reading the file again: the same records, far sooner.
    if (!source.asRead->Restore(federation))
        return false;
    // The card object is used again from seed to seed, so the previous run's entries are cleared
    // first.
    card = CCard();
    std::vector<bool> drawn;
    if (!source.card || BookParsedCard(*source.card, federation, card, random, {},
                                       &source.files.gimmicks, source.settings.programDir, &drawn))
        return false;
    // The booking and the federation are recorded here, before the run changes either of them. The
    // drawn flags are kept as well, since RebookCard needs them to repeat the draws.
    source.booked = CopyCard(card);
    source.drawnFinishes = std::move(drawn);
    source.asBooked = std::make_unique<CFederationSnapshot>(federation);
    source.bookedRecords = RecordAddresses(federation);
    return true;
}

} // namespace

// Books and runs the card for one seed. The federation is put back first, so the last run's
// records and titles do not carry over. Gives nullopt when no federation has been read or the card
// cannot be booked.
std::optional<std::vector<SEntryResult>> RunOddsSeed(SOddsSource& source, std::uint32_t seed,
                                                     std::vector<std::string>* messages) {
    if (!source.federation || !source.asRead)
        return std::nullopt;
    SRunSettings settings = source.settings;
    settings.seed = seed;
    // Booking draws from the seed as `run --seed` books; the run seeds its own generator.
    CRandom random(seed);
    if (!source.runCard)
        source.runCard = std::make_unique<CCard>();
    if (!BookOddsCard(source, *source.runCard, random))
        return std::nullopt;
    return RunCardForOdds(*source.runCard, *source.federation, settings, &source.files, messages);
}

// Makes a source that another thread can use beside the first. The stored booking is left out
// because it points to the first source's records, so the copy books in full at its first seed.
std::unique_ptr<SOddsSource> CopyOddsSource(const SOddsSource& source) {
    auto copy = std::make_unique<SOddsSource>();
    copy->cardPath = source.cardPath;
    copy->card = source.card;
    copy->fedPath = source.fedPath;
    copy->settings = source.settings;
    if (source.federation) {
        copy->federation = CopyFederation(*source.federation);
        // The copy is taken from the source as read, whatever the source's last run left.
        if (source.asRead)
            source.asRead->Restore(*copy->federation);
        // Must follow the restore above; taken earlier, it would make the state after the source's
        // last run the copy's starting point.
        copy->asRead = std::make_unique<CFederationSnapshot>(*copy->federation);
    }
    // The move indexes point into the source's own wrestlers: the copy makes its own.
    copy->files.banks = source.files.banks;
    copy->files.gimmicks = source.files.gimmicks;
    copy->files.commercials = source.files.commercials;
    return copy;
}

namespace {

// What the workers share: the collector and the messages, one at a time.
struct SOddsShared {
    // The lock protects the collector and the message list. The two atomic flags are read without
    // it, so a worker can check them between runs without waiting.
    SOddsShared(COddsCollector& collector, const std::atomic<bool>& stop,
                std::vector<std::string>* messages)
        : collector(collector), stop(stop), messages(messages) {}
    COddsCollector& collector;
    const std::atomic<bool>& stop;
    std::vector<std::string>* messages;
    std::mutex lock;
    std::atomic<bool> failed{false};
};

// Takes every jobs-th run, beginning with its own number: of three workers, worker 1 takes runs 1,
// 4, 7 and so on. No run is taken twice, and a run's seed depends on its index alone, not on the
// number of workers.
void OddsWorker(SOddsSource& source, int worker, int jobs, SOddsShared& shared) {
    const long long runs = shared.collector.RunsAsked();
    const std::uint32_t firstSeed = shared.collector.FirstSeed();
    std::vector<std::string> messages;
    for (long long i = worker; i < runs; i += jobs) {
        // Checked only between runs, so a run already started is finished and handed over. Relaxed
        // order is enough for stop, since no other data is read on the strength of it.
        if (shared.stop.load(std::memory_order_relaxed) || shared.failed.load())
            return;
        messages.clear();
        // The run is made before the lock is taken, so workers wait for each other only when
        // handing over results.
        auto results = RunOddsSeed(source, static_cast<std::uint32_t>(firstSeed + i), &messages);
        const std::lock_guard<std::mutex> hold(shared.lock);
        // The same message tends to return with each seed, so a text already in the list is not
        // added again.
        if (shared.messages)
            for (std::string& message : messages)
                if (std::find(shared.messages->begin(), shared.messages->end(), message) ==
                    shared.messages->end())
                    shared.messages->push_back(std::move(message));
        // One seed that cannot be booked ends the whole job: the flag makes the other workers
        // leave before their next run.
        if (!results) {
            shared.collector.CannotBook(i);
            shared.failed = true;
            return;
        }
        shared.collector.Done(i, std::move(*results));
    }
}

} // namespace

void RunOdds(SOddsSource& source, int jobs, COddsCollector& collector,
             const std::atomic<bool>& stop, std::vector<std::string>* messages) {
    // There is no use for more workers than runs: 8 jobs for 3 runs become 3. The inner max keeps
    // the upper bound at 1 when no runs are asked, as clamp needs bounds in order.
    jobs = static_cast<int>(std::clamp<long long>(jobs, 1, std::max(1LL, collector.RunsAsked())));
    SOddsShared shared{collector, stop, messages};
    if (jobs == 1) {
        OddsWorker(source, 0, 1, shared);
        return;
    }
    // Worker 0 runs on the source itself; the others on copies made before any run.
    std::vector<std::unique_ptr<SOddsSource>> copies;
    for (int w = 1; w < jobs; ++w)
        copies.push_back(CopyOddsSource(source));
    std::vector<std::thread> threads;
    // std::thread copies its arguments, so the source and the shared state are passed through
    // std::ref. The copies are all made by now, before worker 0 starts changing the source.
    for (int w = 1; w < jobs; ++w)
        threads.emplace_back(OddsWorker, std::ref(*copies[w - 1]), w, jobs, std::ref(shared));
    // The calling thread does worker 0's share itself, so one thread fewer is started than there
    // are jobs.
    OddsWorker(source, 0, jobs, shared);
    // The threads refer to copies and shared, both local here, so they must end before the
    // function returns.
    for (std::thread& thread : threads)
        thread.join();
}

// Adds results strictly by index, whatever order they arrive in. If 0, 2 and 1 arrive, 2 waits
// until 1 is there, and then both are added. Results behind a gap, as after a stop, stay waiting.
// There is no lock in here; OddsWorker holds the shared one during the call, so onProgress runs on
// a worker's thread and holds up the others while it lasts.
void COddsCollector::Done(long long index, std::vector<SEntryResult> results) {
    m_waiting.emplace(index, std::move(results));
    while (!m_waiting.empty() && m_waiting.begin()->first == m_odds.Runs()) {
        m_odds.Add(m_waiting.begin()->second);
        m_waiting.erase(m_waiting.begin());
        if (onProgress)
            onProgress(m_odds.Runs());
    }
}

// Turns the run's index into its seed for the message: with a first seed of 100, index 3 is
// reported as seed 103.
void COddsCollector::CannotBook(long long index) {
    Fail("the card could not be booked again for seed " + std::to_string(m_firstSeed + index));
}

} // namespace qorv
