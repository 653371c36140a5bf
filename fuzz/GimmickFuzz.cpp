// The gimmick reader, then what a save and a match do with a gimmick: the routes are
// completed, the saved file reads back and saves the same, the distance marks spread, and a
// walk of the match from place to place always ends.

#include "FuzzSupport.h"

#include "card/Card.h"
#include "narration/ReportFormat.h"
#include "narration/Route.h"
#include "resources/Gimmick.h"
#include "roster/Random.h"
#include "roster/Records.h"
#include "roster/TextLines.h"

using namespace qorv;
using fuzz::Require;

namespace {

constexpr int kWalkSteps = 200;
constexpr std::size_t kReportRoom = 1 << 20;

std::string Saved(const CGimmick& gimmick) {
    CLineWriter out;
    gimmick.Write(out);
    return out.Data();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CGimmick gimmick;
    CLineReader in(fuzz::AsText(data, size), "fuzz.q3g");
    if (!gimmick.Read(in))
        return 0;
    Require(gimmick.m_locations[0].m_attackerWins == 0 && gimmick.m_locations[0].m_canFight == 1,
            "the first location is a place to fight");

    gimmick.CompleteRoutes();
    const std::string saved = Saved(gimmick);
    CGimmick back;
    CLineReader again(saved, "saved.q3g");
    Require(back.Read(again), "the program's own gimmick is refused");
    Require(Saved(back) == saved, "a saved gimmick reads back the same");

    for (int target = 0; target < kMaxLocations; ++target) {
        for (CLocation& location : gimmick.m_locations)
            location.m_distance = -1;
        gimmick.MarkDistances(target, 0);
        for (const CLocation& location : gimmick.m_locations)
            Require(location.m_distance < kMaxLocations, "distance marks stay below the depth");
    }

    // A walk: random neighbours and every target in turn, drawn from a fixed seed.
    CWrestler attacker;
    attacker.m_name = "Korvan;The Gray Wall";
    CWrestler defender;
    defender.m_name = "Bob";
    CCardEntry entry;
    entry.m_attacker = &attacker;
    entry.m_defender = &defender;
    CReport report;
    CRandom random(static_cast<std::uint32_t>(size));
    gimmick.m_current = 0;
    for (int step = 0; step < kWalkSteps; ++step) {
        const int target = step % 3 == 0 ? -1 : (step / 3) % kMaxLocations;
        MoveTo(gimmick, &report, &entry, target, random);
        Require(gimmick.m_current >= 0 && gimmick.m_current < kMaxLocations,
                "the walk stays inside");
        Require(report.Text().size() < kReportRoom, "the walk's text stays bounded");
    }
    return 0;
}
