#pragma once
// The team editor's rules: what it shows, its member and title lists, its checks in order
// with their messages and what "&Ok" stores. Nothing reaches the record before "&Ok".

#include <optional>
#include <string>
#include <vector>

namespace qorv {

struct CTeam;
class CFederation;

inline constexpr const char* kTeamNameRequired = "The team must be given a name";
inline constexpr const char* kTeamMembersRequired = "The team must contain at least two wrestlers";
inline constexpr const char* kTeamExists = "There is already a team with this name in the roster";
inline constexpr const char* kTeamMembersFull = "This team has reached the maximum of 100 members.";
inline constexpr const char* kTeamTitlesFull = "This team holds the maximum of 10 titles.";

// The editor's boxes as typed; members and titles are its lists, alphabetical.
struct STeamForm {
    std::string name;
    std::string finisher;
    std::string introduction;
    std::string wins;
    std::string losses;
    std::string escort = "None";
    bool escortInterferes = false;
    std::vector<std::string> members;
    std::vector<std::string> titles;
};

// Opening: sorts the federation's wrestlers, then the form of the record. Members no longer
// in the roster and titles no longer in the federation are not listed.
STeamForm OpenTeamForm(const CTeam& team, CFederation& federation);

// The pickers' additions: nothing when the list is full or holds the name (letter case
// ignored). True when added. Other teams keep a tag title added here.
bool AddTeamMember(STeamForm& form, const std::string& name);
bool AddTeamTitle(STeamForm& form, const std::string& title);

// The member picker's lines: every wrestler's first alternative, alphabetical.
std::vector<std::string> MemberPickerLines(CFederation& federation);

// The first failing check of "&Ok", or nullopt.
std::optional<std::string> TeamRefusal(const STeamForm& form, const CFederation& federation);
// "&Ok": the checks (the first failing one shown), then the store. False when refused.
bool ConfirmTeam(const STeamForm& form, CTeam& team, const CFederation& federation);

} // namespace qorv
