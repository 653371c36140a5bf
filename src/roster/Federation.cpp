/*
 * Keeps a federation's wrestlers, teams, titles, commentators and referees, and moves them to and
 * from the .qfd text. Each list is a fixed array of owning pointers with its own count; the
 * templates at the top add, take, find and sort for all five, and a removal closes its gap.
 * Loading goes through FederationReader and Read, which ends in Tidy; saving runs WriteFile, the
 * commit, then MarkSaved. Records refer to each other by name, so renaming or deleting one calls
 * for the matching reference method too. Copies, snapshots and FederationText share
 * CopyFederation.
 */
#include "roster/Federation.h"

#include "roster/BlockText.h"
#include "roster/Bytes.h"
#include "roster/Encoding.h"
#include "roster/Text.h"
#include "roster/TextLines.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace qorv {

namespace {

// Takes ownership either way: when the list is full the record is destroyed with the parameter, so
// a caller that gets false no longer has it.
template <class T, std::size_t N>
bool Append(std::array<std::unique_ptr<T>, N>& list, int& count, std::unique_ptr<T> record) {
    if (!record || count < 0 || count >= static_cast<int>(N))
        return false;
    list[count++] = std::move(record);
    return true;
}

// Hands the record to the caller and moves the later ones down a place, which keeps their order:
// taking index 1 of A, B, C, D leaves A, C, D and a count of 3. Indexes held from before are stale
// for what came after it. An index out of range gives null and changes nothing.
template <class T, std::size_t N>
std::unique_ptr<T> Take(std::array<std::unique_ptr<T>, N>& list, int& count, int index) {
    if (index < 0 || index >= count || index >= static_cast<int>(N))
        return nullptr;
    std::unique_ptr<T> record = std::move(list[index]);
    for (int i = index; i + 1 < count; ++i)
        list[i] = std::move(list[i + 1]);
    list[count - 1].reset();
    --count;
    return record;
}

// Deletes the first record of the list whose name, as `nameOf` gives it, equals `name`.
template <class T, std::size_t N, class NameOf>
void DeleteByName(std::array<std::unique_ptr<T>, N>& list, int& count, const std::string& name,
                  NameOf nameOf) {
    for (int i = 0; i < count && i < static_cast<int>(N); ++i) {
        if (list[i] && nameOf(*list[i]) == name) {
            // The pointer Take returns is not kept, so the record is destroyed here. The loop must
            // end now, since the list has shifted under it.
            Take(list, count, i);
            return;
        }
    }
}

// Gives the first match or -1. Empty slots are skipped, and the array's size bounds the scan as
// well as the count.
template <class T, std::size_t N>
int FindNoCase(const std::array<std::unique_ptr<T>, N>& list, int count, std::string_view name) {
    for (int i = 0; i < count && i < static_cast<int>(N); ++i)
        if (list[i] && EqualNoCase(list[i]->m_name, name))
            return i;
    return -1;
}

// The exchange sort: adjacent pairs that are out of order are swapped, pass after pass,
// until a pass swaps nothing. Equal keys are never swapped, so their order is kept.
template <class T, std::size_t N, class OutOfOrder>
void ExchangeSort(std::array<std::unique_ptr<T>, N>& list, int count, OutOfOrder outOfOrder) {
    const int n = count < static_cast<int>(N) ? count : static_cast<int>(N);
    bool swapped = true;
    while (swapped) {
        swapped = false;
        for (int i = 0; i + 1 < n; ++i) {
            // The test must be strict: one that held for equal keys would swap them back and forth
            // and the loop would not end. An empty slot is not moved past, so records on either
            // side of it are sorted apart.
            if (list[i] && list[i + 1] && outOfOrder(*list[i], *list[i + 1])) {
                std::swap(list[i], list[i + 1]);
                swapped = true;
            }
        }
    }
}

template <class T, std::size_t N>
void SortByName(std::array<std::unique_ptr<T>, N>& list, int count) {
    ExchangeSort(list, count,
                 [](const T& a, const T& b) { return CompareNoCase(a.m_name, b.m_name) > 0; });
}

template <class T, std::size_t N> void ClearLists(std::array<std::unique_ptr<T>, N>& list) {
    for (auto& record : list)
        record.reset();
}

// (wins + 1) / (losses + 1) as a fraction; a zero divisor (a loss count of -1 from a
// damaged file) is taken as 1.
double WinRatio(int wins, int losses) {
    // Three wins and one loss give 4 / 2 = 2.0, and a new record of 0 and 0 gives 1.0. Converting
    // before adding 1 keeps the largest int from overflowing.
    const double divisor = static_cast<double>(losses) + 1.0;
    return (static_cast<double>(wins) + 1.0) / (divisor == 0.0 ? 1.0 : divisor);
}

// The same in whole-number division.
long long WholeWinRatio(int wins, int losses) {
    // The remainder is dropped, so 2 wins and 1 loss (3 / 2) give 1, the same as 1 and 1 (2 / 2).
    // The wider type keeps the + 1 from overflowing.
    const long long divisor = static_cast<long long>(losses) + 1;
    return (static_cast<long long>(wins) + 1) / (divisor == 0 ? 1 : divisor);
}

// Must pass over the same slots as WriteRecords: this number goes into the file's header, and Read
// takes exactly that many records from what follows.
template <class T, std::size_t N>
int CountRecords(const std::array<std::unique_ptr<T>, N>& list, int count) {
    int n = 0;
    for (int i = 0; i < count && i < static_cast<int>(N); ++i)
        if (list[i])
            ++n;
    return n;
}

template <class T, std::size_t N>
void WriteRecords(CLineWriter& out, const std::array<std::unique_ptr<T>, N>& list, int count) {
    for (int i = 0; i < count && i < static_cast<int>(N); ++i)
        if (list[i])
            list[i]->Write(out);
}

// The reader of a federation file's bytes; the lines that are not UTF-8 are read as
// Windows-1252 and go to `converted`. A file in UTF-8 is read where it lies.
CLineReader FederationReader(SFileBytes data, const std::string& path,
                             std::vector<int>& converted) {
    if (IsValidUtf8(data.View()))
        return CLineReader(std::move(data), path);
    // A copy is needed because the conversion rewrites the text and may lengthen it. For a UTF-8
    // file `converted` is left as the caller passed it.
    std::string text(data.View());
    converted = ConvertLegacyLines(text);
    return CLineReader(std::move(text), path);
}

std::string TooManyMessage(int count, const char* records, const char* holder, int room) {
    return "The file lists " + std::to_string(count) + " " + records + "; " + holder +
           " has room for " + std::to_string(room) + ".";
}

} // namespace

