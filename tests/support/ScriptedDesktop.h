#pragma once
// The test double of the seam: messages and questions are recorded,
// answers and chosen files come from scripts, the clock is fixed and never waits.

#include "platform/Desktop.h"
#include "platform/Seam.h"

#include <deque>
#include <vector>

namespace qorv {

struct SRecordedMessage {
    std::string title;
    std::string text;
};

class CScriptedDesktop final : public IDesktop {
public:
    void Message(const std::string& title, const std::string& text, EIcon icon) override;
    EAnswer Ask(const std::string& title, const std::string& text, EButtons buttons) override;
    std::optional<std::string> ChooseOpenFile(const SFileChoice& choice) override;
    std::optional<std::string> ChooseSaveFile(const SFileChoice& choice) override;
    std::optional<SChosenFile> ChooseSaveFileOfKind(const SFileChoice& choice) override;
    void OpenDocument(const std::string& path) override;

    // Scripts: consumed in order; when empty, Ask answers No and choosers give nothing.
    std::deque<EAnswer> answers;
    std::deque<std::optional<std::string>> files;
    // The filter each save chooser is left on; when empty, the one it started on.
    std::deque<int> filters;

    // Records.
    std::vector<SRecordedMessage> messages; // messages and questions, in order
    std::vector<SFileChoice> choices;
    std::vector<std::string> opened;
};

class CFixedClock final : public IClock {
public:
    explicit CFixedClock(std::uint32_t seconds = 1, SDate date = {2026, 1, 1})
        : seconds(seconds), date(date) {}
    std::uint32_t Seconds() override { return seconds; }
    SDate Today() override { return date; }
    void Wait(int milliseconds) override { waited += milliseconds; }

    std::uint32_t seconds;
    SDate date;
    long long waited = 0;
};

// Installs a scripted desktop and a fixed clock for the life of the object.
class CScopedSeam {
public:
    explicit CScopedSeam(std::uint32_t seconds = 1, SDate date = {2026, 1, 1});
    CScopedSeam(const CScopedSeam&) = delete;
    CScopedSeam& operator=(const CScopedSeam&) = delete;

    CScriptedDesktop desktop;
    CFixedClock clock;

private:
    CSeamScope m_scope;
};

} // namespace qorv
