// Not a test: runs "Harbor Havoc" on the sample federation (seed 1) and shows the results
// summary of it, for the README's picture (docs/results-summary.png): with a path as its
// argument it saves the window's picture there and ends.

#include "GuiSupport.h"

#include "card/Card.h"
#include "card/CardFile.h"
#include "gui/booking/RunSummaryDlg.h"
#include "platform/Seam.h"
#include "roster/Federation.h"
#include "roster/Random.h"

#include <QAction>
#include <QStyleFactory>

using namespace qorv;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setStyle(QStyleFactory::create("Fusion"));
    test::CGuiSeam seam;
    test::CopySampleProgramDir(seam.Path(""));
    CFederation federation;
    if (!federation.Load(seam.Path("sample.qfd"))) {
        qWarning("the sample federation cannot be read");
        return 1;
    }
    CCard card;
    CRandom booking(1);
    if (const auto error = BookCardFile(QORV_SOURCE_DIR "/data/samples/cards/harbor-havoc.json",
                                        federation, card, booking)) {
        qWarning("%s", error->c_str());
        return 1;
    }
    const std::string report = seam.Path("results/Harbor_Havoc.htm");
    const SRunSettings settings =
        MakeRunSettings(1u, SDate{2026, 5, 1}, false, seam.Path(""), Clock());
    SKeptRun kept;
    if (const auto error = RunCardKept(card, federation, report, settings, kept)) {
        qWarning("%s", error->c_str());
        return 1;
    }
    QAction publish("&Publish Site…");
    gui::CRunSummaryDlg dialog(SummaryOfRun(kept, "results/Harbor_Havoc.htm", true), &publish);
    dialog.resize(dialog.sizeHint().expandedTo(QSize(760, 560)));
    dialog.show();
    if (argc > 1) {
        QTimer::singleShot(500, [&] {
            dialog.grab().save(argv[1]);
            app.quit();
        });
    }
    return app.exec();
}
