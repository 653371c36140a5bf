/*
 * Reads and writes a gimmick, fills in the routes it lacks and plans walks between its locations.
 * Load reads into a second gimmick through Read and copies it over once that has succeeded; Save
 * runs CompleteRoutes first, so the file can hold transitions that were never typed. PlanRoute
 * starts from m_current and leaves its steps in m_route, guided by the distances that
 * MarkDistances puts into the locations. CanReach and CompleteRoutes use the same search as a
 * test, so they can overwrite m_previous, m_route and the distances too.
 */
#include "resources/Gimmick.h"

#include "roster/Random.h"
#include "roster/Text.h"
#include "roster/TextLines.h"

#include <memory>

namespace qorv {

namespace {

// Bit 0x001 has to stay free: ReadWeapon takes a first number of exactly 1 as the old form's swing
// flag.
constexpr int kWeaponBitSlammedOn = 0x002;
constexpr int kWeaponBitShoots = 0x004;
constexpr int kWeaponBitThrownInto = 0x008;
constexpr int kWeaponBitWillBreak = 0x010;
constexpr int kWeaponBitBleeding = 0x020;
constexpr int kWeaponBitChoke = 0x040;
constexpr int kWeaponBitWhip = 0x080;
constexpr int kWeaponBitThrowAt = 0x100;
constexpr int kWeaponBitCut = 0x200;
constexpr int kWeaponBitSwing = 0x400;

// MarkDistances stops at this depth.
constexpr int kMaxDepth = 9;

bool ValidSlot(int slot) {
    return slot >= 0 && slot < kMaxLocations;
}

// Reads an integer and passes over the whitespace behind it, as the file format asks.
void ReadNumber(CLineReader& in, int& value) {
    in.ReadInt(value);
    in.SkipWhitespace();
}

// The order of the reads is the file format and must match WriteLocation. m_index is not in the
// file; it keeps the value the constructor gave it.
void ReadLocation(CLineReader& in, CLocation& location) {
    location.m_name = in.ReadField(CLocation::kNameWidth);
    for (CTransition& t : location.m_transitions) {
        t.m_target = in.ReadField(CTransition::kTargetWidth);
        for (std::string& text : t.m_texts)
            text = in.ReadField(CTransition::kTextWidth);
    }
    location.m_floor = in.ReadField(CLocation::kFloorWidth);
    for (int* field : {&location.m_pinfalls, &location.m_submissions, &location.m_attackerWins,
                       &location.m_canFight, &location.m_countOut, &location.m_weaponsHere,
                       &location.m_canTag, &location.m_dq})
        ReadNumber(in, *field);
}

// Both weapon forms: the current one (a use bitmask and the location + 2) and the old one
// (six 0/1 flags: swing, choke, whip, throw at, cut, bleeding).
void ReadWeapon(CLineReader& in, CWeapon& weapon) {
    weapon.m_name = in.ReadField(CWeapon::kNameWidth);
    std::array<int, 6> f{};
    for (int& value : f)
        ReadNumber(in, value);
    const auto has = [&](int bit) { return (f[0] & bit) != 0; };
    weapon.m_flags = f[0];
    // The first two numbers mean different things in the two forms. Old 1 1 gives swing and choke;
    // current 1088 5 gives the same two uses, as 1088 is 0x400 + 0x040, and the 5 is a place.
    weapon.m_swing = (f[0] == 1 || has(kWeaponBitSwing)) ? 1 : 0;
    weapon.m_choke = (f[1] == 1 || has(kWeaponBitChoke)) ? 1 : 0;
    weapon.m_whip = (f[2] == 1 || has(kWeaponBitWhip)) ? 1 : f[2];
    weapon.m_throwAt = (f[3] == 1 || has(kWeaponBitThrowAt)) ? 1 : f[3];
    weapon.m_cut = (f[4] == 1 || has(kWeaponBitCut)) ? 1 : f[4];
    weapon.m_bleeding = (f[5] == 1 || has(kWeaponBitBleeding)) ? 1 : f[5];
    weapon.m_slammedOn = has(kWeaponBitSlammedOn) ? 1 : 0;
    weapon.m_shoots = has(kWeaponBitShoots) ? 1 : 0;
    weapon.m_thrownInto = has(kWeaponBitThrownInto) ? 1 : 0;
    weapon.m_willBreak = has(kWeaponBitWillBreak) ? 1 : 0;
    // The offset of 2 keeps a place apart from the old choke flag, which is 0 or 1. So 2 means all
    // locations, 5 means location 3 (slot 2), and an old weapon ends up at all locations.
    weapon.m_location = f[1] >= 2 ? f[1] - 2 : 0;
}

void WriteLocation(CLineWriter& out, const CLocation& location) {
    out.Field(location.m_name, CLocation::kNameWidth);
    for (const CTransition& t : location.m_transitions) {
        out.Field(t.m_target, CTransition::kTargetWidth);
        for (const std::string& text : t.m_texts)
            out.Field(text, CTransition::kTextWidth);
    }
    out.Field(location.m_floor, CLocation::kFloorWidth);
    out.Numbers({location.m_pinfalls, location.m_submissions, location.m_attackerWins,
                 location.m_canFight, location.m_countOut, location.m_weaponsHere,
                 location.m_canTag, location.m_dq});
}

void WriteWeapon(CLineWriter& out, const CWeapon& weapon) {
    out.Field(weapon.m_name, CWeapon::kNameWidth);
    // The mask comes from the single fields, so a change to m_flags alone is not saved. The four
    // zeros stand where the old flags were, and ReadWeapon still expects six numbers.
    out.Numbers({weapon.ComputeFlags(), weapon.m_location + 2, 0, 0, 0, 0});
}

} // namespace

// Any non-zero field sets its bit. A weapon already broken (m_willBreak 2) is therefore written
// like one that will break, and reads back as 1.
int CWeapon::ComputeFlags() const {
    int flags = 0;
    if (m_slammedOn)
        flags |= kWeaponBitSlammedOn;
    if (m_shoots)
        flags |= kWeaponBitShoots;
    if (m_thrownInto)
        flags |= kWeaponBitThrownInto;
    if (m_willBreak)
        flags |= kWeaponBitWillBreak;
    if (m_bleeding)
        flags |= kWeaponBitBleeding;
    if (m_choke)
        flags |= kWeaponBitChoke;
    if (m_whip)
        flags |= kWeaponBitWhip;
    if (m_throwAt)
        flags |= kWeaponBitThrowAt;
    if (m_cut)
        flags |= kWeaponBitCut;
    if (m_swing)
        flags |= kWeaponBitSwing;
    return flags;
}

CGimmick::CGimmick() {
    for (int i = 0; i < kMaxLocations; ++i)
        m_locations[i].m_index = i;
    for (int i = 0; i < kMaxWeapons; ++i)
        m_weapons[i].m_index = i;
    // Slot 0 is a real location, so -1 marks the unused steps of a route.
    m_route.fill(-1);
}

bool CGimmick::Load(const std::string& path, std::string* error) {
    m_current = 0;
    m_previous = 0;
    if (error)
        error->clear();
    auto reader = CLineReader::FromFile(path);
    if (!reader)
        return false;
    // Read beside this gimmick, which takes nothing from a damaged file.
    auto read = std::make_unique<CGimmick>();
    if (!read->Read(*reader)) {
        if (error)
            *error = DamagedFileMessage(kNotGimmickFile, *reader);
        return false;
    }
    *this = *read;
    return true;
}

// Starting afresh also resets the run-time state and the slot indexes, which the file does not
// carry. A failure does not stop the loops; it is asked for once at the end.
bool CGimmick::Read(CLineReader& in) {
    *this = CGimmick();
    m_name = in.ReadLine(kNameWidth);
    for (int& param : m_params)
        ReadNumber(in, param);
    for (CLocation& location : m_locations)
        ReadLocation(in, location);
    for (CWeapon& weapon : m_weapons)
        ReadWeapon(in, weapon);
    // Every match starts at the first location: it must be a place to fight, not a win.
    m_locations[0].m_attackerWins = 0;
    m_locations[0].m_canFight = 1;
    return !in.Failed();
}

bool CGimmick::Save(const std::string& path, std::string* error) {
    CompleteRoutes();
    CLineWriter out;
    Write(out);
    return WriteFileSafely(path, out.Data(), error);
}

void CGimmick::Write(CLineWriter& out) const {
    out.Line(m_name, kNameWidth);
    // Read loops over the whole of m_params, so a new parameter must be added to this list as
    // well.
    out.Numbers({m_params[0], m_params[1], m_params[2], m_params[3], m_params[4], m_params[5],
                 m_params[6], m_params[7], m_params[8], m_params[9], m_params[10], m_params[11]});
    for (const CLocation& location : m_locations)
        WriteLocation(out, location);
    for (const CWeapon& weapon : m_weapons)
        WriteWeapon(out, weapon);
}

// Gives each named location that cannot be reached from the first one a direct transition from
// there. Lower slots go first and their new ways count at once: if 2 gets one and leads to 5, then
// 5 needs none.
void CGimmick::CompleteRoutes() {
    CLocation& first = m_locations[0];
    for (int i = 0; i < kMaxLocations; ++i) {
        const CLocation& location = m_locations[i];
        if (location.m_name.empty())
            continue;
        m_current = 0;
        if (CanReach(i))
            continue;
        CTransition& t = first.m_transitions[i];
        t.m_target = ClipText(location.m_name, CTransition::kTargetWidth);
        // The text is what makes the transition exist; a target name alone would leave the
        // location unreachable.
        t.m_texts[0] =
            ClipText("#ATT# and #REC# move from " + first.m_name + " to " + location.m_name,
                     CTransition::kTextWidth);
    }
    m_current = 0;

    for (const CLocation& location : m_locations)
        if (location.m_pinfalls || location.m_submissions || location.m_attackerWins ||
            location.m_countOut)
            return;
    // Nothing could end a match: let pins count where it starts.
    first.m_pinfalls = 1;
}

// Marks spread backwards, from the target along the transitions that lead into a
// location, so that a route can end at a location with no way out.
void CGimmick::MarkDistances(int location, int depth) {
    // The deepest mark is 8. In a chain from slot 0 through to slot 9, slot 0 would need depth 9
    // and stays unmarked, so it counts as having no route.
    if (depth >= kMaxDepth || !ValidSlot(location))
        return;
    // The first mark stays, and it is not always the shortest way: with 1 to 3, 2 to 3 and 2 to 1,
    // target 3 marks 1 with 1 and then 2 with 2. Each marked location still has a transition to
    // one marked exactly one lower.
    if (m_locations[location].m_distance < 0)
        m_locations[location].m_distance = depth;
    for (int k = 0; k < kMaxLocations; ++k)
        if (m_locations[k].m_distance < 0 && m_locations[k].m_transitions[location].Exists())
            MarkDistances(k, depth + 1);
}

ERoutePlan CGimmick::PlanRoute(int target, bool testOnly, CRandom& random) {
    // Set before any return, so a test or a stay overwrites it as well.
    m_previous = m_current;

    // Whether two locations are usable, and whether any text leads away: a walk asks at
    // every step, so each look stops as soon as it knows.
    int usable = 0;
    for (const CLocation& location : m_locations)
        if (!location.m_name.empty() && location.m_attackerWins == 0 && ++usable == 2)
            break;

    if (m_current == target)
        return ERoutePlan::kStay;
    // Nowhere to wander to, so the fight has to be possible here.
    if (usable < 2 && target < 0) {
        Current().m_canFight = 1;
        return ERoutePlan::kStay;
    }

    // Whether a text leads away, and whether one leads somewhere allowed (a random
    // neighbour is only drawn then, or the draw would never end): one look at each.
    const auto& away = Current().m_transitions;
    bool leads = false;
    bool reachable = false;
    for (int j = 0; j < kMaxLocations && !reachable; ++j) {
        if (away[j].Exists()) {
            leads = true;
            reachable = m_locations[j].m_attackerWins == 0;
        }
    }
    if (!leads)
        return ERoutePlan::kNoRoute;

    // The returns above leave m_route as an earlier call filled it; it is only to be walked after
    // kWalk.
    m_route.fill(-1);
    m_route[0] = m_current;
    if (target < 0) {
        if (!reachable)
            return ERoutePlan::kNoRoute;
        int j = 0;
        int k = 0;
        // Location and text are drawn together until the pair fits, so a neighbour with three
        // texts fits three pairs and one with a single text only one. The text drawn is not kept.
        do {
            j = random.Draw(kMaxLocations);
            k = random.Draw(3);
        } while (Current().m_transitions[j].m_texts[k].empty() ||
                 m_locations[j].m_attackerWins != 0);
        m_route[1] = j;
    } else {
        if (!ValidSlot(target))
            return ERoutePlan::kNoRoute;
        // MarkDistances takes any mark of 0 or more as visited, so marks of an earlier search
        // would cut this one short.
        for (CLocation& location : m_locations)
            location.m_distance = -1;
        MarkDistances(target, 0);
        bool arrived = false;
        for (int s = 1; s < kMaxLocations && !arrived; ++s) {
            const CLocation& from = m_locations[m_route[s - 1]];
            for (int j = 0; j < kMaxLocations; ++j) {
                const int distance = m_locations[j].m_distance;
                // Each step must lower the distance, which rules out circles and keeps the route
                // within its ten slots. An unmarked start has -1, below every distance, and so
                // finds no step.
                if (!from.m_transitions[j].Exists() || distance < 0 || distance >= from.m_distance)
                    continue;
                // A later candidate replaces an earlier one until the target itself turns up. In
                // the example at MarkDistances, slot 2 first takes 1, then 3, and goes there
                // directly.
                m_route[s] = j;
                if (distance == 0) {
                    arrived = true;
                    break;
                }
            }
            if (m_route[s] < 0)
                return ERoutePlan::kNoRoute;
        }
        if (!arrived && !testOnly)
            m_route.fill(-1); // nothing to walk
    }
    return testOnly ? ERoutePlan::kStay : ERoutePlan::kWalk;
}

bool CGimmick::CanReach(int target) {
    // A target of its own is never drawn: nothing is drawn from this generator.
    CRandom unused;
    // The current location counts as reachable, since staying is not kNoRoute.
    return PlanRoute(target, true, unused) != ERoutePlan::kNoRoute;
}

// Clears the slot and its ways out, while m_index stays as the slot's number. Transitions from
// other locations into it are left alone.
void CGimmick::ResetLocation(int location) {
    if (!ValidSlot(location))
        return;
    CLocation& l = m_locations[location];
    l.m_name.clear();
    l.m_floor.clear();
    l.m_pinfalls = 0;
    l.m_submissions = 0;
    l.m_attackerWins = 0;
    l.m_canFight = 1;
    l.m_countOut = 0;
    l.m_weaponsHere = 0;
    l.m_canTag = 0;
    l.m_dq = 0;
    l.m_blood = 0;
    for (CTransition& t : l.m_transitions) {
        t.m_target.clear();
        for (std::string& text : t.m_texts)
            text.clear();
    }
}

} // namespace qorv
