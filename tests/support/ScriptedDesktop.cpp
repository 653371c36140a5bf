/*
 * Answers message boxes and file choosers from queues the test fills beforehand, and records what
 * was shown for later checks. The choosers all end in ChooseOpenFile, so they share one file queue
 * and one record of choices.
 */
#include "support/ScriptedDesktop.h"

namespace qorv {

void CScriptedDesktop::Message(const std::string& title, const std::string& text, EIcon) {
    messages.push_back({title, text});
}

EAnswer CScriptedDesktop::Ask(const std::string& title, const std::string& text, EButtons buttons) {
    messages.push_back({title, text});
    // A box with only an Ok button has no No to give.
    if (answers.empty())
        return buttons == EButtons::Ok ? EAnswer::Ok : EAnswer::No;
    const EAnswer answer = answers.front();
    answers.pop_front();
    return answer;
}

std::optional<std::string> CScriptedDesktop::ChooseOpenFile(const SFileChoice& choice) {
    choices.push_back(choice);
    if (files.empty())
        return std::nullopt;
    auto file = files.front();
    files.pop_front();
    return file;
}

std::optional<std::string> CScriptedDesktop::ChooseSaveFile(const SFileChoice& choice) {
    return ChooseOpenFile(choice);
}

std::optional<SChosenFile> CScriptedDesktop::ChooseSaveFileOfKind(const SFileChoice& choice) {
    std::optional<std::string> path = ChooseSaveFile(choice);
    int filter = choice.initialFilter;
    // A scripted filter is used up even when no file is chosen, so the two queues must be filled
    // in step.
    if (!filters.empty()) {
        filter = filters.front();
        filters.pop_front();
    }
    if (!path)
        return std::nullopt;
    return SChosenFile{std::move(*path), filter};
}

void CScriptedDesktop::OpenDocument(const std::string& path) {
    opened.push_back(path);
}

// The scope comes last because it refers to the desktop and clock, which must already exist.
CScopedSeam::CScopedSeam(std::uint32_t seconds, SDate date)
    : clock(seconds, date), m_scope(desktop, clock) {}

} // namespace qorv
