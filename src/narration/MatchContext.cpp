#include "narration/MatchContext.h"

namespace qorv {

SRunSettings MakeRunSettings(std::optional<std::uint32_t> seed, std::optional<SDate> date,
                             bool debug, std::string programDir, IClock& clock) {
    SRunSettings settings;
    settings.seed = seed;
    if (!seed)
        settings.seconds = clock.Seconds();
    settings.date = date ? *date : clock.Today();
    settings.debug = debug;
    settings.programDir = std::move(programDir);
    return settings;
}

int CMatchContext::FilledCommentators() const {
    int filled = 0;
    for (const CCommentator* commentator : m_commentators)
        if (commentator != nullptr)
            ++filled;
    return filled;
}

const CMoveIndex& CMatchContext::MovesOf(const CWrestler& wrestler) {
    auto [found, added] = m_moveIndexes.try_emplace(&wrestler);
    if (added || !found->second.Fits(wrestler))
        found->second = CMoveIndex(wrestler);
    return found->second;
}

} // namespace qorv
