#pragma once
// The odds of a card: what its matches come to over many runs with consecutive seeds,
// counted exactly, so that any split of the runs gives the same figures.

#include "narration/MatchContext.h"
#include "resources/CommentaryBank.h"
#include "resources/Gimmick.h"
#include "roster/Federation.h"
#include "roster/MoveIndex.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace qorv {

class CCard;
class CFederation;
class CRunClock;
struct SParsedCard;

// What one match entry came to in one run, as plain numbers that can travel between
// processes. A segment, or a match that was not held, has winner -1.
struct SEntryResult {
    int winner = -1;      // roster index of the winning wrestler (team for tag kinds)
    int way = -1;         // way code of the last finish run, -1 for none
    int location = -1;    // its location, -1 with no finish
    int titleChanged = 0; // 1 when the title has a new holder
    int exchanges = 0;    // exchanges of the fight loop, every fall counted
    int points = -1;      // the match's rating, 0..100; -1 for an entry not rated
};
inline constexpr int kEntryResultFields = 6;

// The commentary banks, gimmicks and com.dat read by one run, handed on to the next: a run only
// reads them, and the files stay as they are while the runs are made. So are the move
// indexes of the wrestlers, when the runs are made on one federation restored in place
// (its moves never change).
struct SRunFiles {
    std::map<std::string, CCommentaryBank, std::less<>> banks;
    GimmickFiles gimmicks;
    std::unordered_map<const CWrestler*, CMatchContext::SIndexedMoves> moveIndexes;
    std::optional<std::optional<Commercials>> commercials;
};

// Runs the booked card once as the card runner does, seeded from `settings`, with nothing
// written (no report, no title history): one result per card entry. The federation's
// records and titles change as in any run. With `files`, the run starts with the files
// read before and leaves its own there.
// What the run has to tell the user goes to `messages` when given.
std::vector<SEntryResult> RunCardForOdds(CCard& card, CFederation& federation,
                                         const SRunSettings& settings, SRunFiles* files = nullptr,
                                         std::vector<std::string>* messages = nullptr);

// What the figures of one entry are about.
enum class EOddsKind {
    Segment,     // not counted
    Match,       // singles and tag matches: winners, finishes, title, length
    BattleRoyal, // winners and title
    Tournament,  // winners
};

// The counts of one entry over the runs added so far.
struct SEntryOdds {
    EOddsKind kind = EOddsKind::Segment;
    int entryKind = -1;               // the card entry's kind, 0..11
    std::string heading;              // the entry's list text
    std::string title;                // the title at stake; empty for none
    bool teams = false;               // the participants are tag teams
    std::vector<int> participants;    // roster indexes, in booking order
    std::map<int, std::string> names; // roster index -> name, winners outside the booking too
    std::map<int, long long> wins;    // roster index (-1: no winner) -> runs
    std::map<std::pair<int, int>, long long> finishes; // (way, location) -> runs
    std::vector<std::string> locations;                // the gimmick's location names by index
    long long titleChanges = 0;
    std::map<int, long long> lengths; // exchanges -> runs
    // What the booker decided: the winner's roster index, and the finish (way, location);
    // -1 where the run decides.
    int bookedWinner = -1;
    std::pair<int, int> bookedFinish{-1, -1};
    std::map<int, long long> points; // rating points -> runs, for the rated kinds
};

class COdds {
public:
    // The entries of `card` as booked against `federation` (names are taken from it, the
    // gimmicks are read for their location names).
    COdds(const CCard& card, const CFederation& federation);

    // Adds one run's results (one per entry, as RunCardForOdds gives them).
    void Add(const std::vector<SEntryResult>& run);
    long long Runs() const { return m_runs; }
    const std::vector<SEntryOdds>& Entries() const { return m_entries; }

private:
    std::vector<SEntryOdds> m_entries;
    std::vector<std::string> m_wrestlerNames;
    std::vector<std::string> m_teamNames;
    long long m_runs = 0;
};

// The value at or below which `percent` per cent of the counted values lie (nearest rank);
// 0 for an empty count.
int Percentile(const std::map<int, long long>& counts, int percent);

