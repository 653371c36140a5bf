// qorv, the desktop program.

#include "gui/QorvApp.h"
#include "platform/Program.h"

#include <QApplication>

#include <cstdio>
#include <optional>
#include <string_view>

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
    QApplication app(argc, argv);
    QApplication::setApplicationName("qorv");
    QApplication::setOrganizationName("Hollrane");
    std::string error;
    const auto options = qorv::gui::ParseStartOptions(QApplication::arguments(), &error);
    if (!options) {
        std::fprintf(stderr, "qorv: %s\n", error.c_str());
        return 2;
    }
    qorv::gui::CQorvApp qorvApp;
    if (!qorvApp.InitInstance(*options))
        return 1;
    return app.exec();
}
