#pragma once
// The state every writer of one card run shares.

#include "formats/ReportFormats.h"
#include "narration/MatchTally.h"
#include "platform/Desktop.h"
#include "resources/CommentaryBank.h"
#include "resources/Commercials.h"
#include "resources/Gimmick.h"
#include "roster/Bytes.h"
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

// The values of the four wrestlers asked about last, found again without hashing: a run asks
// about a move's attacker and defender over and over, and a tag match about four. They point
// into a node-based map (whose entries stay put), so a copy starts without them.
template <class Value> struct SRecentFour {
    struct SRecent {
        const CWrestler* wrestler = nullptr;
        Value* value = nullptr;
    };
    std::array<SRecent, 4> recent{};
    SRecentFour() = default;
    SRecentFour(const SRecentFour&) {}
    SRecentFour& operator=(const SRecentFour&) {
        recent = {};
        return *this;
    }
    Value* Find(const CWrestler& wrestler) const {
        return recent[0].wrestler == &wrestler   ? recent[0].value
               : recent[1].wrestler == &wrestler ? recent[1].value
               : recent[2].wrestler == &wrestler ? recent[2].value
               : recent[3].wrestler == &wrestler ? recent[3].value
                                                 : nullptr;
    }
    void Keep(const CWrestler& wrestler, Value& value) {
        if (recent[0].wrestler != &wrestler) {
            recent[3] = recent[2];
            recent[2] = recent[1];
            recent[1] = recent[0];
            recent[0] = {&wrestler, &value};
        }
    }
};

// The commentary banks read during a run, by file name, with the bank each of the last few
// speakers spoke from: a run asks for the speaker's bank at every line. A remembered bank
// is only given for the same file name, and forgotten whenever banks may go away.
class CBankCache {
public:
    using Banks = std::map<std::string, CCommentaryBank, std::less<>>;