// The expected rating of a match over the runs that rated it: the mean points, rounded half
// up, and the middle 80 % of the runs (from the 10th to the 90th percentile).
struct SExpectedRating {
    long long runs = 0;
    int points = 0;
    int low = 0;
    int high = 0;
};
// nullopt when no run rated the match.
std::optional<SExpectedRating> ExpectedRating(const std::map<int, long long>& points);

// "Pin at Ring" for a finish of the entry; "no finish" for way -1.
std::string FinishName(const SEntryOdds& entry, int way, int location);

// count of total in tenths of a per cent, rounded half up (417 for 41.7 %), and as text
// with one decimal ("41.7"); 0 when total is 0.
long long TenthsOfPerCent(long long count, long long total);
std::string PerCent(long long count, long long total);

// The card and federation as read once; each run puts the federation back as read, books
// the card afresh on it and runs it, exactly as `run` would with that seed.
struct SOddsSource {
    std::string cardPath;
    std::shared_ptr<const SParsedCard> card;
    std::string fedPath;
    // The federation the runs are made on, and it as read from the file.
    std::unique_ptr<CFederation> federation;
    std::unique_ptr<const CFederationSnapshot> asRead;
    // Banks and gimmicks as the runs made on this source read them.
    SRunFiles files;
    // The card as the first run booked it (the entries whose finish it drew flagged), and the
    // federation as that booking left it: a later run puts the federation back so and books
    // the card again by drawing those finishes anew. The entries point into `federation`,
    // whose records a restore overwrites in place; `bookedRecords`, the records' addresses
    // then, are checked before the card is used again.
    std::unique_ptr<const CCard> booked;
    std::vector<bool> drawnFinishes;
    std::unique_ptr<const CFederationSnapshot> asBooked;
    std::vector<const void*> bookedRecords;
    // The card of the last run, booked over for the next.
    std::unique_ptr<CCard> runCard;
    // What every run is made with (the program directory; no debug traces); each run's
    // seed is its own.
    SRunSettings settings;
};

// Reads the federation file into `source`, and the card file; the refusal line on failure.
std::optional<std::string> ReadOddsFederation(const std::string& fedPath, SOddsSource& source);
std::optional<std::string> ReadOddsCard(const std::string& cardPath, SOddsSource& source);

// The run of `seed`: the card is booked afresh and run with nothing written, as `run --seed`
// would. nullopt when the card no longer books. What the run has to tell the user goes to
// `messages` when given.
std::optional<std::vector<SEntryResult>> RunOddsSeed(SOddsSource& source, std::uint32_t seed,
                                                     std::vector<std::string>* messages = nullptr);

// A source of a worker's own: a copy of `source`'s federation as read, the same parsed card
// and settings, and the banks and gimmicks read so far.
std::unique_ptr<SOddsSource> CopyOddsSource(const SOddsSource& source);

class COddsCollector;

// Makes the runs of `collector` on `jobs` threads (the calling one when 1): worker w makes
// the runs w, w + jobs, ... on a source of its own, and the collector takes them in seed
// order. `stop` is read between runs: the runs added by then are kept. What the runs have
// to tell the user goes to `messages`, each text once, when given.
void RunOdds(SOddsSource& source, int jobs, COddsCollector& collector,
             const std::atomic<bool>& stop, std::vector<std::string>* messages = nullptr);

// Takes the runs as they finish, in any order, and adds them to the odds in seed order (a
// run that finished out of turn waits until those before it are in).
class COddsCollector {
public:
    COddsCollector(COdds& odds, std::uint32_t firstSeed, long long runs)
        : m_odds(odds), m_firstSeed(firstSeed), m_runs(runs) {}

    // Called with the number of runs added so far, each time it grows.
    std::function<void(long long)> onProgress;

    void Done(long long index, std::vector<SEntryResult> results);
    // Booking is the same for every seed unless a gimmick file changed under the runs.
    void CannotBook(long long index);
    void Fail(std::string reason) {
        if (!m_failure)
            m_failure = std::move(reason);
    }

    std::uint32_t FirstSeed() const { return m_firstSeed; }
    long long RunsAsked() const { return m_runs; }
    const std::optional<std::string>& Failure() const { return m_failure; }

private:
    COdds& m_odds;
    std::uint32_t m_firstSeed;
    long long m_runs;
    std::map<long long, std::vector<SEntryResult>> m_waiting;
    std::optional<std::string> m_failure;
};

} // namespace qorv
