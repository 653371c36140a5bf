// qorv, the desktop program.

#include "gui/QorvApp.h"
#include "platform/Desktop.h"
#include "platform/Program.h"
#include "platform/Version.h"

#include <QApplication>

#include <cstdio>
#include <cstring>
#include <optional>
#include <string_view>

namespace {

// --help and --version answer before the application starts, so that they work without
// a display.
bool AsksForHelpOrVersion(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i)
        for (const char* option : {"-h", "--help", "-v", "--version"})
            if (std::strcmp(argv[i], option) == 0)
                return true;
    return false;
}

int Refuse(const std::string& error) {
    std::fprintf(stderr, "qorv: %s\nTry 'qorv --help'.\n", error.c_str());
    return 2;
}

} // namespace

int main(int argc, char* argv[]) {
    // For the launcher, which must not read the settings file itself: the program
    // directory that --program-dir, $QORV_DIR or the settings file names, and status 0;
    // status 1 and nothing printed when none names one. No window is opened.
    if (argc >= 2 && std::string_view(argv[1]) == "--print-program-dir") {
        std::optional<std::string> named;
        if (argc == 4 && std::string_view(argv[2]) == "--program-dir")
            named = argv[3];
        const auto chosen = qorv::ChooseProgramDir(named);
        if (!chosen.ignoredSettings.empty())
            std::fprintf(stderr, "qorv: %s\n", chosen.ignoredSettings.c_str());
        if (chosen.source == qorv::EProgramDirSource::UserData ||
            chosen.source == qorv::EProgramDirSource::CurrentDirectory)
            return 1;
        std::printf("%s\n", chosen.dir.c_str());
        return 0;
    }
    std::string error;
    if (AsksForHelpOrVersion(argc, argv)) {
        QStringList arguments;
        for (int i = 0; i < argc; ++i)
            arguments << QString::fromLocal8Bit(argv[i]);
        const auto options = qorv::gui::ParseStartOptions(arguments, &error);
        if (!options)
            return Refuse(error);
        if (options->help)
            std::fputs(qorv::gui::kStartUsage, stdout);
        else
            std::printf("qorv %s\n", qorv::kVersion);
        return 0;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName("qorv");
    QApplication::setOrganizationName("Hollrane");
    // The window's class on X11 is the application name, "qorv" (the desktop entry's
    // StartupWMClass); on Wayland the desktop entry's name groups it with its launcher.
    QApplication::setDesktopFileName("example.hollrane.QorvPro");
    const auto options = qorv::gui::ParseStartOptions(QApplication::arguments(), &error);
    if (!options)
        return Refuse(error);
    qorv::gui::CQorvApp qorvApp;
    if (!qorvApp.InitInstance(*options))
        return 1;
    return app.exec();
}
