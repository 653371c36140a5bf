// "Preview Odds" from Book a Card: the figures are those of qorv-cli odds for the card and
// the federation as they are in the window, Cancel keeps partial figures, and the open
// federation is left as it was.

#include "GuiSupport.h"

#include "card/Card.h"
#include "card/CardFile.h"
#include "gui/booking/BookCardDlg.h"
#include "gui/booking/OddsDlg.h"
#include "roster/Federation.h"
#include "roster/Random.h"

#include <QLineEdit>
#include <QProcess>
#include <QProgressBar>
#include <QSpinBox>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

using namespace qorv;
using namespace qorv::gui;
using qorv::test::CGuiSeam;
using qorv::test::Child;
using qorv::test::Click;
using qorv::test::CopySampleProgramDir;
using qorv::test::FileText;
using qorv::test::OnNextModal;

class COddsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<CGuiSeam> m_seam;
    std::unique_ptr<CFederation> m_federation;

    CScriptedDesktop& Seam() { return m_seam->Desktop(); }

    // The roster in its present order.
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (int i = 0; i < m_federation->m_wrestlerCount; ++i)
            names.push_back(m_federation->m_wrestlers[i]->m_name);
        for (int i = 0; i < m_federation->m_teamCount; ++i)
            names.push_back(m_federation->m_teams[i]->m_name);
        return names;
    }

    // Sets the runs and first seed, starts, and waits until the run has ended.
    static void RunOdds(QWidget* dialog, int runs, const char* seed) {
        Child<QSpinBox>(dialog, "runs")->setValue(runs);
        Child<QLineEdit>(dialog, "seed")->setText(seed);
        Click(dialog, "start");
        auto* odds = qobject_cast<COddsDlg*>(dialog);
        QVERIFY(odds);
        QTRY_VERIFY_WITH_TIMEOUT(!odds->Running(), 60000);
    }

private slots:
    void init() {
        m_seam = std::make_unique<CGuiSeam>();
        CopySampleProgramDir(m_seam->Path(""));
        m_federation = std::make_unique<CFederation>();
        QVERIFY(m_federation->Load(m_seam->Path("sample.qfd")));
    }
    void cleanup() {
        m_federation.reset();
        m_seam.reset();
    }

    // A wrestler renamed in the window and not saved takes part: the window's figures are
    // the command's for the federation saved afterwards, and until then the federation's
    // records, order and changed flag stay as they were.
    void figuresAreTheCommandsOnTheFederationInTheWindow() {
        bool renamed = false;
        for (int i = 0; i < m_federation->m_wrestlerCount; ++i) {
            if (m_federation->m_wrestlers[i]->m_name.starts_with("Archie Pembroke")) {
                m_federation->m_wrestlers[i]->m_name = "Archie Renamed";
                renamed = true;
            }
        }
        QVERIFY(renamed);
        m_federation->m_changed = 1;
        const std::string card = m_seam->Path("odds.json");
        std::ofstream(card) << R"({"event": "Odds Night", "format": "text", "entries": [
            {"kind": "singles", "wrestlers": ["Victor Sable", "Archie Renamed"],
             "title": "Tidewater Television"},
            {"kind": "commercial"},
            {"kind": "tag", "teams": ["The Pike Brothers", "Worthington Holdings"]}]})";
        CBookCardDlg book(*m_federation);
        Seam().files = {card};
        Click(&book, "openCard");
        QVERIFY(Seam().messages.empty());
        const std::vector<std::string> before = Names();

        QString figures;
        bool done = false;
        OnNextModal(
            [&](QWidget* dialog) {
                RunOdds(dialog, 7, "3");
                figures = qobject_cast<COddsDlg*>(dialog)->Figures();
                Click(dialog, "close");
            },
            &done);
        Click(&book, "previewOdds");
        QTRY_VERIFY(done);
        QVERIFY(figures.contains("Archie Renamed"));
        QCOMPARE(m_federation->m_changed, 1);
        QVERIFY(Names() == before);

        const std::string saved = m_seam->Path("saved.qfd");
        QVERIFY(m_federation->Save(saved));
        QProcess cli;
        cli.start(QORV_BINARY_DIR "/qorv-cli",
                  {"odds", QString::fromStdString(card), "--fed", QString::fromStdString(saved),
                   "--program-dir", QString::fromStdString(m_seam->Path("")), "--runs", "7",
                   "--seed", "3", "--quiet"});
        QVERIFY(cli.waitForFinished(60000));
        QCOMPARE(cli.exitCode(), 0);
        QCOMPARE(figures, QString::fromUtf8(cli.readAllStandardOutput()));
    }

    // Cancel during the runs: the figures of the runs finished are shown marked partial, and
    // "Save as JSON…" writes them as the command gives them.
    void cancelKeepsPartialFiguresAndSavesThem() {
        CCard card;
        CRandom booking(1);
        QCOMPARE(BookCardFile(QORV_SOURCE_DIR "/data/samples/cards/tuesday-tides.json",
                              *m_federation, card, booking),
                 std::nullopt);
        COddsDlg dialog(card, *m_federation);
        dialog.show();
        Child<QSpinBox>(&dialog, "runs")->setValue(5000);
        Click(&dialog, "start");
        QVERIFY(dialog.Running());
        QTRY_VERIFY_WITH_TIMEOUT(Child<QProgressBar>(&dialog, "progress")->value() > 0, 60000);
        Click(&dialog, "cancel");
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.Running(), 60000);
        QVERIFY2(dialog.Figures().startsWith("Partial figures: stopped after "),
                 qPrintable(dialog.Figures()));
        QVERIFY(dialog.Figures().contains(" of 5000 runs of \"Tuesday Night Tides\""));

        const std::string path = m_seam->Path("odds-out.json");
        Seam().files = {path};
        Click(&dialog, "saveJson");
        const auto saved = nlohmann::json::parse(FileText(path));
        QCOMPARE(saved.at("partial").get<bool>(), true);
        QCOMPARE(saved.at("runs_asked").get<long long>(), 5000LL);
        QVERIFY(saved.at("runs").get<long long>() > 0);
        // The bar stays where the runs stopped.
        QCOMPARE(static_cast<long long>(Child<QProgressBar>(&dialog, "progress")->value()),
                 saved.at("runs").get<long long>());
    }
};

QTEST_MAIN(COddsTest)
#include "OddsTest.moc"
