#pragma once
// The seam that stands where the desktop platform stood: message boxes, file choosers,
// opening a document, and the clock. The library talks only to these interfaces; the
// desktop program, the command-line program and the tests each install their own.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace qorv {

// ReloadSaveAsOverwrite: the question about a file someone else changed on disk, answered
// Reload, SaveAs, Overwrite or Cancel.
enum class EButtons { Ok, YesNo, YesNoCancel, ReloadSaveAsOverwrite };
enum class EIcon { Exclamation, Question, Information };
enum class EAnswer { Ok, Yes, No, Cancel, Reload, SaveAs, Overwrite };

// The title of most messages the user must see.
inline constexpr const char* kMessageTitle = "Qorv Message";
// The application's name, the title of start-up and typed-code messages.
inline constexpr const char* kAppTitle = "Qorv Pro";

struct SFileChoice {
    std::string filter;      // "desc|pattern|" pairs and a last "|"
    std::string initialName; // file name or path offered first
    std::string defaultExt;  // without the dot
    std::string directory;   // where the chooser starts
    bool mayCreate = false;  // an open chooser that also takes a new name
    int initialFilter = 0;   // the filter shown first, counted from 0
};

// A save chooser's answer with the filter it was left on, counted from 0.
struct SChosenFile {
    std::string path;
    int filter = 0;
};

class IDesktop {
public:
    virtual ~IDesktop() = default;
    // A modal OK box.
    virtual void Message(const std::string& title, const std::string& text,
                         EIcon icon = EIcon::Exclamation) = 0;
    // A modal question; the answer given.
    virtual EAnswer Ask(const std::string& title, const std::string& text,
                        EButtons buttons = EButtons::YesNo) = 0;
    virtual std::optional<std::string> ChooseOpenFile(const SFileChoice& choice) = 0;
    virtual std::optional<std::string> ChooseSaveFile(const SFileChoice& choice) = 0;
    // The save chooser, saying which filter was chosen too; a desktop that cannot tell says
    // the filter it started on.
    virtual std::optional<SChosenFile> ChooseSaveFileOfKind(const SFileChoice& choice) {
        std::optional<std::string> path = ChooseSaveFile(choice);
        if (!path)
            return std::nullopt;
        return SChosenFile{std::move(*path), choice.initialFilter};
    }
    // Opens a file with the desktop's default application.
    virtual void OpenDocument(const std::string& path) = 0;
};

struct SDate {
    int year = 1970;
    int month = 1;
    int day = 1;
};

// "YYYY-MM-DD".
std::string IsoDate(SDate date);

class IClock {
public:
    virtual ~IClock() = default;
    // Calendar time in whole seconds (seeding).
    virtual std::uint32_t Seconds() = 0;
    // Today's local date (title history).
    virtual SDate Today() = 0;
    // A plain pause that keeps the program responsive.
    virtual void Wait(int milliseconds) = 0;
};

// Only the windows' rules (shell/) and the programs reach the desktop through these; the
// layers between return a refusal instead (std::optional<std::string>: the text the user
// sees, nullopt when done) and tools/check-layers holds them to it.
//
// The installed seam. Until something is installed, a console desktop (prints messages
// on standard error, answers No, chooses no file) and the real clock serve.
IDesktop& Desktop();
IClock& Clock();
// Installs an implementation (not owned; nullptr restores the default).
void SetDesktop(IDesktop* desktop);
void SetClock(IClock* clock);

// Shows an exclamation OK box titled "Qorv Message".
void ShowMessage(const std::string& text);

// Asks a Yes/No/Cancel question titled "Qorv Message" before something that would lose
// changes: Yes goes on when `save` succeeds, No goes on, Cancel stops. Whether to go on.
bool AskToSaveFirst(const std::string& question, const std::function<bool()>& save);

} // namespace qorv
