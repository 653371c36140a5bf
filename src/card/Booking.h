#pragma once
// The booking rules of the card entry dialogs as plain functions: what each dialog checks
// at "&Ok" (in its order, with its message) and what it stores in the entry. The booking
// dialogs and the command-line card file both call these, so an entry booked either way
// is the same entry.

#include "card/Card.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace qorv {

class CFederation;
class CGimmick;
class CRosterIndex;

// Messages of the booking dialogs.
inline constexpr const char* kGimmickNotFound = "Gimmick file not found";
inline constexpr const char* kDuplicateParticipants =
    "You have duplicate wrestlers/teams in the match";
inline constexpr const char* kTooFewForBattleRoyal =
    "There must be at least four wrestlers in a Battle Royal";
inline constexpr const char* kBattleRoyalFull = "The maximum of 100 wrestlers has been reached";
inline constexpr const char* kNoDescription = "Please provide a discription";
inline constexpr const char* kCommentatorSlotsOrder =
    "The Commentator slots must be used in order.";
// Bookings that could not run: a drawn finish with nothing to draw from, a team that
// cannot field anyone.
inline constexpr const char* kNoWayToFinish = "The gimmick offers no way to finish this match";
inline constexpr const char* kTeamWithoutWrestlers = "%s has no wrestlers in the roster";
// Run-ins chosen for a wrestler who takes part in the match (the dialogs disable them).
inline constexpr const char* kRunInTakesPart = "%s takes part in the match and cannot run in";

// Number of participants of a singles or tag match kind (2, 3 or 4); 0 for every other kind.
int ParticipantCount(EEntryKind kind);
// True for the tag kinds: tag, three-way tag, four-way tag, tag elimination.
inline bool IsTagKind(EEntryKind kind) {
    return kind >= kTag && kind <= kTagElimination;
}
// Whether BookMatch draws the finish of a match of `kind` booked with way option
// `wayOption`: a three- or four-way kind left to the program. (A battle royal always draws.)
inline bool DrawsFinishAtBooking(EEntryKind kind, int wayOption) {
    return wayOption == 0 &&
           (kind == kThreeWay || kind == kFourWay || kind == kThreeWayTag || kind == kFourWayTag);
}

// The gimmick a new entry of `kind` starts with: the program directory's
// "gimmicks/Battle Royal.q3g" for a battle royal, "gimmicks/standard.q3g" otherwise.
std::string DefaultGimmickPath(EEntryKind kind);
// The same in the program directory `programDir` (ending in "/").
std::string DefaultGimmickPath(EEntryKind kind, const std::string& programDir);

// What the match, battle royal and tournament dialogs do to the roster when they open and
// list the wrestlers: every wrestler's m_displayName becomes his first name alternative
// (PickFirstAlternative(); nothing is drawn).
void ShowFirstNames(CFederation& federation);

// One row of run-ins: the roster wrestler `wrestler` (an index into the federation's
// wrestlers) attacks participant j + 1 when attacks[j] is set.
struct SRunIn {
    int wrestler = 0;
    std::array<bool, 4> attacks{};
};

// What a match dialog (singles and tag kinds) or the battle royal dialog has chosen.
struct SMatchChoice {
    // Federation indexes in participant order: wrestlers for the singles kinds and the battle
    // royal, teams for the tag kinds.
    std::vector<int> participants;
    // The gimmick file the entry keeps (the dialog's m_gimmickPath).
    std::string gimmickPath;
    // A title's own name, or "Non-Title Match".
    std::string title = kNonTitleMatch;
    // -1 lets the program decide; otherwise the winning participant's position from 0.
    int winner = -1;
    // 0 is "Let Qorv book the match"; k >= 1 is way option k of the gimmick.
    int wayOption = 0;
    // Kinds 0..6 only. Rows for the same wrestler merge their flags.
    std::vector<SRunIn> runIns;
};

