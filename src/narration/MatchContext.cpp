#include "narration/MatchContext.h"

#include "resources/Placeholders.h"
#include "roster/Bytes.h"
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
        split.shownData = nullptr;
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
    m_recentSplits.Keep(wrestler, split);
    return split;
}

[[gnu::noinline]] void CMatchContext::ShowAlternative(CWrestler& wrestler, SNameSplit& split,
                                                      int k) {
    const auto [start, size] = split.alternatives[static_cast<std::size_t>(k)];
    const char* pick = wrestler.m_name.data() + start;
    std::string& shown = wrestler.m_displayName;
    // An alternative of the size shown is written over it in place: a name of many
    // alternatives of one length is drawn again and again.
    if (shown.size() != size) {
        // Shorter or longer within the room it has: the bytes copied over, no new text made.
        if (size <= shown.capacity()) {
            shown.resize(size);
            CopyBytes(shown.data(), pick, size);
        } else {
            shown.assign(pick, size);
        }
    } else if (!SameBytes(shown.data(), pick, size))
        CopyBytes(shown.data(), pick, size);
    split.shownData = split.alternatives.size() == 1 ? shown.data() : nullptr;
    split.shownSize = size;
}

void CMatchContext::RedrawNames(CWrestler* a, CWrestler* d, int times) {
    if (times <= 0)
        return;
    if (!m_showDrawnNames) {
        m_random.Skip(static_cast<unsigned>(times) * ((a ? 1u : 0u) + (d ? 1u : 0u)));
        return;
    }
    // Both splits are found first: m_nameSplits keeps its entries where they are.
    SNameSplit* const aSplit = a ? &SplitOf(*a) : nullptr;
    SNameSplit* const dSplit = d ? &SplitOf(*d) : nullptr;
    const int aCount = aSplit ? static_cast<int>(aSplit->alternatives.size()) : 0;
    const int dCount = dSplit ? static_cast<int>(dSplit->alternatives.size()) : 0;
    int aDrawn = 0;
    int dDrawn = 0;
    if (m_random.Observed()) {
        for (int turn = 0; turn < times; ++turn) {
            if (a)
                aDrawn = m_random.Draw(aCount);
            if (d)
                dDrawn = m_random.Draw(dCount);
        }
    } else {
        // Only the last turn's draws are read: the turns before it are skipped over.
        m_random.Skip(static_cast<unsigned>(times - 1) * ((a ? 1u : 0u) + (d ? 1u : 0u)));
        if (a)
            aDrawn = m_random.DrawUnseen(aCount);
        if (d)
            dDrawn = m_random.DrawUnseen(dCount);
    }
    // d's after a's: when they are one wrestler, his last draw is d's.
    if (a)
        Show(*a, *aSplit, aDrawn);
    if (d)
        Show(*d, *dSplit, dDrawn);
}

[[gnu::noinline]] CMatchContext::SIndexedMoves&
CMatchContext::IndexMoves(const CWrestler& wrestler) {
    auto [found, added] = m_moveIndexes.try_emplace(&wrestler);
    if (added || !found->second.index.Fits(wrestler))
        found->second = {CMoveIndex(wrestler), {}};
    m_recentMoves.Keep(wrestler, found->second);
    return found->second;
}

int CMatchContext::CountPlaceholdersOf(const CMove& move, int k) {
    const std::string_view text = move.m_texts[static_cast<std::size_t>(k)];
    if (&move != m_picked.move || !m_picked.moves)
        return CountPlaceholders(text);
    std::vector<std::uint8_t>& counts = m_picked.moves->placeholders;
    if (counts.empty())
        counts.assign(3 * static_cast<std::size_t>(kMaxMoves), SIndexedMoves::kUncounted);
    std::uint8_t& count =
        counts[3 * static_cast<std::size_t>(m_picked.slot) + static_cast<std::size_t>(k)];
    if (count != SIndexedMoves::kUncounted)
        return count;
    const int counted = CountPlaceholders(text);
    if (counted < SIndexedMoves::kUncounted)
        count = static_cast<std::uint8_t>(counted);
    return counted;
}

} // namespace qorv
