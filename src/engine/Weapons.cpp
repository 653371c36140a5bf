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

#include <string>
#include <vector>

namespace qorv {

namespace {

enum class EWeaponUse { Swing, Cut, ThrowAt, Whip, Choke, ThrownInto, Shoots, SlammedOn };

// The uses of a weapon in the order they are listed before one is drawn.
std::vector<EWeaponUse> UsesOf(const CWeapon& weapon) {
    std::vector<EWeaponUse> uses;
    const std::pair<int, EWeaponUse> table[] = {
        {weapon.m_swing, EWeaponUse::Swing},     {weapon.m_cut, EWeaponUse::Cut},
        {weapon.m_throwAt, EWeaponUse::ThrowAt}, {weapon.m_whip, EWeaponUse::Whip},
        {weapon.m_choke, EWeaponUse::Choke},     {weapon.m_thrownInto, EWeaponUse::ThrownInto},
        {weapon.m_shoots, EWeaponUse::Shoots},   {weapon.m_slammedOn, EWeaponUse::SlammedOn},
    };
    for (const auto& [flag, use] : table) {
        if (flag != 0) {
            uses.push_back(use);
        }
    }
    return uses;
}

void WriteUse(CReport& report, EWeaponUse use, const std::string& a, const std::string& d,
              const std::string& w) {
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
    std::vector<CWeapon*> candidates;
    for (CWeapon& weapon : gimmick.m_weapons) {
        if (!weapon.m_name.empty() &&
            (weapon.m_location == 0 || weapon.m_location == gimmick.m_current + 1) &&
            weapon.m_willBreak != 2) {
            candidates.push_back(&weapon);
        }
    }
    if (candidates.empty()) {
        return;
    }
    CWeapon& weapon = *candidates[context.m_random.Draw(static_cast<int>(candidates.size()))];
    ++context.m_outcome.tally.weaponsUsed;

    if (context.m_settings.debug) {
        report << "Weapons that can be used from here:" << report.LineBreak();
        for (const CWeapon* candidate : candidates) {
            report << Name(candidate->m_name) << report.LineBreak();
        }
    }
    OpenBlock(report, context);

    const std::string a = report.Escape(NameOf(entry.m_attacker));
    const std::string d = report.Escape(NameOf(entry.m_defender));
    const std::vector<EWeaponUse> uses = UsesOf(weapon);
    if (!uses.empty()) {
        WriteUse(report, uses[context.m_random.Draw(static_cast<int>(uses.size()))], a, d,
                 report.Escape(weapon.m_name));
    }
    // Only a weapon that will break draws for it; a broken one is never a candidate again.
    if (weapon.m_willBreak != 0 && context.m_random.Draw(2) == 0) {
        weapon.m_willBreak = 2;
        report << d << " breaks " << Name(weapon.m_name) << ". " << report.MoveBreak();
    }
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
    const int found = federation.FindWrestler(attacker->m_escort);
    if (found < 0 || found >= kMaxWrestlers || !federation.m_wrestlers[found]) {
        return;
    }
    CWrestler& escort = *federation.m_wrestlers[found];
    ++context.m_outcome.tally.interferences;
    OpenBlock(report, context);

    entry.m_attacker = &escort;
    const CMove& move =
        GetMove(context, escort, escort.m_standing, defender->m_standing, kWithoutAdvantage);
    WriteMoveText(move, report, federation, entry, context);
    const bool dq = context.m_gimmick.m_current >= 0 &&
                    context.m_gimmick.m_current < kMaxLocations &&
                    context.m_gimmick.Current().m_dq != 0;
    if (context.m_random.Draw(2) == 0 && dq) {
        Commentate(kEventDoubleTeam, &entry, &move, context, report);
        report << Name(escort.m_displayName) << " is interfering! ";
    }
    LowerBy(defender->m_health, move.m_damage);
    entry.m_attacker = attacker;
}

} // namespace qorv
