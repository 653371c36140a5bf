// "Preview Odds" from Book a Card: the figures are those of qorv-cli odds for the card and
// the federation as they are in the window, the charts draw those figures and follow the
// runs, Cancel keeps partial figures, and the open federation is left as it was.

#include "GuiSupport.h"

#include "card/Card.h"
#include "card/CardFile.h"
#include "formats/ReportFormats.h"
#include "gui/booking/BookCardDlg.h"
#include "gui/booking/OddsDlg.h"
#include "roster/Federation.h"
#include "roster/Random.h"
#include "runner/Odds.h"
#include "runner/Rating.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QHorizontalBarSeries>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QProgressBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTreeWidget>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>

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

    // A sample card booked on the federation.
    std::unique_ptr<CCard> Booked(const char* name) {
        auto card = std::make_unique<CCard>();
        CRandom booking(1);
        const auto error = BookCardFile(std::string(QORV_SOURCE_DIR "/data/samples/cards/") + name,
                                        *m_federation, *card, booking);
        if (error)
            qWarning("%s", error->c_str());
        return card;
    }

    // The figures the window saves with "Save as JSON…".
    nlohmann::json SavedJson(QWidget* dialog) {
        const std::string path = m_seam->Path("odds-out.json");
        std::filesystem::remove(path);
        Seam().files = {path};
        Click(dialog, "saveJson");
        return nlohmann::json::parse(FileText(path));
    }

    // The win chart's bars, top to bottom: (name, value).
    static std::vector<std::pair<QString, double>> WinBars(QWidget* dialog) {
        std::vector<std::pair<QString, double>> bars;
        QChart* chart = Child<QChartView>(dialog, "winsChart")->chart();
        auto* series = qobject_cast<QHorizontalBarSeries*>(chart->series().value(0));
        if (!series || series->barSets().size() != 1)
            return bars;
        const QBarSet* set = series->barSets().front();
        const QStringList names =
            qobject_cast<QBarCategoryAxis*>(chart->axes(Qt::Vertical).value(0))->categories();
        for (qsizetype i = set->count() - 1; i >= 0; --i)
            bars.emplace_back(names.value(i), set->at(i));
        return bars;
    }

    // The letters after "&" in the texts of `dialog`'s buttons, labels and tabs.
    static std::multimap<QChar, QString> Mnemonics(QWidget* dialog) {
        std::multimap<QChar, QString> letters;
        auto note = [&](const QString& text) {
            for (qsizetype i = text.indexOf('&'); i >= 0 && i + 1 < text.size();
                 i = text.indexOf('&', i + 2))
                if (text[i + 1] != '&')
                    letters.emplace(text[i + 1].toLower(), text);
        };
        for (auto* button : dialog->findChildren<QAbstractButton*>())
            note(button->text());
        for (auto* label : dialog->findChildren<QLabel*>())
            if (label->buddy())
                note(label->text());
        for (auto* tabs : dialog->findChildren<QTabWidget*>())
            for (int i = 0; i < tabs->count(); ++i)
                note(tabs->tabText(i));
        return letters;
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
        QVERIFY(figures.contains("rating: expected "));
        QCOMPARE(m_federation->m_changed, 1);
        QVERIFY(Names() == before);

        const std::string saved = m_seam->Path("saved.qfd");
        QVERIFY(m_federation->Save(saved));
        QProcess cli;
        cli.start(QORV_BINARY_DIR "/qorv-cli",
                  {"odds", QString::fromStdString(card), "--fed", QString::fromStdString(saved),
                   "--program-dir", QString::fromStdString(m_seam->Path("")), "--runs", "7",
                   "--seed", "3", "--quiet", "--ratings"});
        QVERIFY(cli.waitForFinished(60000));
        QCOMPARE(cli.exitCode(), 0);
        QCOMPARE(figures, QString::fromUtf8(cli.readAllStandardOutput()));
    }

    // Cancel during the runs: the figures of the runs finished are shown marked partial, and
    // "Save as JSON…" writes them as the command gives them.
    // The list of matches fills while the runs go on.
    void cancelKeepsPartialFiguresAndSavesThem() {
        const auto card = Booked("tuesday-tides.json");
        COddsDlg dialog(*card, *m_federation);
        dialog.show();
        Child<QSpinBox>(&dialog, "runs")->setValue(5000);
        Click(&dialog, "start");
        QVERIFY(dialog.Running());
        auto* matches = Child<QTreeWidget>(&dialog, "matches");
        QTRY_VERIFY_WITH_TIMEOUT(!matches->topLevelItem(0)->text(3).isEmpty(), 60000);
        QVERIFY(dialog.Running());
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
        QVERIFY(Child<QLabel>(&dialog, "status")->text().startsWith("Partial figures"));
        // The list and the chart show the figures so far. The first match's winner is not
        // booked; the second's is, and so is its finish.
        const auto& first = saved.at("entries")[0];
        QCOMPARE(matches->topLevelItem(0)->text(3),
                 QString::fromStdString(PerCent(first.at("wins")[0].at("runs").get<long long>(),
                                                saved.at("runs").get<long long>()) +
                                        " %"));
        QCOMPARE(WinBars(&dialog).front().second, first.at("wins")[0].at("percent").get<double>());
        matches->setCurrentItem(matches->topLevelItem(1));
        QCOMPARE(matches->topLevelItem(1)->text(0), QString("2"));
        QCOMPARE(matches->topLevelItem(1)->text(2), QString("Tomasz Wren"));
        QCOMPARE(matches->topLevelItem(1)->text(3), QString("booked"));
        QVERIFY(Child<QLabel>(&dialog, "winsBooked")->isVisible());
        QVERIFY(Child<QLabel>(&dialog, "finishBooked")->text().startsWith("Booked: Submission"));
    }

    // The bars of a singles match, a battle royal and a tournament are the saved figures,
    // favourite first; the chosen row drives the chart, and the chart saves as PNG and SVG.
    // The rating column and the line under the charts give the saved expected stars; the
    // tournament, which is not rated, shows none.
    void chartBarsAreTheFigures() {
        const auto card = Booked("harbor-havoc.json");
        COddsDlg dialog(*card, *m_federation);
        dialog.show();
        RunOdds(&dialog, 30, "1");
        const auto saved = SavedJson(&dialog);
        auto* matches = Child<QTreeWidget>(&dialog, "matches");
        QCOMPARE(matches->topLevelItemCount(), static_cast<int>(saved.at("entries").size()));
        std::map<std::string, int> rows;
        for (int row = 0; row < matches->topLevelItemCount(); ++row)
            rows[saved.at("entries")[row].at("kind").get<std::string>()] = row;
        for (const char* kind : {"singles", "battle-royal", "tournament"}) {
            const int row = rows.at(kind);
            matches->setCurrentItem(matches->topLevelItem(row));
            const auto& entry = saved.at("entries")[row];
            QCOMPARE(matches->topLevelItem(row)->text(1),
                     QString::fromStdString(entry.at("heading").get<std::string>()));
            const auto bars = WinBars(&dialog);
            QCOMPARE(bars.size(), entry.at("wins").size() +
                                      (entry.at("no_winner").at("runs").get<long long>() ? 1 : 0));
            for (std::size_t i = 0; i < entry.at("wins").size(); ++i) {
                QCOMPARE(bars[i].first,
                         QString::fromStdString(entry.at("wins")[i].at("name").get<std::string>()));
                QCOMPARE(bars[i].second, entry.at("wins")[i].at("percent").get<double>());
            }
            QString rating;
            QString range;
            if (entry.contains("rating")) {
                const auto stars = [&](const nlohmann::json& at) {
                    return QString::fromStdString(
                        StarsText(kMarkdownFormat, QuartersOf(at.at("points").get<int>())));
                };
                const auto& figures = entry.at("rating");
                rating = stars(figures);
                range = QString("Expected %1; 80 % of runs from %2 to %3")
                            .arg(rating, stars(figures.at("p10")), stars(figures.at("p90")));
            }
            QCOMPARE(rating.isEmpty(), std::string_view(kind) == "tournament");
            QCOMPARE(matches->topLevelItem(row)->text(4), rating);
            QCOMPARE(matches->topLevelItem(row)->toolTip(4), range);
            QCOMPARE(Child<QLabel>(&dialog, "rating")->text(), range);
        }
        // The battle royal has no finishes or length tab.
        QVERIFY(!Child<QTabWidget>(&dialog, "charts")->isTabEnabled(1));

        for (const char* name : {"chart.png", "chart.svg"}) {
            const std::string path = m_seam->Path(name);
            Seam().files = {path};
            Click(&dialog, "saveChart");
            const std::string bytes = FileText(path);
            QVERIFY2(std::string_view(name).ends_with("png")
                         ? bytes.starts_with("\x89PNG")
                         : bytes.find("<svg") != std::string::npos,
                     name);
        }
        QVERIFY(Seam().messages.empty());
    }

    // No letter is taken twice in the odds window, nor by it and Book a Card, which opens it.
    void mnemonicsDoNotClash() {
        CBookCardDlg book(*m_federation);
        CCard card;
        COddsDlg odds(card, *m_federation);
        const auto bookLetters = Mnemonics(&book);
        const auto oddsLetters = Mnemonics(&odds);
        QVERIFY(!oddsLetters.empty());
        QVERIFY(!bookLetters.empty());
        for (const auto& [letter, text] : oddsLetters) {
            QVERIFY2(oddsLetters.count(letter) == 1, qPrintable(text));
            QVERIFY2(!bookLetters.count(letter), qPrintable(text));
        }
    }
};

QTEST_MAIN(COddsTest)
#include "OddsTest.moc"
