// The federation reader: whatever it keeps can be written, and the written file reads back
// as the same records (the weight excepted, which the file holds as its leading number).

#include "FuzzSupport.h"
#include "RosterCompare.h"

#include "roster/Federation.h"
#include "roster/TextLines.h"

#include <memory>

using namespace qorv;
using fuzz::CompareWrestler;
using fuzz::Require;

namespace {

// Compares field by field, and Require aborts at the first group that differs, so its text tells
// which group broke. The arguments are not interchangeable: a is the federation before the save
// and b the one read back, because CompareWrestler converts only the first record's weight.
void Compare(const CFederation& a, const CFederation& b) {
    Require(a.m_name == b.m_name && a.m_owner == b.m_owner && a.m_website == b.m_website &&
                a.m_fontColor == b.m_fontColor && a.m_backgroundColor == b.m_backgroundColor,
            "header");
    Require(a.m_blockFormat == b.m_blockFormat && a.m_includeCommentary == b.m_includeCommentary &&
                a.m_statMax == b.m_statMax && a.m_matchHeadings == b.m_matchHeadings &&
                a.m_onlyEndings == b.m_onlyEndings,
            "options");
    // The counts must be compared before the loops, which use a's counts to index b's records as
    // well.
    Require(a.m_wrestlerCount == b.m_wrestlerCount && a.m_teamCount == b.m_teamCount &&
                a.m_titleCount == b.m_titleCount && a.m_commentatorCount == b.m_commentatorCount &&
                a.m_refereeCount == b.m_refereeCount,
            "counts");
    for (int i = 0; i < a.m_wrestlerCount; ++i)
        CompareWrestler(*a.m_wrestlers[i], *b.m_wrestlers[i]);
    // Records are matched by position, not by name, so a changed order fails just as a changed
    // field does.
    for (int i = 0; i < a.m_teamCount; ++i) {
        const CTeam& x = *a.m_teams[i];
        const CTeam& y = *b.m_teams[i];
        Require(x.m_name == y.m_name && x.m_finisher == y.m_finisher &&
                    x.m_introduction == y.m_introduction && x.m_escort == y.m_escort,
                "team texts");
        Require(x.m_wins == y.m_wins && x.m_losses == y.m_losses &&
                    x.m_escortInterferes == y.m_escortInterferes,
                "team numbers");
        Require(x.m_members == y.m_members, "team members");
        Require(x.m_titles == y.m_titles, "team titles");
    }
    for (int i = 0; i < a.m_titleCount; ++i)
        Require(a.m_titleRecords[i]->m_name == b.m_titleRecords[i]->m_name &&
                    a.m_titleRecords[i]->m_isTeamTitle == b.m_titleRecords[i]->m_isTeamTitle,
                "title");
    for (int i = 0; i < a.m_commentatorCount; ++i)
        Require(a.m_commentators[i]->m_name == b.m_commentators[i]->m_name &&
                    a.m_commentators[i]->m_alignment == b.m_commentators[i]->m_alignment &&
                    a.m_commentators[i]->m_commentaryFile == b.m_commentators[i]->m_commentaryFile,
                "commentator");
    for (int i = 0; i < a.m_refereeCount; ++i)
        Require(a.m_referees[i]->m_name == b.m_referees[i]->m_name &&
                    a.m_referees[i]->m_countSpeed == b.m_referees[i]->m_countSpeed &&
                    a.m_referees[i]->m_stringency == b.m_referees[i]->m_stringency,
                "referee");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto first = std::make_unique<CFederation>();
    // Both federations are reset before reading, so they start from the same state and a field the
    // reader leaves alone cannot differ between them.
    first->Reset();
    CLineReader in(fuzz::AsText(data, size), "fuzz.qfd");
    std::string error;
    // A refused input is a valid outcome as long as the reader filled in the error; nothing is
    // written or compared then.
    if (!first->Read(in, &error)) {
        Require(!error.empty(), "a refusal says why");
        return 0;
    }
    // This must come before Write and Compare. It changes the records in place, so the federation
    // compared below is in the state that was written, not the state first read.
    first->TidyAndSort(); // as a save does
    CLineWriter out;
    first->Write(out);
    auto second = std::make_unique<CFederation>();
    second->Reset();
    CLineReader back(out.Data(), "saved.qfd");
    std::string again;
    // The text is joined before the call, so it holds the reason of the second refusal when there
    // is one.
    Require(second->Read(back, &again), "the program's own file is refused: " + again);
    Compare(*first, *second);
    return 0;
}
