#include "narration/Commentary.h"

#include "card/Card.h"
#include "narration/MatchContext.h"
#include "narration/ReportFormat.h"
#include "resources/Placeholders.h"
#include "roster/Federation.h"
#include "roster/Random.h"
#include "roster/Records.h"

#include <array>

namespace qorv {

namespace {

constexpr int kQuestionYes = 20;
constexpr int kQuestionNo = 21;
constexpr int kAnswerYes = 22;
constexpr int kAnswerNo = 23;

// Before a placeholder of a kept text.
void RedrawNames(CCardEntry* match, CMatchContext& context) {
    if (!match)
        return;
    if (match->m_attacker)
        context.RedrawKeptName(*match->m_attacker);
    if (match->m_defender)
        context.RedrawKeptName(*match->m_defender);
}

// Names, places and moves come out as the report writes names (escaped for a web page): they
// come from files members and other federations send round. Each writer below appends the
// value of a placeholder it knows to the report and says whether it knew the name.
bool WriteWrestlerName(const CCardEntry* match, std::string_view name, CReport& report) {
    if (!match)
        return false;
    const CWrestler* wrestler = name == "ATT"   ? match->m_attacker
                                : name == "REC" ? match->m_defender
                                                : nullptr;
    if (!wrestler)
        return false;
    report << Name(wrestler->m_displayName);
    return true;
}

// The names every writer that has a context knows: REF, LOC, GND.
bool WriteContextName(const CMatchContext& context, std::string_view name, CReport& report) {
    if (name == "REF") {
        if (context.m_referee)
            report << Name(context.m_referee->m_name);
        return true;
    }
    if (name == "LOC") {
        report << Name(context.m_gimmick.Current().m_name);
        return true;
    }
    if (name == "GND") {
        report << Name(context.m_gimmick.Current().m_floor);
        return true;
    }
    return false;
}

// The bank of a commentator new to the run, read now. Out of line: the bank is built on the
// stack, which every call would otherwise pay for.
[[gnu::noinline]] const CCommentaryBank& ReadBank(CMatchContext& context,
                                                  const CCommentator* commentator) {
    const std::string& file = commentator->m_commentaryFile;
    CCommentaryBank bank;
    // A bank that cannot be read stays empty: the commentator is silent.
    bank.LoadPath(CCommentaryBank::PathFor(file, context.m_settings.programDir));
    return context.m_bankCache.Add(commentator, file, std::move(bank));
}

[[gnu::noinline]] const CCommentaryBank& SilentBank() {
    static const CCommentaryBank kSilent;
    return kSilent;
}

const CCommentaryBank& BankOf(CMatchContext& context, const CCommentator* commentator) {
    if (!commentator)
        return SilentBank();
    const CCommentaryBank* found =
        context.m_bankCache.Find(commentator, commentator->m_commentaryFile);
    return found ? *found : ReadBank(context, commentator);
}

// The categories an event may fall in (at most seven), drawn from once.
class CCandidates {
public:
    void push_back(int category) { m_categories[m_count++] = category; }
    // Draws one of them; -1 when there are none.
    int Draw(CRandom& random) const {
        return m_count == 0 ? -1 : m_categories[random.Draw(m_count)];
    }

private:
    std::array<int, 8> m_categories{};
    int m_count = 0;
};

int LocationCategory(const CGimmick& gimmick, CRandom& random) {
    const CLocation& now = gimmick.Current();
    const CLocation& before = gimmick.m_locations[gimmick.m_previous];
    CCandidates candidates;
    if (now.m_pinfalls && !before.m_pinfalls)
        candidates.push_back(0);
    if (before.m_pinfalls && !now.m_pinfalls)
        candidates.push_back(1);
    if (now.m_submissions && !before.m_submissions)
        candidates.push_back(2);
    if (before.m_submissions && !now.m_submissions)
        candidates.push_back(3);
    if (now.m_countOut && !before.m_countOut)
        candidates.push_back(4);
    if (now.m_weaponsHere && !before.m_weaponsHere)
        candidates.push_back(5);
    if (before.m_weaponsHere && !now.m_weaponsHere)
        candidates.push_back(6);
    return candidates.Draw(random);
}

int MoveCategory(const CMove* move, const CGimmick& gimmick, CRandom& random) {
    if (!move)
        return -1;
    CCandidates candidates;
    if (move->m_type == kWithAdvantage && move->m_damage > 5 && !move->m_illegal)
        candidates.push_back(11);
    if ((move->m_type == kWithoutAdvantage || move->m_type == kWithAdvantage) &&
        move->m_damage <= 5 && !move->m_illegal)
        candidates.push_back(12);
    if (move->m_highRisk == 1)
        candidates.push_back(13);
    if (move->m_illegal == 1 && gimmick.Current().m_dq)
        candidates.push_back(14);
    return candidates.Draw(random);
}

int EventCategory(int event, const CMove* move, CMatchContext& context) {
    switch (event) {
    case kEventLocation:
        return LocationCategory(context.m_gimmick, context.m_random);
    case kEventMove:
        return MoveCategory(move, context.m_gimmick, context.m_random);
    case kEventWin:
        return 10;
    case kEventWeapon:
        return 15;
    case kEventRandom:
        return 24;
    case kEventEliminated:
        return 19;
    case kEventEscape:
        return 8;
    case kEventNearWin:
        return 9;
    case kEventCountOut:
        return 17;
    case kEventWeakCover:
        return 7;
    case kEventDoubleTeam:
        return 18;
    case kEventBlood:
        return 16;
    default:
        return -1;
    }
}

// Out of line: a run that keeps nothing only asks whether to write it.
[[gnu::noinline]] void WriteHeading(CReport& report, const CCommentator* speaker) {
    if (!report.Keeps())
        return;
    report << report.LineBreak() << report.LineBreak() << report.Quote() << report.Bold()
           << Name(speaker ? std::string_view(speaker->m_name) : std::string_view())
           << report.BoldEnd() << " - ";
}

// A spoken line closes the play-by-play block; the speaker is named when he changes or
// when a block was open.
void OpenSpokenLine(CReport& report, const CMatchContext& context) {
    if (!report.Keeps())
        return;
    if (context.m_blockOpen)
        report << "]";
    if (context.m_lastSpeaker != context.m_speaker || context.m_blockOpen)
        WriteHeading(report, context.m_speaker);
}

// Must come after OpenSpokenLine, which needs the old m_blockOpen and m_lastSpeaker. Clearing the
// flag makes the next OpenBlock write a new bracket.
void EndSpokenLine(CMatchContext& context) {
    context.m_blockOpen = false;
    context.m_lastSpeaker = context.m_speaker;
}

// Line `line` spoken into a report that keeps it. Out of line: a run that keeps nothing
// would pay for its frame at every line.
[[gnu::noinline]] void WriteKeptLine(const std::string& line, const CMove* move, CCardEntry* match,
                                     CMatchContext& context, CReport& report) {
    const auto redraw = [match, &context] { RedrawNames(match, context); };
    const auto lookup = [&](std::string_view name, CReport& out) {
        if (WriteWrestlerName(match, name, out) || WriteContextName(context, name, out))
            return;
        if (name == "MOV" && move)
            out << Name(move->m_name);
    };
    WritePlaceholders(report, line, lookup, redraw);
    report << " ";
}

// Say for a category that has lines.
void SayLine(const CMove* move, CCardEntry* match, CMatchContext& context, int category,
             const CCommentaryBank& bank, CReport& report) {
    int i = 0;
    do {
        i = context.m_random.Draw(kLinesPerCategory);
    } while (!bank.HasLine(category, i));
    if (report.Keeps())
        WriteKeptLine(bank.m_lines[category][i], move, match, context, report);
    else if (match)
        context.RedrawNames(match->m_attacker, match->m_defender, bank.Placeholders(category, i));
}

} // namespace

void OpenNewBlock(CReport& report, CMatchContext& context) {
    report << report.LineBreak() << report.LineBreak() << "[";
    context.m_blockOpen = true;
}

void Say(const CMove* move, CCardEntry* match, CMatchContext& context, int category,
         const CCommentaryBank& bank, CReport& report) {
    if (bank.HasLines(category))
        SayLine(move, match, context, category, bank, report);
}

namespace {

// Text k of the move into a report that keeps it. Out of line: a run that keeps nothing
// would pay for its frame at every move.
[[gnu::noinline]] void WriteKeptMoveText(const CMove& move, int k, CReport& report,
                                         const CFederation& federation, CCardEntry& match,
                                         CMatchContext& context) {
    const auto redraw = [&match, &context] { RedrawNames(&match, context); };
    const auto lookup = [&](std::string_view name, CReport& out) {
        if (WriteWrestlerName(&match, name, out) || WriteContextName(context, name, out))
            return;
        if (name == "ANN") {
            if (context.m_announcer)
                out << Name(context.m_announcer->m_name);
        } else if (name == "EVENT") {
            out << Name(context.m_eventName);
        } else if (name == "FED") {
            out << Name(federation.m_name);
        } else if (name == "OWNER") {
            out << Name(federation.m_owner);
        }
    };
    WritePlaceholders(report, move.m_texts[k], lookup, redraw);
}

} // namespace

void WriteMoveText(const CMove& move, CReport& report, const CFederation& federation,
                   CCardEntry& match, CMatchContext& context) {
    const bool hasText =
        !move.m_texts[0].empty() || !move.m_texts[1].empty() || !move.m_texts[2].empty();
    int k = -1;
    if (hasText) {
        do {
            k = context.m_random.Draw(3);
        } while (move.m_texts[k].empty());
    }
    OpenBlock(report, context);
    if (k >= 0 && !report.Keeps())
        context.RedrawNames(match.m_attacker, match.m_defender, context.PlaceholdersOf(move, k));
    else if (k >= 0)
        WriteKeptMoveText(move, k, report, federation, match, context);
    report << " " << report.MoveBreak();
}

namespace {

[[gnu::noinline]] const CMatchContext::SCrew& NewCrew(CMatchContext& context) {
    CMatchContext::SCrew& crew = context.m_crew;
    crew = {};
    crew.seen = context.m_commentators;
    for (CCommentator* commentator : context.m_commentators) {
        if (commentator) {
            crew.filled[crew.count++] = commentator;
            crew.oneCommentator = crew.oneCommentator && commentator == crew.filled[0];
        }
    }
    return crew;
}

// Slot by slot: comparing the arrays whole calls memcmp.
const CMatchContext::SCrew& CrewOf(CMatchContext& context) {
    const CMatchContext::SCrew& crew = context.m_crew;
    const auto& slots = context.m_commentators;
    return crew.seen[0] == slots[0] && crew.seen[1] == slots[1] && crew.seen[2] == slots[2] &&
                   crew.seen[3] == slots[3]
               ? crew
               : NewCrew(context);
}

// ChooseSpeaker, inline where every commentary line starts.
[[gnu::always_inline]] inline void PickSpeaker(CMatchContext& context) {
    CCommentator* const last = context.m_speaker;
    context.m_lastSpeaker = last;
    const CMatchContext::SCrew& crew = CrewOf(context);
    const bool anotherExists = !crew.oneCommentator || crew.filled[0] != last;
    if (crew.count < 2 || !anotherExists)
        return;
    CCommentator* chosen = nullptr;
    do {
        chosen = crew.filled[context.m_random.Draw(crew.count)];
    } while (chosen == last);
    context.m_speaker = chosen;
}

} // namespace

void ChooseSpeaker(CCardEntry* /*match*/, CMatchContext& context) {
    PickSpeaker(context);
}

void Commentate(int event, CCardEntry* match, const CMove* move, CMatchContext& context,
                CReport& report) {
    if (!context.m_includeCommentary)
        return;
    PickSpeaker(context);
    const CCommentaryBank& bank = BankOf(context, context.m_speaker);
    const int category = EventCategory(event, move, context);
    if (!bank.HasLines(category))
        return;
    OpenSpokenLine(report, context);
    SayLine(move, match, context, category, bank, report);
    EndSpokenLine(context);
}

void CommentaryExchange(CCardEntry* match, CMatchContext& context, CReport& report) {
    if (!context.m_includeCommentary)
        return;
    int filled = 0;
    for (const CCommentator* commentator : context.m_commentators)
        if (commentator)
            ++filled;
    if (filled < 2)
        return;

    const CCommentaryBank& asking = BankOf(context, context.m_speaker);
    const bool yes = context.m_random.Draw(2) == 0;
    const int question = yes ? kQuestionYes : kQuestionNo;
    const int answer = yes ? kAnswerYes : kAnswerNo;
    if (!asking.HasLines(question))
        return;
    OpenSpokenLine(report, context);
    SayLine(nullptr, match, context, question, asking, report);
    EndSpokenLine(context);

    ChooseSpeaker(match, context);
    const CCommentaryBank& answering = BankOf(context, context.m_speaker);
    WriteHeading(report, context.m_speaker);
    if (answering.HasLines(answer)) {
        SayLine(nullptr, match, context, answer, answering, report);
        EndSpokenLine(context);
    } else {
        // A commentator with nothing to say agrees, whatever the question.
        report << "Yes.";
    }
}

} // namespace qorv
