/*
 * Runs the parts of a card that are not matches: a block of text, a commercial break and a change
 * of crew. The first two write to the report. The crew change writes nothing but sets the
 * commentators, announcer and referee in the shared match context, so it affects whatever runs
 * after it with that context.
 */
#include "runner/Segments.h"

#include "card/Card.h"
#include "narration/MatchContext.h"
#include "narration/ReportFormat.h"
#include "platform/Desktop.h"
#include "platform/Program.h"
#include "resources/Commercials.h"
#include "roster/Federation.h"
#include "roster/Random.h"
#include "runner/CardRunner.h"
#include "runner/FlowSteps.h"

#include <algorithm>

namespace qorv {

// The body is copied character by character, with braces switching bold on and off and each
// newline becoming the report's own line break.
void RunTextBlock(const CCardEntry& entry, CMatchContext&, CFederation&, CReport& report) {
    if (!entry.m_textBody)
        return;
    for (const char c : *entry.m_textBody) {
        if (c == '\n')
            report << report.LineBreak();
        else if (c == '{')
            report << report.Bold();
        else if (c == '}')
            report << report.BoldEnd();
        else
            report << c;
    }
}

void RunCommercialBreak(const CCardEntry&, CMatchContext& context, CFederation& federation,
                        CReport& report) {
    // Read once a run; each break works on its own copy, emptying the lines it writes.
    if (!context.m_commercials)
        context.m_commercials = ReadCommercials(context.m_settings.programDir);
    std::optional<Commercials> commercials = *context.m_commercials;
    // Without commercials the break leaves a message and writes nothing, not even the opening
    // bracket.
    if (!commercials) {
        context.m_messages.push_back(kCommercialsMissing);
        return;
    }
    const int count = static_cast<int>(std::count_if(
        commercials->begin(), commercials->end(), [](const std::string& s) { return !s.empty(); }));

    report << "[COMMERCIAL: ";
    // When all the lines are empty there is nothing to draw from, so the break names the event in
    // a fixed line instead.
    if (count == 0) {
        const SReportFormat& format = (*context.m_format);
        report << Name(context.m_eventName) << " brought to you by " << format.homeLinkOpen
               << "Qorv from Hollrane." << format.homeLinkClose;
        report << "]" << report.LineBreak() << report.LineBreak();
        return;
    }

    // At most four, and never more than there are lines left to draw: with two filled lines the
    // loop runs twice. Otherwise the draw below would look for a filled slot where none remained.
    for (int i = 0; i < std::min(count, 4); ++i) {
        // A line written is emptied, so one break never repeats a commercial.
        std::string& line = (*commercials)[context.m_random.Until(
            kCommercialSlots, [&](int k) { return !(*commercials)[k].empty(); })];
        report << ExpandCommercialLine(line, report.Escape(context.m_eventName),
                                       report.Escape(federation.m_name),
                                       report.Escape(federation.m_owner))
               << " ";
        line.clear();
    }
    report << "]" << report.LineBreak() << report.LineBreak();
}

void RunCrewChange(const CCardEntry& entry, CMatchContext& context, CFederation& federation) {
    const auto commentator = [&](int index) -> CCommentator* {
        if (index < 0 || index >= federation.m_commentatorCount)
            return nullptr;
        return federation.m_commentators[index].get();
    };
    // All four seats are set anew; an index outside the roster empties its seat, whereas the
    // announcer and referee stay on in that case.
    for (int k = 0; k < 4; ++k)
        context.m_commentators[k] = commentator(entry.m_commentatorIndex[k]);
    // Both are reset to the first seat, so neither still points at someone from the crew before.
    context.m_speaker = context.m_commentators[0];
    context.m_lastSpeaker = context.m_commentators[0];
    // An index the roster does not hold keeps the one serving now.
    if (CCommentator* announcer = commentator(entry.m_announcerIndex))
        context.m_announcer = announcer;
    if (entry.m_refereeIndex >= 0 && entry.m_refereeIndex < federation.m_refereeCount &&
        federation.m_referees[entry.m_refereeIndex])
        context.m_referee = federation.m_referees[entry.m_refereeIndex].get();
}

} // namespace qorv
