#pragma once
// The application: reads the command line, shows the splash, creates the main window,
// settles the program directory and loads the moves library, in that order.

#include "gui/QtDesktop.h"
#include "platform/Seam.h"

#include <QStringList>

#include <memory>
#include <optional>
#include <string>

namespace qorv::gui {

class CMainFrame;

// What the command line asks for.
struct SStartOptions {
    std::optional<std::string> programDir;
    std::optional<std::uint32_t> seed;
    std::optional<SDate> date;
    // The file to open (a federation, gimmick, commentary bank, move set or wrestler file),
    // made absolute: start-up changes the current directory.
    std::optional<std::string> file;
    bool help = false;
    bool version = false;
};

// What `qorv --help` prints.
extern const char* const kStartUsage;

// Reads [FILE], --program-dir DIR, --seed N, --date YYYY-MM-DD, --help and --version;
// the error text when an option cannot be read.
std::optional<SStartOptions> ParseStartOptions(const QStringList& arguments, std::string* error);

class CQorvApp {
public:
    CQorvApp();
    ~CQorvApp();

    // False when start-up failed (the message has been shown); the program then ends.
    // Tests install a scripted seam of their own and pass installSeam false.
    bool InitInstance(const SStartOptions& options, bool installSeam = true);

    CMainFrame* MainFrame() { return m_mainFrame.get(); }

private:
    CQtDesktop m_desktop;
    std::unique_ptr<CRunClock> m_clock;
    std::unique_ptr<CSeamScope> m_seam;
    std::unique_ptr<CMainFrame> m_mainFrame;
};

} // namespace qorv::gui
