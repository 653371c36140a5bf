/*
 * Turns a booked card into JSON text and saves it. SaveCardFile takes its text from CardFileText,
 * which has EntryObject build one object per entry; tag and other contests, apart from
 * tournaments, go on to WriteMatchKeys. Pointers and indexes held in an entry become names on the
 * way, so the federation passed in must be the one those indexes count into. Card and federation
 * are only read, but writing a forced finish also loads the entry's gimmick file.
 */
#include "card/Booking.h"
#include "card/Card.h"
#include "card/CardFile.h"
#include "platform/Program.h"
#include "resources/Gimmick.h"
#include "roster/Federation.h"
#include "roster/TextLines.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace qorv {

namespace {

using json = nlohmann::json;

// Indexed by m_forcedWay, so the order must follow the way constants from kWayPin to kWayDq.
constexpr const char* kWayNames[5] = {"pin", "submission", "gets-to", "countout", "dq"};

// The directory is cut off as a plain, case-sensitive prefix. A path that lies elsewhere, or that
// equals the directory, comes back whole.
std::string RelativeToProgramDir(const std::string& path) {
    const std::string& dir = ProgramDir();
    if (!dir.empty() && path.size() > dir.size() && path.compare(0, dir.size(), dir) == 0)
        return path.substr(dir.size());
    return path;
}

// A missing wrestler becomes JSON null instead of being dropped, so the names after it in an array
// keep their positions.
json WrestlerName(const CWrestler* wrestler) {
    return wrestler ? json(wrestler->FirstName()) : json(nullptr);
}

// The kind decides which array `position` counts into; callers keep it below the entry's team or
// wrestler count.
json ParticipantName(const CCardEntry& entry, int position) {
    if (IsTagKind(entry.m_kind))
        return entry.m_teams[position] ? json(entry.m_teams[position]->m_name) : json(nullptr);
    return WrestlerName(entry.m_wrestlers[position]);
}

void WriteMatchKeys(const CCardEntry& entry, const CFederation& federation, json& out) {
    const bool tag = IsTagKind(entry.m_kind);
    const int count = tag ? entry.m_teamCount : entry.m_wrestlerCount;
    json names = json::array();
    for (int i = 0; i < count; ++i)
        names.push_back(ParticipantName(entry, i));
    out[tag ? "teams" : "wrestlers"] = names;
    out["gimmick"] = RelativeToProgramDir(entry.m_gimmickPath);
    // Optional keys are left out when they don't apply: the title of a non-title match here, and
    // below it a winner whose position is outside the participants.
    if (entry.m_title != kNonTitleMatch)
        out["title"] = entry.m_title;
    if (entry.m_forcedWinner >= 0 && entry.m_forcedWinner < count)
        out["winner"] = ParticipantName(entry, entry.m_forcedWinner);
    if (entry.m_kind == kBattleRoyal)
        return;

    // The range check also guards the index into kWayNames. The entry holds only the location's
    // number, so the gimmick is loaded to get its name; if loading fails or the number is out of
    // range, the location is written empty.
    if (entry.m_forcedWay >= kWayPin && entry.m_forcedWay <= kWayDq) {
        // The reader takes the first option with this place and way; the place by its name.
        CGimmick gimmick;
        std::string location;
        if (gimmick.Load(entry.m_gimmickPath) && entry.m_forcedLocation >= 0 &&
            entry.m_forcedLocation < kMaxLocations)
            location = gimmick.m_locations[entry.m_forcedLocation].m_name;
        out["finish"] = {{"way", kWayNames[entry.m_forcedWay]}, {"location", location}};
    }
    json runIns = json::array();
    // Row r of m_interference belongs to wrestler r of the federation, so the loop stops at
    // whichever of the two runs out first.
    const int rows = std::min(federation.m_wrestlerCount, kInterferenceRows);
    for (int r = 0; r < rows; ++r) {
        json attacks = json::array();
        // Targets are written counting from 1: flags set in columns 0 and 2 give "attacks": [1,
        // 3]. A wrestler who attacks nobody gets no run-in.
        for (int j = 0; j < count && j < 4; ++j)
            if (entry.m_interference[r][j])
                attacks.push_back(j + 1);
        if (!attacks.empty())
            runIns.push_back(
                {{"wrestler", federation.m_wrestlers[r]->FirstName()}, {"attacks", attacks}});
    }
    if (!runIns.empty())
        out["runins"] = runIns;
}

json EntryObject(const CCardEntry& entry, const CFederation& federation) {
    json out = json::object();
    out["kind"] = kCardFileKindNames[entry.m_kind];
    switch (entry.m_kind) {
    case kTextBlock:
        out["description"] = entry.m_listText;
        out["body"] = entry.m_textBody.value_or("");
        break;
    case kCrewChange: {
        json slots = json::array();
        // An index outside the federation's list is written as null, which keeps the other
        // commentators in their slots; an unset referee or announcer simply has no key. The
        // announcer is looked up among the commentators too.
        for (int index : entry.m_commentatorIndex)
            slots.push_back(index >= 0 && index < federation.m_commentatorCount
                                ? json(federation.m_commentators[index]->m_name)
                                : json(nullptr));
        out["commentators"] = slots;
        if (entry.m_refereeIndex >= 0 && entry.m_refereeIndex < federation.m_refereeCount)
            out["referee"] = federation.m_referees[entry.m_refereeIndex]->m_name;
        if (entry.m_announcerIndex >= 0 && entry.m_announcerIndex < federation.m_commentatorCount)
            out["announcer"] = federation.m_commentators[entry.m_announcerIndex]->m_name;
        break;
    }
    case kTournament: {
        json bracket = json::array();
        // All eight slots are written, empty ones as null, because a wrestler's place in the array
        // is his place in the bracket.
        for (int slot = 0; slot < 8; ++slot)
            bracket.push_back(WrestlerName(entry.m_wrestlers[slot]));
        out["bracket"] = bracket;
        out["winner"] = WrestlerName(entry.m_tournamentWinner);
        break;
    }
    case kCommercialBreak:
        break;
    default:
        WriteMatchKeys(entry, federation, out);
        break;
    }
    return out;
}

} // namespace

// Entries keep card order, while the keys inside an object come out sorted, as nlohmann::json
// stores them. The card needs its format set and an entry in every place below m_entryCount, since
// both are dereferenced here.
std::string CardFileText(const CCard& card, const CFederation& federation) {
    json entries = json::array();
    for (int i = 0; i < card.m_entryCount; ++i)
        entries.push_back(EntryObject(*card.m_entries[i], federation));
    const json file = {
        {"event", card.m_eventName},
        {"format", (*card.m_format).name},
        {"entries", entries},
    };
    // Names are bytes; a byte that is not UTF-8 cannot stand in JSON and is replaced.
    return file.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

std::optional<std::string> SaveCardFile(const std::string& path, const CCard& card,
                                        const CFederation& federation) {
    std::string error;
    if (!WriteFileSafely(path, CardFileText(card, federation), &error))
        return CouldNotSave(path, error);
    return std::nullopt;
}

} // namespace qorv

namespace qorv {

SFileChoice CardFileChoice() {
    return {"Qorv Cards (*.json)|*.json|All files (*.*)|*.*||", "*.json", "json", ProgramDir(),
            false};
}

} // namespace qorv
