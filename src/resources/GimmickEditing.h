#pragma once
// The changes the gimmick editors make to a gimmick, and their checks: the slot texts of
// the lists, Reset, the location editor's transitions and "Ok", the weapon editor and the
// tuning parameters. The dialogs only show these and collect what was typed.

#include "resources/Gimmick.h"

#include <optional>
#include <string>
#include <string_view>

namespace qorv {

inline constexpr const char* kGimmickNameRequired = "The gimmick is required to have a name";
inline constexpr const char* kLocationOneRequired = "Location One (loc1) must be defined.";
inline constexpr const char* kLocationNameRequired = "Location name is required";
inline constexpr const char* kLocationFloorRequired = "Location floor is required";
inline constexpr const char* kTransitionRequired =
    "You must have a transition leaving this location.";
inline constexpr const char* kAllLocations = "All Locations";

// "loc%d (%s)" and "weapon%d (%s)": the slot counted from 1 and its name.
std::string LocationSlotText(const CLocation& location);
std::string WeaponSlotText(const CWeapon& weapon);

// Takes the typed name, then checks that the gimmick has a name and a first location and
// writes it (routes completed). The message to show when it is refused or cannot be
// written; nothing when the file was written.
std::optional<std::string> SaveEditedGimmick(CGimmick& gimmick, std::string_view typedName,
                                             const std::string& path);

// Resets the location and empties the transition into it from every location, so that no
// route leads into the free slot.
void ResetLocationAndWaysIn(CGimmick& gimmick, int location);

using TransitionTexts = std::array<std::string, 3>;

// What the location editor shows and takes back at "Ok", apart from the transitions.
struct SLocationFields {
    std::string name;
    std::string floor;
    bool pinfalls = false;
    bool countOut = false;
    bool submissions = false;
    bool dq = false;
    bool attackerWins = false;
    bool weaponsHere = false;
    bool canTag = false;
    bool canFight = true;
};

// The location editor's state: one location of the gimmick and the transition shown. Texts
// reach the location as soon as another transition is selected, and stay there even when
// the editor is cancelled afterwards.
class CLocationEditing {
public:
    CLocationEditing(CGimmick& gimmick, int location);

    const CLocation& Location() const { return m_gimmick.m_locations[m_location]; }
    SLocationFields Fields() const;
    int Shown() const { return m_shown; }
    const TransitionTexts& ShownTexts() const;
    // The transition to the location itself cannot be edited.
    bool TextsEditable() const { return m_shown != m_location; }

    // Stores the typed texts into the transition shown so far, then shows `target`.
    void SelectTransition(int target, const TransitionTexts& typed);
    // The checks of "Ok" in their order; the message of the first that fails, or nothing
    // when the location took the fields. The typed texts are stored once name and floor
    // pass, even when the last check then refuses.
    std::optional<std::string> Ok(const SLocationFields& fields, const TransitionTexts& typed);

private:
    void StoreTexts(const TransitionTexts& typed);

    CGimmick& m_gimmick;
    int m_location;
    int m_shown = 0;
};

// What the weapon editor shows and takes back.
struct SWeaponFields {
    std::string name;
    bool swing = false;
    bool throwAt = false;
    bool choke = false;
    bool cut = false;
    bool whip = false;
    bool bleeding = false;
    bool slammedOn = false;
    bool shoots = false;
    bool thrownInto = false;
    bool willBreak = false;
    int location = 0; // 0 all locations, k location slot k - 1
};

SWeaponFields WeaponFields(const CWeapon& weapon);
// Stores the fields into the weapon; a weapon placed at one location makes weapons usable
// there.
void ApplyWeapon(CGimmick& gimmick, int weapon, const SWeaponFields& fields);
// The choices of "Weapon is At": "All Locations", then the ten location slots.
std::array<std::string, kMaxLocations + 1> WeaponPlaces(const CGimmick& gimmick);

// The tweak dialog's edits row by row, the left column first.
inline constexpr std::array<EGimmickParam, kParamCount> kTweakOrder = {
    kCallMove,  kStayOut, kTryPin, kWeapon,    kRecStand, kRandomComment,
    kAdvantage, kDoTag,   kTrySub, kChangePos, kCountOut, kStrength};
inline constexpr int kTweakWidth = 2;
// Each typed parameter (indexed as m_params) read as its leading decimal number, 0 when
// there is none; no range check.
void ApplyTweaks(CGimmick& gimmick, const std::array<std::string, kParamCount>& typed);

} // namespace qorv
