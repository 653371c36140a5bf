#include "narration/MatchContext.h"

#include "roster/Records.h"
#include "roster/TextLines.h"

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

// Out of line, so that a draw for a wrestler seen last keeps to a few instructions.
[[gnu::noinline]] CMatchContext::SNameSplit& CMatchContext::SplitName(const CWrestler& wrestler) {
    const std::string& name = wrestler.m_name;
    auto [found, added] = m_nameSplits.try_emplace(&wrestler);
    SNameSplit& split = found->second;
    if (added || split.nameSize != name.size()) {
        split.nameSize = name.size();
        split.alternatives.clear();
        const std::string_view all = name;
        std::size_t start = 0;
        for (;;) {
            const std::size_t end = all.find(';', start);
            // Each alternative as a display name holds it: clipped once, here.
            const std::string_view pick = ClipView(
                all.substr(start, (end == std::string_view::npos ? all.size() : end) - start),
                CWrestler::kDisplayNameWidth);
            split.alternatives.emplace_back(static_cast<std::uint32_t>(start),
                                            static_cast<std::uint32_t>(pick.size()));
            if (end == std::string_view::npos)
                break;
            start = end + 1;
        }
    }
    auto& recent = m_recentSplits.recent;
    if (recent[0].wrestler != &wrestler) {
        recent[1] = recent[0];
        recent[0] = {&wrestler, &split};
    }
    return split;
}

void CMatchContext::RedrawName(CWrestler& wrestler) {
    const std::string& name = wrestler.m_name;
    const auto& recent = m_recentSplits.recent;
    SNameSplit* split = recent[0].wrestler == &wrestler   ? recent[0].split
                        : recent[1].wrestler == &wrestler ? recent[1].split
                                                          : nullptr;
    if (!split || split->nameSize != name.size())
        split = &SplitName(wrestler);
    const int count = static_cast<int>(split->alternatives.size());
    const auto [start, size] = split->alternatives[static_cast<std::size_t>(m_random.Draw(count))];
    const std::string_view pick(name.data() + start, size);
    if (wrestler.m_displayName != pick)
        wrestler.m_displayName.assign(pick);
}

const CMoveIndex& CMatchContext::MovesOf(const CWrestler& wrestler) {
    auto [found, added] = m_moveIndexes.try_emplace(&wrestler);
    if (added || !found->second.Fits(wrestler))
        found->second = CMoveIndex(wrestler);
    return found->second;
}

} // namespace qorv
