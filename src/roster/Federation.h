#pragma once
// The open federation: identity, report options, the five roster lists with their
// look-ups, deletions and sorts, the repair step Tidy, and the .qfd file.

#include "roster/FileLock.h"
#include "roster/Records.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qorv {

inline constexpr int kMaxWrestlers = 1000;
inline constexpr int kMaxTeams = 500;
inline constexpr int kMaxTitles = 100;
inline constexpr int kMaxCommentators = 100;
inline constexpr int kMaxReferees = 100;

class CSafeFileWriter;
// The ranking keys of the rankings page's sorts, in the order the dialog lists them.
enum class ERankingKey { Wins, Losses, Ratio, Name, Push };

// A show's results that are kept only with the federation: its title-history lines and
// its results-ledger line, written together with the records and titles at Save.
struct SWaitingShow {
    std::string event;
    std::vector<std::string> historyLines;
    std::string ledgerPath;
    std::string ledgerLine; // one JSON line, newline included
    std::string storedPath; // the stored show the line names, and its bytes
    std::string stored;
};

class CFederation {
public:
    static constexpr std::size_t kNameWidth = 98;
    static constexpr std::size_t kOwnerWidth = 98;
    static constexpr std::size_t kWebsiteWidth = 198;
    static constexpr std::size_t kPathWidth = 299;
    static constexpr std::size_t kColorWidth = 10;

    std::string m_name = "None";
    std::string m_owner = "None";
    std::string m_website = "None";
    std::array<std::unique_ptr<CWrestler>, kMaxWrestlers> m_wrestlers;
    std::array<std::unique_ptr<CTeam>, kMaxTeams> m_teams;
    std::array<std::unique_ptr<CTitle>, kMaxTitles> m_titleRecords;
    std::array<std::unique_ptr<CCommentator>, kMaxCommentators> m_commentators;
    std::array<std::unique_ptr<CReferee>, kMaxReferees> m_referees;
    std::string m_path;
    std::string m_fontColor = "black";
    std::string m_backgroundColor = "white";
    int m_wrestlerCount = 0;
    int m_teamCount = 0;
    int m_titleCount = 0;
    int m_commentatorCount = 0;
    int m_refereeCount = 0;
    // Unsaved changes: set by the editing functions, cleared by reading and by Save.
    bool m_changed = false;
    // The lines of the file (from 1) that were not UTF-8 and were read as Windows-1252; the
    // next save writes them in UTF-8 (and says which they were).
    std::vector<int> m_convertedLines;
    // The file at m_path as this federation last read or wrote it: a save tells by it
    // whether someone else has written the file since.
    SFileStamp m_diskStamp;
    // Shows run in the window whose results wait for Save with the records and titles they
    // changed: written at the next save, dropped with the changes (reset, reload, No).
    std::vector<SWaitingShow> m_waitingShows;
    int m_includeCommentary = 1;
    int m_blockFormat = 1;
    int m_statMax = 10;
    int m_onlyEndings = 0;
    int m_matchHeadings = 1;

    void Reset();

    // Look-ups: index or -1 (rules of each in the .cpp).
    int FindWrestler(const std::string& name);
    int FindTeam(const std::string& name) const;
    int FindTitle(const std::string& name) const;
    int FindCommentator(const std::string& name) const;
    int FindReferee(const std::string& name) const;

    // Appends a record behind the last one; false (record not taken) when the list is full.
    bool AddWrestler(std::unique_ptr<CWrestler> wrestler);
    bool AddTeam(std::unique_ptr<CTeam> team);
    bool AddTitle(std::unique_ptr<CTitle> title);
    bool AddCommentator(std::unique_ptr<CCommentator> commentator);
    bool AddReferee(std::unique_ptr<CReferee> referee);

    // Takes the record at `index` out of its list (later records move up, count - 1);
    // nullptr when the index is not below the count. The roster list's editors use it.
    std::unique_ptr<CWrestler> TakeWrestler(int index);
    std::unique_ptr<CTeam> TakeTeam(int index);
    std::unique_ptr<CTitle> TakeTitle(int index);
    std::unique_ptr<CCommentator> TakeCommentator(int index);
    std::unique_ptr<CReferee> TakeReferee(int index);

    void DeleteWrestler(const std::string& name);
    void DeleteTeam(const std::string& name);
    void DeleteTitle(const std::string& name);
    void DeleteCommentator(const std::string& name);
    void DeleteReferee(const std::string& name);

    void SortWrestlers();
    void SortTeams();
    void SortTitles();
    void SortCommentators();
    void SortReferees();
    void SortWrestlersBy(ERankingKey key);
    void SortTeamsBy(ERankingKey key);

    void Tidy();

