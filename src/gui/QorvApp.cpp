/*
 * Turns the command line into SStartOptions and brings the program up from them. ParseStartOptions
 * has to run before InitInstance: it resolves the file against the directory the user typed in,
 * and EnterProgramDir later makes another one current. In InitInstance the clock and seam come
 * first, because the splash pause and the messages go through Clock() and Desktop(). A program
 * directory or moves library that fails drops the main window again and ends start-up; a file
 * named on the command line takes precedence over the last federation.
 */
#include "gui/QorvApp.h"

#include "gui/MainFrame.h"
#include "gui/Pictures.h"
#include "gui/SplashWnd.h"
#include "platform/Program.h"
#include "platform/Seam.h"
#include "roster/MoveLibrary.h"
#include "roster/Text.h"
#include "shell/MoveEditing.h"
#include "shell/RecentFiles.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

namespace qorv::gui {

namespace {

constexpr int kSplashMilliseconds = 500;

// Makes the program directory current and names it absolutely, so that every path made
// from it still holds. False when it is not a directory that can be entered.
bool EnterProgramDir() {
    const QString dir = QString::fromStdString(ProgramDir());
    if (!QDir(dir).exists() || !QDir::setCurrent(dir))
        return false;
    // The name is read back from the process after the change, so a relative "data" entered from
    // /home/u is stored as /home/u/data.
    SetProgramDir(QDir::currentPath().toStdString());
    return true;
}

} // namespace

const char* const kStartUsage =
    "Usage: qorv [OPTIONS] [FILE]\n"
    "\n"
    "Qorv Pro, the desktop program: keeps a wrestling federation's roster, books cards and\n"
    "writes their reports. FILE is opened at once in its own editor: a federation (.qfd),\n"
    "a gimmick (.q3g), a commentary bank (.qcm), a move set (.qms), or a wrestler file\n"
    "(.qim), which is imported into the federation.\n"
    "\n"
    "Options:\n"
    "  --program-dir DIR   the program directory (moves, gimmicks, commentary, results)\n"
    "  --seed N            every reading of the clock for seeding gives N (0 to 4294967295)\n"
    "  --date YYYY-MM-DD   the date written into title-history lines\n"
    "  -h, --help          print this help and exit\n"
    "  -v, --version       print the version and exit\n"
    "\n"
    "Without --program-dir: $QORV_DIR, else build1/qorvdir in ~/.config/Hollrane/qorv.conf,\n"
    "else the per-user one the launcher qorv-pro made (~/.local/share/qorv-pro), else the\n"
    "current directory.\n";

// The error text is set on the ways out that return nullopt and left alone otherwise. Help and
// version are only flags here, so a bad seed beside --help still fails.
std::optional<SStartOptions> ParseStartOptions(const QStringList& arguments, std::string* error) {
    QCommandLineParser parser;
    const QCommandLineOption programDir("program-dir", "The program directory.", "DIR");
    const QCommandLineOption seed("seed", "Every reading of the clock for seeding gives N.", "N");
    const QCommandLineOption date("date", "The date of title-history lines.", "YYYY-MM-DD");
    const QCommandLineOption help({"h", "help"}, "This help.");
    const QCommandLineOption version({"v", "version"}, "The version.");
    parser.addOptions({programDir, seed, date, help, version});
    // parse() reports a bad option to the caller, where process() would print it and end the
    // program by itself. It takes the first argument as the program's name, so that is not counted
    // among the files below.
    if (!parser.parse(arguments)) {
        *error = parser.errorText().toStdString();
        return std::nullopt;
    }
    SStartOptions options;
    options.help = parser.isSet(help);
    options.version = parser.isSet(version);
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        *error = "qorv opens one file at a time";
        return std::nullopt;
    }
    if (files.size() == 1)
        options.file = QFileInfo(files[0]).absoluteFilePath().toStdString();
    if (parser.isSet(programDir))
        options.programDir = parser.value(programDir).toStdString();
    if (parser.isSet(seed)) {
        // An empty result means the text was not a readable seed. Without the option the field
        // simply stays empty, which is not an error.
        options.seed = ParseSeed(parser.value(seed).toStdString());
        if (!options.seed) {
            *error = kSeedError;
            return std::nullopt;
        }
    }
    if (parser.isSet(date)) {
        options.date = ParseDate(parser.value(date).toStdString());
        if (!options.date) {
            *error = kDateError;
            return std::nullopt;
        }
    }
    return options;
}

// Constructor and destructor are defined here because the header only declares CMainFrame, and its
// unique_ptr needs the whole class.
CQorvApp::CQorvApp() = default;

CQorvApp::~CQorvApp() {
    // The window goes while the seam, clock and desktop still exist. The members then end in
    // reverse order, the seam before the clock and desktop it was given.
    m_mainFrame.reset();
}

bool CQorvApp::InitInstance(const SStartOptions& options, bool installSeam) {
    if (installSeam) {
        // The clock pauses through WaitPainted. It is made before the seam, which is handed a
        // reference to it.
        m_clock = std::make_unique<CRunClock>(options.seed, options.date, WaitPainted);
        m_seam = std::make_unique<CSeamScope>(m_desktop, *m_clock);
    }

    auto splash = std::make_unique<CSplashWnd>(SplashPicture());
    splash->show();
    // Paints at once instead of waiting for an event loop to get round to it.
    splash->repaint();
    Clock().Wait(kSplashMilliseconds);
    splash->hide();

    m_mainFrame = std::make_unique<CMainFrame>();
    m_mainFrame->show();
    m_mainFrame->repaint();

    const SProgramDirChoice chosen = ChooseProgramDir(options.programDir);
    if (!chosen.ignoredSettings.empty())
        std::fprintf(stderr, "qorv: %s\n", chosen.ignoredSettings.c_str());
    // EnterProgramDir reads the directory back through ProgramDir(), so the choice has to be
    // stored first.
    SetProgramDir(chosen.dir);
    if (!EnterProgramDir()) {
        // The stored name is replaced only on success, so the message shows the directory as it
        // was chosen.
        Desktop().Message(kAppTitle, FormatS("Qorv Directory Invalid.\n%s", ProgramDir()));
        m_mainFrame.reset();
        return false;
    }
    // A value here is the reason for refusing; an empty result means that the library loaded.
    if (auto refusal = MovesLibrary().Load(ProgramDir() + "moves/moves.qms")) {
        ShowMoveSetRefusal(*refusal);
        m_mainFrame.reset();
        return false;
    }
    // A file that does not read, or of a kind the program has no window for, is reported;
    // the program goes on. The desktop learns the five file kinds from the installed
    // package, not from here.
    if (options.file)
        m_mainFrame->OpenAnyFile(*options.file);
    else if (const auto last = FederationToReopen(m_mainFrame->RecentFiles(),
                                                  CMainFrame::ReopensLastFederation()))
        m_mainFrame->OpenFile(*last);
    return true;
}

} // namespace qorv::gui
