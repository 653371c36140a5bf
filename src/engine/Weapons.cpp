/*
 * Handles two kinds of foul play: hitting with a weapon found at the current location, and an
 * escort attacking the defender. UseWeapon gathers the weapons within reach, draws one, then draws
 * one of its uses for the sentence; breaking and bleeding are stored in the context's gimmick, so
 * later calls see them. It lowers no health itself, while EscortInterference does. The latter puts
 * the escort in the attacker's place for the length of the narration and then restores the entry.
 */
#include "engine/Weapons.h"

#include "card/Card.h"
#include "engine/MatchHelpers.h"
#include "engine/Moves.h"
#include "narration/Commentary.h"
#include "narration/MatchContext.h"
#include "narration/ReportFormat.h"
#include "platform/Program.h"
#include "resources/Gimmick.h"
#include "roster/Federation.h"
#include "roster/Random.h"

#include <array>
#include <string>

namespace qorv {

namespace {

enum class EWeaponUse { Swing, Cut, ThrowAt, Whip, Choke, ThrownInto, Shoots, SlammedOn };

// The uses of a weapon in the order they are listed before one is drawn.
struct SUses {
    // Only the first `count` elements are set; the rest are left uninitialised and must not be
    // read.
    std::array<EWeaponUse, 8> uses;
    int count = 0;
};

SUses UsesOf(const CWeapon& weapon) {
    SUses uses;
    // Rows whose flag is 0 are dropped: a weapon with only m_cut and m_choke set gives Cut and
    // Choke and a count of 2. The array has room for all eight rows.
    const std::pair<int, EWeaponUse> table[] = {
        {weapon.m_swing, EWeaponUse::Swing},     {weapon.m_cut, EWeaponUse::Cut},
        {weapon.m_throwAt, EWeaponUse::ThrowAt}, {weapon.m_whip, EWeaponUse::Whip},
        {weapon.m_choke, EWeaponUse::Choke},     {weapon.m_thrownInto, EWeaponUse::ThrownInto},
        {weapon.m_shoots, EWeaponUse::Shoots},   {weapon.m_slammedOn, EWeaponUse::SlammedOn},
    };
    for (const auto& [flag, use] : table) {
        if (flag != 0) {
            uses.uses[static_cast<std::size_t>(uses.count++)] = use;
        }
    }
    return uses;
}

void WriteUse(CReport& report, EWeaponUse use, SName a, SName d, SName w) {
    switch (use) {
    case EWeaponUse::Swing:
        report << a << " swings " << w << " and hits " << d << ". ";
        break;
    case EWeaponUse::Cut:
        report << a << " cuts " << d << " with " << w << ". ";
        break;
    case EWeaponUse::ThrowAt:
        report << a << " throws " << w << " at " << d << ". ";
        break;
    case EWeaponUse::Whip:
        report << a << " whips " << d << " with " << w << ". ";
        break;
    case EWeaponUse::Choke:
        report << a << " chokes " << d << " with " << w << ". ";
        break;
    case EWeaponUse::ThrownInto:
        report << a << " throws " << d << " into " << w << ". ";
        break;
    case EWeaponUse::Shoots:
        report << a << " shoots " << w << " at " << d << ". ";
        break;
    case EWeaponUse::SlammedOn:
        report << a << " slams " << d << " on to " << w << ". ";
        break;
    }
    report << report.MoveBreak();
}

} // namespace

void UseWeapon(CReport& report, CCardEntry& entry, CMatchContext& context) {
    CGimmick& gimmick = context.m_gimmick;
    if (gimmick.m_current < 0 || gimmick.m_current >= kMaxLocations) {
        return;
    }
    CLocation& location = gimmick.Current();
    if (!location.m_weaponsHere) {
        return;
    }
    // Pointers and not copies, so that marking the drawn weapon as broken below changes the
    // gimmick's own record.
    std::array<CWeapon*, kMaxWeapons> candidates;
    int count = 0;
    for (CWeapon& weapon : gimmick.m_weapons) {
        // A weapon's location counts from 1, with 0 meaning everywhere, while m_current counts
        // from 0: at m_current 2 the weapons with location 3 or 0 qualify. An m_willBreak of 2
        // marks a broken weapon.
        if (!weapon.m_name.empty() &&
            (weapon.m_location == 0 || weapon.m_location == gimmick.m_current + 1) &&
            weapon.m_willBreak != 2) {
            candidates[static_cast<std::size_t>(count++)] = &weapon;
        }
    }
    if (count == 0) {
        return;
    }
    CWeapon& weapon = *candidates[static_cast<std::size_t>(context.m_random.Draw(count))];
    ++context.m_outcome.tally.weaponsUsed;

    if (context.m_settings.debug) {
        report << "Weapons that can be used from here:" << report.LineBreak();
        for (int i = 0; i < count; ++i) {
            report << Name(candidates[static_cast<std::size_t>(i)]->m_name) << report.LineBreak();
        }
    }
    OpenBlock(report, context);

    const SName a = Name(NameOf(entry.m_attacker));
    const SName d = Name(NameOf(entry.m_defender));
    const SUses uses = UsesOf(weapon);
    // A weapon with no use set gets no sentence here, yet it has been tallied and can still break
    // or cause bleeding.
    if (uses.count > 0) {
        WriteUse(report, uses.uses[static_cast<std::size_t>(context.m_random.Draw(uses.count))], a,
                 d, Name(weapon.m_name));
    }
    // Only a weapon that will break draws for it; a broken one is never a candidate again.
    if (weapon.m_willBreak != 0 && context.m_random.Draw(2) == 0) {
        weapon.m_willBreak = 2;
        report << d << " breaks " << Name(weapon.m_name) << ". " << report.MoveBreak();
    }
    // Independent of the break above, so a weapon can do both in one use. The blood is marked on
    // the location and is not cleared here.
    if (weapon.m_bleeding != 0) {
        location.m_blood = 1;
        report << d << " is bleeding as a result. " << report.MoveBreak();
    }
}

void EscortInterference(CReport& report, CCardEntry& entry, CMatchContext& context,
                        CFederation& federation) {
    CWrestler* attacker = entry.m_attacker;
    CWrestler* defender = entry.m_defender;
    if (!attacker || !defender || attacker->m_escort == "None" ||
        attacker->m_escortInterferes == 0) {
        return;
    }
    // The escort is stored as a name and has to be looked up; an index out of range or an empty
    // slot ends the interference before anything is tallied or written.
    const int found = federation.FindWrestler(attacker->m_escort);
    if (found < 0 || found >= kMaxWrestlers || !federation.m_wrestlers[found]) {
        return;
    }
    CWrestler& escort = *federation.m_wrestlers[found];
    ++context.m_outcome.tally.interferences;
    OpenBlock(report, context);

    // The narration takes its attacker from the entry, so the escort stands in until the last line
    // restores the real one. A return added in between would have to restore him too.
    entry.m_attacker = &escort;
    const CMove& move =
        GetMove(context, escort, escort.m_standing, defender->m_standing, kWithoutAdvantage);
    WriteMoveText(move, report, federation, entry, context);
    const bool dq = context.m_gimmick.m_current >= 0 &&
                    context.m_gimmick.m_current < kMaxLocations &&
                    context.m_gimmick.Current().m_dq != 0;
    // The draw comes before the dq test, so it uses up a random number whether or not the location
    // has the flag set.
    if (context.m_random.Draw(2) == 0 && dq) {
        Commentate(kEventDoubleTeam, &entry, &move, context, report);
        report << Name(escort.m_displayName) << " is interfering! ";
    }
    // The damage is taken whether or not the interference was called out above.
    LowerBy(defender->m_health, move.m_damage);
    entry.m_attacker = attacker;
}

} // namespace qorv
