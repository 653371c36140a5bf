#include "narration/MatchContext.h"

namespace qorv {

int CMatchContext::FilledCommentators() const {
    int filled = 0;
    for (const CCommentator* commentator : m_commentators)
        if (commentator != nullptr)
            ++filled;
    return filled;
}

} // namespace qorv
