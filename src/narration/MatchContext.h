#pragma once
// The state every writer of one card run shares.

#include "formats/ReportFormats.h"
#include "narration/MatchTally.h"
#include "platform/Desktop.h"
#include "resources/CommentaryBank.h"
#include "resources/Commercials.h"
#include "resources/Gimmick.h"
#include "roster/MoveIndex.h"
#include "roster/Random.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace qorv {

struct CMove;
struct CReferee;
struct CCommentator;
struct CTeam;
struct CWrestler;

// What the match being run came to, noted as it happens for callers that count the
// results of many runs. The runner clears it before each entry; nothing of the run reads it.
struct SMatchOutcome {
    CWrestler* winner = nullptr;  // singles kinds, battle royal, tournament
    CTeam* winningTeam = nullptr; // tag kinds
    // The winner's name as the finish gave it, before the announcement goes back to his
    // first alternative; empty when the flow did not note one.
    std::string shownWinner;
    int way = -1;              // the way code of the last finish run, -1 for none
    int location = -1;         // and its location
    bool titleChanged = false; // a title-history line was due
    int exchanges = 0;         // exchanges of the fight loop, every fall counted
    SMatchTally tally;         // what happened in it, for the rating
};

// What a program decides for a run before it starts, filled in once; nothing on the run
// path reads the program's own settings.
struct SRunSettings {
    // The seed as the user gave it (the ledger keeps it); none: `seconds` seeds the run.
    std::optional<std::uint32_t> seed;
    // The calendar time in seconds when the run was asked for.
    std::uint32_t seconds = 0;
    // The date of title-history lines and the ledger.
    SDate date;
    bool debug = false;
    // Each match's stars and why-line follow its result in the report.
    bool ratings = false;
    // The program directory, ending in "/": commentary banks, com.dat, the ledger.
    std::string programDir;
    // Sees every draw of the run when set (the tests' draw signature); not owned.
    IDrawObserver* drawObserver = nullptr;

    std::uint32_t Seed() const { return seed.value_or(seconds); }
};

// The settings of a run asked for now: the seed and date as given, else `clock`'s.
SRunSettings MakeRunSettings(std::optional<std::uint32_t> seed, std::optional<SDate> date,
                             bool debug, std::string programDir, IClock& clock);

// Where a run tells what it is doing. Every call has a default that does nothing.
class IRunEvents {
public:
    virtual ~IRunEvents() = default;
    // "%d%% done" before each entry, "100% done" at the end.
    virtual void Caption(const std::string& /*text*/) {}
    // The bar: `position` entries of `count` have run.
    virtual void Position(int /*position*/, int /*count*/) {}
    // Entry `index` has run and came to `outcome` (segments come to nothing).
    virtual void EntryRun(int /*index*/, const SMatchOutcome& /*outcome*/) {}
    // A plain pause between entries (the desktop keeps its windows painted meanwhile).
    virtual void Pause(int /*milliseconds*/) {}
};

struct CMatchContext {
    static constexpr std::size_t kReportPathWidth = 259;
    static constexpr std::size_t kEventNameWidth = 48;

    SRunSettings m_settings;
    // The run's own generator, seeded when the entries start.
    CRandom m_random;
    // The built-in move last handed out, for a request of a type outside 0..5.
    const CMove* m_lastBuiltIn = nullptr;

    std::string m_reportPath;
    std::string m_eventName;
    const SReportFormat* m_format = &kHtmlFormat; // the card's; never null
    CGimmick m_gimmick;
    CReferee* m_referee = nullptr;
    CCommentator* m_speaker = nullptr;
    CCommentator* m_lastSpeaker = nullptr;
    std::array<CCommentator*, 4> m_commentators{};
    CCommentator* m_announcer = nullptr;
    bool m_includeCommentary = true;
    bool m_blockOpen = false;
    int m_countOutCount = -1;
    // Banks read during this run, by file name: each bank file is read at most once a run.
    std::map<std::string, CCommentaryBank, std::less<>> m_bankCache;
    // Gimmicks read during this run, by path, as CGimmick::Load left them: each gimmick
    // file is read at most once a run. A file that could not be read is not kept.
    GimmickFiles m_gimmickCache;
    // com.dat as the first commercial break of this run read it (nullopt inside: missing);
    // nullopt until then.
    std::optional<std::optional<Commercials>> m_commercials;
    // The moves of every wrestler who drew one this run, by positions and type: a run never
    // edits moves, so each wrestler's list is indexed once a run.
    std::unordered_map<const CWrestler*, CMoveIndex> m_moveIndexes;
    const CMoveIndex& MovesOf(const CWrestler& wrestler);
    // Draws the wrestler's display name among his alternatives, as
    // PickAlternative(-1, m_random) does; his name is split once a run (a run never edits it).
    void RedrawName(CWrestler& wrestler);
    // Where each alternative of a wrestler's name starts and how long it is as a display
    // name, by wrestler, with the length of the name split (a name of another length is
    // split again).
    struct SNameSplit {
        std::size_t nameSize = 0;
        std::vector<std::pair<std::uint32_t, std::uint32_t>> alternatives;
    };
    std::unordered_map<const CWrestler*, SNameSplit> m_nameSplits;
    // The splits of the two wrestlers drawn last, nearly always a move's attacker and
    // defender, found again without hashing: a run draws a name for every move. They point
    // into m_nameSplits (whose entries stay put), so a copy of the context starts without.
    struct SRecentSplits {
        struct SRecent {
            const CWrestler* wrestler = nullptr;
            SNameSplit* split = nullptr;
        };
        std::array<SRecent, 2> recent{};
        SRecentSplits() = default;
        SRecentSplits(const SRecentSplits&) {}
        SRecentSplits& operator=(const SRecentSplits&) {
            recent = {};
            return *this;
        }
    };
    SRecentSplits m_recentSplits;
    // The split of the wrestler's name from m_nameSplits, made there when his name is new to
    // the run or has another length, and kept as the most recent.
    SNameSplit& SplitName(const CWrestler& wrestler);
    // The entry being run so far; and whether title changes reach the history file (off
    // for runs that are only counted).
    SMatchOutcome m_outcome;
    bool m_keepTitleHistory = true;
    // Title-history lines this run could not write, each as a whole message naming the
    // file, the line and the reason; the run goes on without them.
    std::vector<std::string> m_historyFailures;
    // What the run has to tell the user (a missing com.dat), in order; the caller shows it
    // once the run is over, so that no box stops a run half-way.
    std::vector<std::string> m_messages;
    // Where the run collects its title-history lines instead of appending them at once (a
    // caller that appends them only once its other outputs are written); nullptr: append.
    std::vector<std::string>* m_pendingHistory = nullptr;

    // Number of filled commentator slots.
    int FilledCommentators() const;
};

} // namespace qorv
