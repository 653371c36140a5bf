#pragma once
// The two-location arena the tests build in code: a ring (pins, submissions, tags, DQ) and
// the floor around it (count-out), joined both ways.

#include "resources/Gimmick.h"

#include <string>

namespace qorv::test {

struct SArenaWords {
    std::string ring = "the ring";
    std::string floor = "the floor";
    std::string toFloor = "#ATT# throws #REC# to the floor.";
    std::string toRing = "#ATT# rolls #REC# into the ring.";
};

inline CGimmick MakeRingAndFloor(const std::string& name, const SArenaWords& words = {}) {
    CGimmick gimmick;
    gimmick.m_name = name;
    CLocation& ring = gimmick.m_locations[0];
    ring.m_name = words.ring;
    ring.m_floor = "mat";
    ring.m_pinfalls = 1;
    ring.m_submissions = 1;
    ring.m_canTag = 1;
    ring.m_dq = 1;
    ring.m_transitions[1].m_target = words.floor;
    ring.m_transitions[1].m_texts[0] = words.toFloor;
    CLocation& floor = gimmick.m_locations[1];
    floor.m_name = words.floor;
    floor.m_floor = "concrete";
    floor.m_countOut = 1;
    floor.m_transitions[0].m_target = words.ring;
    floor.m_transitions[0].m_texts[0] = words.toRing;
    return gimmick;
}

} // namespace qorv::test