    // Names that point at a wrestler by his first alternative, as stored: team member
    // slots and the escorts of wrestlers and teams. A rename or a deletion that left them
    // would break the team without a word.
    // Every slot and escort equal to `oldName` becomes `newName`; true when one changed.
    bool RenameWrestlerReferences(const std::string& oldName, const std::string& newName);
    // The teams naming `name` as a member, and the wrestlers and teams naming him as escort.
    struct SReferences {
        std::vector<std::string> teams;
        std::vector<std::string> escorted;
    };
    SReferences WrestlerReferences(const std::string& name) const;
    // Takes `name` off every team (later members move up) and every escort it fills
    // becomes "None".
    void RemoveWrestlerReferences(const std::string& name);
    // One line per member slot or escort that names no roster wrestler, e.g.
    // `team "Crew": member "Cole Ransom" names no wrestler`.
    std::vector<std::string> DanglingReferences() const;
    void ClearTitleFromWrestlers(const std::string& title);
    void ClearTitleFromTeams(const std::string& title);

    // Reads a .qfd stream into a federation that was just constructed or reset. A count
    // beyond a list's room, a number that does not read, or data that ends before the
    // counts say refuses the whole file: the federation is reset, `error` says why
    // (kNotFederationFile with the reader's name and line for damage), and false is
    // returned. A text longer than its field is clipped without complaint.
    // With EMoveReading::Passed the wrestlers are read without their moves.
    bool Read(CLineReader& in, std::string* error = nullptr,
              EMoveReading moves = EMoveReading::Kept);
    // Writes the .qfd text of the federation as it stands: nothing is tidied or sorted and
    // m_changed is left alone, so a copy can be written without touching the open roster.
    void Write(CLineWriter& out) const;
    // What a save does before writing: Tidy, then every list sorted.
    void TidyAndSort();

    // File helpers: Load replaces the federation with the file's and sets m_path; false
    // with `error` when the file cannot be opened or is refused (damaged, or UTF-16), and
    // then the federation is left exactly as it was. Save tidies and sorts, writes through a
    // temporary file, sets m_path and clears m_changed; false (m_changed left set) when it cannot
    // be written, with the system's reason in `error` when given.
    bool Load(const std::string& path, std::string* error = nullptr);
    bool Save(const std::string& path, std::string* error = nullptr);
    // What a save does once the file is in place: m_path, the stamp, no change left.
    void MarkSaved(const std::string& path);
    // Writes the .qfd text into `file` and readies it (Prepare), for a caller that puts it
    // in place later (Commit); false when it cannot be written, the reason in file.Error().
    bool WriteFile(CSafeFileWriter& file);
};

// Reads the federation file at `path` for a command: the refusal line naming the path and
// why, or nullopt (m_path is then `path`).
std::optional<std::string> ReadFederationFile(const std::string& path, CFederation& federation,
                                              EMoveReading moves = EMoveReading::Kept);

// A copy of every record and setting; a team's match-time links to its members are left
// unset, as reading the file leaves them.
std::unique_ptr<CFederation> CopyFederation(const CFederation& federation);
// The same into `to`, whose records are overwritten in place (their memory reused).
void CopyFederation(const CFederation& from, CFederation& to);
// A federation as a card run may change it, kept aside so that cards can be run on the
// federation itself, each run undone before the next: every record and setting, and the
// wrestlers' moves' use marks, but not the moves (a run never changes one).
class CFederationSnapshot {
public:
    explicit CFederationSnapshot(const CFederation& federation);
    ~CFederationSnapshot();
    CFederationSnapshot(const CFederationSnapshot&) = delete;
    CFederationSnapshot& operator=(const CFederationSnapshot&) = delete;

    // Puts `federation` back as it was when taken; the moves' use marks only of wrestlers
    // whose marks changed. False, and nothing changed, when its wrestlers' move lists are not
    // those of the snapshot.
    bool Restore(CFederation& federation) const;

private:
    static constexpr std::uint8_t kNoMove = 2;
    std::unique_ptr<CFederation> m_state; // the wrestlers without their moves
    // By wrestler slot, one per move slot: its use mark, or kNoMove for an empty slot.
    std::vector<std::vector<std::uint8_t>> m_marks;
};

// The .qfd text `federation` would be saved as, made from a copy: the federation itself keeps
// its order and its changed flag.
std::string FederationText(const CFederation& federation);

inline constexpr const char* kNotFederationFile =
    "%s is not a federation file, or is damaged (line %d)";

// The message of an addition refused because its list is full, e.g.
// "The roster is full: a federation has room for 1000 wrestlers."
std::string ListFullMessage(const std::string& records, int room);

} // namespace qorv
