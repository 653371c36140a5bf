#pragma once
// A small world for the engine tests: a federation with a referee and two commentators,
// a two-location gimmick built in code, a singles entry, a plain-text report whose move
// break is "\n", and the run's generator seeded. Banks are put straight into the run's cache, so
// no file is read.

#include "card/Card.h"
#include "narration/Commentary.h"
#include "narration/MatchContext.h"
#include "narration/ReportFormat.h"
#include "platform/Program.h"
#include "resources/Gimmick.h"
#include "roster/Federation.h"
#include "roster/Random.h"
#include "roster/Records.h"
#include "support/Arena.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace qorv::test {

// A move from the positions (aBefore, rBefore) to (aAfter, rAfter) with one text.
inline CMove MakeMove(const std::string& name, int type, int aBefore, int rBefore, int aAfter,
                      int rAfter, int damage, const std::string& text, int lift = 0) {
    CMove move;
    move.m_name = name;
    move.m_type = type;
    move.m_attackerStandingBefore = aBefore;
    move.m_receiverStandingBefore = rBefore;
    move.m_attackerStandingAfter = aAfter;
    move.m_receiverStandingAfter = rAfter;
    move.m_damage = damage;
    move.m_texts[0] = text;
    move.m_lift = lift;
    return move;
}

// The ring and the floor, with weapons on the floor: a chair that can be swung, found
// everywhere.
inline CGimmick MakeArena() {
    CGimmick gimmick = MakeRingAndFloor("Test Arena");
    gimmick.m_locations[1].m_weaponsHere = 1;
    CWeapon& chair = gimmick.m_weapons[0];
    chair.m_name = "a steel chair";
    chair.m_swing = 1;
    return gimmick;
}

class CEngineFixture : public ::testing::Test {
public:
    CEngineFixture() : report(kTextFormat, false) {
        context.m_random.Seed(1);
        context.m_settings.debug = false;
        federation.m_name = "Test Federation";
        federation.m_owner = "Owner";
        referee.m_name = "Earl";
        commentators[0].m_name = "Jim";
        commentators[0].m_commentaryFile = "jim.qcm";
        commentators[1].m_name = "Bob";
        commentators[1].m_commentaryFile = "bob.qcm";
        context.m_eventName = "Test Night";
        context.m_format = &kTextFormat;
        context.m_gimmick = MakeArena();
        context.m_referee = &referee;
        context.m_commentators[0] = &commentators[0];
        context.m_commentators[1] = &commentators[1];
        context.m_speaker = &commentators[0];
        context.m_lastSpeaker = &commentators[0];
        context.m_announcer = &commentators[0];
        // Silent banks until a test gives a commentator lines.
        context.m_bankCache["jim.qcm"];
        context.m_bankCache["bob.qcm"];
    }
    // A wrestler of the roster: vitality 5, speed 5, strength 5, weight "225", no moves.
    CWrestler& AddWrestler(const std::string& name, EAlignment alignment = EAlignment::Face) {
        auto wrestler = std::make_unique<CWrestler>();
        wrestler->m_name = name;
        wrestler->m_escort = "None";
        wrestler->m_alignment = alignment;
        wrestler->m_standing = 1;
        wrestler->m_health = 30;
        wrestler->m_energy = 10;
        wrestler->PickFirstAlternative();
        CWrestler& added = *wrestler;
        federation.m_wrestlers[federation.m_wrestlerCount++] = std::move(wrestler);
        return added;
    }

    CTeam& AddTeam(const std::string& name) {
        auto team = std::make_unique<CTeam>();
        team->m_name = name;
        team->m_escort = "None";
        CTeam& added = *team;
        federation.m_teams[federation.m_teamCount++] = std::move(team);
        return added;
    }

    // A singles match between a (attacking) and d.
    void BookSingles(CWrestler& a, CWrestler& d) {
        entry.m_kind = kSingles;
        entry.m_wrestlers[0] = &a;
        entry.m_wrestlers[1] = &d;
        entry.m_wrestlerCount = 2;
        entry.m_attacker = &a;
        entry.m_defender = &d;
        entry.m_forcedWinner = -1;
    }

    // Every line of `category` in the bank of `file` becomes `line`.
    void GiveLines(const std::string& file, int category, const std::string& line) {
        for (std::string& slot : context.m_bankCache[file].m_lines[category]) {
            slot = line;
        }
    }

    const std::string& Text() const { return report.Text(); }

    CFederation federation;
    CReferee referee;
    CCommentator commentators[2];
    CMatchContext context;
    CCardEntry entry;
    CReport report;
};

} // namespace qorv::test
