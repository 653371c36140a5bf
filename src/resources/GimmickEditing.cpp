/*
 * Applies what was typed in the gimmick editors to a CGimmick and returns a message when something
 * is refused. Typed text goes through StoredText with the field's width before it is stored or
 * checked. CLocationEditing works directly on the gimmick it was given: transition texts are
 * written as the user moves between targets, while the other fields wait until Ok has passed its
 * checks. Weapons and parameters are applied in one call each, and SaveEditedGimmick writes the
 * file.
 */
#include "resources/GimmickEditing.h"

#include "resources/TypedText.h"
#include "roster/Text.h"
#include "roster/TextLines.h"

namespace qorv {

namespace {

// Index 0 with the name "Ring" gives "loc1 (Ring)"; an empty slot shows as "loc1 ()".
std::string SlotText(const char* kind, int index, const std::string& name) {
    return kind + std::to_string(index + 1) + " (" + name + ")";
}

bool ValidSlot(int slot, int count) {
    return slot >= 0 && slot < count;
}

} // namespace

std::string LocationSlotText(const CLocation& location) {
    return SlotText("loc", location.m_index, location.m_name);
}

std::string WeaponSlotText(const CWeapon& weapon) {
    return SlotText("weapon", weapon.m_index, weapon.m_name);
}

std::optional<std::string> SaveEditedGimmick(CGimmick& gimmick, std::string_view typedName,
                                             const std::string& path) {
    // The name is taken before the checks, so it stays in the gimmick even when the save is
    // refused.
    gimmick.m_name = StoredText(typedName, CGimmick::kNameWidth, EFieldEnd::kLine);
    if (gimmick.m_name.empty())
        return kGimmickNameRequired;
    if (gimmick.m_locations[0].m_name.empty())
        return kLocationOneRequired;
    std::string error;
    if (!gimmick.Save(path, &error))
        return CouldNotSave(path, error);
    return std::nullopt;
}

void ResetLocationAndWaysIn(CGimmick& gimmick, int location) {
    if (!ValidSlot(location, kMaxLocations))
        return;
    gimmick.ResetLocation(location);
    // The ways in are stored in the other locations, where ResetLocation does not look. Left
    // alone, they would lead into whatever is defined in this slot next.
    for (CLocation& from : gimmick.m_locations)
        from.m_transitions[location] = CTransition();
}

// An index out of range edits slot 0. The gimmick is held by reference and must outlive this
// object.
CLocationEditing::CLocationEditing(CGimmick& gimmick, int location)
    : m_gimmick(gimmick), m_location(ValidSlot(location, kMaxLocations) ? location : 0) {}

SLocationFields CLocationEditing::Fields() const {
    const CLocation& l = Location();
    SLocationFields f;
    f.name = l.m_name;
    f.floor = l.m_floor;
    f.pinfalls = l.m_pinfalls != 0;
    f.countOut = l.m_countOut != 0;
    f.submissions = l.m_submissions != 0;
    f.dq = l.m_dq != 0;
    f.attackerWins = l.m_attackerWins != 0;
    f.weaponsHere = l.m_weaponsHere != 0;
    f.canTag = l.m_canTag != 0;
    f.canFight = l.m_canFight != 0;
    return f;
}

const TransitionTexts& CLocationEditing::ShownTexts() const {
    return Location().m_transitions[m_shown].m_texts;
}

void CLocationEditing::StoreTexts(const TransitionTexts& typed) {
    CTransition& t = m_gimmick.m_locations[m_location].m_transitions[m_shown];
    TransitionTexts texts;
    for (std::size_t k = 0; k < texts.size(); ++k)
        texts[k] = StoredText(typed[k], CTransition::kTextWidth, EFieldEnd::kBar);
    // The comparison uses the cleaned texts. When nothing changed, m_target keeps the name it had,
    // for example the one read from the file.
    if (texts == t.m_texts)
        return;
    t.m_texts = texts;
    // The target name only informs a reader of the file; keep it in step with the texts.
    t.m_target = t.Exists()
                     ? ClipText(m_gimmick.m_locations[m_shown].m_name, CTransition::kTargetWidth)
                     : std::string();
}

void CLocationEditing::SelectTransition(int target, const TransitionTexts& typed) {
    if (!ValidSlot(target, kMaxLocations) || target == m_shown)
        return;
    // Must come before m_shown changes, or the typed texts would land in the newly selected
    // transition.
    StoreTexts(typed);
    m_shown = target;
}

std::optional<std::string> CLocationEditing::Ok(const SLocationFields& fields,
                                                const TransitionTexts& typed) {
    const std::string name = StoredText(fields.name, CLocation::kNameWidth, EFieldEnd::kBar);
    if (name.empty())
        return kLocationNameRequired;
    const std::string floor = StoredText(fields.floor, CLocation::kFloorWidth, EFieldEnd::kBar);
    if (floor.empty())
        return kLocationFloorRequired;
    // Has to run before the search for a way out, since the text just typed may be the location's
    // only one.
    StoreTexts(typed);
    CLocation& l = m_gimmick.m_locations[m_location];
    // The first location is exempt because CompleteRoutes adds ways out of it when saving, and a
    // location where the attacker wins needs none.
    if (m_location != 0 && !fields.attackerWins) {
        bool leaves = false;
        for (const CTransition& t : l.m_transitions)
            leaves = leaves || t.Exists();
        if (!leaves)
            return kTransitionRequired;
    }
    // All checks have passed; up to here a refusal leaves these fields as they were. The flags
    // become 0 or 1.
    l.m_name = name;
    l.m_floor = floor;
    l.m_pinfalls = fields.pinfalls;
    l.m_countOut = fields.countOut;
    l.m_submissions = fields.submissions;
    l.m_dq = fields.dq;
    l.m_attackerWins = fields.attackerWins;
    l.m_weaponsHere = fields.weaponsHere;
    l.m_canTag = fields.canTag;
    l.m_canFight = fields.canFight;
    return std::nullopt;
}

SWeaponFields WeaponFields(const CWeapon& weapon) {
    SWeaponFields f;
    f.name = weapon.m_name;
    f.swing = weapon.m_swing != 0;
    f.throwAt = weapon.m_throwAt != 0;
    f.choke = weapon.m_choke != 0;
    f.cut = weapon.m_cut != 0;
    f.whip = weapon.m_whip != 0;
    f.bleeding = weapon.m_bleeding != 0;
    f.slammedOn = weapon.m_slammedOn != 0;
    f.shoots = weapon.m_shoots != 0;
    f.thrownInto = weapon.m_thrownInto != 0;
    f.willBreak = weapon.m_willBreak != 0;
    // Eleven values are valid, 0 for all locations and 1 to 10 for the slots; anything else is
    // shown as all locations.
    f.location = ValidSlot(weapon.m_location, kMaxLocations + 1) ? weapon.m_location : 0;
    return f;
}

// Leaves m_flags alone, as the bitmask is computed anew when the file is written. A weapon marked
// broken (2) comes back as 1.
void ApplyWeapon(CGimmick& gimmick, int weapon, const SWeaponFields& fields) {
    if (!ValidSlot(weapon, kMaxWeapons))
        return;
    CWeapon& w = gimmick.m_weapons[weapon];
    w.m_name = StoredText(fields.name, CWeapon::kNameWidth, EFieldEnd::kBar);
    w.m_swing = fields.swing;
    w.m_throwAt = fields.throwAt;
    w.m_choke = fields.choke;
    w.m_cut = fields.cut;
    w.m_whip = fields.whip;
    w.m_bleeding = fields.bleeding;
    w.m_slammedOn = fields.slammedOn;
    w.m_shoots = fields.shoots;
    w.m_thrownInto = fields.thrownInto;
    w.m_willBreak = fields.willBreak;
    w.m_location = ValidSlot(fields.location, kMaxLocations + 1) ? fields.location : 0;
    // Location 3 means m_locations[2]. When a weapon moves, its former place keeps its flag.
    if (w.m_location > 0)
        gimmick.m_locations[w.m_location - 1].m_weaponsHere = 1;
}

// The index into the result is the value of m_location, so a list selection can be stored without
// conversion.
std::array<std::string, kMaxLocations + 1> WeaponPlaces(const CGimmick& gimmick) {
    std::array<std::string, kMaxLocations + 1> places;
    places[0] = kAllLocations;
    for (int i = 0; i < kMaxLocations; ++i)
        places[i + 1] = LocationSlotText(gimmick.m_locations[i]);
    return places;
}

// typed follows EGimmickParam, not the order on screen: the second edit in kTweakOrder is kStayOut
// and belongs in typed[6].
void ApplyTweaks(CGimmick& gimmick, const std::array<std::string, kParamCount>& typed) {
    for (int i = 0; i < kParamCount; ++i)
        gimmick.m_params[i] = AtoI(typed[i]);
}

} // namespace qorv