std::string ListFullMessage(const std::string& records, int room) {
    return "The roster is full: a federation has room for " + std::to_string(room) + " " + records +
           ".";
}

void CFederation::Reset() {
    *this = CFederation();
    // Set explicitly, so the block format is 0 after a reset whatever a new CFederation starts
    // with.
    m_blockFormat = 0;
}

// ---- look-ups ----

int CFederation::FindWrestler(const std::string& name) {
    // The search has a side effect: each wrestler it passes, the match included, gets his first
    // alternative as display name, while those behind the match keep theirs. Letter case counts
    // here, unlike in the other Find methods.
    for (int i = 0; i < kMaxWrestlers; ++i) {
        CWrestler* wrestler = m_wrestlers[i].get();
        if (!wrestler)
            continue;
        wrestler->PickFirstAlternative();
        // Word by word: a roster's names are often of one length.
        const std::string& shown = wrestler->m_displayName;
        // The sizes are compared first because SameBytes reads the same number of bytes from both
        // names.
        if (shown.size() == name.size() && SameBytes(shown.data(), name.data(), name.size()))
            return i;
    }
    return -1;
}

int CFederation::FindTeam(const std::string& name) const {
    return FindNoCase(m_teams, m_teamCount, name);
}

int CFederation::FindTitle(const std::string& name) const {
    return FindNoCase(m_titleRecords, m_titleCount, name);
}

int CFederation::FindCommentator(const std::string& name) const {
    return FindNoCase(m_commentators, m_commentatorCount, name);
}

int CFederation::FindReferee(const std::string& name) const {
    return FindNoCase(m_referees, m_refereeCount, name);
}

// ---- additions and removals ----

bool CFederation::AddWrestler(std::unique_ptr<CWrestler> wrestler) {
    return Append(m_wrestlers, m_wrestlerCount, std::move(wrestler));
}

bool CFederation::AddTeam(std::unique_ptr<CTeam> team) {
    return Append(m_teams, m_teamCount, std::move(team));
}

bool CFederation::AddTitle(std::unique_ptr<CTitle> title) {
    return Append(m_titleRecords, m_titleCount, std::move(title));
}

bool CFederation::AddCommentator(std::unique_ptr<CCommentator> commentator) {
    return Append(m_commentators, m_commentatorCount, std::move(commentator));
}

bool CFederation::AddReferee(std::unique_ptr<CReferee> referee) {
    return Append(m_referees, m_refereeCount, std::move(referee));
}

std::unique_ptr<CWrestler> CFederation::TakeWrestler(int index) {
    return Take(m_wrestlers, m_wrestlerCount, index);
}

std::unique_ptr<CTeam> CFederation::TakeTeam(int index) {
    return Take(m_teams, m_teamCount, index);
}

std::unique_ptr<CTitle> CFederation::TakeTitle(int index) {
    return Take(m_titleRecords, m_titleCount, index);
}

std::unique_ptr<CCommentator> CFederation::TakeCommentator(int index) {
    return Take(m_commentators, m_commentatorCount, index);
}

