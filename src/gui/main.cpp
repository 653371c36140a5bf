// qorv, the desktop program.

#include "gui/QorvApp.h"
#include "platform/Desktop.h"

#include <QApplication>

#include <cstdio>
#include <cstring>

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
            std::printf("qorv %s\n", qorv::kProgramVersion);
        return 0;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName("qorv");
    QApplication::setOrganizationName("Hollrane");
    const auto options = qorv::gui::ParseStartOptions(QApplication::arguments(), &error);
    if (!options)
        return Refuse(error);
    qorv::gui::CQorvApp qorvApp;
    if (!qorvApp.InitInstance(*options))
        return 1;
    return app.exec();
}
