#pragma once
// The card: an ordered list of up to 100 entries (matches and segments), with the entry
// kinds, the way codes of a finish, the way options and the list texts.

#include "formats/ReportFormats.h"
#include "roster/Records.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qorv {

class CFederation;
class CGimmick;

inline constexpr int kMaxEntries = 100;
inline constexpr int kMaxWayOptions = 50;
inline constexpr int kMaxEntryWrestlers = 100;
inline constexpr int kMaxEntryTeams = 4;
inline constexpr int kInterferenceRows = 1000;

enum EEntryKind : int {
    kSingles = 0,
    kThreeWay = 1,
    kFourWay = 2,
    kTag = 3,
    kThreeWayTag = 4,
    kFourWayTag = 5,
    kTagElimination = 6,
    kBattleRoyal = 7,
    kTextBlock = 8,
    kCommercialBreak = 9,
    kCrewChange = 10,
    kTournament = 11,
};
inline constexpr int kEntryKindCount = 12;
extern const char* const kEntryKindNames[kEntryKindCount];

enum EWay {
    kWayAuto = -1,
    kWayPin = 0,
    kWaySubmission = 1,
    kWayGetsTo = 2,
    kWayCountOut = 3,
    kWayDq = 4,
};
// "Pin at %s", ... indexed by way code 0..4.
extern const char* const kWayOptionForms[5];
inline constexpr const char* kLetQorvBook = "Let Qorv book the match";
inline constexpr const char* kNonTitleMatch = "Non-Title Match";

struct SWayOption {
    int location = 0;
    int way = 0;
    bool operator==(const SWayOption&) const = default;
};

struct CCardEntry {
    static constexpr std::size_t kListTextWidth = 1999;
    static constexpr std::size_t kDescriptionWidth = 98;
    static constexpr std::size_t kGimmickPathWidth = 199;
    static constexpr std::size_t kTitleWidth = 68;

    std::string m_listText;
    std::optional<std::string> m_textBody;
    std::string m_gimmickPath;
    std::string m_title;
    // Pair 0 belongs to "Let Qorv book the match"; options are pairs 1..m_wayOptionCount.
    std::array<SWayOption, kMaxWayOptions + 1> m_wayOptions{};
    int m_wayOptionCount = 0;
    EEntryKind m_kind = kSingles;
    int m_forcedWinner = 0;
    int m_forcedLocation = 0;
    int m_forcedWay = 0;
    std::array<CWrestler*, kMaxEntryWrestlers> m_wrestlers{};
    int m_wrestlerCount = 0;
    std::array<CTeam*, kMaxEntryTeams> m_teams{};
    int m_teamCount = 0;
    CWrestler* m_attacker = nullptr;
    CWrestler* m_defender = nullptr;
    CWrestler* m_protectedWinner = nullptr;
    int m_refereeIndex = 0;
    std::array<int, 4> m_commentatorIndex{};
    int m_announcerIndex = 0;
    std::array<std::array<unsigned char, 4>, kInterferenceRows> m_interference{};
    CWrestler* m_tournamentWinner = nullptr;

    bool operator==(const CCardEntry&) const = default;
};

class CCard {
public:
    static constexpr std::size_t kEventNameWidth = 48;

    std::string m_eventName;
    const SReportFormat* m_format = &kHtmlFormat; // never null
    std::array<std::unique_ptr<CCardEntry>, kMaxEntries> m_entries;
    int m_entryCount = 0;
    bool m_hasRun = false;

    // Why an entry of `kind` cannot be added now (full card, roster below the kind's
    // minimum), or nullopt when it can.
    std::optional<std::string> CheckAdd(EEntryKind kind, const CFederation& federation) const;
    // Places a filled entry behind the last one; false when the card is full.
    bool Append(std::unique_ptr<CCardEntry> entry);
    // Places a filled entry at `index` (0..count), the later ones moving down; false when
    // the card is full or the index is out of range.
    bool Insert(int index, std::unique_ptr<CCardEntry> entry);
    // Puts an edited entry in the place of entry `index`; false when there is none.
    bool Replace(int index, std::unique_ptr<CCardEntry> entry);
    void Remove(int index);
    void MoveUp(int index);
    void MoveDown(int index);
    void Clear();

    // The entries as they are now, copied, and the card put back to such a copy: a step of
    // Book a Card's undo.
    std::vector<CCardEntry> Entries() const;
    void SetEntries(const std::vector<CCardEntry>& entries);
};

// The way options of a gimmick, in location order and within a location in the order pin,
// submission, gets to, count-out, DQ. Stored as pairs 1..n of the entry.
void BuildWayOptions(const CGimmick& gimmick, CCardEntry& entry);
// "Pin at Ring", ... for option k (1-based) of the entry, from the gimmick's names.
std::string WayOptionText(const CGimmick& gimmick, const SWayOption& option);

// The last way option of the entry with this way code, or 0 when there is none.
int LastOptionOfWay(const CCardEntry& entry, int way);
// Sets the entry's finish from option k (1-based); k 0 leaves the finish -1.
void TakeOption(CCardEntry& entry, int k);
// Draws an option with random.Draw(n) + 1, as booking and the run-time finishes do; with no
// options at all the finish becomes -1 (the draw is made all the same).
void DrawOption(CCardEntry& entry, CRandom& random);

// List texts, one function per form, as the booking dialogs write them.
std::string ListTextTwo(const std::string& one, const std::string& two, const std::string& title,
                        const std::string& gimmick); // singles
std::string ListTextTeams(const std::string& one, const std::string& two,
                          const std::string& title); // tag, tag elimination
std::string ListTextThree(const std::string& one, const std::string& two, const std::string& three,
                          const std::string& title,
                          const std::string& gimmick); // three-way, three-way tag
std::string ListTextFour(const std::string& one, const std::string& two, const std::string& three,
                         const std::string& four, const std::string& title,
                         const std::string& gimmick); // four-way, four-way tag
std::string ListTextBattleRoyal(int count, const std::string& gimmick,
                                const std::string& title); // battle royal
inline constexpr const char* kListTextCommercial = "Commercial Break";
inline constexpr const char* kListTextCrew = "Commentary Team Change";
inline constexpr const char* kListTextTournament = "8 Man Standard Tournament";

} // namespace qorv
