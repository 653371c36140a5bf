/*
 * Moves a team between its record and the editor's form. OpenTeamForm copies the record into a
 * form, the Add functions change only that form, and ConfirmTeam checks it through TeamRefusal
 * before writing everything back. The record therefore stays as it was until all checks pass.
 */
#include "shell/TeamEditing.h"

#include "platform/Desktop.h"
#include "roster/Federation.h"
#include "roster/Text.h"
#include "shell/EditorText.h"
#include "shell/WrestlerEditing.h"

namespace qorv {

STeamForm OpenTeamForm(const CTeam& team, CFederation& federation) {
    // Has to come before EscortItems, which lists the wrestlers in whatever order the roster has.
    federation.SortWrestlers();
    STeamForm form;
    form.name = team.m_name;
    form.finisher = team.m_finisher;
    form.introduction = team.m_introduction;
    const std::vector<std::string> items = EscortItems(federation);
    // The index is always valid: an escort not found gives 0, and entry 0 is "None".
    form.escort = items[static_cast<std::size_t>(EscortIndex(items, team.m_escort))];
    form.escortInterferes = team.m_escortInterferes != 0;
    form.wins = std::to_string(team.m_wins);
    form.losses = std::to_string(team.m_losses);
    // The form is sorted and leaves out empty slots and missing wrestlers, so a later ConfirmTeam
    // stores the members in that order and without those names.
    for (const std::string& member : team.m_members)
        if (!member.empty() && federation.FindWrestler(member) >= 0)
            InsertSorted(form.members, member);
    for (const std::string& title : team.m_titles)
        if (!title.empty() && federation.FindTitle(title) >= 0)
            InsertSorted(form.titles, title);
    return form;
}

bool AddTeamMember(STeamForm& form, const std::string& name) {
    if (form.members.size() >= kMaxMembers || HasLineNoCase(form.members, name))
        return false;
    InsertSorted(form.members, name);
    return true;
}

bool AddTeamTitle(STeamForm& form, const std::string& title) {
    if (form.titles.size() >= kMaxTitleSlots || HasLineNoCase(form.titles, title))
        return false;
    InsertSorted(form.titles, title);
    return true;
}

std::vector<std::string> MemberPickerLines(CFederation& federation) {
    std::vector<std::string> lines;
    for (int i = 0; i < federation.m_wrestlerCount; ++i)
        if (CWrestler* w = federation.m_wrestlers[i].get()) {
            // Has to run before m_displayName is read, as it sets the name shown. This is why the
            // federation is not const.
            w->PickFirstAlternative();
            InsertSorted(lines, w->m_displayName);
        }
    return lines;
}

std::optional<std::string> TeamRefusal(const STeamForm& form, const CFederation& federation) {
    // Shaped exactly as ConfirmTeam stores it, so the name checked is the name kept. The two
    // expressions have to stay alike.
    const std::string name = StoredName(EditorText(form.name, CTeam::kNameWidth));
    if (name.empty())
        return std::string(kTeamNameRequired);
    if (form.members.size() < 2)
        return std::string(kTeamMembersRequired);
    // Any team of this name refuses, so the team being edited must itself be out of the roster, or
    // an unchanged name would match its own record.
    if (federation.FindTeam(name) >= 0)
        return std::string(kTeamExists);
    return std::nullopt;
}

bool ConfirmTeam(const STeamForm& form, CTeam& team, const CFederation& federation) {
    if (const auto refusal = TeamRefusal(form, federation)) {
        ShowMessage(*refusal);
        return false;
    }
    team.m_name = StoredName(EditorText(form.name, CTeam::kNameWidth));
    team.m_finisher = EditorText(form.finisher, CTeam::kFinisherWidth);
    team.m_introduction = EditorText(form.introduction, CTeam::kIntroductionWidth);
    team.m_escortInterferes = form.escortInterferes ? 1 : 0;
    // Runs over every slot of the record, not just the form's entries: if three members became
    // two, the third slot is emptied instead of keeping the old name.
    for (std::size_t i = 0; i < team.m_members.size(); ++i)
        team.m_members[i] = i < form.members.size()
                                ? EditorText(form.members[i], CTeam::kMemberWidth)
                                : std::string();
    for (std::size_t i = 0; i < team.m_titles.size(); ++i)
        team.m_titles[i] =
            i < form.titles.size() ? EditorText(form.titles[i], CTeam::kTitleWidth) : std::string();
    team.m_wins = AtoI(form.wins);
    team.m_losses = AtoI(form.losses);
    team.m_escort = EditorText(form.escort, CTeam::kEscortWidth);
    // The federation is const here, so marking it changed is left to the caller.
    return true;
}

} // namespace qorv