    CBankCache() = default;
    CBankCache(const CBankCache& other) : m_banks(other.m_banks) {}
    CBankCache& operator=(const CBankCache& other) {
        m_banks = other.m_banks;
        m_recent = {};
        return *this;
    }
    // Takes over the banks of an earlier run; hands them on to the next.
    void Adopt(Banks&& banks) {
        m_banks = std::move(banks);
        m_recent = {};
    }
    Banks Release() {
        Banks banks = std::move(m_banks);
        m_banks.clear();
        m_recent = {};
        return banks;
    }
    void clear() {
        m_banks.clear();
        m_recent = {};
    }
    std::size_t size() const { return m_banks.size(); }
    const CCommentaryBank& at(const std::string& file) const { return m_banks.at(file); }
    // The bank of `file`, made empty when new, to be written: its lines are counted again
    // when spoken.
    CCommentaryBank& operator[](const std::string& file) {
        CCommentaryBank& bank = m_banks[file];
        bank.ForgetCounts();
        return bank;
    }
    // The bank of `file` that `speaker` speaks from, kept as his; nullptr when not read yet.
    const CCommentaryBank* Find(const CCommentator* speaker, const std::string& file) {
        for (const SRecent& recent : m_recent)
            if (recent.speaker == speaker && recent.speaker && recent.file->size() == file.size() &&
                SameBytes(recent.file->data(), file.data(), file.size()))
                return recent.bank;
        const auto found = m_banks.find(file);
        if (found == m_banks.end())
            return nullptr;
        Keep(speaker, found);
        return &found->second;
    }
    // Adds the bank read from `file`, kept as `speaker`'s.
    const CCommentaryBank& Add(const CCommentator* speaker, const std::string& file,
                               CCommentaryBank bank) {
        const auto added = m_banks.insert_or_assign(file, std::move(bank)).first;
        Keep(speaker, added);
        return added->second;
    }

private:
    // Map nodes stay put until they are erased, so these hold while the map is only added to.
    struct SRecent {
        const CCommentator* speaker = nullptr;
        const std::string* file = nullptr;
        const CCommentaryBank* bank = nullptr;
    };
    void Keep(const CCommentator* speaker, Banks::iterator at) {
        m_recent[m_next] = {speaker, &at->first, &at->second};
        m_next = (m_next + 1) % m_recent.size();
    }
    Banks m_banks;
    std::array<SRecent, 4> m_recent{};
    std::size_t m_next = 0;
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
    // The filled slots of m_commentators as ChooseSpeaker last saw them, found again while
    // the slots hold the same commentators.
    struct SCrew {
        std::array<CCommentator*, 4> seen{};
        std::array<CCommentator*, 4> filled{};
        int count = 0;
        bool oneCommentator = true; // every filled slot holds the same one
    };
    SCrew m_crew;
    CCommentator* m_announcer = nullptr;
    bool m_includeCommentary = true;
    bool m_blockOpen = false;
    int m_countOutCount = -1;
    // Banks read during this run, by file name: each bank file is read at most once a run.
    CBankCache m_bankCache;
    // Gimmicks read during this run, by path, as CGimmick::Load left them: each gimmick
    // file is read at most once a run. A file that could not be read is not kept.
    GimmickFiles m_gimmickCache;
    // com.dat as the first commercial break of this run read it (nullopt inside: missing);
    // nullopt until then.
    std::optional<std::optional<Commercials>> m_commercials;
    // A wrestler's moves by positions and type, with how many placeholders each of their
    // texts holds, counted when a run that keeps no text first writes it.
    struct SIndexedMoves {
        static constexpr std::uint8_t kUncounted = 0xff;
        CMoveIndex index;
        std::vector<std::uint8_t> placeholders; // three a move slot; empty until asked
    };
    // The moves of every wrestler who drew one this run: a run never edits moves, so each
    // wrestler's list is indexed once a run. Whoever replaces the map clears m_recentMoves
    // and m_picked.
    std::unordered_map<const CWrestler*, SIndexedMoves> m_moveIndexes;
    SRecentFour<SIndexedMoves> m_recentMoves;
    SIndexedMoves& MovesOf(const CWrestler& wrestler) {
        SIndexedMoves* moves = m_recentMoves.Find(wrestler);
        return moves && moves->index.Fits(wrestler) ? *moves : IndexMoves(wrestler);
    }
    // The index from m_moveIndexes, made there when new to the run or out of date, and kept
    // as the most recent.
    SIndexedMoves& IndexMoves(const CWrestler& wrestler);
    // The move GetMove handed out last, where it lies: the text of the move written next is
    // nearly always that one's. A copy of the context starts without it.
    struct SPicked {
        const CMove* move = nullptr;
        SIndexedMoves* moves = nullptr;
        int slot = 0;
        SPicked() = default;
        SPicked(const SPicked&) {}
        SPicked& operator=(const SPicked&) {
            move = nullptr;
            moves = nullptr;
            return *this;
        }
    };
    SPicked m_picked;
    void Picked(const CMove& move, SIndexedMoves& moves, int slot) {
        m_picked.move = &move;
        m_picked.moves = &moves;
        m_picked.slot = slot;
    }
    // How many placeholders text k of `move` holds, as CountPlaceholders finds them; for the
    // move picked last, counted once a run.
    int PlaceholdersOf(const CMove& move, int k) {
        if (&move == m_picked.move) {
            const std::vector<std::uint8_t>& counts = m_picked.moves->placeholders;
            if (!counts.empty()) {
                const std::uint8_t count = counts[3 * static_cast<std::size_t>(m_picked.slot) +
                                                  static_cast<std::size_t>(k)];
                if (count != SIndexedMoves::kUncounted)
                    return count;
            }
        }
        return CountPlaceholdersOf(move, k);
    }
    // PlaceholdersOf the long way: counted, and kept when the move is the one picked last.
    int CountPlaceholdersOf(const CMove& move, int k);
    // Draws the wrestler's display name among his alternatives, as
    // PickAlternative(-1, m_random) does; his name is split once a run (a run never edits it).
    // Inline: a run draws a name for every placeholder of every move text. With
    // m_showDrawnNames off, the draw is stepped over and the display name left as it is.
    void RedrawName(CWrestler& wrestler) {
        if (!m_showDrawnNames) {
            m_random.Skip(1);
            return;
        }
        RedrawKeptName(wrestler);
    }
    // RedrawName for a text the report keeps, which a run that shows no drawn name has none
    // of: the placeholders of kept texts need not test m_showDrawnNames.
    void RedrawKeptName(CWrestler& wrestler) {
        SNameSplit& split = SplitOf(wrestler);
        Show(wrestler, split, m_random.Draw(static_cast<int>(split.alternatives.size())));
    }
    // As `times` turns of RedrawName(*a) then RedrawName(*d) (either may be null) for a text
    // nobody keeps: every draw is made, only the last of each is shown, since no name is
    // read between them; with m_showDrawnNames off, none is shown.
    void RedrawNames(CWrestler* a, CWrestler* d, int times);
    // Where each alternative of a wrestler's name starts and how long it is as a display
    // name, by wrestler, with the length of the name split (a name of another length is
    // split again).
    struct SNameSplit;
    SNameSplit& SplitOf(const CWrestler& wrestler) {
        SNameSplit* split = m_recentSplits.Find(wrestler);
        return split && split->nameSize == wrestler.m_name.size() ? *split : SplitName(wrestler);
    }
    // Shows alternative k of the split as the wrestler's display name.
    void Show(CWrestler& wrestler, SNameSplit& split, int k) {
        // A name of one alternative: the display name left as the last draw showed it
        // (same text, same size) still is it, as every writer of a display name writes
        // an alternative of the name.
        if (split.alternatives.size() == 1 && wrestler.m_displayName.data() == split.shownData &&
            wrestler.m_displayName.size() == split.shownSize)
            return;
        ShowAlternative(wrestler, split, k);
    }
    struct SNameSplit {
        std::size_t nameSize = 0;
        std::vector<std::pair<std::uint32_t, std::uint32_t>> alternatives;
        // The display name's text and size as the last draw left it, for a name of one
        // alternative; null when not known.
        const char* shownData = nullptr;
        std::size_t shownSize = 0;
    };
    std::unordered_map<const CWrestler*, SNameSplit> m_nameSplits;
    SRecentFour<SNameSplit> m_recentSplits;
    // The split of the wrestler's name from m_nameSplits, made there when his name is new to
    // the run or has another length, and kept as the most recent.
    SNameSplit& SplitName(const CWrestler& wrestler);
    // Sets the display name to alternative k of the split.
    void ShowAlternative(CWrestler& wrestler, SNameSplit& split, int k);
    // The entry being run so far; and whether title changes reach the history file (off
    // for runs that are only counted).
    SMatchOutcome m_outcome;
    // Whether the moves go into m_outcome.tally: off for a run that is only counted and rates
    // nothing, as nothing reads the tally then.
    bool m_tallyMoves = true;
    // Whether RedrawName and RedrawNames show the names they draw: off for a run that is only
    // counted, as such a run notes no names and keeps no text, so nothing reads a display name
    // drawn in it. Off, they step over their draws, which an observer of the draws would miss.
    bool m_showDrawnNames = true;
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
