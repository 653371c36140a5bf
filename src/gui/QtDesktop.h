#pragma once
// The platform seam on Qt: message boxes, file choosers, opening documents with the
// desktop's default application, and the clock's pauses.

#include "platform/Desktop.h"

#include <QString>

#include <optional>

class QWidget;

namespace qorv::gui {

class CQtDesktop final : public IDesktop {
public:
    void Message(const std::string& title, const std::string& text, EIcon icon) override;
    EAnswer Ask(const std::string& title, const std::string& text, EButtons buttons) override;
    std::optional<std::string> ChooseOpenFile(const SFileChoice& choice) override;
    std::optional<std::string> ChooseSaveFile(const SFileChoice& choice) override;
    std::optional<SChosenFile> ChooseSaveFileOfKind(const SFileChoice& choice) override;
    void OpenDocument(const std::string& path) override;
};

// What OpenDocument says when the desktop has no program for the file, path included.
std::string CannotShowMessage(const std::string& path);

// A pause of the run's clock: turns the event loop while it waits, so that every window
// stays painted.
void WaitPainted(int milliseconds);

// "desc|pattern|desc|pattern||" as Qt's "desc (pattern);;desc (pattern)"; "*.*" is "*".
QString QtFilter(const std::string& filter);

// The window a box or chooser belongs to: the active modal dialog, else the active window.
QWidget* DialogParent();

} // namespace qorv::gui
