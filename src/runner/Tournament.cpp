/*
 * Plays an eight-place knock-out bracket as three rounds of singles matches and writes the winner
 * at the end. The places array holds who is still in: each round fills its front half with
 * winners, and the next round reads only that half. Each pairing has an entry of its own, built
 * beforehand from the tournament's, so what one match sets does not reach another.
 */
#include "runner/Tournament.h"

#include "card/Card.h"
#include "narration/MatchContext.h"
#include "narration/ReportFormat.h"
#include "roster/Federation.h"
#include "runner/FlowSteps.h"
#include "runner/SinglesFlows.h"

#include <array>
#include <memory>

namespace qorv {

namespace {

constexpr int kBracketSlots = 8;

std::unique_ptr<CCardEntry> MatchEntry(const CCardEntry& tournament) {
    auto match = std::make_unique<CCardEntry>();
    match->m_wayOptions = tournament.m_wayOptions;
    match->m_wayOptionCount = tournament.m_wayOptionCount;
    match->m_gimmickPath = tournament.m_gimmickPath;
    match->m_title = kNonTitleMatch;
    // The winner stays open at -1 until PlayMatch finds the booked one taking part, and kWayAuto
    // makes the singles flow choose the finish from the copied options.
    match->m_forcedWinner = -1;
    match->m_forcedWay = kWayAuto;
    match->m_forcedLocation = -1;
    match->m_wrestlerCount = 2;
    return match;
}

// One match of the bracket: both places filled, a match; one filled, a bye; none, nobody.
CWrestler* PlayMatch(CCardEntry& match, CWrestler* one, CWrestler* two,
                     const CCardEntry& tournament, CMatchContext& context, CFederation& federation,
                     CReport& report) {
    // A bye writes nothing and changes no record. Two empty places give null, which is an empty
    // place in the next round.
    if (!one || !two)
        return one ? one : two;
    match.m_wrestlers[0] = one;
    match.m_wrestlers[1] = two;
    if (tournament.m_tournamentWinner == one)
        match.m_forcedWinner = 0;
    else if (tournament.m_tournamentWinner == two)
        match.m_forcedWinner = 1;
    report << report.Center() << report.Bold() << Name(one->m_displayName) << " Vs. "
           << Name(two->m_displayName) << report.BoldEnd() << report.CenterEnd()
           << report.LineBreak() << report.LineBreak();
    RunSinglesMatch(match, context, federation, report);
    return match.m_attacker;
}

void RoundHeading(const CFederation& federation, CReport& report, const char* text) {
    if (!federation.m_matchHeadings)
        return;
    WriteCenteredBold(report, text);
    report << report.LineBreak() << report.LineBreak();
}

} // namespace

void RunTournament(CCardEntry& entry, CMatchContext& context, CFederation& federation,
                   CReport& report) {
    // Four, two and one matches make seven; matchIndex runs on across the rounds as 0 to 3, 4 to
    // 5, then 6.
    std::array<std::unique_ptr<CCardEntry>, 7> matches;
    for (auto& match : matches)
        match = MatchEntry(entry);

    std::array<CWrestler*, kBracketSlots> places{};
    for (int i = 0; i < kBracketSlots; ++i)
        places[i] = entry.m_wrestlers[i];

    // Each round halves the places: match k takes places 2k and 2k + 1.
    static constexpr const char* kHeadings[3] = {
        "1st Round Tournament Matches", "2nd Round Tournament Matches", "Final Tournament Match"};
    int matchIndex = 0;
    for (int round = 0, count = kBracketSlots; round < 3; ++round, count /= 2) {
        RoundHeading(federation, report, kHeadings[round]);
        for (int k = 0; k < count / 2; ++k) {
            // Writing into the array being read works because place k is never beyond 2k: k = 1
            // reads 2 and 3, then fills 1.
            places[k] = PlayMatch(*matches[matchIndex++], places[2 * k], places[2 * k + 1], entry,
                                  context, federation, report);
        }
    }

    CWrestler* winner = places[0];
    // A bracket that yields nobody falls back on the first wrestler of the roster; if the roster
    // is empty too, no winner is written.
    if (!winner && federation.m_wrestlerCount > 0)
        winner = federation.m_wrestlers[0].get();
    if (!winner)
        return;
    // The matches of the bracket noted their own results; the tournament's is its winner.
    context.m_outcome = SMatchOutcome{};
    context.m_outcome.winner = winner;
    winner->PickFirstAlternative();
    report << report.Center() << report.Bold() << Name(winner->m_displayName)
           << " won the tournament!" << report.BoldEnd() << report.CenterEnd();
    report << report.LineBreak() << report.LineBreak();
}

} // namespace qorv
