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

void RedrawNames(CCardEntry* match, CMatchContext& context) {
    if (!match)
        return;
    if (match->m_attacker)
        context.RedrawName(*match->m_attacker);
    if (match->m_defender)
        context.RedrawName(*match->m_defender);
}

// Names, places and moves come out as the report writes names (escaped for a web page): they
// come from files members and other federations send round.
std::optional<std::string> WrestlerName(const CCardEntry* match, std::string_view name,
                                        const CReport& report) {
    if (!match)
        return std::nullopt;
    const CWrestler* wrestler = name == "ATT"   ? match->m_attacker
                                : name == "REC" ? match->m_defender
                                                : nullptr;
    if (!wrestler)
        return std::nullopt;
    return report.Escape(wrestler->m_displayName);
}

// The names every writer that has a context knows: REF, LOC, GND.
std::optional<std::string> ContextName(const CMatchContext* context, std::string_view name,
                                       const CReport& report) {
    if (!context)
        return std::nullopt;
    if (name == "REF")
        return context->m_referee ? std::optional(report.Escape(context->m_referee->m_name))
                                  : std::nullopt;
    if (name == "LOC")
        return report.Escape(context->m_gimmick.Current().m_name);
    if (name == "GND")
        return report.Escape(context->m_gimmick.Current().m_floor);
    return std::nullopt;
}

const CCommentaryBank& BankOf(CMatchContext& context, const CCommentator* commentator) {
    static const CCommentaryBank kSilent;
    if (!commentator)
        return kSilent;
    const std::string& file = commentator->m_commentaryFile;
    auto found = context.m_bankCache.find(file);
    if (found == context.m_bankCache.end()) {
        CCommentaryBank bank;
        // A bank that cannot be read stays empty: the commentator is silent.
        bank.LoadPath(CCommentaryBank::PathFor(file, context.m_settings.programDir));
        found = context.m_bankCache.emplace(file, std::move(bank)).first;
    }
    return found->second;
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

void WriteHeading(CReport& report, const CCommentator* speaker) {
    report << report.LineBreak() << report.LineBreak() << report.Quote() << report.Bold()
           << Name(speaker ? speaker->m_name : std::string()) << report.BoldEnd() << " - ";
}

// A spoken line closes the play-by-play block; the speaker is named when he changes or
// when a block was open.
void OpenSpokenLine(CReport& report, const CMatchContext& context) {
    if (context.m_blockOpen)
        report << "]";
    if (context.m_lastSpeaker != context.m_speaker || context.m_blockOpen)
        WriteHeading(report, context.m_speaker);
}

void EndSpokenLine(CMatchContext& context) {
    context.m_blockOpen = false;
    context.m_lastSpeaker = context.m_speaker;
}

} // namespace

void OpenBlock(CReport& report, CMatchContext& context) {
    if (context.m_blockOpen)
        return;
    report << report.LineBreak() << report.LineBreak() << "[";
    context.m_blockOpen = true;
}

void Say(const CMove* move, CCardEntry* match, CMatchContext& context, int category,
         const CCommentaryBank& bank, CReport& report) {
    if (!bank.HasLines(category))
        return;
    const auto& lines = bank.m_lines[category];
    int i = 0;
    do {
        i = context.m_random.Draw(kLinesPerCategory);
    } while (lines[i].empty());

    const auto redraw = [match, &context] { RedrawNames(match, context); };
    if (!report.Keeps()) {
        VisitPlaceholders(lines[i], redraw);
        return;
    }
    const auto lookup = [&](std::string_view name) -> std::optional<std::string> {
        if (auto value = WrestlerName(match, name, report))
            return value;
        if (auto value = ContextName(&context, name, report))
            return value;
        if (name == "MOV" && move)
            return report.Escape(move->m_name);
        return std::nullopt;
    };
    WritePlaceholders(report, lines[i], lookup, redraw);
    report << " ";
}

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
    const auto redraw = [&match, &context] { RedrawNames(&match, context); };
    if (k >= 0 && !report.Keeps()) {
        VisitPlaceholders(move.m_texts[k], redraw);
    } else if (k >= 0) {
        const auto lookup = [&](std::string_view name) -> std::optional<std::string> {
            if (auto value = WrestlerName(&match, name, report))
                return value;
            if (auto value = ContextName(&context, name, report))
                return value;
            if (name == "ANN")
                return context.m_announcer
                           ? std::optional(report.Escape(context.m_announcer->m_name))
                           : std::nullopt;
            if (name == "EVENT")
                return report.Escape(context.m_eventName);
            if (name == "FED")
                return report.Escape(federation.m_name);
            if (name == "OWNER")
                return report.Escape(federation.m_owner);
            return std::nullopt;
        };
        WritePlaceholders(report, move.m_texts[k], lookup, redraw);
    }
    report << " " << report.MoveBreak();
}

void ChooseSpeaker(CCardEntry* /*match*/, CMatchContext& context) {
    context.m_lastSpeaker = context.m_speaker;
    std::array<CCommentator*, 4> filled{};
    int count = 0;
    bool anotherExists = false;
    for (CCommentator* commentator : context.m_commentators) {
        if (commentator) {
            filled[count++] = commentator;
            anotherExists = anotherExists || commentator != context.m_lastSpeaker;
        }
    }
    if (count < 2 || !anotherExists)
        return;
    CCommentator* chosen = nullptr;
    do {
        chosen = filled[context.m_random.Draw(count)];
    } while (chosen == context.m_lastSpeaker);
    context.m_speaker = chosen;
}

void Commentate(int event, CCardEntry* match, const CMove* move, CMatchContext& context,
                CReport& report) {
    if (!context.m_includeCommentary)
        return;
    ChooseSpeaker(match, context);
    const CCommentaryBank& bank = BankOf(context, context.m_speaker);
    const int category = EventCategory(event, move, context);
    if (!bank.HasLines(category))
        return;
    OpenSpokenLine(report, context);
    Say(move, match, context, category, bank, report);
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
    Say(nullptr, match, context, question, asking, report);
    EndSpokenLine(context);

    ChooseSpeaker(match, context);
    const CCommentaryBank& answering = BankOf(context, context.m_speaker);
    WriteHeading(report, context.m_speaker);
    if (answering.HasLines(answer)) {
        Say(nullptr, match, context, answer, answering, report);
        EndSpokenLine(context);
    } else {
        // A commentator with nothing to say agrees, whatever the question.
        report << "Yes.";
    }
}

} // namespace qorv
