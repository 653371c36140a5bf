// The commentary bank reader: every line with text is said with its placeholders expanded,
// and a saved bank reads back the same.

#include "FuzzSupport.h"

#include "card/Card.h"
#include "narration/Commentary.h"
#include "narration/MatchContext.h"
#include "narration/ReportFormat.h"
#include "resources/CommentaryBank.h"
#include "roster/Random.h"
#include "roster/Records.h"
#include "roster/TextLines.h"

using namespace qorv;
using fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CCommentaryBank bank;
    CLineReader in(fuzz::AsText(data, size), "fuzz.qcm");
    bank.Read(in);

    CLineWriter out;
    for (const auto& category : bank.m_lines)
        for (const std::string& line : category) {
            Require(line.size() <= CCommentaryBank::kLineWidth, "a line is clipped");
            out.Line(line, CCommentaryBank::kLineWidth);
        }
    CCommentaryBank back;
    CLineReader again(out.Data(), "saved.qcm");
    back.Read(again);
    Require(back.m_lines == bank.m_lines, "a saved bank reads back the same");

    CWrestler attacker;
    attacker.m_name = "Korvan;The Gray Wall;";
    CWrestler defender;
    defender.m_name = "Bob";
    CCardEntry entry;
    entry.m_attacker = &attacker;
    entry.m_defender = &defender;
    CReferee referee;
    referee.m_name = "Earl";
    CMatchContext context;
    context.m_referee = &referee;
    context.m_eventName = "Night";
    context.m_gimmick.m_locations[0].m_name = "Ring";
    CMove move;
    move.m_name = "Slam";
    CReport report;
    context.m_random.Seed(static_cast<std::uint32_t>(size));
    // A context with nothing filled in: no crew, no event, no gimmick.
    CMatchContext bare;
    bare.m_random.Seed(static_cast<std::uint32_t>(size));
    for (int category = 0; category < kCategoryCount; ++category) {
        if (!bank.HasLines(category))
            continue;
        Say(&move, &entry, context, category, bank, report);
        Say(nullptr, nullptr, bare, category, bank, report);
    }
    // Each line says at most its own bytes and, per placeholder, the longest known name.
    Require(report.Text().size() <= 2 * kCategoryCount * (CCommentaryBank::kLineWidth * 40 + 1),
            "what is said stays bounded");
    return 0;
}
