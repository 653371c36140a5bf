#include "gui/QorvApp.h"

#include "gui/MainFrame.h"
#include "gui/Pictures.h"
#include "gui/SplashWnd.h"
#include "platform/Program.h"
#include "platform/Seam.h"
#include "roster/MoveLibrary.h"
#include "roster/Text.h"

#include <QCommandLineParser>
#include <QDir>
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
    SetProgramDir(QDir::currentPath().toStdString());
    return true;
}

} // namespace

std::optional<SStartOptions> ParseStartOptions(const QStringList& arguments, std::string* error) {
    QCommandLineParser parser;
    const QCommandLineOption programDir("program-dir", "The program directory.", "DIR");
    const QCommandLineOption seed("seed", "Every reading of the clock for seeding gives N.", "N");
    const QCommandLineOption date("date", "The date of title-history lines.", "YYYY-MM-DD");
    parser.addOptions({programDir, seed, date});
    if (!parser.parse(arguments)) {
        *error = parser.errorText().toStdString();
        return std::nullopt;
    }
    SStartOptions options;
    if (parser.isSet(programDir))
        options.programDir = parser.value(programDir).toStdString();
    if (parser.isSet(seed)) {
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

CQorvApp::CQorvApp() = default;

CQorvApp::~CQorvApp() {
    m_mainFrame.reset();
}

bool CQorvApp::InitInstance(const SStartOptions& options, bool installSeam) {
    if (installSeam) {
        m_clock = std::make_unique<CRunClock>(options.seed, options.date, WaitPainted);
        m_seam = std::make_unique<CSeamScope>(m_desktop, *m_clock);
    }

    auto splash = std::make_unique<CSplashWnd>(SplashPicture());
    splash->show();
    splash->repaint();
    Clock().Wait(kSplashMilliseconds);
    splash->hide();

    m_mainFrame = std::make_unique<CMainFrame>();
    m_mainFrame->show();
    m_mainFrame->repaint();

    const SProgramDirChoice chosen = ChooseProgramDir(options.programDir);
    if (!chosen.ignoredSettings.empty())
        std::fprintf(stderr, "qorv: %s\n", chosen.ignoredSettings.c_str());
    SetProgramDir(chosen.dir);
    if (!EnterProgramDir()) {
        Desktop().Message(kAppTitle, FormatS("Qorv Directory Invalid.\n%s", ProgramDir()));
        m_mainFrame.reset();
        return false;
    }
    if (!MovesLibrary().Load(ProgramDir() + "moves/moves.qms", false)) {
        m_mainFrame.reset();
        return false;
    }
    // The desktop learns the five file kinds from the installed package, not from here.
    return true;
}

} // namespace qorv::gui
