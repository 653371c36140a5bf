#pragma once
// The roster edits the undo stack keeps: the five roster lists as an edit found them and
// as it left it, and the name of the step ("Delete Wrestler 'Cole Ransom'"). A step holds
// the lists as their file text, so that it costs a saved federation's size and puts back
// exactly what a save would have written.

#include "shell/Roster.h"
#include "shell/RosterTable.h"

#include <optional>
#include <string>
#include <vector>

namespace qorv {

class CFederation;

// "Wrestler", "Team", "Title", "Commentator", "Referee".
const char* RecordNoun(ESection section);

enum class EStep { Add, AddRandom, Edit, Delete };
// "Add Wrestler 'New Wrestler 1'", "Add Random Wrestler 'Cole Ransom'", "Edit Team 'Crew'",
// "Rename Wrestler 'Cole Ransom' to 'Cole Rans'" (an edit whose row text changed),
// "Delete Title 'Tidewater Heavyweight'".
std::string StepText(EStep step, ESection section, const std::string& rowText,
                     const std::string& newRowText = {});
// "Delete 3 Records", or the one record's StepText.
std::string DeleteStepText(const std::vector<SRosterRow>& rows);

// The five roster lists in list order (the settings, file and changed flag are not part).
class CRosterLists {
public:
    explicit CRosterLists(const CFederation& federation);
    // Puts the lists into `federation` (its settings stay) and marks it changed.
    void Restore(CFederation& federation) const;
    // Whether a save of `federation` would write the same records as a save of it with these
    // lists: an edit not on the stack (a run, an editor outside it) has happened when not.
    bool SavesAs(const CFederation& federation) const;
    bool operator==(const CRosterLists& other) const = default;

private:
    std::string m_text;
};

// One edit: the lists before it, taken when it starts, and after it, taken when it ends.
class CRosterStep {
public:
    explicit CRosterStep(const CFederation& before) : m_before(before) {}
    // Ends the step with its name; false when the edit changed nothing (no step to keep).
    bool Finish(const CFederation& after, std::string text);
    const std::string& Text() const { return m_text; }

    // Puts the lists back as the edit found them (Undo) or left them (Redo), unless the
    // roster no longer saves as the step left (or found) it: then nothing is changed and
    // the refusal says so.
    std::optional<std::string> Undo(CFederation& federation) const;
    std::optional<std::string> Redo(CFederation& federation) const;

private:
    CRosterLists m_before;
    std::optional<CRosterLists> m_after;
    std::string m_text;
};

inline constexpr const char* kRosterChangedElsewhere =
    "\"%s\" cannot be undone or redone: the roster has changed since by something that is "
    "not on the undo list (a show, or an editor of its own). The undo list is cleared.";

} // namespace qorv
