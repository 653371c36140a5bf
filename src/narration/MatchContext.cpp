/*
 * Counts filled commentator slots and keeps one move index per wrestler for the run.
 */
#include "narration/MatchContext.h"

namespace qorv {

int CMatchContext::FilledCommentators() const {
    int filled = 0;
    for (const CCommentator* commentator : m_commentators)
        if (commentator != nullptr)
            ++filled;
    return filled;
}

const CMoveIndex& CMatchContext::MovesOf(const CWrestler& wrestler) {
    auto [found, added] = m_moveIndexes.try_emplace(&wrestler);
    // A new entry starts out default-made; an old one is rebuilt once it no longer fits.
    if (added || !found->second.Fits(wrestler))
        found->second = CMoveIndex(wrestler);
    return found->second;
}

} // namespace qorv
