#include "engine/MatchState.h"

#include "card/Card.h"
#include "narration/Commentary.h"
#include "narration/MatchContext.h"
#include "narration/ReportFormat.h"
#include "platform/Program.h"
#include "roster/Bytes.h"
#include "roster/Federation.h"
#include "roster/Random.h"

#include <algorithm>
#include <climits>
#include <string_view>
#include <utility>
#include <vector>

namespace qorv {

namespace {

// A charisma beyond any STATMAX would otherwise fill the report with stars.
constexpr int kMaxStars = 1000;

void Prepare(CWrestler& wrestler, int strength) {
    wrestler.m_health = SaturatedProduct(wrestler.m_vitality, strength);
    wrestler.m_energy = SaturatedProduct(2, wrestler.m_vitality);
    wrestler.PickFirstAlternative();
}

// FindWrestler(name) for the look-ups of one PrepareParticipants: every wrestler the scan
// passes shows his first name. Those an earlier look-up of the same call passed (below
// `shownUpTo`) show it still, as nothing in between changes a display name but to it.
int FindMember(CFederation& federation, const std::string& name, int& shownUpTo) {
    for (int i = 0; i < kMaxWrestlers; ++i) {
        CWrestler* wrestler = federation.m_wrestlers[i].get();
        if (!wrestler)
            continue;
        if (i >= shownUpTo)
            wrestler->PickFirstAlternative();
        // Word by word: a generated roster's names are mostly of one length.
        const std::string& shown = wrestler->m_displayName;
        if (shown.size() == name.size() && SameBytes(shown.data(), name.data(), name.size())) {
            shownUpTo = std::max(shownUpTo, i + 1);
            return i;
        }
    }
    shownUpTo = kMaxWrestlers;
    return -1;
}

} // namespace

void WriteDebugTrace(CReport& report, std::string_view text) {
    report << text;
}

void PrepareParticipants(CCardEntry& entry, CFederation& federation, CMatchContext& context) {
    const int strength = context.m_gimmick.Param(kStrength);
    const int wrestlerCount = std::clamp(entry.m_wrestlerCount, 0, kMaxEntryWrestlers);
    for (int i = 0; i < wrestlerCount; ++i) {
        if (entry.m_wrestlers[i]) {
            Prepare(*entry.m_wrestlers[i], strength);
        }
    }
    const int teamCount = std::clamp(entry.m_teamCount, 0, kMaxEntryTeams);
    // Every slot is looked up, empty ones included: the look-up resets display names. A
    // name already looked up here is not looked up again: nothing in between changes a
    // display name but to its first alternative, so the scan would find the same wrestler
    // and reset nothing new.
    std::vector<std::pair<std::string_view, int>> found;
    int shownUpTo = 0;
    for (int t = 0; t < teamCount; ++t) {
        CTeam* team = entry.m_teams[t];
        if (!team) {
            continue;
        }
        team->m_memberPtrCount = 0;
        for (const std::string& member : team->m_members) {
            auto known = std::find_if(found.begin(), found.end(),
                                      [&](const auto& seen) { return seen.first == member; });
            if (known == found.end()) {
                found.emplace_back(member, FindMember(federation, member, shownUpTo));
                known = found.end() - 1;
            }
            const int index = known->second;
            if (index < 0 || !federation.m_wrestlers[index]) {
                continue;
            }
            CWrestler& wrestler = *federation.m_wrestlers[index];
            team->m_memberPtrs[team->m_memberPtrCount++] = &wrestler;
            Prepare(wrestler, strength);
        }
        team->m_activeMember = context.m_random.Draw(team->m_memberPtrCount);
    }
}

void GetsUp(const std::string& name, CReport& report, CMatchContext& context) {
    OpenBlock(report, context);
    const int way = context.m_random.Draw(11);
    if (!report.Keeps())
        return;
    switch (way) {
    case 0:
        report << Name(name) << " climbs to his feet. ";
        break;
    case 1:
        report << Name(name) << " moves back to his feet. ";
        break;
    case 2:
        report << Name(name) << " gets back to his feet. ";
        break;
    case 3:
        report << Name(name) << " is up again. ";
        break;
    case 4:
        report << Name(name) << " stands up. ";
        break;
    case 5:
        report << Name(name) << " is back on his feet. ";
        break;
    case 6:
        report << Name(name) << " gets up. ";
        break;
    case 7:
        report << "Now " << Name(name) << " standing. ";
        break;
    default:
        return; // the block stays open, nothing is said
    }
    report << report.MoveBreak();
}

void DescribeWrestler(CWrestler& wrestler, CReport& report, CRandom& random) {
    if (!wrestler.m_weight.empty()) {
        report << " weighing in at " << Name(wrestler.m_weight) << " pounds,";
    }
    if (!wrestler.m_hometown.empty()) {
        report << " from " << Name(wrestler.m_hometown);
    }
    if (!wrestler.m_stable.empty()) {
        report << " a member of " << Name(wrestler.m_stable);
    }
    if (wrestler.m_escort != "None") {
        report << " accompanied by " << Name(wrestler.m_escort);
    }
    int titles = 0;
    for (const std::string& title : wrestler.m_titles) {
        if (title.empty()) {
            continue;
        }
        report << (titles == 0 ? " he holds the " : ", ") << Name(title);
        ++titles;
    }
    if (titles > 0) {
        report << " title belt" << (titles >= 2 ? "s" : "");
    }
    report << ", " << Name(wrestler.m_displayName) << "!!! ";
    if (wrestler.m_alignment == EAlignment::Neutral) {
        return;
    }
    report << "(";
    if (wrestler.m_alignment == EAlignment::Face) {
        report << "crowd cheers ";
    } else if (wrestler.m_alignment == EAlignment::Heel) {
        report << "crowd boos ";
    }
    const int charisma = wrestler.m_charisma;
    const long long drawn = random.Draw(charisma);
    const long long stars = charisma > 0 ? std::min<long long>(drawn + charisma / 2, kMaxStars) : 0;
    report << std::string(static_cast<std::size_t>(stars), '*') << ") ";
}

} // namespace qorv
