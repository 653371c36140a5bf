#pragma once
// The small editors' rules (title, commentator, referee) and the federation options.

#include "platform/Desktop.h"
#include "roster/Records.h"

#include <string>

namespace qorv {

struct CTitle;
struct CReferee;
class CFederation;

inline constexpr const char* kTitleNameRequired = "The Title Must be given a name";
inline constexpr const char* kCommentatorNameRequired = "The Commentator Must be given a name";
inline constexpr const char* kRefereeNameRequired = "The Referee Must be given a name";

// "&Ok" of the three: an empty (or all-blank) name is shown its message and stores nothing;
// otherwise the fields are stored. Another record of the same name is no obstacle.
bool ConfirmTitle(const std::string& name, bool teamTitle, CTitle& title);
bool ConfirmCommentator(const std::string& name, const std::string& commentaryFile,
                        EAlignment alignment, CCommentator& commentator);
bool ConfirmReferee(const std::string& name, int countSpeed, int stringency, CReferee& referee);

// A referee slider shows a field outside 1..10 at the nearer end.
int RefereeSliderPosition(int field);

// "C&hange": the chooser of a commentary bank, and the bare file name it stores.
SFileChoice CommentaryBankChoice();
std::string CommentaryFileName(const std::string& path);

// The federation options' boxes as typed.
struct SFedOptionsForm {
    std::string name;
    std::string owner;
    std::string website;
    std::string statMax;
    std::string fontColor;
    std::string backgroundColor;
    bool includeCommentary = false;
    bool blockFormat = false;
    bool onlyEndings = false;
    bool matchHeadings = false;
};

SFedOptionsForm FedOptionsFormOf(const CFederation& federation);
// "&Ok": STATMAX read as a number box; empty texts take "None", "white" and "black"; the
// federation is marked changed.
void StoreFedOptions(const SFedOptionsForm& form, CFederation& federation);

} // namespace qorv
