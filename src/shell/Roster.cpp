/*
 * Lists, creates, takes out, puts back and deletes the records of a federation, switching on the
 * section to reach the right list. A row carries no index: its text is handed back, and
 * TakeRecord, DeleteQuestion and DeleteRecord look the record up by it. An edit runs TakeRecord
 * and then PutBackRecord, with the STakenRecord owning the record in between. A cancelled new
 * record goes from CreateRecord to RemoveLastRecord, which relies on it still being the last. The
 * changed flag is set here on creating, confirming and deleting.
 */
#include "shell/Roster.h"

#include "platform/Desktop.h"
#include "roster/Federation.h"
#include "roster/RandomWrestler.h"
#include "roster/Text.h"

namespace qorv {

namespace {

// DefaultRecordName tests the numbers 1 to 253; this one is its fallback and is returned without a
// test, so that name may already be in use.
constexpr int kMaxDefaultNumber = 254;

// The stems end in a blank because the number is appended directly: "New Team " and 3 give "New
// Team 3".
const char* DefaultNameStem(ESection section) {
    switch (section) {
    case ESection::Wrestlers:
        return "New Wrestler ";
    case ESection::Teams:
        return "New Team ";
    case ESection::Titles:
        return "New Title ";
    case ESection::Commentators:
        return "New Commentator ";
    case ESection::Referees:
        return "New Referee ";
    }
    return "";
}

template <class Record, std::size_t N, class Name>
void AppendNames(const std::array<std::unique_ptr<Record>, N>& list, int count, Name name,
                 std::vector<std::string>& out) {
    // The count is capped by the array size, and empty slots are skipped, so a row's position need
    // not equal the record's index in the list.
    for (int i = 0; i < count && i < static_cast<int>(N); ++i)
        if (list[i])
            out.push_back(name(*list[i]));
}

// The pointer's type selects the variant alternative. A null pointer stays null inside it, which
// is what TakeRecord tests for afterwards.
template <class Record> RecordPtr Wrap(std::unique_ptr<Record> record) {
    return RecordPtr(std::move(record));
}

} // namespace

const char* SectionName(ESection section) {
    switch (section) {
    case ESection::Wrestlers:
        return "Singles Roster";
    case ESection::Teams:
        return "Team Roster";
    case ESection::Titles:
        return "Titles";
    case ESection::Commentators:
        return "Commentators";
    case ESection::Referees:
        return "Referees";
    }
    return "";
}

std::vector<std::string> SectionRows(CFederation& f, ESection section) {
    std::vector<std::string> rows;
    switch (section) {
    case ESection::Wrestlers:
        for (int i = 0; i < f.m_wrestlerCount && i < kMaxWrestlers; ++i)
            if (CWrestler* w = f.m_wrestlers[i].get()) {
                // This changes the wrestler, which is why the federation is not const here;
                // DefaultRecordName has the same effect on the wrestlers, since it reads these
                // rows.
                w->PickFirstAlternative();
                rows.push_back(w->m_displayName);
            }
        break;
    case ESection::Teams:
        AppendNames(
            f.m_teams, f.m_teamCount, [](const CTeam& r) { return r.m_name; }, rows);
        break;
    case ESection::Titles:
        AppendNames(
            f.m_titleRecords, f.m_titleCount, [](const CTitle& r) { return r.m_name; }, rows);
        break;
    case ESection::Commentators:
        AppendNames(
            f.m_commentators, f.m_commentatorCount, [](const CCommentator& r) { return r.m_name; },
            rows);
        break;
    case ESection::Referees:
        AppendNames(
            f.m_referees, f.m_refereeCount, [](const CReferee& r) { return r.m_name; }, rows);
        break;
    }
    return rows;
}

// Takes the lowest free number, so gaps are filled: with "new team 1" and "New Team 3" in the
// list, k = 1 matches despite the letter case, k = 2 matches nothing, and "New Team 2" is
// returned.
std::string DefaultRecordName(CFederation& federation, ESection section) {
    const std::vector<std::string> rows = SectionRows(federation, section);
    const std::string stem = DefaultNameStem(section);
    for (int k = 1; k < kMaxDefaultNumber; ++k) {
        const std::string name = stem + std::to_string(k);
        bool used = false;
        for (const std::string& row : rows)
            used = used || EqualNoCase(row, name);
        if (!used)
            return name;
    }
    return stem + std::to_string(kMaxDefaultNumber);
}

std::optional<std::string> CreateRecord(CFederation& f, ESection section) {
    // The name is chosen before the record joins the list; otherwise the record's own name would
    // count as used.
    const std::string name = DefaultRecordName(f, section);
    bool added = false;
    switch (section) {
    case ESection::Wrestlers: {
        auto w = std::make_unique<CWrestler>();
        w->m_name = name;
        // SectionRows shows the display name, so it is set together with the name.
        w->m_displayName = name;
        added = f.AddWrestler(std::move(w));
        if (!added)
            ShowMessage(ListFullMessage("wrestlers", kMaxWrestlers));
        break;
    }
    case ESection::Teams: {
        auto t = std::make_unique<CTeam>();
        t->m_name = name;
        added = f.AddTeam(std::move(t));
        if (!added)
            ShowMessage(ListFullMessage("teams", kMaxTeams));
        break;
    }
    case ESection::Titles: {
        auto t = std::make_unique<CTitle>();
        t->m_name = name;
        added = f.AddTitle(std::move(t));
        if (!added)
            ShowMessage(ListFullMessage("titles", kMaxTitles));
        break;
    }
    case ESection::Commentators: {
        auto c = std::make_unique<CCommentator>();
        c->m_name = name;
        added = f.AddCommentator(std::move(c));
        if (!added)
            ShowMessage(ListFullMessage("commentators", kMaxCommentators));
        break;
    }
    case ESection::Referees: {
        auto r = std::make_unique<CReferee>();
        r->m_name = name;
        added = f.AddReferee(std::move(r));
        if (!added)
            ShowMessage(ListFullMessage("referees", kMaxReferees));
        break;
    }
    }
    // A full list leaves the changed flag untouched. The message has been shown by now, so the
    // caller only has to stop.
    if (!added)
        return std::nullopt;
    f.m_changed = true;
    return name;
}

std::optional<std::string> CreateRandomWrestler(CFederation& f, CRandom& random) {
    if (!f.AddWrestler(GenerateRandomWrestler(random))) {
        ShowMessage(ListFullMessage("wrestlers", kMaxWrestlers));
        return std::nullopt;
    }
    f.m_changed = true;
    // Ownership went to the federation with the add, so the wrestler is read back from the last
    // slot: with 5 wrestlers before, the count is now 6 and he is at index 5.
    return f.m_wrestlers[f.m_wrestlerCount - 1]->FirstName();
}

// Each Take call hands back an owning pointer that is dropped at once, and this destroys the
// record. Call it before anything else is added to the section, since only the position at the end
// identifies the record.
void RemoveLastRecord(CFederation& f, ESection section) {
    switch (section) {
    case ESection::Wrestlers:
        f.TakeWrestler(f.m_wrestlerCount - 1);
        break;
    case ESection::Teams:
        f.TakeTeam(f.m_teamCount - 1);
        break;
    case ESection::Titles:
        f.TakeTitle(f.m_titleCount - 1);
        break;
    case ESection::Commentators:
        f.TakeCommentator(f.m_commentatorCount - 1);
        break;
    case ESection::Referees:
        f.TakeReferee(f.m_refereeCount - 1);
        break;
    }
}

std::optional<STakenRecord> TakeRecord(CFederation& f, ESection section,
                                       const std::string& rowText) {
    RecordPtr record;
    switch (section) {
    case ESection::Wrestlers: {
        const int i = f.FindWrestler(rowText);
        // The wrestler's index is checked before taking; for the other sections the result of the
        // search goes straight into the Take call, and a null record is caught below.
        if (i < 0 || i >= f.m_wrestlerCount)
            return std::nullopt;
        record = Wrap(f.TakeWrestler(i));
        break;
    }
    case ESection::Teams:
        record = Wrap(f.TakeTeam(f.FindTeam(rowText)));
        break;
    case ESection::Titles:
        record = Wrap(f.TakeTitle(f.FindTitle(rowText)));
        break;
    case ESection::Commentators:
        record = Wrap(f.TakeCommentator(f.FindCommentator(rowText)));
        break;
    case ESection::Referees:
        record = Wrap(f.TakeReferee(f.FindReferee(rowText)));
        break;
    }
    const bool empty = std::visit([](const auto& p) { return p == nullptr; }, record);
    if (empty)
        return std::nullopt;
    // The row text travels along because the editor may change the name, and PutBackRecord needs
    // the old one to find the references.
    return STakenRecord{section, std::move(record), rowText};
}

std::string PutBackRecord(CFederation& f, STakenRecord taken, bool confirmed) {
    std::string row;
    std::visit(
        [&](auto& p) {
            using Record = typename std::decay_t<decltype(p)>::element_type;
            if constexpr (std::is_same_v<Record, CWrestler>) {
                if (confirmed)
                    p->PickFirstAlternative();
                row = p->FirstName();
                // Teams name their members by text, not by pointer, so a new name has to be
                // written into them or they would go on naming the old one. A cancelled edit skips
                // this.
                if (confirmed)
                    f.RenameWrestlerReferences(taken.oldName, row);
                f.AddWrestler(std::move(p));
            } else {
                // The text is copied before the record is moved into the federation; afterwards p
                // can no longer be relied on.
                row = p->m_name;
                if constexpr (std::is_same_v<Record, CTeam>)
                    f.AddTeam(std::move(p));
                else if constexpr (std::is_same_v<Record, CTitle>)
                    f.AddTitle(std::move(p));
                else if constexpr (std::is_same_v<Record, CCommentator>)
                    f.AddCommentator(std::move(p));
                else
                    f.AddReferee(std::move(p));
            }
        },
        taken.record);
    if (confirmed)
        f.m_changed = true;
    return row;
}

namespace {

// "A", "A and B", "A, B and C".
std::string NameList(const std::vector<std::string>& names) {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The last name gets " and ", the earlier ones a comma: for three names, i = 1 adds ", "
        // and i = 2 adds " and "; for two, i = 1 is already the last.
        if (i > 0)
            text += i + 1 == names.size() ? " and " : ", ";
        text += names[i];
    }
    return text;
}

} // namespace

