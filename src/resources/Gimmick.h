#pragma once
// Gimmicks: the locations of a match with the transitions between them, the weapons
// found there, the tuning parameters, the .q3g file, and the route search.

#include <array>
#include <functional>
#include <map>
#include <string>
#include <utility>

namespace qorv {

class CRandom;

class CLineReader;
class CLineWriter;

inline constexpr int kMaxLocations = 10;
inline constexpr const char* kNotGimmickFile = "%s is not a gimmick file, or is damaged (line %d)";
inline constexpr int kMaxWeapons = 10;

// Indexes into CGimmick::m_params, in file order.
enum EGimmickParam {
    kCallMove = 0,
    kTryPin = 1,
    kRecStand = 2,
    kAdvantage = 3,
    kTrySub = 4,
    kChangePos = 5,
    kStayOut = 6,
    kWeapon = 7,
    kRandomComment = 8,
    kDoTag = 9,
    kCountOut = 10,
    kStrength = 11,
};
inline constexpr int kParamCount = 12;

// What PlanRoute found: no route, nothing to walk (already there, or nowhere to go), or a
// route in m_route to walk.
enum class ERoutePlan { kNoRoute, kStay, kWalk };
inline constexpr std::array<int, kParamCount> kDefaultParams = {3, 3, 4, 2, 4,  3,
                                                                5, 3, 3, 3, 10, 6};
inline constexpr const char* kParamLabels[kParamCount] = {
    "CALLMOVE = ", "TRYPIN = ", "RECSTAND = ", "ADVANTAGE = ", "TRYSUB = ",   "CHANGEPOS = ",
    "STAYOUT = ",  "WEAPON = ", "RANDOM = ",   "DOTAG = ",     "COUNTOUT = ", "STRENGTH = "};

struct CTransition {
    static constexpr std::size_t kTargetWidth = 48;
    static constexpr std::size_t kTextWidth = 98;
    std::string m_target;
    std::array<std::string, 3> m_texts;

    CTransition() = default;
    CTransition(std::string target, std::array<std::string, 3> texts)
        : m_target(std::move(target)), m_texts(std::move(texts)) {}
    CTransition(const CTransition&) = default;
    CTransition(CTransition&&) = default;
    CTransition& operator=(CTransition&&) = default;
    // Member by member, an empty text over an empty one left alone, and an empty transition
    // over an empty one at one test: a run copies a whole gimmick for every match, and most
    // of its hundred transitions are empty.
    CTransition& operator=(const CTransition& other) {
        if ((m_target.size() | other.m_target.size() | m_texts[0].size() | other.m_texts[0].size() |
             m_texts[1].size() | other.m_texts[1].size() | m_texts[2].size() |
             other.m_texts[2].size()) == 0)
            return *this;
        const auto assign = [](std::string& to, const std::string& from) {
            if (!to.empty() || !from.empty())
                to = from;
        };
        assign(m_target, other.m_target);
        for (std::size_t k = 0; k < m_texts.size(); ++k)
            assign(m_texts[k], other.m_texts[k]);
        return *this;
    }

    // A transition exists when one of its texts is non-empty. Inline: a route is planned at
    // every change of place.
    bool Exists() const {
        return !m_texts[0].empty() || !m_texts[1].empty() || !m_texts[2].empty();
    }
};

struct CLocation {
    static constexpr std::size_t kNameWidth = 48;
    static constexpr std::size_t kFloorWidth = 48;
    std::string m_name;
    std::array<CTransition, kMaxLocations> m_transitions;
    std::string m_floor;
    int m_pinfalls = 0;
    int m_submissions = 0;
    int m_attackerWins = 0;
    int m_canFight = 1;
    int m_countOut = 0;
    int m_weaponsHere = 0;
    int m_index = 0;
    int m_blood = 0; // run time
    int m_canTag = 0;
    int m_dq = 0;
    int m_distance = -1; // run time
};

struct CWeapon {
    static constexpr std::size_t kNameWidth = 48;
    std::string m_name;
    int m_flags = 0;
    int m_swing = 0;
    int m_choke = 0;
    int m_whip = 0;
    int m_throwAt = 0;
    int m_cut = 0;
    int m_bleeding = 0;
    int m_location = 0; // 0 = all locations, k = location slot k - 1
    int m_slammedOn = 0;
    int m_shoots = 0;
    int m_thrownInto = 0;
    int m_willBreak = 0; // 1 will break, 2 broken in this match
    int m_index = 0;

    // The use bitmask written to the file.
    int ComputeFlags() const;
};

class CGimmick {
public:
    static constexpr std::size_t kNameWidth = 98;

    CGimmick();

    std::string m_name;
    std::array<CLocation, kMaxLocations> m_locations;
    std::array<CWeapon, kMaxWeapons> m_weapons;
    std::array<int, kMaxLocations> m_route{};
    int m_current = 0;
    int m_previous = 0;
    std::array<int, kParamCount> m_params = kDefaultParams;

    int Param(EGimmickParam p) const { return m_params[p]; }
    CLocation& Current() { return m_locations[m_current]; }
    const CLocation& Current() const { return m_locations[m_current]; }

    // Reads a .q3g file; false (only the two location indexes reset) when it cannot be
    // opened, or when it is damaged: a number that does not read, or a file that ends
    // before its 22 lines. For damage `error` gets kNotGimmickFile with the path and the
    // line; it is left empty for a file that cannot be opened.
    bool Load(const std::string& path, std::string* error = nullptr);
    // Reads the gimmick from `in` into this one (from its defaults); false when the reader
    // failed (the gimmick then holds what was read, the caller drops it).
    bool Read(CLineReader& in);
    // CompleteRoutes, then writes the file through a temporary file; false when it fails,
    // with the system's reason in `error` when given.
    bool Save(const std::string& path, std::string* error = nullptr);
    // The 22 lines of the file, as they stand (Save completes the routes first).
    void Write(CLineWriter& out) const;
    void CompleteRoutes();
    void MarkDistances(int location, int depth);
    // Plans the way from the current location towards `target` (a random neighbour, drawn,
    // when negative) into m_route. testOnly only asks whether a route exists: it never
    // asks for a walk.
    ERoutePlan PlanRoute(int target, bool testOnly, CRandom& random);
    // Whether a route leads from the current location to `target`.
    bool CanReach(int target);
    void ResetLocation(int location);
};

// Gimmick files as CGimmick::Load left them, by path: read once for many bookings and runs.
using GimmickFiles = std::map<std::string, CGimmick, std::less<>>;

} // namespace qorv
