/*
 * Plays the end of a booked match: the run-ins, where booked wrestlers come in and fight, and the
 * finish, which settles who wins and how. The public functions differ only in a teams flag, which
 * decides whether a position in the booking means a wrestler or the legal man of a team.
 * Everything works through the attacker and defender of the card entry: Brawl and the finishing
 * steps read them there, so a new pairing is made by changing these two. In a finish the attacker
 * is the winner, so the sides must be settled before the booked ending is narrated.
 */
#include "engine/Finishes.h"

#include "card/Card.h"
#include "engine/MatchHelpers.h"
#include "engine/Moves.h"
#include "engine/Refereeing.h"
#include "engine/Weapons.h"
#include "narration/Commentary.h"
#include "narration/MatchContext.h"
#include "narration/ReportFormat.h"
#include "narration/Route.h"
#include "resources/Gimmick.h"
#include "roster/Federation.h"
#include "roster/Random.h"
#include "roster/Text.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace qorv {

namespace {

// The row travels with the wrestler because his flags must be read again when his targets are
// picked. The pointer does not own him; the federation does.
struct SInterferer {
    CWrestler* wrestler;
    int row; // the wrestler's roster index, his row of m_interference
};

// Each wrestler found is in the full list and in exactly one of the other two, since heels are
// announced apart from everyone else, neutrals included.
struct SInterferers {
    std::vector<SInterferer> all; // roster order
    std::vector<CWrestler*> heels;
    std::vector<CWrestler*> others;
    bool Any() const { return !all.empty(); }
};

// Whether the booking sends anyone in from roster row r: a row's four flags read as one
// word, as a finish passes every row of the roster.
bool SendsIn(const CCardEntry& entry, int r) {
    std::uint32_t flags = 0;
    static_assert(sizeof flags == sizeof entry.m_interference[0]);
    // Copied rather than cast, which keeps clear of alignment and aliasing rules. Byte order does
    // not matter, as the word is only compared with zero.
    std::memcpy(&flags, entry.m_interference[static_cast<std::size_t>(r)].data(), sizeof flags);
    return flags != 0;
}

// The smallest of the three limits, so an index below it fits both the roster and the booking's
// table. A negative wrestler count makes the loops run zero times.
int InterferenceRows(const CFederation& federation) {
    return std::min({federation.m_wrestlerCount, kMaxWrestlers, kInterferenceRows});
}

// The roster wrestlers whom the booking sends in, in roster order.
SInterferers FindInterferers(const CCardEntry& entry, const CFederation& federation) {
    SInterferers found;
    const int rows = InterferenceRows(federation);
    for (int r = 0; r < rows; ++r) {
        if (!SendsIn(entry, r)) {
            continue;
        }
        CWrestler* wrestler = federation.m_wrestlers[r].get();
        // A flagged row can point at an empty roster slot; it is passed over here and in
        // AnyInterferer, so the two agree.
        if (!wrestler) {
            continue;
        }
        found.all.push_back({wrestler, r});
        (wrestler->m_alignment == EAlignment::Heel ? found.heels : found.others)
            .push_back(wrestler);
    }
    return found;
}

// Whether FindInterferers finds anyone.
bool AnyInterferer(const CCardEntry& entry, const CFederation& federation) {
    const int rows = InterferenceRows(federation);
    for (int r = 0; r < rows; ++r) {
        if (SendsIn(entry, r) && federation.m_wrestlers[r]) {
            return true;
        }
    }
    return false;
}

// "A", "A and B", "A, B and C": each by his first name.
std::string JoinFirstNames(const std::vector<CWrestler*>& wrestlers) {
    std::string text;
    for (std::size_t i = 0; i < wrestlers.size(); ++i) {
        if (i > 0) {
            // With three names, i = 1 puts a comma before the second and i = 2, the last, puts
            // "and" before the third. Two names get just the "and".
            text += i + 1 == wrestlers.size() ? " and " : ", ";
        }
        // Resets the wrestler's own display name, so the change outlasts this sentence.
        wrestlers[i]->PickFirstAlternative();
        text += wrestlers[i]->m_displayName;
    }
    return text;
}

bool HasLocation(const CGimmick& gimmick) {
    return gimmick.m_current >= 0 && gimmick.m_current < kMaxLocations;
}

// Empty when the current location is out of range, so that Current() is not asked for a location
// that does not exist.
std::string_view CurrentLocationName(const CMatchContext& context) {
    return HasLocation(context.m_gimmick) ? std::string_view(context.m_gimmick.Current().m_name)
                                          : std::string_view();
}

// The ring of the match: the gimmick's first location.
const std::string& RingName(const CMatchContext& context) {
    return context.m_gimmick.m_locations[0].m_name;
}

using ParticipantAt = CWrestler* (*)(const CCardEntry&, int);

// These two share one signature so that RunInFor and ForceWinner can take either as a function
// pointer. Both give null for a position the booking does not fill.
CWrestler* SinglesParticipant(const CCardEntry& entry, int i) {
    return Participant(entry, i);
}
// The legal man is looked up at each call. The result is also null when the team exists but has no
// active member in range.
CWrestler* TeamParticipant(const CCardEntry& entry, int i) {
    return LegalMan(TeamAt(entry, i));
}

// Returns false, with nothing written or tallied, when nobody comes in or a side is missing.
// Otherwise the referee goes down, the original pair brawls, the arrivals are announced, and each
// arrival then fights every participant he is flagged against. Health lost in these brawls stays
// lost, though the pairing itself is put back at the end.
bool RunInFor(CCardEntry& entry, CMatchContext& context, CFederation& federation, CReport& report,
              bool teams) {
    CWrestler* const attacker = entry.m_attacker;
    CWrestler* const defender = entry.m_defender;
    const SInterferers interferers = FindInterferers(entry, federation);
    if (!interferers.Any() || !attacker || !defender) {
        return false;
    }
    context.m_outcome.tally.runIns += static_cast<int>(interferers.all.size());
    const ParticipantAt participant = teams ? TeamParticipant : SinglesParticipant;
    const SName ref = Name(RefereeName(context));

    OpenBlock(report, context);
    if (teams) {
        report << Name(attacker->m_displayName) << " knocks " << Name(defender->m_displayName)
               << " into " << ref << " taking out the referee. ";
    } else {
        report << Name(attacker->m_displayName) << " sends " << Name(defender->m_displayName)
               << " into " << ref << " he goes down. ";
    }
    report << report.MoveBreak();
    Brawl(entry, context, federation, report);

    if (!interferers.heels.empty()) {
        report << Name(JoinFirstNames(interferers.heels))
               << (interferers.heels.size() > 1 ? " come" : " comes") << " to "
               << Name(CurrentLocationName(context)) << ". " << report.MoveBreak();
    }
    if (!interferers.others.empty()) {
        report << Name(JoinFirstNames(interferers.others))
               << (interferers.others.size() > 1 ? " run" : " runs") << " to "
               << Name(CurrentLocationName(context)) << ". " << report.MoveBreak();
    }

    // Roster order decides who strikes first, not the heels-then-others order of the
    // announcements. An interferer flagged against participants 0 and 2 fights two separate
    // brawls, always as the attacker.
    for (const SInterferer& interferer : interferers.all) {
        interferer.wrestler->PickFirstAlternative();
        entry.m_attacker = interferer.wrestler;
        for (int j = 0; j < 4; ++j) {
            if (!entry.m_interference[interferer.row][j]) {
                continue;
            }
            // A flag for a participant the match does not have is ignored.
            CWrestler* target = participant(entry, j);
            if (!target) {
                continue;
            }
            entry.m_defender = target;
            // About one brawl in three is preceded by a weapon. The defender must be set by now,
            // since UseWeapon gets its pair from the entry.
            if (context.m_random.Draw(3) == 0) {
                UseWeapon(report, entry, context);
            }
            Brawl(entry, context, federation, report);
        }
    }

    // The last interferer and his last target are still in the entry here; without this the match
    // would go on between them.
    entry.m_attacker = attacker;
    entry.m_defender = defender;
    report << "Ordered is restored. " << report.MoveBreak() << ref << " gets up. "
           << report.MoveBreak();
    return true;
}

// Reads the attacker's name without a check, so the caller must have made sure there is one. The
// last of the crew is joined with ", and ", the others with a plain comma.
void WriteTribute(CCardEntry& entry, CMatchContext& context, CReport& report) {
    report << "The crowds attention is turning to an entrance in the audience. ";
    for (std::size_t i = 0; i < kTributeCrew.size(); ++i) {
        if (i > 0) {
            report << (i + 1 == kTributeCrew.size() ? ", and " : ", ");
        }
        report << kTributeCrew[i];
    }
    report << " walk to " << Name(CurrentLocationName(context)) << " to cheer on "
           << Name(entry.m_attacker->m_displayName) << ". The fans errupt for the Hollrane crew. ";
}

// The battle royal never loses its protected winner: when he is about to be eliminated,
// another opponent is drawn.
void ProtectWinner(CCardEntry& entry, CRandom& random) {
    CWrestler* const protectedWinner = entry.m_protectedWinner;
    const int count = std::clamp(entry.m_wrestlerCount, 0, kMaxEntryWrestlers);
    auto fits = [&](int i) {
        const CWrestler* w = Participant(entry, i);
        if (!w) {
            return false;
        }
        // With two left, drawing the protected winner makes him the attacker.
        if (count == 2 && w == protectedWinner) {
            return true;
        }
        return w != entry.m_attacker && w != protectedWinner;
    };
    // Until draws positions that pass the test above. With more than two entrants that rules out
    // the attacker and the protected winner; an empty position never fits. A draw that still finds
    // nobody leaves the defender as he was.
    CWrestler* drawn = Participant(entry, random.Until(count, fits));
    // With two left the attacker does not fit, so only the protected winner can be drawn. Swapping
    // the sides then turns the man about to go out into the one who wins.
    if (count == 2 && drawn == protectedWinner) {
        std::swap(entry.m_attacker, entry.m_defender);
    } else if (drawn) {
        entry.m_defender = drawn;
    }
    // He was on the point of elimination, so his health is refilled to five times his vitality,
    // held within int. A vitality of 20 gives 100.
    protectedWinner->m_health = SaturatedProduct(5, protectedWinner->m_vitality);
}

// Puts the booked winner in the attacker's place. Winners 0 and 1 face each other, while 2 and 3
// get a loser drawn from the positions before theirs: for winner 3, Draw(3) picks position 0, 1 or
// 2.
void ForceWinner(CCardEntry& entry, ParticipantAt participant, CRandom& random) {
    CWrestler* attacker = nullptr;
    CWrestler* defender = nullptr;
    switch (entry.m_forcedWinner) {
    case 0:
        attacker = participant(entry, 0);
        defender = participant(entry, 1);
        break;
    case 1:
        attacker = participant(entry, 1);
        defender = participant(entry, 0);
        break;
    case 2:
        attacker = participant(entry, 2);
        defender = participant(entry, random.Draw(2));
        break;
    case 3:
        attacker = participant(entry, 3);
        defender = participant(entry, random.Draw(3));
        break;
    default: // the wrestler attacking when the fight ended wins
        return;
    }
    // Both sides change or neither does. A booking that names an absent participant keeps the pair
    // the fight ended with, so neither side can become null here.
    if (attacker && defender) {
        entry.m_attacker = attacker;
        entry.m_defender = defender;
    }
}

void MoveToFinish(CCardEntry& entry, CMatchContext& context, CReport& report) {
    const int target = entry.m_forcedLocation;
    // A forced location outside the table means the finish happens wherever the match is now.
    if (target >= 0 && target < kMaxLocations) {
        MoveTo(context, &report, &entry, target);
    }
}

// Counts up to two short of the limit with a brawl at each step, then writes the last two numbers
// itself. With a limit of 10 the loop goes on while the count is 8 or less, and 9 and 10 are
// written below. The step cap ends the loop when the limit is huge.
void CountOutFinish(CCardEntry& entry, CMatchContext& context, CFederation& federation,
                    CReport& report) {
    const long long countOut = context.m_gimmick.Param(kCountOut);
    for (int steps = 0; context.m_countOutCount <= countOut - 2 && steps < kMaxCountOutSteps;
         ++steps) {
        CountOutStep(report, context);
        // Commentary can come only past the halfway point: with a limit of 10, from a count of 6.
        // The draw stands first so that one is taken at every step; testing the count first would
        // shift all later random results.
        if (context.m_random.Draw(3) == 0 && countOut / 2.0 < context.m_countOutCount) {
            Commentate(kEventCountOut, &entry, nullptr, context, report);
        }
        Brawl(entry, context, federation, report);
    }
    report << Name(entry.m_attacker->m_displayName) << " goes to " << Name(RingName(context))
           << ". (........." << std::to_string(countOut - 1) << ")";
    // The sentence is left hanging on purpose, as the final count cuts the defender off.
    if (context.m_random.Draw(3) == 0) {
        report << Name(entry.m_defender->m_displayName) << " moves toward ";
    }
    report << "(..........." << std::to_string(countOut) << "). " << report.MoveBreak();
    // Cleared so that a later count does not start from this one.
    context.m_countOutCount = 0;
}

// The defender is the one disqualified, so the sides must already be final. Each variant gives a
// reason, and the closing bell sentence is common to them all.
void DqFinish(CCardEntry& entry, CMatchContext& context, CReport& report, bool interference) {
    const SName a = Name(NameOf(entry.m_attacker));
    const SName d = Name(NameOf(entry.m_defender));
    const SName ref = Name(RefereeName(context));
    switch (context.m_random.Draw(5)) {
    case 0:
        report << d << " grabs a chair and hits " << a << " in the head. ";
        break;
    case 1:
        report << d << " shoves " << ref << ". ";
        break;
    case 2:
        report << d << " hits " << a << " with a something. " << ref << " sees it.";
        break;
    case 3:
        report << d << " brings a chair to " << Name(RingName(context)) << ". " << ref
               << " warns him not to use it. " << d << " shoves " << ref << ". ";
        break;
    default:
        // The referee can only have seen interference that was booked; otherwise this draw falls
        // back on the shove.
        if (interference) {
            report << ref << " saw the interferance. ";
        } else {
            report << d << " shoves " << ref << ". ";
        }
        break;
    }
    report << "ring, ring, ring! " << ref << " calls for the bell. " << d << " was disqualified. ";
}

// Order matters here: the tribute and the opening brawl use the pair the fight ended with, then
// the winner is settled, then the outcome is recorded and the booked way narrated. A missing side
// ends it at once with nothing written.
void FinishFor(CCardEntry& entry, CMatchContext& context, CFederation& federation, CReport& report,
               bool teams) {
    if (!entry.m_attacker || !entry.m_defender) {
        return;
    }
    if (!teams && EqualNoCase(entry.m_attacker->m_stable, kTributeStable)) {
        WriteTribute(entry, context, report);
    }
    const bool interference = AnyInterferer(entry, federation);
    // The opening brawl is skipped when the booking sends someone in. The same answer later picks
    // the wording of a disqualification.
    if (!interference) {
        Brawl(entry, context, federation, report);
    }

    // A battle royal ignores the forced winner by position and steps in only when the protected
    // man is on the losing side.
    if (!teams && entry.m_kind == kBattleRoyal) {
        if (entry.m_protectedWinner && entry.m_defender == entry.m_protectedWinner) {
            ProtectWinner(entry, context.m_random);
        }
    } else {
        ForceWinner(entry, teams ? TeamParticipant : SinglesParticipant, context.m_random);
    }

    context.m_outcome.way = entry.m_forcedWay;
    // An automatic finish has no booked place, which is recorded as -1.
    context.m_outcome.location = entry.m_forcedWay == kWayAuto ? -1 : entry.m_forcedLocation;
    // Bound only now, after the sides may have changed. Neither can be null: both were checked on
    // entry, and the steps above replace them only with wrestlers that exist.
    CWrestler& a = *entry.m_attacker;
    CWrestler& d = *entry.m_defender;
    switch (entry.m_forcedWay) {
    case kWayPin:
        // Asked of the wrestler's own moves, because GetMove hands out a built-in one when he has
        // no finisher.
        context.m_outcome.tally.byFinisher =
            context.m_tallyMoves && a.CountMoves(1, 1, kKnockOutFinisher) > 0;
        OpenBlock(report, context);
        MoveToFinish(entry, context, report);
        Brawl(entry, context, federation, report);
        // Narrated directly instead of through AttemptMove, so a lift test cannot spoil the booked
        // ending and this step takes no damage off the loser.
        WriteMoveText(GetMove(context, a, a.m_standing, d.m_standing, kKnockOutFinisher), report,
                      federation, entry, context);
        WriteMoveText(GetMove(context, a, a.m_standing, d.m_standing, kCover), report, federation,
                      entry, context);
        Pin(entry, context, report, 3);
        break;
    case kWaySubmission:
        context.m_outcome.tally.byFinisher =
            context.m_tallyMoves && a.CountMoves(1, 1, kSubmissionFinisher) > 0;
        OpenBlock(report, context);
        MoveToFinish(entry, context, report);
        Brawl(entry, context, federation, report);
        WriteMoveText(GetMove(context, a, a.m_standing, d.m_standing, kSubmissionFinisher), report,
                      federation, entry, context);
        Submission(entry, context, report, 10);
        break;
    case kWayGetsTo:
        // The brawl comes before the move, unlike in the other ways, because arriving at the
        // location is itself the finish.
        Brawl(entry, context, federation, report);
        OpenBlock(report, context);
        MoveToFinish(entry, context, report);
        break;
    case kWayCountOut:
        OpenBlock(report, context);
        MoveToFinish(entry, context, report);
        CountOutFinish(entry, context, federation, report);
        break;
    case kWayDq:
        OpenBlock(report, context);
        MoveToFinish(entry, context, report);
        DqFinish(entry, context, report, interference);
        break;
    default:
        break;
    }
}

} // namespace

bool RunIn(CCardEntry& entry, CMatchContext& context, CFederation& federation, CReport& report) {
    return RunInFor(entry, context, federation, report, false);
}

bool TeamRunIn(CCardEntry& entry, CMatchContext& context, CFederation& federation,
               CReport& report) {
    return RunInFor(entry, context, federation, report, true);
}

void Finish(CCardEntry& entry, CMatchContext& context, CFederation& federation, CReport& report) {
    FinishFor(entry, context, federation, report, false);
}

void TeamFinish(CCardEntry& entry, CMatchContext& context, CFederation& federation,
                CReport& report) {
    FinishFor(entry, context, federation, report, true);
}

} // namespace qorv
