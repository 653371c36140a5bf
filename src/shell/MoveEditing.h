#pragma once
// The move editor's rules (checks in order, the damage bounds, what "&Ok" stores) and the
// move library editor's: the move set it loads into the moves library, the 300-move room,
// saving, and the moves library given back afterwards.

#include <array>
#include <string>
#include <vector>

namespace qorv {

struct CMove;
class CMoveLibrary;

inline constexpr const char* kMoveNameRequired = "Each move must be given a unique name";
inline constexpr const char* kMoveTextRequired = "Each move must contain at least one move text.";
inline constexpr const char* kMoveSetFull = "This move set has reached the max of 300 moves.";
inline constexpr const char* kMovesLibraryPath = "moves/moves.qms";
inline constexpr int kMinDamage = 1;
inline constexpr int kMaxDamage = 11;

// The move editor's boxes as shown.
struct SMoveForm {
    std::string name;
    std::array<std::string, 3> texts;
    int type = 0;
    bool lift = false;
    bool illegal = false;
    bool highRisk = false;
    bool attackerStandingBefore = false;
    bool receiverStandingBefore = false;
    bool attackerStandingAfter = false;
    bool receiverStandingAfter = false;
    int damage = 5; // the working value
};

SMoveForm MoveFormOf(const CMove& move);

// The damage buttons: one step, never past 1 or 11.
int RaiseDamage(int damage);
int LowerDamage(int damage);

// "&Ok": a name that is empty or equal (letter case ignored) to one of `namesToAvoid` is
// refused, then three empty texts; the first failing check is shown and nothing changes.
// Otherwise the form is stored. False when refused.
bool ConfirmMove(const SMoveForm& form, const std::vector<std::string>& namesToAvoid, CMove& move);

// The library editor's "&Add": refused with its message when the set holds 300 moves (a
// larger set would not load). True when a move may be added.
bool CanAddLibraryMove(const CMoveLibrary& library);

// Shows a move set's refusal (CMoveLibrary::Load): kMovesFileMissing titled as the
// start-up messages are (kAppTitle), any other as every refusal is.
void ShowMoveSetRefusal(const std::string& refusal);

// Opening on a move-set file: the library emptied and the file loaded quietly; a file that
// does not exist gives an empty set. A file that exists but is refused (its message shown)
// gives the moves library back and false: the editor must not open on it, or its "&Ok"
// would overwrite the file with nothing.
bool OpenMoveSet(CMoveLibrary& library, const std::string& path);
// "&Ok": writes the library to the file; "Could not save %s: <reason>" and false when it
// cannot.
bool SaveMoveSet(const CMoveLibrary& library, const std::string& path);
// After the editor: the library emptied and loaded again from moves/moves.qms (with the
// moves file message when it cannot be read).
void ReloadMovesLibrary(CMoveLibrary& library);

} // namespace qorv