// Whether roster wrestler `wrestler` takes part in a match of `kind` between
// `participants`: one of the wrestlers (singles kinds), or, for tag kinds, a wrestler whose
// first name alternative equals a member name of one of the teams, letter case included.
// Such a wrestler cannot run in.
bool TakesPart(EEntryKind kind, const std::vector<int>& participants, int wrestler,
               const CFederation& federation);

// The "&Ok" of the match dialogs of the singles and tag kinds, on `entry` whose m_kind is set:
// refuses duplicate participants, a team none of whose members is in the roster, a finish to draw
// when the gimmick offers none (three- and four-way kinds) and a run-in by a participant;
// otherwise fills every field the dialog writes (participants, winner, run-ins, way options
// of `gimmick`, the finish, title, list text) and returns nullopt. A three- or four-way
// match left to the program draws its finish now: option random.Draw(n) + 1. A refused entry is
// left as it was and nothing is drawn. With `roster` (the index of this roster, every wrestler
// showing his first name) the teams' members are looked up in it.
std::optional<std::string> BookMatch(const SMatchChoice& choice, const CGimmick& gimmick,
                                     CFederation& federation, CCardEntry& entry, CRandom& random,
                                     const CRosterIndex* roster = nullptr);

// What a booked match or battle royal entry holds, as its dialog chose it, so that the
// dialog can open on the entry again: participants found in the federation by the entry's
// records (a participant no longer in the roster is left out), the gimmick path, the
// title, the forced winner, the way option of the stored finish (0 when the program books
// it; a three- or four-way match's drawn finish is the option it drew) and the run-ins.
// BookMatch of the choice books the same entry again.
SMatchChoice ChoiceOfEntry(const CCardEntry& entry, const CFederation& federation);

// The battle royal's "&Ok": fewer than four or more than 100 participants, duplicates and a
// gimmick without way options are refused; the finish is always drawn (random.Draw(n) + 1).
// `choice.wayOption` and `choice.runIns` are not used.
std::optional<std::string> BookBattleRoyal(const SMatchChoice& choice, const CGimmick& gimmick,
                                           CFederation& federation, CCardEntry& entry,
                                           CRandom& random);

// The tournament's "&Ok" (no failing check). `slots` are the texts chosen in the eight
// bracket lists: "None" in any letter case, or a name that FindWrestler does not find,
// leaves the slot empty. `winner` is the winner list's choice, nullopt for "Let Qorv
// Decide". The gimmick is always the program directory's "gimmicks/standard.q3g"; its way
// options are stored when it loads.
void BookTournament(const std::array<std::string, 8>& slots,
                    const std::optional<std::string>& winner, CFederation& federation,
                    CCardEntry& entry);
// The same with the gimmick file's contents as read before (nullptr: it could not be read),
// of the program directory `programDir`. With `roster` (the index of this roster, every
// wrestler showing his first name) the wrestlers are looked up in it.
void BookTournament(const std::array<std::string, 8>& slots,
                    const std::optional<std::string>& winner, CFederation& federation,
                    CCardEntry& entry, const CGimmick* standard, const std::string& programDir,
                    const CRosterIndex* roster = nullptr);

// The custom text block's "&Ok": an empty description is refused; longer descriptions are
// clipped to the list text's 98 bytes. Lines of `body` are separated by "\n".
std::optional<std::string> BookTextBlock(const std::string& description, const std::string& body,
                                         CCardEntry& entry);

// The crew change's "&Ok": commentator slots are roster indexes or -1 (none) and must be
// used in order; the referee and announcer are roster indexes.
std::optional<std::string> BookCrewChange(const std::array<int, 4>& commentators, int referee,
                                          int announcer, CCardEntry& entry);

// A commercial break has no dialog: only its list text.
void BookCommercialBreak(CCardEntry& entry);

inline constexpr const char* kTwoWrestlersToBook = "There must be two wrestlers to book a card";
inline constexpr const char* kCrewToBook =
    "You must have a commentator and a referee to book a card";
// "Book Event": why no card can be booked on the federation (fewer than two wrestlers, no
// commentator or no referee), or nullopt.
std::optional<std::string> BookEventRefusal(const CFederation& federation);

} // namespace qorv