std::unique_ptr<CReferee> CFederation::TakeReferee(int index) {
    return Take(m_referees, m_refereeCount, index);
}

// Matches the first alternative exactly, letter case included. Teams and escorts that name him are
// not touched; RemoveWrestlerReferences does that.
void CFederation::DeleteWrestler(const std::string& name) {
    DeleteByName(m_wrestlers, m_wrestlerCount, name,
                 [](const CWrestler& w) { return w.FirstName(); });
}

void CFederation::DeleteTeam(const std::string& name) {
    DeleteByName(m_teams, m_teamCount, name, [](const CTeam& t) { return t.m_name; });
}

// The holders' title slots still name the title afterwards. ClearTitleFromWrestlers and
// ClearTitleFromTeams empty them.
void CFederation::DeleteTitle(const std::string& name) {
    DeleteByName(m_titleRecords, m_titleCount, name, [](const CTitle& t) { return t.m_name; });
}

void CFederation::DeleteCommentator(const std::string& name) {
    DeleteByName(m_commentators, m_commentatorCount, name,
                 [](const CCommentator& c) { return c.m_name; });
}

void CFederation::DeleteReferee(const std::string& name) {
    DeleteByName(m_referees, m_refereeCount, name, [](const CReferee& r) { return r.m_name; });
}

// ---- sorts ----

void CFederation::SortWrestlers() {
    // Sorts by m_name as stored, not by the display name, so the order does not depend on which
    // alternative is being shown.
    SortByName(m_wrestlers, m_wrestlerCount);
}
void CFederation::SortTeams() {
    SortByName(m_teams, m_teamCount);
}
void CFederation::SortTitles() {
    SortByName(m_titleRecords, m_titleCount);
}
void CFederation::SortCommentators() {
    SortByName(m_commentators, m_commentatorCount);
}
void CFederation::SortReferees() {
    SortByName(m_referees, m_refereeCount);
}

// Reorders the roster itself, not a view of it, so indexes held elsewhere change meaning. The
// number keys put the largest first, Losses included, while Name runs from A up. Ties keep the
// order they had, so sorting by name beforehand leaves equal records in name order. A save sorts
// by name again, so a ranking does not reach the file.
void CFederation::SortWrestlersBy(ERankingKey key) {
    switch (key) {
    case ERankingKey::Wins:
        ExchangeSort(m_wrestlers, m_wrestlerCount,
                     [](const CWrestler& a, const CWrestler& b) { return a.m_wins < b.m_wins; });
        break;
    case ERankingKey::Losses:
        ExchangeSort(m_wrestlers, m_wrestlerCount, [](const CWrestler& a, const CWrestler& b) {
            return a.m_losses < b.m_losses;
        });
        break;
    case ERankingKey::Ratio:
        ExchangeSort(m_wrestlers, m_wrestlerCount, [](const CWrestler& a, const CWrestler& b) {
            // Compared as fractions, so 2 wins and 1 loss (1.5) rank above 1 and 1 (1.0).
            return WinRatio(a.m_wins, a.m_losses) < WinRatio(b.m_wins, b.m_losses);
        });
        break;
    case ERankingKey::Name:
        SortWrestlers();
        break;
    case ERankingKey::Push:
        ExchangeSort(m_wrestlers, m_wrestlerCount,
                     [](const CWrestler& a, const CWrestler& b) { return a.m_push < b.m_push; });
        break;
    }
}

void CFederation::SortTeamsBy(ERankingKey key) {
    switch (key) {
    case ERankingKey::Wins:
        ExchangeSort(m_teams, m_teamCount,
                     [](const CTeam& a, const CTeam& b) { return a.m_wins < b.m_wins; });
        break;
    case ERankingKey::Losses:
        ExchangeSort(m_teams, m_teamCount,
                     [](const CTeam& a, const CTeam& b) { return a.m_losses < b.m_losses; });
        break;
    case ERankingKey::Ratio:
        ExchangeSort(m_teams, m_teamCount, [](const CTeam& a, const CTeam& b) {
            // Teams are ranked by the whole-number ratio, so 2 wins and 1 loss tie with 1 and 1
            // and the two keep their earlier order.
            return WholeWinRatio(a.m_wins, a.m_losses) < WholeWinRatio(b.m_wins, b.m_losses);
        });
        break;
    case ERankingKey::Name:
    case ERankingKey::Push:
        // For teams, Push gives the order by name.
        SortTeams();
        break;
    }
}

// ---- repair ----

