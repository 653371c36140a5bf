/*
 * Names roster edits and reverses them by snapshots of the federation's text. CRosterLists writes
 * a federation to text and can read the lists back; CRosterStep holds one snapshot from before the
 * edit and, once Finish has found a difference, one from after. Undo and Redo first check that the
 * roster still matches the side they start from, then restore the other.
 */
#include "shell/RosterUndo.h"

#include "roster/Federation.h"
#include "roster/Text.h"
#include "roster/TextLines.h"

#include <utility>

namespace qorv {

const char* RecordNoun(ESection section) {
    switch (section) {
    case ESection::Wrestlers:
        return "Wrestler";
    case ESection::Teams:
        return "Team";
    case ESection::Titles:
        return "Title";
    case ESection::Commentators:
        return "Commentator";
    case ESection::Referees:
        return "Referee";
    }
    return "Record";
}

std::string StepText(EStep step, ESection section, const std::string& rowText,
                     const std::string& newRowText) {
    const std::string record = std::string(RecordNoun(section)) + " '" + rowText + "'";
    switch (step) {
    case EStep::Add:
        return "Add " + record;
    case EStep::AddRandom:
        return "Add Random " + record;
    case EStep::Edit:
        // The comparison is exact, so a change of letter case alone is already called a rename.
        if (!newRowText.empty() && newRowText != rowText)
            return "Rename " + record + " to '" + newRowText + "'";
        return "Edit " + record;
    case EStep::Delete:
        return "Delete " + record;
    }
    return record;
}

std::string DeleteStepText(const std::vector<SRosterRow>& rows) {
    if (rows.size() == 1)
        return StepText(EStep::Delete, rows[0].section, rows[0].rowText);
    return "Delete " + std::to_string(rows.size()) + " Records";
}

CRosterLists::CRosterLists(const CFederation& federation) {
    // Unsorted and untidied: the lists as they stand.
    CLineWriter out;
    federation.Write(out);
    m_text = out.Data();
}

// The text is read into a scratch federation and only the lists and their counts are carried over.
// The swap leaves the old records in the scratch object, which destroys them on return, so
// pointers to records from before are invalid afterwards.
void CRosterLists::Restore(CFederation& federation) const {
    CFederation read;
    CLineReader in(m_text);
    read.Read(in);
    std::swap(read.m_wrestlers, federation.m_wrestlers);
    std::swap(read.m_teams, federation.m_teams);
    std::swap(read.m_titleRecords, federation.m_titleRecords);
    std::swap(read.m_commentators, federation.m_commentators);
    std::swap(read.m_referees, federation.m_referees);
    federation.m_wrestlerCount = read.m_wrestlerCount;
    federation.m_teamCount = read.m_teamCount;
    federation.m_titleCount = read.m_titleCount;
    federation.m_commentatorCount = read.m_commentatorCount;
    federation.m_refereeCount = read.m_refereeCount;
    federation.m_changed = true;
}

// Compares two complete saves, one of the federation and one of a copy holding these lists; the
// federation itself stays untouched.
bool CRosterLists::SavesAs(const CFederation& federation) const {
    const auto copy = CopyFederation(federation);
    Restore(*copy);
    return FederationText(*copy) == FederationText(federation);
}

// Without a change m_after stays empty, and Undo and Redo then refuse.
bool CRosterStep::Finish(const CFederation& after, std::string text) {
    m_text = std::move(text);
    // An editor may change a record and change it back (or Cancel): no step then.
    if (m_before.SavesAs(after))
        return false;
    m_after.emplace(after);
    return true;
}

// An empty result means success; a text is the refusal to show.
std::optional<std::string> CRosterStep::Undo(CFederation& federation) const {
    if (!m_after || !m_after->SavesAs(federation))
        return FormatS(kRosterChangedElsewhere, m_text);
    m_before.Restore(federation);
    return std::nullopt;
}

std::optional<std::string> CRosterStep::Redo(CFederation& federation) const {
    // The mirror of Undo: the roster must match the state before the edit.
    if (!m_after || !m_before.SavesAs(federation))
        return FormatS(kRosterChangedElsewhere, m_text);
    m_after->Restore(federation);
    return std::nullopt;
}

} // namespace qorv
