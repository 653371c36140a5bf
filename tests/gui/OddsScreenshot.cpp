// Not a test: opens the odds window on the sample federation with a 30-man battle royal
// added to a copy of "Harbor Havoc", runs it, chooses the battle royal and stays open for
// QORV_SHOT_SECONDS (default 30) so that the screen can be taken (docs/odds-window.png).
// QORV_SHOT_DARK=1 gives the window a dark palette, as a dark desktop would;
// QORV_SHOT_ROW and QORV_SHOT_TAB choose another match and chart.

#include "GuiSupport.h"

#include "card/Card.h"
#include "card/CardFile.h"
#include "gui/booking/OddsDlg.h"
#include "roster/Federation.h"
#include "roster/Random.h"
#include "shell/Roster.h"

#include <QLineEdit>
#include <QSpinBox>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTreeWidget>

#include <nlohmann/json.hpp>

#include <fstream>

using namespace qorv;

// Prepares everything in the seam's directory before the window opens: the sample federation is
// loaded and filled up, and the altered card is written out as a file and booked through the
// ordinary card reader. A failure in loading, filling up or booking ends the program with 1. The
// runs are then started by a click on the dialog's own button, and a timer polls from the event
// loop until they end. Only then are the match and chart chosen and the closing countdown begun.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setStyle(QStyleFactory::create("Fusion"));
    if (qEnvironmentVariableIntValue("QORV_SHOT_DARK")) {
        QPalette dark;
        dark.setColor(QPalette::Window, QColor(45, 45, 48));
        dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
        dark.setColor(QPalette::Base, QColor(30, 30, 32));
        dark.setColor(QPalette::AlternateBase, QColor(45, 45, 48));
        dark.setColor(QPalette::Text, QColor(230, 230, 230));
        dark.setColor(QPalette::Button, QColor(55, 55, 58));
        dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
        dark.setColor(QPalette::Mid, QColor(90, 90, 95));
        dark.setColor(QPalette::Highlight, QColor(64, 140, 220));
        dark.setColor(QPalette::HighlightedText, Qt::white);
        // The calls above set a colour for all states at once, so the disabled grey has to come
        // after them or it would be overwritten.
        for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            dark.setColor(QPalette::Disabled, role, QColor(125, 125, 130));
        app.setPalette(dark);
    }
    test::CGuiSeam seam;
    test::CopySampleProgramDir(seam.Path(""));
    CFederation federation;
    if (!federation.Load(seam.Path("sample.qfd"))) {
        qWarning("the sample federation cannot be read");
        return 1;
    }
    CRandom random(7);
    // The royal below reads m_wrestlers[0] to [29], so the roster must hold at least 30; one of 24
    // gets six more, one of 30 or above gets none.
    while (federation.m_wrestlerCount < 30)
        if (!CreateRandomWrestler(federation, random))
            return 1;
    auto text = nlohmann::json::parse(
        test::FileText(QORV_SOURCE_DIR "/data/samples/cards/harbor-havoc.json"));
    nlohmann::json royal = {{"kind", "battle-royal"}, {"wrestlers", nlohmann::json::array()}};
    for (int i = 0; i < 30; ++i)
        royal["wrestlers"].push_back(federation.m_wrestlers[i]->FirstName());
    // Goes in as the third entry, so the card must already have at least two.
    text["entries"].insert(text["entries"].begin() + 2, royal);
    const std::string path = seam.Path("royal.json");
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before BookCardFile opens it.
    std::ofstream(path) << text.dump();
    CCard card;
    CRandom booking(1);
    if (const auto error = BookCardFile(path, federation, card, booking)) {
        qWarning("%s", error->c_str());
        return 1;
    }
    gui::COddsDlg dialog(card, federation);
    dialog.show();
    dialog.move(0, 0);
    test::Child<QSpinBox>(&dialog, "runs")->setValue(2000);
    test::Click(&dialog, "start");
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (dialog.Running())
            return;
        // Stopped first, so that the choice and the countdown happen once.
        poll.stop();
        auto* matches = test::Child<QTreeWidget>(&dialog, "matches");
        const auto royal = matches->findItems("30 Man", Qt::MatchStartsWith, 1);
        // Rows count from 0: a value of 2 chooses the third match.
        if (qEnvironmentVariableIsSet("QORV_SHOT_ROW"))
            matches->setCurrentItem(
                matches->topLevelItem(qEnvironmentVariableIntValue("QORV_SHOT_ROW")));
        else if (!royal.isEmpty())
            matches->setCurrentItem(royal.front());
        test::Child<QTabWidget>(&dialog, "charts")
            ->setCurrentIndex(qEnvironmentVariableIntValue("QORV_SHOT_TAB"));
        matches->setFocus();
        // An unset variable would read as 0, hence the separate check for the default.
        const int seconds = qEnvironmentVariableIsSet("QORV_SHOT_SECONDS")
                                ? qEnvironmentVariableIntValue("QORV_SHOT_SECONDS")
                                : 30;
        QTimer::singleShot(seconds * 1000, &app, &QApplication::quit);
    });
    poll.start(100);
    return app.exec();
}
