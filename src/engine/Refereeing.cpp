/*
 * Writes the referee's part of a match into the report: pin counts, submission holds and single
 * steps of a count-out. Pin and Submission share one pattern: a drawn opening sentence, n beats,
 * an early return if the attempt succeeds, otherwise a tally entry and a sentence on how it
 * failed. That sentence may bring in a third wrestler chosen from the entry. Nothing here assigns
 * to the entry; what lasts is the context's tally and its count-out number.
 */
#include "engine/Refereeing.h"

#include "card/Card.h"
#include "engine/MatchHelpers.h"
#include "narration/Commentary.h"
#include "narration/MatchContext.h"
#include "narration/ReportFormat.h"
#include "roster/Random.h"

#include <climits>
#include <string>

namespace qorv {

namespace {

// A third wrestler of a three- or four-way match among the first `pool` participants,
// neither the attacker nor the defender. Null when the booking offers none; the caller then
// writes the two-man sentence.
CWrestler* DrawThirdWrestler(const CCardEntry& entry, int pool, CRandom& random) {
    auto fits = [&](int i) {
        const CWrestler* w = Participant(entry, i);
        return w && w != entry.m_attacker && w != entry.m_defender;
    };
    // The index that comes back is tested again before use, so one that does not fit gives null
    // instead of a man of the current pair or an empty slot.
    const int i = random.Until(pool, fits);
    return fits(i) ? Participant(entry, i) : nullptr;
}

// The kinds in which a third wrestler can interrupt, with the size of the pool he is drawn from.
int ThirdWrestlerPool(const CCardEntry& entry) {
    if (entry.m_kind == kThreeWay) {
        return 3;
    }
    if (entry.m_kind == kFourWay) {
        return 4;
    }
    return 0;
}

// In a three- or four-way match a third wrestler steps in one time in three.
CWrestler* MaybeThirdWrestler(const CCardEntry& entry, CRandom& random) {
    const int pool = ThirdWrestlerPool(entry);
    // Without a pool the test stops before Draw(3), so the other match kinds use up no random
    // number here.
    if (pool == 0 || random.Draw(3) != 0) {
        return nullptr;
    }
    return DrawThirdWrestler(entry, pool, random);
}

} // namespace

void Pin(CCardEntry& entry, CMatchContext& context, CReport& report, int n) {
    OpenBlock(report, context);
    const SName ref = Name(RefereeName(context));
    switch (context.m_random.Draw(4)) {
    case 0:
        report << ref << " counts. ";
        break;
    case 1:
        report << "Referee " << ref << " makes the count. ";
        break;
    case 2:
        report << "The ref starts the count. ";
        break;
    default:
        report << ref << " counts the pin. ";
        break;
    }
    for (int i = 1; i <= n; ++i) {
        report << "..." << i << " ";
    }
    report << report.MoveBreak();
    // A completed pin ends here, with no kick-out tallied and no escape sentence. With n = 2 the
    // report gets "...1 ...2 " and goes on below.
    if (n >= 3) {
        return;
    }
    context.m_outcome.tally.KickOut(n);

    const SName a = Name(NameOf(entry.m_attacker));
    const SName d = Name(NameOf(entry.m_defender));
    if (const CWrestler* third = MaybeThirdWrestler(entry, context.m_random)) {
        if (entry.m_kind == kThreeWay) {
            report << Name(third->m_displayName) << " kicks " << a << " off of  " << d << ". ";
        } else {
            report << Name(third->m_displayName) << " attacks " << a << " stopping the count. ";
        }
    } else if (context.m_random.Draw(2) == 0) {
        report << d << " kicks out. ";
    } else {
        report << d << " escapes. ";
    }
    report << report.MoveBreak();
}

void Submission(CCardEntry& entry, CMatchContext& context, CReport& report, int n) {
    OpenBlock(report, context);
    const SName ref = Name(RefereeName(context));
    const SName a = Name(NameOf(entry.m_attacker));
    const SName d = Name(NameOf(entry.m_defender));
    switch (context.m_random.Draw(4)) {
    case 0:
        report << ref << " asks " << d << " if he quits. ";
        break;
    case 1:
        report << "Referee " << ref << " is checking for a tap out. ";
        break;
    case 2:
        report << "The referee is checking the situation. ";
        break;
    default:
        report << ref << " is checking for a tap out. ";
        break;
    }
    for (int turn = 0; turn < n; ++turn) {
        report << "... ";
        switch (context.m_random.Draw(7)) {
        case 0:
            report << d << " trys to escape. ";
            break;
        case 1:
            report << a << " tightens the hold. ";
            break;
        case 2:
            report << "(AHHHH!) ";
            break;
        case 3:
            report << d << " is fighting the hold. ";
            break;
        // Draws 4 to 6 add no sentence, so such a turn shows only its dots.
        default:
            break;
        }
    }
    // All n turns are written before this test: a hold of 10 shows ten beats, then the tap-out,
    // and is not tallied as escaped.
    if (n >= 10) {
        report << d << " taps out. " << report.MoveBreak();
        return;
    }
    ++context.m_outcome.tally.submissionsEscaped;

    if (const CWrestler* third = MaybeThirdWrestler(entry, context.m_random)) {
        report << Name(third->m_displayName) << " attacks " << a << " breaking the hold. ";
    } else if (context.m_random.Draw(2) == 0) {
        report << a << " breaks the hold. ";
    } else {
        report << d << " escapes. ";
    }
    report << report.MoveBreak();
}

void CountOutStep(CReport& report, CMatchContext& context) {
    OpenBlock(report, context);
    int& count = context.m_countOutCount;
    // Raises a count not yet started to 1, which also keeps a negative number from reaching the
    // cast to std::size_t below.
    if (count < 1) {
        count = 1;
    }
    if (count == 1) {
        report << Name(RefereeName(context)) << " starts the count (.1) ";
    } else {
        // A count of 3 gives "(...3) ", one dot for each number so far.
        report << "(" << std::string(static_cast<std::size_t>(count), '.') << count << ") ";
    }
    report << report.MoveBreak();
    // The count lives in the context, so the next call goes on from here. It stops at INT_MAX,
    // since one more would overflow a signed int.
    if (count < INT_MAX) {
        ++count;
    }
}

} // namespace qorv