void CFederation::Tidy() {
    // Sorted before anything is looked up, because the table below stores places in the list, and
    // among wrestlers with the same first alternative the one in the lowest place must win.
    SortWrestlers();
    SortTitles();
    SortTeams();

    // An escort must name a roster wrestler by his first alternative. FindWrestler for each
    // escort would scan the whole roster each time; one table of first alternatives gives
    // the same answers, and the wrestlers those scans would have passed get their first
    // alternative as display name, as the scans leave them.
    std::vector<std::string> firstNames(kMaxWrestlers);
    // The keys are views into the strings of firstNames, so that vector must not be resized, nor
    // its strings changed, while this map is in use.
    std::unordered_map<std::string_view, int> firstIndex;
    for (int i = 0; i < kMaxWrestlers; ++i) {
        if (!m_wrestlers[i])
            continue;
        // Clipped to the display name's width, because FindWrestler compares display names.
        firstNames[i] = ClipText(m_wrestlers[i]->FirstName(), CWrestler::kDisplayNameWidth);
    }
    // emplace keeps the entry already there, so of two equal names the lower index stays, as a
    // scan from the front would find it.
    for (int i = 0; i < kMaxWrestlers; ++i)
        if (m_wrestlers[i])
            firstIndex.emplace(firstNames[i], i);

    // The highest place that any of the replaced scans would have reached. Escorts found at places
    // 2 and 7 make it 7, so wrestlers 0 to 7 get their display names set below.
    int lastScanned = -1;
    for (int i = 0; i < kMaxWrestlers; ++i) {
        CWrestler* wrestler = m_wrestlers[i].get();
        if (!wrestler)
            continue;
        const auto found = firstIndex.find(wrestler->m_escort);
        if (found == firstIndex.end()) {
            // An escort that already reads "None" comes here too, unless a wrestler has that name.
            // A miss stands for a scan to the end, so the display names of the whole roster are
            // then set.
            wrestler->m_escort = "None";
            lastScanned = kMaxWrestlers - 1;
        } else if (found->second > lastScanned) {
            lastScanned = found->second;
        }
        // An empty slot means no title. A slot that names no title of the federation is emptied
        // where it stands, and the other slots do not move up.
        for (auto& slot : wrestler->m_titles)
            if (!slot.empty() && FindTitle(slot) < 0)
                slot.clear();
    }
    for (int i = 0; i <= lastScanned; ++i)
        if (m_wrestlers[i])
            m_wrestlers[i]->m_displayName = firstNames[i];
}

// Compares exactly, so the title must be given in the letter case the slots hold, although
// FindTitle ignores case.
void CFederation::ClearTitleFromWrestlers(const std::string& title) {
    for (int i = 0; i < m_wrestlerCount && i < kMaxWrestlers; ++i)
        if (m_wrestlers[i])
            for (auto& slot : m_wrestlers[i]->m_titles)
                if (slot == title)
                    slot.clear();
}

// Tidy goes over the wrestlers' title slots but not the teams', so removing a title needs this
// call for the teams.
void CFederation::ClearTitleFromTeams(const std::string& title) {
    for (int i = 0; i < m_teamCount && i < kMaxTeams; ++i)
        if (m_teams[i])
            for (auto& slot : m_teams[i]->m_titles)
                if (slot == title)
                    slot.clear();
}

// ---- names that point at wrestlers ----

bool CFederation::RenameWrestlerReferences(const std::string& oldName, const std::string& newName) {
    // Nothing to do for the same name, and returning false keeps the caller from taking it for a
    // change.
    if (oldName == newName)
        return false;
    bool changed = false;
    // Replaces a whole, exact match and clips the new name to the width of that field. Neither
    // name may be a reference to a field rewritten here, or the later comparisons would use the
    // changed text.
    auto rename = [&](std::string& text, std::size_t width) {
        if (text == oldName) {
            text = ClipText(newName, width);
            changed = true;
        }
    };
    for (int i = 0; i < m_teamCount && i < kMaxTeams; ++i)
        if (CTeam* team = m_teams[i].get()) {
            for (std::string& member : team->m_members)
                rename(member, CTeam::kMemberWidth);
            rename(team->m_escort, CTeam::kEscortWidth);
        }
    for (int i = 0; i < m_wrestlerCount && i < kMaxWrestlers; ++i)
        if (m_wrestlers[i])
            rename(m_wrestlers[i]->m_escort, CWrestler::kEscortWidth);
    // Says whether a reference was rewritten. m_changed is not set here, so that is left to the
    // caller.
    return changed;
}

CFederation::SReferences CFederation::WrestlerReferences(const std::string& name) const {
    SReferences found;
    for (int i = 0; i < m_teamCount && i < kMaxTeams; ++i)
        if (const CTeam* team = m_teams[i].get()) {
            for (const std::string& member : team->m_members)
                if (member == name) {
                    found.teams.push_back(team->m_name);
                    // A team is listed once even when he fills two of its places. It can still
                    // appear under `escorted` as well, since the escort is tested apart from the
                    // members.
                    break;
                }
            if (team->m_escort == name)
                found.escorted.push_back(team->m_name);
        }
    for (int i = 0; i < m_wrestlerCount && i < kMaxWrestlers; ++i)
        if (m_wrestlers[i] && m_wrestlers[i]->m_escort == name)
            found.escorted.push_back(m_wrestlers[i]->FirstName());
    return found;
}

