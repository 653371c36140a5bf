#pragma once
// The roster as the main window shows it: five sections of rows found again by their
// text, new records with their default names, and the taking out and putting back of a
// record while its editor is open.

#include "roster/Records.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace qorv {

class CFederation;

enum class ESection { Wrestlers, Teams, Titles, Commentators, Referees };
inline constexpr int kSectionCount = 5;
inline constexpr std::array<ESection, kSectionCount> kSections = {
    ESection::Wrestlers, ESection::Teams, ESection::Titles, ESection::Commentators,
    ESection::Referees};

// "Singles Roster", "Team Roster", "Titles", "Commentators", "Referees".
const char* SectionName(ESection section);

// The rows of a section in list order: a wrestler's first name alternative (after
// PickFirstAlternative()), the name of any other record.
std::vector<std::string> SectionRows(CFederation& federation, ESection section);

// "New Wrestler %d" and the like with the first k of 1..254 not used in the section
// (letter case ignored; wrestlers by their first alternative); 254 when all are taken.
std::string DefaultRecordName(CFederation& federation, ESection section);

// Creates a record with its defaults and default name behind the last of its list and
// marks the federation changed. The new row's text, or nullopt (message shown) when the
// list is full.
std::optional<std::string> CreateRecord(CFederation& federation, ESection section);

// The random wrestler command: a generated wrestler behind the last one, the federation
// marked changed. His row text (first alternative), or nullopt (message shown) when the
// roster is full.
std::optional<std::string> CreateRandomWrestler(CFederation& federation, CRandom& random);

// Takes a newly created record out again (its editor was cancelled): the last record of
// the section is destroyed.
void RemoveLastRecord(CFederation& federation, ESection section);

// A record taken out of its list while its editor is open.
using RecordPtr =
    std::variant<std::unique_ptr<CWrestler>, std::unique_ptr<CTeam>, std::unique_ptr<CTitle>,
                 std::unique_ptr<CCommentator>, std::unique_ptr<CReferee>>;
struct STakenRecord {
    ESection section = ESection::Wrestlers;
    RecordPtr record;
    // The row text when taken: a wrestler renamed in his editor is renamed from it.
    std::string oldName;
};

// Finds the record of a row (wrestlers by exact first alternative, the others ignoring
// letter case) and takes it out of its list; nullopt when there is none.
std::optional<STakenRecord> TakeRecord(CFederation& federation, ESection section,
                                       const std::string& rowText);

// Puts a taken record back behind the last of its list. Confirmed: a wrestler shows his
// first alternative again, the teams and escorts that named him by his old first
// alternative name him by the new one, and the federation is marked changed. Returns the record's
// present row text.
std::string PutBackRecord(CFederation& federation, STakenRecord taken, bool confirmed);

// The question before a row is deleted: "Delete %s?", and for a wrestler who is on a
// team or escorts someone a line that says so, e.g.
// "Delete Brick Malone?\nHe is a member of Steel City Wrecking Crew."
std::string DeleteQuestion(const CFederation& federation, ESection section,
                           const std::string& rowText);

// Deletes the record of a row with the federation's deletion of its section and marks
// the federation changed. A deleted wrestler is taken off his teams, and the escorts he
// filled become "None".
void DeleteRecord(CFederation& federation, ESection section, const std::string& rowText);

} // namespace qorv
