/*
 * Keeps the ordered slots of a card and decides whether the roster is large enough for a kind of
 * entry. Slots 0 to m_entryCount - 1 form one run, and the edits shift or swap the owning pointers
 * to keep it free of gaps. CheckAdd gives the readable refusal beforehand, while Append and Insert
 * test the capacity again but not the roster. Entries and SetEntries copy entry values out and
 * back, so a saved copy does not change with later edits of the card.
 */
#include "card/Card.h"

#include "roster/Federation.h"

#include <algorithm>
#include <utility>

namespace qorv {

const char* const kEntryKindNames[kEntryKindCount] = {
    "Singles match",
    "3 way singles match",
    "4 way singles match",
    "Tag match",
    "3 way tag match",
    "4 way tag match",
    "Tag elimination match",
    "Battle Royal",
    "Custom Text Block",
    "Commercial Break",
    "Switch/Set Commentators/Referee/Announcer",
    "Tournament",
};

namespace {

// Zero means that the count is not asked for; the message is the refusal when either count falls
// short.
struct SMinimum {
    int wrestlers = 0;
    int teams = 0;
    const char* message = nullptr;
};

constexpr const char* kFewWrestlers = "Insufficient Wrestlers to add this match";
constexpr const char* kFewTeams = "Insufficient Teams to add this match";

// The roster each kind needs before it can be booked.
constexpr SMinimum kMinimums[kEntryKindCount] = {
    {},                                            // singles
    {3, 0, kFewWrestlers},                         // 3 way
    {4, 0, kFewWrestlers},                         // 4 way
    {0, 2, kFewTeams},                             // tag
    {0, 3, kFewTeams},                             // 3 way tag
    {0, 4, kFewTeams},                             // 4 way tag
    {0, 2, kFewTeams},                             // tag elimination
    {4, 0, "Insufficient Wrestlers to add match"}, // battle royal
    {},                                            // text block
    {},                                            // commercial
    {},                                            // crew change
    {4, 0, kFewWrestlers},                         // tournament
};

} // namespace

std::optional<std::string> CCard::CheckAdd(EEntryKind kind, const CFederation& federation) const {
    if (m_entryCount >= kMaxEntries)
        return std::string("This event has reached the maximum of 100 matches.");
    if (kind < 0 || kind >= kEntryKindCount)
        return "There is no entry kind " + std::to_string(kind) + ".";
    // The range check above must come first, as kind is the table index. With 3 teams, kFourWayTag
    // finds {0, 4}, and 3 < 4 refuses it.
    const SMinimum& minimum = kMinimums[kind];
    if (federation.m_wrestlerCount < minimum.wrestlers || federation.m_teamCount < minimum.teams)
        return std::string(minimum.message);
    return std::nullopt;
}

bool CCard::Append(std::unique_ptr<CCardEntry> entry) {
    if (!entry || m_entryCount < 0 || m_entryCount >= kMaxEntries)
        return false;
    m_entries[m_entryCount++] = std::move(entry);
    return true;
}

bool CCard::Insert(int index, std::unique_ptr<CCardEntry> entry) {
    if (!entry || index < 0 || index > m_entryCount || m_entryCount >= kMaxEntries)
        return false;
    // Works from the back so that no entry is overwritten: for index 1 of 3, slot 2 moves to 3,
    // slot 1 to 2, and slot 1 is then free.
    for (int i = m_entryCount; i > index; --i)
        m_entries[i] = std::move(m_entries[i - 1]);
    m_entries[index] = std::move(entry);
    ++m_entryCount;
    return true;
}

bool CCard::Replace(int index, std::unique_ptr<CCardEntry> entry) {
    if (!entry || index < 0 || index >= m_entryCount)
        return false;
    m_entries[index] = std::move(entry);
    return true;
}

void CCard::Remove(int index) {
    if (index < 0 || index >= m_entryCount)
        return;
    m_entries[index].reset();
    for (int i = index; i + 1 < m_entryCount; ++i)
        m_entries[i] = std::move(m_entries[i + 1]);
    --m_entryCount;
    m_entries[m_entryCount].reset();
}

void CCard::MoveUp(int index) {
    if (index <= 0 || index >= m_entryCount)
        return;
    std::swap(m_entries[index], m_entries[index - 1]);
}

void CCard::MoveDown(int index) {
    if (index < 0 || index + 1 >= m_entryCount)
        return;
    std::swap(m_entries[index], m_entries[index + 1]);
}

std::vector<CCardEntry> CCard::Entries() const {
    std::vector<CCardEntry> entries;
    // m_entryCount is public, so the clamp keeps the loop inside the array whatever it holds.
    for (int i = 0; i < std::clamp(m_entryCount, 0, kMaxEntries); ++i)
        if (m_entries[i])
            entries.push_back(*m_entries[i]);
    return entries;
}

void CCard::SetEntries(const std::vector<CCardEntry>& entries) {
    // The old entries go first; copies beyond kMaxEntries are dropped, because Append refuses them
    // and its result is not read.
    Clear();
    for (const CCardEntry& entry : entries)
        Append(std::make_unique<CCardEntry>(entry));
}

void CCard::Clear() {
    for (auto& entry : m_entries)
        entry.reset();
    m_entryCount = 0;
}

} // namespace qorv