// Empties his team places and sets escorts that name him to "None", the word the file uses for no
// escort. The wrestler's own record stays in the roster.
void CFederation::RemoveWrestlerReferences(const std::string& name) {
    for (int i = 0; i < m_teamCount && i < kMaxTeams; ++i)
        if (CTeam* team = m_teams[i].get()) {
            auto& members = team->m_members;
            // Later members move up, so the ones after him still count as members.
            auto kept = std::remove(members.begin(), members.end(), name);
            // std::remove leaves unspecified text behind the kept names, so the rest is blanked:
            // A, B, C without B becomes A, C and an empty place.
            std::fill(kept, members.end(), std::string());
            if (team->m_escort == name)
                team->m_escort = "None";
        }
    for (int i = 0; i < m_wrestlerCount && i < kMaxWrestlers; ++i)
        if (m_wrestlers[i] && m_wrestlers[i]->m_escort == name)
            m_wrestlers[i]->m_escort = "None";
}

// Reports and repairs nothing, and leaves the display names alone, which a search through
// FindWrestler would not. An empty text or an escort of "None" is no reference and is not
// reported.
std::vector<std::string> CFederation::DanglingReferences() const {
    std::unordered_map<std::string, int> firstNames;
    for (int i = 0; i < m_wrestlerCount && i < kMaxWrestlers; ++i)
        if (m_wrestlers[i])
            firstNames.emplace(m_wrestlers[i]->FirstName(), i);
    auto names = [&](const std::string& text) { return firstNames.count(text) > 0; };
    std::vector<std::string> lines;
    auto note = [&](const char* kind, const std::string& owner, const char* role,
                    const std::string& text) {
        // Gives lines such as: team "Red": member "Bob" names no wrestler.
        lines.push_back(std::string(kind) + " \"" + owner + "\": " + role + " \"" + text +
                        "\" names no wrestler");
    };
    for (int i = 0; i < m_wrestlerCount && i < kMaxWrestlers; ++i)
        if (const CWrestler* wrestler = m_wrestlers[i].get())
            if (!wrestler->m_escort.empty() && wrestler->m_escort != "None" &&
                !names(wrestler->m_escort))
                note("wrestler", wrestler->FirstName(), "escort", wrestler->m_escort);
    for (int i = 0; i < m_teamCount && i < kMaxTeams; ++i)
        if (const CTeam* team = m_teams[i].get()) {
            for (const std::string& member : team->m_members)
                if (!member.empty() && !names(member))
                    note("team", team->m_name, "member", member);
            if (team->m_escort != "None" && !team->m_escort.empty() && !names(team->m_escort))
                note("team", team->m_name, "escort", team->m_escort);
        }
    return lines;
}

// ---- the .qfd file ----

