// qorv, the desktop program.

#include "gui/QorvApp.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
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
