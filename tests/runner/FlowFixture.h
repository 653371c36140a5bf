#pragma once
// A small world for the runner and flow tests: a temporary program directory with a
// two-location gimmick file, a federation with a referee and two commentators (their banks
// are missing, so they stay silent), a fixed clock, the run's settings taken from them,
// and the run's context prepared as the runner prepares it.

#include "card/Card.h"
#include "narration/MatchContext.h"
#include "narration/ReportFormat.h"
#include "pages/TitleHistory.h"
#include "platform/Program.h"
#include "resources/Gimmick.h"
#include "roster/Federation.h"
#include "roster/Random.h"
#include "roster/Records.h"
#include "runner/CardRunner.h"
#include "support/Arena.h"
#include "support/ScriptedDesktop.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace qorv::test {

inline CGimmick MakeFlowArena(const std::string& name = "Test Arena") {
    return MakeRingAndFloor(name);
}

inline int CountOf(const std::string& text, const std::string& part) {
    int count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

class CFlowFixture : public ::testing::Test {
protected:
    CFlowFixture() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "qorv-flows-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            ADD_FAILURE() << "no temporary directory";
        m_oldProgramDir = ProgramDir();
        dir = pattern + "/";
        SetProgramDir(dir);
        std::filesystem::create_directory(dir + "gimmicks");
        std::filesystem::create_directory(dir + "results");
        gimmickPath = dir + "gimmicks/test.q3g";
        EXPECT_TRUE(MakeFlowArena().Save(gimmickPath));

        settings = MakeRunSettings(std::nullopt, std::nullopt, false, dir, seam.clock);
        context.m_random.Seed(1);
        federation.m_name = "Test Federation";
        federation.m_owner = "Owner";
        federation.m_website = "";
        federation.m_path = dir + "fed.qfd";
        federation.m_blockFormat = 0;
        federation.m_matchHeadings = 0;
        auto referee = std::make_unique<CReferee>();
        referee->m_name = "Earl";
        federation.AddReferee(std::move(referee));
        for (const char* name : {"Jim", "Bob"}) {
            auto commentator = std::make_unique<CCommentator>();
            commentator->m_name = name;
            federation.AddCommentator(std::move(commentator));
        }
        PrepareContext(false);
    }
    ~CFlowFixture() override {
        SetProgramDir(m_oldProgramDir);
        std::filesystem::remove_all(dir);
    }

    // The context as a run of a card in this format would start it, and an empty report.
    void PrepareContext(bool forWeb) {
        card.m_format = forWeb ? &kHtmlFormat : &kTextFormat;
        card.m_eventName = "Test Night";
        PrepareRunContext(context, card, federation, dir + "results/report.txt", settings);
        report = CReport((*card.m_format), federation.m_blockFormat != 0);
    }

    CWrestler& AddWrestler(const std::string& name, int vitality = 5) {
        auto wrestler = std::make_unique<CWrestler>();
        wrestler->m_name = name;
        wrestler->m_escort = "None";
        wrestler->m_alignment = EAlignment::Neutral; // no crowd reaction to draw
        wrestler->m_vitality = vitality;
        wrestler->PickFirstAlternative();
        CWrestler& added = *wrestler;
        EXPECT_TRUE(federation.AddWrestler(std::move(wrestler)));
        return added;
    }

    CTeam& AddTeam(const std::string& name, const std::vector<std::string>& members) {
        auto team = std::make_unique<CTeam>();
        team->m_name = name;
        team->m_escort = "None";
        for (std::size_t i = 0; i < members.size(); ++i)
            team->m_members[i] = members[i];
        CTeam& added = *team;
        EXPECT_TRUE(federation.AddTeam(std::move(team)));
        return added;
    }

    // A match entry on the test arena with the arena's options (pin, submission and DQ in
    // the ring, count-out on the floor) and a finish forced or left to the run.
    std::unique_ptr<CCardEntry> Match(int kind, const std::string& title = kNonTitleMatch,
                                      int winner = -1, int way = kWayPin, int location = 0) {
        auto entry = std::make_unique<CCardEntry>();
        entry->m_kind = static_cast<EEntryKind>(kind);
        entry->m_gimmickPath = gimmickPath;
        entry->m_title = title;
        entry->m_forcedWinner = winner;
        entry->m_forcedWay = way;
        entry->m_forcedLocation = location;
        BuildWayOptions(MakeFlowArena(), *entry);
        return entry;
    }

    static void SetWrestlers(CCardEntry& entry, std::initializer_list<CWrestler*> wrestlers) {
        entry.m_wrestlerCount = 0;
        for (CWrestler* w : wrestlers)
            entry.m_wrestlers[entry.m_wrestlerCount++] = w;
    }
    static void SetTeams(CCardEntry& entry, std::initializer_list<CTeam*> teams) {
        entry.m_teamCount = 0;
        for (CTeam* t : teams)
            entry.m_teams[entry.m_teamCount++] = t;
    }

    std::vector<std::string> History() const { return ReadTitleHistory(federation); }
    const std::string& Text() const { return report.Text(); }

    CScopedSeam seam{7};
    std::string dir;
    std::string gimmickPath;
    // What a run of this test is made with: the fixed clock's second and date, this
    // program directory, no debug traces.
    SRunSettings settings;
    CFederation federation;
    CCard card;
    CMatchContext context;
    CReport report;

private:
    std::string m_oldProgramDir;
};

} // namespace qorv::test