bool CFederation::Read(CLineReader& in, std::string* error, EMoveReading moves) {
    // The old records go first, as the counts below are overwritten from the file and would no
    // longer describe them.
    ClearLists(m_wrestlers);
    ClearLists(m_teams);
    ClearLists(m_titleRecords);
    ClearLists(m_commentators);
    ClearLists(m_referees);
    m_changed = false;

    // These five lines and the ten numbers after them must stay in the order in which Write puts
    // them out.
    m_name = in.ReadLine(kNameWidth);
    m_owner = in.ReadLine(kOwnerWidth);
    m_website = in.ReadLine(kWebsiteWidth);
    m_fontColor = in.ReadLine(kColorWidth);
    m_backgroundColor = in.ReadLine(kColorWidth);
    in.ReadInts({&m_wrestlerCount, &m_teamCount, &m_titleCount, &m_commentatorCount,
                 &m_refereeCount, &m_blockFormat, &m_includeCommentary, &m_statMax,
                 &m_matchHeadings, &m_onlyEndings});
    in.SkipWhitespace();

    // Leaves an empty federation behind instead of a half-read one. A caller that must keep its
    // roster on failure has to read into another object, as Load does.
    auto refuse = [&](const std::string& message) {
        Reset();
        if (error)
            *error = message;
        return false;
    };

    // `count` is a reference to the member, so the loop below corrects the federation's own counts
    // even though the table is const.
    const struct {
        int& count;
        int room;
        const char* records;
    } lists[] = {{m_wrestlerCount, kMaxWrestlers, "wrestlers"},
                 {m_teamCount, kMaxTeams, "teams"},
                 {m_titleCount, kMaxTitles, "titles"},
                 {m_commentatorCount, kMaxCommentators, "commentators"},
                 {m_refereeCount, kMaxReferees, "referees"}};
    for (const auto& list : lists) {
        // Tested before any record is read, since the counts become indexes into fixed arrays. Too
        // large a count refuses the file, while -3 is read as 0.
        if (list.count > list.room)
            return refuse(TooManyMessage(list.count, list.records, "a federation", list.room));
        list.count = CountOrZero(list.count);
    }

    // Once the reader has failed nothing more is read: the file is refused below.
    for (int i = 0; i < m_wrestlerCount && !in.Failed(); ++i) {
        auto wrestler = std::make_unique<CWrestler>();
        std::string message;
        // A wrestler can refuse the file with a message of his own. The other kinds of record
        // return nothing here, and their failures show in in.Failed() after the loops.
        if (!wrestler->Read(in, &message, moves))
            return refuse(message);
        m_wrestlers[i] = std::move(wrestler);
    }
    for (int i = 0; i < m_teamCount && !in.Failed(); ++i) {
        m_teams[i] = std::make_unique<CTeam>();
        m_teams[i]->Read(in);
    }
    for (int i = 0; i < m_titleCount && !in.Failed(); ++i) {
        m_titleRecords[i] = std::make_unique<CTitle>();
        m_titleRecords[i]->Read(in);
    }
    for (int i = 0; i < m_commentatorCount && !in.Failed(); ++i) {
        m_commentators[i] = std::make_unique<CCommentator>();
        m_commentators[i]->Read(in);
    }
    for (int i = 0; i < m_refereeCount && !in.Failed(); ++i) {
        m_referees[i] = std::make_unique<CReferee>();
        m_referees[i]->Read(in);
    }
    if (in.Failed())
        return refuse(DamagedFileMessage(kNotFederationFile, in));

    // Runs once all lists are in, because escorts are checked against the whole roster and title
    // slots against the title list. What it repairs does not set m_changed.
    Tidy();
    return true;
}

// Tidy already sorts three of the lists, and its repairs change no name, so those sorts just pass
// over lists in order. Commentators and referees are sorted here for the first time.
void CFederation::TidyAndSort() {
    Tidy();
    SortWrestlers();
    SortTeams();
    SortTitles();
    SortCommentators();
    SortReferees();
}

void CFederation::Write(CLineWriter& out) const {
    WriteSafeLine(out, m_name, kNameWidth);
    WriteSafeLine(out, m_owner, kOwnerWidth);
    WriteSafeLine(out, m_website, kWebsiteWidth);
    WriteSafeLine(out, m_fontColor, kColorWidth);
    WriteSafeLine(out, m_backgroundColor, kColorWidth);
    // The counts are of records present, not the m_ counts, so an empty slot within a list does
    // not make the header promise a record that is not written.
    out.Numbers({CountRecords(m_wrestlers, m_wrestlerCount), CountRecords(m_teams, m_teamCount),
                 CountRecords(m_titleRecords, m_titleCount),
                 CountRecords(m_commentators, m_commentatorCount),
                 CountRecords(m_referees, m_refereeCount), m_blockFormat, m_includeCommentary,
                 m_statMax, m_matchHeadings, m_onlyEndings});
    WriteRecords(out, m_wrestlers, m_wrestlerCount);
    WriteRecords(out, m_teams, m_teamCount);
    WriteRecords(out, m_titleRecords, m_titleCount);
    WriteRecords(out, m_commentators, m_commentatorCount);
    WriteRecords(out, m_referees, m_refereeCount);
}

bool CFederation::Load(const std::string& path, std::string* error) {
    // Taken before the reading: a change made while it reads is then noticed at the save.
    const SFileStamp stamp = StampOf(path);
    SFileBytes data;
    if (!ReadPlainFile(path, data, kAnySize)) {
        // The roster in memory is kept when the file cannot be read at all.
        if (error)
            *error = FormatS("Could not open %s", path);
        return false;
    }
    // Read beside the roster in memory, which is replaced only when the whole file reads.
    if (LooksLikeUtf16(data.View())) {
        if (error)
            *error = FormatS(kUtf16Refusal, path);
        return false;
    }
    // Reset gives the new object block format 0 before the file's own value is read into it.
    auto fresh = std::make_unique<CFederation>();
    fresh->Reset();
    std::vector<int> converted;
    CLineReader in = FederationReader(std::move(data), path, converted);
    if (!fresh->Read(in, error))
        return false;
    *this = std::move(*fresh);
    // These three are set after the move, which overwrites them with what `fresh` held.
    m_path = path;
    m_convertedLines = std::move(converted);
    m_diskStamp = stamp;
    return true;
}

bool CFederation::Save(const std::string& path, std::string* error) {
    CSafeFileWriter file(path);
    // The commit is tried only when the whole text was written and prepared. On failure the roster
    // counts as changed, so it is still seen as unsaved, and m_path keeps its old value; the
    // sorting and repairs done by WriteFile remain.
    if (!WriteFile(file) || !file.Commit()) {
        m_changed = true;
        if (error)
            *error = file.Error();
        return false;
    }
    MarkSaved(path);
    return true;
}

