/*
 * Writes the announcer's lines and the entrances that come before a match. The entry's kind
 * selects a list of participants and a list of wordings of the same length, and one loop then
 * walks both, alternating the announcer's words with the entrance in the play-by-play. The
 * context's commentary flag decides whether the announcer speaks, and its open-block flag tells
 * the two kinds of text apart. The gimmick must be loaded beforehand, since its name and its first
 * location's name are part of the wording.
 */
#include "runner/Introductions.h"

#include "card/Card.h"
#include "engine/MatchHelpers.h"
#include "engine/MatchState.h"
#include "narration/Commentary.h"
#include "narration/MatchContext.h"
#include "narration/ReportFormat.h"
#include "runner/FlowSteps.h"

#include <string>
#include <vector>

namespace qorv {

namespace {

// One of the two pointers is set for a participant who is present, and both are null for an empty
// slot.
struct SParticipant {
    CWrestler* wrestler = nullptr; // a singles participant is described
    CTeam* team = nullptr;         // a team is named
};

// What the announcer says before a participant, and the participant's entrance verb.
struct SIntroStep {
    std::string lead; // the opening's continuation, or the announcer line's words
    // Follows the team's name in the announcer's line. It stays empty for wrestlers, whose branch
    // does not write it.
    std::string teamTail;
    // Carries its own spaces on both sides, because the name before it and the ring's name after
    // it are written without any.
    std::string verb;
};

// Looks at the first character only, in either case; an empty text counts as no vowel and so gets
// "a".
bool StartsWithVowel(const std::string& text) {
    if (text.empty())
        return false;
    switch (text[0]) {
    case 'a':
    case 'e':
    case 'i':
    case 'o':
    case 'u':
    case 'A':
    case 'E':
    case 'I':
    case 'O':
    case 'U':
        return true;
    default:
        return false;
    }
}

// The reference points into the context's gimmick, so it must not be kept across the loading of
// another one. The gimmick needs at least one location.
const std::string& RingName(const CMatchContext& context) {
    return context.m_gimmick.m_locations[0].m_name;
}

// Leaves the sentence open, without a full stop, because the first step's lead continues it. A
// gimmick "Cage" with the kind words " tag match" and the title "World" reads "This match is a
// Cage tag match for the World titles".
void WriteOpening(CCardEntry& entry, CMatchContext& context, CReport& report, const char* kindWords,
                  bool teams) {
    const std::string& gimmick = context.m_gimmick.m_name;
    report << report.Bold() << Name(AnnouncerName(context)) << report.BoldEnd()
           << " - This match is " << (StartsWithVowel(gimmick) ? "an " : "a ") << gimmick
           << kindWords;
    if (entry.m_title != kNonTitleMatch)
        report << " for the " << Name(entry.m_title) << (teams ? " titles" : " title");
}

// Participants and steps are matched by position, and the first participant is read unchecked, so
// the list must not be empty and needs a step for each participant.
void Introduce(CCardEntry& entry, CMatchContext& context, CReport& report, const char* kindWords,
               const std::vector<SParticipant>& participants,
               const std::vector<SIntroStep>& steps) {
    const bool teams = participants.front().team != nullptr;
    const std::size_t last = participants.size() - 1;
    for (std::size_t i = 0; i < participants.size(); ++i) {
        const SParticipant& who = participants[i];
        const SIntroStep& step = steps[i];
        if (context.m_includeCommentary) {
            if (i == 0) {
                WriteOpening(entry, context, report, kindWords, teams);
            } else {
                // The bracket ends the previous participant's entrance before the announcer speaks
                // again.
                report << "]" << report.LineBreak() << report.LineBreak() << report.Bold()
                       << Name(AnnouncerName(context)) << report.BoldEnd();
            }
            report << step.lead;
            if (who.wrestler)
                DescribeWrestler(*who.wrestler, report, context.m_random);
            else
                report << Name(who.team->m_name) << step.teamTail;
            // The announcer's words stand outside the play-by-play, so the flag is cleared to have
            // OpenBlock begin a new block for the entrance. Without commentary the flag is left as
            // it was.
            context.m_blockOpen = false;
        }

        OpenBlock(report, context);
        const std::string& intro =
            who.wrestler ? who.wrestler->m_ringIntro : who.team->m_introduction;
        // A participant's own introduction takes the place of the whole stock wording below, the
        // ring's name included.
        if (!intro.empty()) {
            report << Name(intro) << " " << report.MoveBreak();
            continue;
        }
        report << Name(who.wrestler ? who.wrestler->m_displayName : who.team->m_name) << step.verb
               << RingName(context) << ". ";
        // The referee is named once, after the last entrance, and the block is left open for the
        // text that follows.
        if (i == last) {
            report << Name(RefereeName(context))
                   << (teams ? " is the referee for this match. "
                             : " is the referee for this contest. ");
            context.m_blockOpen = true;
        }
    }
}

// Null pointers are kept as empty participants, so that AllPresent can notice them.
std::vector<SParticipant> Wrestlers(std::initializer_list<CWrestler*> list) {
    std::vector<SParticipant> out;
    for (CWrestler* w : list)
        out.push_back({w, nullptr});
    return out;
}

// The count comes from the kind of match and not from the entry, so a missing team shows up as a
// null participant.
std::vector<SParticipant> Teams(const CCardEntry& entry, int count) {
    std::vector<SParticipant> out;
    for (int i = 0; i < count; ++i)
        out.push_back({nullptr, entry.m_teams[i]});
    return out;
}

// One missing participant drops the whole introduction rather than leaving a gap in it. Refusing
// an empty list also protects Introduce, which reads the first element.
bool AllPresent(const std::vector<SParticipant>& participants) {
    for (const SParticipant& p : participants) {
        if (!p.wrestler && !p.team)
            return false;
    }
    return !participants.empty();
}

} // namespace

void WriteIntroduction(CCardEntry& entry, CMatchContext& context, CReport& report) {
    const std::string ring = RingName(context);
    std::vector<SParticipant> participants;
    std::vector<SIntroStep> steps;
    const char* kindWords = "";
    const std::string teamOpening = ". On there way to " + ring + " at this time, ";

    switch (entry.m_kind) {
    case kSingles:
        participants = Wrestlers({entry.m_attacker, entry.m_defender});
        // The first lead starts with the full stop that ends the opening sentence. With a ring
        // named "the ring", the second wrestler's entrance reads as his name, " walks to the ring.
        // ".
        steps = {{". On his way to " + ring + " at this time, ", "", " comes to "},
                 {" - and his opponent, ", "", " walks to "}};
        break;
    case kThreeWay:
        participants =
            Wrestlers({entry.m_wrestlers[0], entry.m_wrestlers[1], entry.m_wrestlers[2]});
        steps = {{". Coming to " + ring + " first, ", "", " comes to "},
                 {" - The second in this three way match, ", "", " walks to "},
                 {" - And third, ", "", " walks to "}};
        break;
    case kFourWay:
        participants = Wrestlers({entry.m_wrestlers[0], entry.m_wrestlers[1], entry.m_wrestlers[2],
                                  entry.m_wrestlers[3]});
        steps = {{". Coming to " + ring + " first, ", "", " comes to "},
                 {" - The second in this four way match, ", "", " walks to "},
                 {" - introducing third, ", "", " walks to "},
                 {" - And finally, ", "", " walks to "}};
        break;
    case kTag:
    case kTagElimination:
        kindWords = " tag match";
        participants = Teams(entry, 2);
        steps = {{teamOpening, "!!! ", " come to "},
                 {" - and their opponents, the team of ", ". ", " walk to "}};
        break;
    case kThreeWayTag:
        kindWords = " three way tag match";
        participants = Teams(entry, 3);
        steps = {{teamOpening, "!!! ", " come to "},
                 {" - the second team in this contest is ", ". ", " walk to "},
                 {" - and their final opponents, ", ". ", " walk to "}};
        break;
    case kFourWayTag:
        kindWords = " tag match";
        participants = Teams(entry, 4);
        steps = {{teamOpening, "!!! ", " come to "},
                 {" - and their opponents, the team of ", ". ", " walk to "},
                 {" - team number three is ", ". ", " walk to "},
                 {" - and their final opponents, ", ". ", " enter "}};
        break;
    default:
        return;
    }
    if (AllPresent(participants))
        Introduce(entry, context, report, kindWords, participants, steps);
}

} // namespace qorv