std::string DeleteQuestion(const CFederation& f, ESection section, const std::string& rowText) {
    std::string question = FormatS("Delete %s?", rowText);
    // Only wrestlers get the extra lines about teams and escorts; the question for other records
    // ends here.
    if (section != ESection::Wrestlers)
        return question;
    const CFederation::SReferences found = f.WrestlerReferences(rowText);
    if (!found.teams.empty())
        question += "\nHe is a member of " + NameList(found.teams) + ".";
    if (!found.escorted.empty())
        question += "\nHe is the escort of " + NameList(found.escorted) + ".";
    return question;
}

void DeleteRecord(CFederation& f, ESection section, const std::string& rowText) {
    switch (section) {
    case ESection::Wrestlers:
        f.DeleteWrestler(rowText);
        // References are names, so a second wrestler with the same text would share them. They are
        // removed only when no such wrestler is left: with two called "Cole Ransom", deleting one
        // keeps the team entries for the other.
        if (f.FindWrestler(rowText) < 0)
            f.RemoveWrestlerReferences(rowText);
        break;
    case ESection::Teams:
        f.DeleteTeam(rowText);
        break;
    case ESection::Titles:
        f.DeleteTitle(rowText);
        break;
    case ESection::Commentators:
        f.DeleteCommentator(rowText);
        break;
    case ESection::Referees:
        f.DeleteReferee(rowText);
        break;
    }
    f.m_changed = true;
}

} // namespace qorv