// To be called after the commit: the stamp must be that of the new file, or the next comparison
// would take our own save for a change by someone else. The converted line numbers described the
// old file and are dropped.
void CFederation::MarkSaved(const std::string& path) {
    m_changed = false;
    m_path = path;
    m_convertedLines.clear();
    m_diskStamp = StampOf(path);
}

bool CFederation::WriteFile(CSafeFileWriter& file) {
    // The text goes to the file in pieces as it is written: a large roster's file is never
    // held whole, and one small buffer is filled over and over instead of fresh memory.
    constexpr std::size_t kPiece = 256 * 1024;
    CLineWriter out([&file](std::string_view piece) { return file.Write(piece); }, kPiece);
    // Write is const and puts the lists out as they stand, so repairs and sorting have to come
    // before it.
    TidyAndSort();
    Write(out);
    // Flush hands over the last, partly filled piece and so must run before Prepare. Committing is
    // left to the caller.
    return out.Flush() && file.Prepare();
}

namespace {

struct SLeaveAsCopied {
    template <class T> void operator()(T&) const {}
};

// `then` is done to every record copied.
template <class T, std::size_t N, class Then = SLeaveAsCopied>
void CopyRecords(std::array<std::unique_ptr<T>, N>& to,
                 const std::array<std::unique_ptr<T>, N>& from, Then then = {}) {
    // Goes over all N slots and not just the counted ones, so records `to` held beyond the end of
    // `from` are removed.
    for (std::size_t i = 0; i < N; ++i) {
        if (!from[i]) {
            to[i].reset();
            continue;
        }
        // Assigning into an existing record keeps its address, so pointers to it stay valid, and
        // saves an allocation.
        if (to[i])
            *to[i] = *from[i];
        else
            to[i] = std::make_unique<T>(*from[i]);
        then(*to[i]);
    }
}

// How the wrestlers are copied: whole, or all but their moves (a snapshot), or all but their
// moves into wrestlers that keep theirs (its restore).
enum class EWrestlerCopy { Whole, WithoutMoves, KeepingMoves };

// Copies field by field, so a new field of CFederation has to be added here to reach copies and
// snapshots. The disk stamp and the converted line numbers are not copied, and `to` keeps its own.
void CopyFederation(const CFederation& from, CFederation& to, EWrestlerCopy wrestlers) {
    to.m_name = from.m_name;
    to.m_owner = from.m_owner;
    to.m_website = from.m_website;
    to.m_path = from.m_path;
    to.m_fontColor = from.m_fontColor;
    to.m_backgroundColor = from.m_backgroundColor;
    if (wrestlers == EWrestlerCopy::Whole) {
        CopyRecords(to.m_wrestlers, from.m_wrestlers);
    } else {
        for (std::size_t i = 0; i < from.m_wrestlers.size(); ++i) {
            if (!from.m_wrestlers[i]) {
                to.m_wrestlers[i].reset();
                continue;
            }
            // A snapshot starts from a new wrestler, so no moves from an earlier use of `to`
            // remain. A restore keeps the wrestler it finds, because his moves must survive.
            if (!to.m_wrestlers[i] || wrestlers == EWrestlerCopy::WithoutMoves)
                to.m_wrestlers[i] = std::make_unique<CWrestler>();
            to.m_wrestlers[i]->AssignAllButMoves(*from.m_wrestlers[i]);
        }
    }
    // A team's match-time links to its members are unset as it is copied.
    CopyRecords(to.m_teams, from.m_teams, [](CTeam& team) {
        // Copied as they are, the links would lead to the wrestlers of `from`, which may be gone
        // before `to` is.
        team.m_memberPtrs.fill(nullptr);
        team.m_memberPtrCount = 0;
    });
    CopyRecords(to.m_titleRecords, from.m_titleRecords);
    CopyRecords(to.m_commentators, from.m_commentators);
    CopyRecords(to.m_referees, from.m_referees);
    to.m_wrestlerCount = from.m_wrestlerCount;
    to.m_teamCount = from.m_teamCount;
    to.m_titleCount = from.m_titleCount;
    to.m_commentatorCount = from.m_commentatorCount;
    to.m_refereeCount = from.m_refereeCount;
    to.m_changed = from.m_changed;
    to.m_includeCommentary = from.m_includeCommentary;
    to.m_blockFormat = from.m_blockFormat;
    to.m_statMax = from.m_statMax;
    to.m_onlyEndings = from.m_onlyEndings;
    to.m_matchHeadings = from.m_matchHeadings;
}

} // namespace

void CopyFederation(const CFederation& from, CFederation& to) {
    CopyFederation(from, to, EWrestlerCopy::Whole);
}

