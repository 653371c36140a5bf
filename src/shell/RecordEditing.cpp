/*
 * Checks and stores what the title, commentator, referee and federation options editors hand over.
 * The three Confirm functions get the usable name from RequiredName first and write to the record
 * only when there is one, so a refusal changes nothing. They leave the federation's changed mark
 * alone, which PutBackRecord sets for a confirmed record. StoreFedOptions has no check that can
 * fail and sets the mark itself.
 */
#include "shell/RecordEditing.h"

#include "platform/Program.h"
#include "roster/Federation.h"
#include "roster/Text.h"
#include "shell/EditorText.h"

#include <algorithm>

namespace qorv {

namespace {

// The name the record keeps, or nullopt (message shown) when there is none.
std::optional<std::string> RequiredName(const std::string& typed, std::size_t width,
                                        const char* message) {
    // Emptiness is tested after both steps, so the text that would be stored is judged and not the
    // raw input.
    std::string name = StoredName(EditorText(typed, width));
    if (name.empty()) {
        ShowMessage(message);
        return std::nullopt;
    }
    return name;
}

// The fallback depends on the text after EditorText, not on what was typed: a website box that
// comes out empty is stored as "None".
std::string OrDefault(const std::string& typed, std::size_t width, const char* fallback) {
    std::string text = EditorText(typed, width);
    return text.empty() ? std::string(fallback) : text;
}

} // namespace

bool ConfirmTitle(const std::string& name, bool teamTitle, CTitle& title) {
    const auto stored = RequiredName(name, CTitle::kNameWidth, kTitleNameRequired);
    if (!stored)
        return false;
    title.m_name = *stored;
    title.m_isTeamTitle = teamTitle ? 1 : 0;
    return true;
}

bool ConfirmCommentator(const std::string& name, const std::string& commentaryFile,
                        EAlignment alignment, CCommentator& commentator) {
    const auto stored = RequiredName(name, CCommentator::kNameWidth, kCommentatorNameRequired);
    if (!stored)
        return false;
    commentator.m_name = *stored;
    commentator.m_commentaryFile = EditorText(commentaryFile, CCommentator::kFileWidth);
    commentator.m_alignment = alignment;
    return true;
}

// Both numbers are stored as given, without clamping. Since both are int, a call with the two
// swapped still compiles; the order is count speed, then stringency.
bool ConfirmReferee(const std::string& name, int countSpeed, int stringency, CReferee& referee) {
    const auto stored = RequiredName(name, CReferee::kNameWidth, kRefereeNameRequired);
    if (!stored)
        return false;
    referee.m_name = *stored;
    referee.m_stringency = stringency;
    referee.m_countSpeed = countSpeed;
    return true;
}

// 0 shows as 1, 14 as 10 and 7 as itself; the record's own field stays as it is.
int RefereeSliderPosition(int field) {
    return std::clamp(field, 1, 10);
}

SFileChoice CommentaryBankChoice() {
    return {"QORV Commentary files (*.qcm)|*.qcm|All files (*.*)|*.*||", "*.qcm", "qcm",
            ProgramDir() + "commentary/"};
}

// "banks/main.qcm" gives "main.qcm". A path without '/' comes back whole, and one ending in '/'
// gives an empty name.
std::string CommentaryFileName(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// statMax becomes text for its box, and StoreFedOptions reads it back with AtoI. A non-zero flag
// shows as ticked and is stored back as 1.
SFedOptionsForm FedOptionsFormOf(const CFederation& f) {
    SFedOptionsForm form;
    form.name = f.m_name;
    form.owner = f.m_owner;
    form.website = f.m_website;
    form.statMax = std::to_string(f.m_statMax);
    form.fontColor = f.m_fontColor;
    form.backgroundColor = f.m_backgroundColor;
    form.includeCommentary = f.m_includeCommentary != 0;
    form.blockFormat = f.m_blockFormat != 0;
    form.onlyEndings = f.m_onlyEndings != 0;
    form.matchHeadings = f.m_matchHeadings != 0;
    return form;
}

void StoreFedOptions(const SFedOptionsForm& form, CFederation& f) {
    f.m_statMax = AtoI(form.statMax);
    f.m_name = OrDefault(form.name, CFederation::kNameWidth, "None");
    f.m_owner = OrDefault(form.owner, CFederation::kOwnerWidth, "None");
    f.m_website = OrDefault(form.website, CFederation::kWebsiteWidth, "None");
    f.m_backgroundColor = OrDefault(form.backgroundColor, CFederation::kColorWidth - 1, "white");
    f.m_fontColor = OrDefault(form.fontColor, CFederation::kColorWidth - 1, "black");
    f.m_includeCommentary = form.includeCommentary ? 1 : 0;
    f.m_blockFormat = form.blockFormat ? 1 : 0;
    f.m_onlyEndings = form.onlyEndings ? 1 : 0;
    f.m_matchHeadings = form.matchHeadings ? 1 : 0;
    // The old values are not compared, so an Ok on untouched boxes marks the federation changed as
    // well.
    f.m_changed = true;
}

} // namespace qorv