// Holds everything but the moves themselves, of which it notes one byte each: 1 for used, 0 for
// unused, kNoMove for an empty place. This spares copying every move, but ties a restore to a
// federation that still has the same moves.
CFederationSnapshot::CFederationSnapshot(const CFederation& federation)
    : m_state(std::make_unique<CFederation>()) {
    CopyFederation(federation, *m_state, EWrestlerCopy::WithoutMoves);
    // No marks past the last wrestler: the restore's loops end there.
    std::size_t slots = federation.m_wrestlers.size();
    while (slots > 0 && !federation.m_wrestlers[slots - 1])
        --slots;
    m_marks.resize(slots);
    for (std::size_t i = 0; i < slots; ++i) {
        const CWrestler* wrestler = federation.m_wrestlers[i].get();
        if (!wrestler)
            continue;
        // The count is clamped to the array before it bounds the loop. Restore compares the
        // unclamped count, so a wrestler whose count was out of range does not fit.
        const int count = std::clamp(wrestler->m_moveCount, 0, kMaxMoves);
        for (int m = 0; m < count; ++m) {
            const CMove* move = wrestler->m_moves[m].get();
            m_marks[i].push_back(move ? static_cast<std::uint8_t>(move->m_used != 0) : kNoMove);
        }
    }
}

CFederationSnapshot::~CFederationSnapshot() = default;

// Pairs wrestlers by slot and compares move counts and empty places, not names, so the roster must
// still be in the order it had when the snapshot was taken. Returns false, with nothing changed,
// when it does not fit.
bool CFederationSnapshot::Restore(CFederation& federation) const {
    // Checked first, so that a federation that does not fit is left as it is.
    for (std::size_t i = 0; i < m_marks.size(); ++i) {
        const CWrestler* wrestler = federation.m_wrestlers[i].get();
        // A slot that was empty in the snapshot has no moves to fit. The copy at the end empties
        // it again.
        if (!m_state->m_wrestlers[i])
            continue;
        if (!wrestler || wrestler->m_moveCount != static_cast<int>(m_marks[i].size()))
            return false;
        // The moves are compared one by one just for wrestlers with m_movesMarked set, as the loop
        // below writes marks back for those alone.
        if (wrestler->m_movesMarked)
            for (std::size_t m = 0; m < m_marks[i].size(); ++m)
                if ((m_marks[i][m] == kNoMove) != (wrestler->m_moves[m] == nullptr))
                    return false;
    }
    // Nothing can fail from here on. Marks go back into the existing moves, and m_movesMarked is
    // read as it is now, before the copy assigns the wrestlers.
    for (std::size_t i = 0; i < m_marks.size(); ++i) {
        CWrestler* wrestler = federation.m_wrestlers[i].get();
        if (wrestler && wrestler->m_movesMarked)
            for (std::size_t m = 0; m < m_marks[i].size(); ++m)
                if (wrestler->m_moves[m])
                    wrestler->m_moves[m]->m_used = m_marks[i][m];
    }
    // Wrestlers added in slots past the last mark are removed here, since the snapshot has none
    // there.
    CopyFederation(*m_state, federation, EWrestlerCopy::KeepingMoves);
    return true;
}

std::unique_ptr<CFederation> CopyFederation(const CFederation& from) {
    auto copy = std::make_unique<CFederation>();
    CopyFederation(from, *copy);
    return copy;
}

std::string FederationText(const CFederation& federation) {
    CLineWriter out;
    // Sorting and repairing would change the federation, which is const here, so they are done on
    // a copy.
    auto copy = CopyFederation(federation);
    copy->TidyAndSort(); // as Save writes it
    copy->Write(out);
    return out.Data();
}

// Gives a message on failure and nullopt on success. Unlike Load it reads straight into
// `federation`: a file that cannot be opened or is UTF-16 leaves it as it was, but one refused by
// Read leaves it empty. The disk stamp is not set.
std::optional<std::string> ReadFederationFile(const std::string& path, CFederation& federation,
                                              EMoveReading moves) {
    SFileBytes data;
    std::string reason;
    if (!ReadPlainFile(path, data, kAnySize, &reason))
        return path + ": the federation file cannot be read: " + reason;
    if (LooksLikeUtf16(data.View()))
        return FormatS(kUtf16Refusal, path);
    std::vector<int> converted;
    CLineReader in = FederationReader(std::move(data), path, converted);
    std::string error;
    // Some messages already begin with the path, so it is put in front just of those that do not.
    if (!federation.Read(in, &error, moves))
        return error.starts_with(path) ? error : path + ": " + error;
    // Set after Read, whose refusal resets the federation and would wipe the path.
    federation.m_path = path;
    federation.m_convertedLines = std::move(converted);
    return std::nullopt;
}

} // namespace qorv
