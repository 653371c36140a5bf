/*
 * Previews the odds of a card by running it many times in the background and showing the figures
 * as they grow. Start puts copies of the card and federation into a run object and starts a thread
 * on it; the workers report back only through calls queued to the window's thread, which move the
 * bar, refresh the figures or finish the run. The run pointer doubles as the sign that runs are
 * going on, and the thread is joined before the run is freed. The list and charts read the last
 * laid out matches, while copying and saving use texts made only when a run ends.
 */
#include "gui/booking/OddsDlg.h"

#include "ui_OddsDlg.h"

#include "card/Card.h"
#include "card/CardFile.h"
#include "gui/booking/BookingSupport.h"
#include "gui/booking/OddsCharts.h"
#include "narration/MatchContext.h"
#include "platform/Desktop.h"
#include "platform/Program.h"
#include "platform/Seam.h"
#include "roster/Federation.h"
#include "roster/TextLines.h"
#include "runner/Odds.h"
#include "runner/OddsReport.h"
#include "runner/OddsView.h"

#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLocale>
#include <QPainter>
#include <QScreen>
#include <QSvgGenerator>

#include <sstream>

namespace qorv::gui {

namespace {

constexpr const char* kBadSeed = "The first seed must be a whole number from 0 to 4294967295.";
// The list and the charts follow the runs this often: often enough to watch, seldom enough
// that copying the figures costs nothing beside the runs.
constexpr long long kSnapshotRuns = 250;

QChartView* NewChartView(const char* name, QWidget* parent) {
    auto* view = new QChartView(parent);
    view->setObjectName(name);
    view->setRenderHint(QPainter::Antialiasing);
    view->setFrameShape(QFrame::NoFrame);
    view->setMinimumSize(240, 200);
    return view;
}

// Puts `chart` in `view` and deletes the one it replaces.
void Show(QChartView* view, std::unique_ptr<QChart> chart) {
    // setChart hands the old chart back to the caller without deleting it, so it is fetched first
    // and freed only after the view has let go of it.
    QChart* old = view->chart();
    view->setChart(chart.release());
    delete old;
}

} // namespace

// Everything the thread works on. It stays at one address behind its pointer while the workers use
// it. Members are destroyed from the last to the first, so the collector goes before the odds it
// was built on; the thread must have been joined by then, or the program is terminated.
struct COddsDlg::SRun {
    SOddsSource source;
    std::unique_ptr<COdds> odds;
    std::unique_ptr<COddsCollector> collector;
    std::string event;
    std::vector<std::string> messages;
    // Set by the window and read by the workers, hence atomic.
    std::atomic<bool> stop{false};
    std::thread thread;
};

// Only references to the card and federation are kept, so both must outlive the dialog; each Start
// reads them afresh.
COddsDlg::COddsDlg(const CCard& card, const CFederation& federation, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::COddsDlg>()), m_card(card),
      m_federation(federation) {
    m_ui->setupUi(this);
    m_winsChart = NewChartView("winsChart", m_ui->winsScroll);
    m_ui->winsScroll->setWidget(m_winsChart);
    m_finishesChart = NewChartView("finishesChart", m_ui->finishesTab);
    m_ui->finishesLayout->addWidget(m_finishesChart, 1);
    m_lengthChart = NewChartView("lengthChart", m_ui->lengthTab);
    m_lengthChart->setToolTip(m_ui->charts->tabToolTip(2));
    m_ui->lengthLayout->addWidget(m_lengthChart);
    // These sentences take the place of a chart when the figures match the booking; ShowMatch
    // decides for each match.
    m_ui->winsBooked->hide();
    m_ui->finishBooked->hide();
    // The match's text gives way to its favourite and share; the whole text is its tooltip.
    QHeaderView* header = m_ui->matches->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setSectionResizeMode(1, QHeaderView::Stretch);
    m_ui->matches->setTextElideMode(Qt::ElideRight);
    m_ui->mainLayout->setStretchFactor(m_ui->splitter, 1);
    m_ui->splitter->setStretchFactor(1, 1);
    // Opens wide enough for the list and a chart, as far as the screen allows.
    const QSize wanted(fontMetrics().averageCharWidth() * 180, fontMetrics().lineSpacing() * 46);
    // Nine tenths of the free screen area at most; without a screen the wanted size is its own
    // limit.
    const QSize room = screen() ? screen()->availableGeometry().size() * 9 / 10 : wanted;
    resize(sizeHint().expandedTo(wanted).boundedTo(room));
    m_ui->splitter->setSizes({width() * 9 / 20, width() * 11 / 20});
    connect(m_ui->start, &QPushButton::clicked, this, &COddsDlg::Start);
    connect(m_ui->cancel, &QPushButton::clicked, this, &COddsDlg::Cancel);
    connect(m_ui->copy, &QPushButton::clicked, this, &COddsDlg::Copy);
    connect(m_ui->saveChart, &QPushButton::clicked, this, &COddsDlg::SaveChart);
    connect(m_ui->saveJson, &QPushButton::clicked, this, &COddsDlg::SaveJson);
    connect(m_ui->close, &QPushButton::clicked, this, &COddsDlg::reject);
    // Choosing a row redraws the charts. ShowFigures blocks this signal while it changes the rows.
    connect(m_ui->matches, &QTreeWidget::currentItemChanged, this, &COddsDlg::ShowMatch);
}

COddsDlg::~COddsDlg() {
    // Joins the thread while the members still exist, since its callbacks hold a pointer to this
    // window.
    Stop();
}

QString COddsDlg::Figures() const {
    return Q(m_text);
}

void COddsDlg::Start() {
    if (Running())
        return;
    const auto seed = ParseSeed(S(m_ui->seed->text().trimmed()));
    if (!seed) {
        ShowMessage(kBadSeed);
        return;
    }
    const long long runs = m_ui->runs->value();
    // The last seed used is the first plus the runs less one: 4294967295 with one run passes, with
    // two it is refused.
    if (*seed + runs - 1 > 0xFFFFFFFFLL) {
        ShowMessage("The seeds would go past 4294967295: lower the first seed or the runs.");
        return;
    }
    // The card and federation as they are now, unsaved changes included, copied: the runs
    // never touch the open federation.
    auto run = std::make_unique<SRun>();
    SOddsSource& source = run->source;
    source.federation = CopyFederation(m_federation);
    // Taken before the booking below is handed the copied federation.
    source.asRead = std::make_unique<CFederationSnapshot>(*source.federation);
    source.settings = MakeRunSettings(*seed, std::nullopt, false, ProgramDir(), Clock());
    // Runs that are only counted rate their matches only when asked to.
    source.settings.ratings = true;
    CCard booked;
    CRandom booking(*seed);
    // The card is copied by writing it out as card text and parsing that again, so a card that
    // can't be read back is refused here.
    auto error = ParseCardText(CardFileText(m_card, m_federation), "the card", source.card);
    if (!error)
        error = BookParsedCard(*source.card, *source.federation, booked, booking, {},
                               &source.files.gimmicks);
    // A refusal up to this point leaves the figures, texts and buttons of the last run as they
    // were.
    if (error) {
        ShowMessage(*error);
        return;
    }
    run->odds = std::make_unique<COdds>(booked, *source.federation);
    run->event = booked.m_eventName;
    run->collector = std::make_unique<COddsCollector>(*run->odds, *seed, runs);
    // Progress comes from the workers, one at a time under the pool's lock: the bar hears
    // of it about a hundred times a run, and a copy of the figures goes to the charts every
    // few hundred runs. The window never reads the odds the workers add to.
    const long long step = std::max(1LL, runs / 100);
    // Stays valid after `run` is moved into the member, because only the pointer moves. The
    // workers use this and never the member, which belongs to the window's thread.
    SRun* going = run.get();
    run->collector->onProgress = [this, going, step, runs](long long done) {
        // The last run sends no copy, as Finished shows the final figures: 1000 runs send copies
        // at 250, 500 and 750.
        if (done % kSnapshotRuns == 0 && done != runs) {
            // Copied here on the worker's side, while no other worker adds to the odds; the window
            // then reads a copy nobody changes.
            auto copy = std::make_shared<const COdds>(*going->odds);
            QMetaObject::invokeMethod(
                this, [this, copy] { Snapshot(copy); }, Qt::QueuedConnection);
        }
        // 1000 runs give a step of 10, fewer than 200 a step of 1. The last run is reported even
        // when it is no multiple of the step.
        if (done % step != 0 && done != runs)
            return;
        QMetaObject::invokeMethod(
            this, [this, done] { Progress(done); }, Qt::QueuedConnection);
    };

    m_json.clear();
    m_text.clear();
    // Lays out the rows before the first copy arrives. The odds may be read directly here because
    // the thread has not started.
    ShowFigures(*run->odds);
    m_ui->progress->setRange(0, static_cast<int>(runs));
    m_ui->progress->setValue(0);
    m_ui->status->setText(tr("Starting…"));
    m_run = std::move(run);
    // hardware_concurrency may return 0 when the number is unknown; one job is then used.
    const int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    // This thread waits for the runs so that the window needn't. Posting Finished is its last act,
    // and the window does the rest.
    m_run->thread = std::thread([this, going, jobs] {
        RunOdds(going->source, jobs, *going->collector, going->stop, &going->messages);
        QMetaObject::invokeMethod(
            this, [this] { Finished(); }, Qt::QueuedConnection);
    });
    ShowRunning(true);
}

void COddsDlg::Cancel() {
    if (!Running())
        return;
    // The runs finished so far, from the first seed on, are kept.
    m_run->stop = true;
    m_ui->status->setText(tr("Stopping…"));
}

void COddsDlg::Progress(long long done) {
    // A queued report can arrive after Stop has already freed the run.
    if (!m_run)
        return;
    m_ui->progress->setValue(static_cast<int>(done));
    // After Cancel the bar may still move, but "Stopping…" stays.
    if (!m_run->stop)
        m_ui->status->setText(tr("%1 of %2 runs done")
                                  .arg(QLocale().toString(done))
                                  .arg(QLocale().toString(m_run->collector->RunsAsked())));
}

void COddsDlg::Snapshot(std::shared_ptr<const COdds> odds) {
    // A copy that comes after the end of its run is out of date.
    if (m_run)
        ShowFigures(*odds);
}

void COddsDlg::Finished() {
    if (!m_run)
        return;
    // Waits hardly at all, as the thread posted this call as its last step. From here on the odds
    // can be read without a copy.
    m_run->thread.join();
    // Taken out of the member first, so that Running() is already false when the controls change
    // and messages appear. The run itself lives until this function returns.
    std::unique_ptr<SRun> run = std::move(m_run);
    ShowRunning(false);
    if (const auto& failure = run->collector->Failure()) {
        m_ui->status->setText(tr("Failed"));
        ShowMessage(*failure);
        // The texts were cleared at the start and the copy and save buttons stay disabled, so a
        // failed run offers no figures.
        return;
    }
    SOddsHeader header;
    header.event = run->event;
    header.runsAsked = run->collector->RunsAsked();
    header.runsDone = run->odds->Runs();
    header.firstSeed = run->collector->FirstSeed();
    header.partial = header.runsDone < header.runsAsked;
    header.ratings = true;
    std::ostringstream json;
    WriteOddsJson(json, header, *run->odds);
    m_json = json.str();
    // The text is made from the JSON, so both give the same figures; if that fails the text is
    // left empty.
    const auto text = OddsTextFromJson(m_json);
    m_text = text ? *text : std::string();
    ShowFigures(*run->odds);
    const QLocale locale;
    // The finished runs are taken as an unbroken row of seeds: 50 runs from seed 100 read "seeds
    // 100 to 149".
    const QString seeds = header.runsDone == 0   ? tr("no run finished")
                          : header.runsDone == 1 ? tr("seed %1").arg(header.firstSeed)
                                                 : tr("seeds %1 to %2")
                                                       .arg(header.firstSeed)
                                                       .arg(header.firstSeed + header.runsDone - 1);
    m_ui->status->setText(header.partial ? tr("Partial figures: stopped after %1 of %2 runs; %3")
                                               .arg(locale.toString(header.runsDone))
                                               .arg(locale.toString(header.runsAsked))
                                               .arg(seeds)
                                         : tr("%1 runs of \"%2\"; %3")
                                               .arg(locale.toString(header.runsDone))
                                               .arg(Q(header.event))
                                               .arg(seeds));
    // The bar stays where the runs stopped.
    m_ui->progress->setValue(static_cast<int>(header.runsDone));
    m_ui->copy->setEnabled(true);
    m_ui->saveChart->setEnabled(!m_matches.empty());
    m_ui->saveJson->setEnabled(true);
    for (const std::string& message : run->messages)
        ShowMessage(message);
}

void COddsDlg::ShowFigures(const COdds& odds) {
    // The chosen row is noted by its index before anything changes, and row 0 stands in when none
    // is chosen.
    const int row = m_ui->matches->currentItem()
                        ? m_ui->matches->indexOfTopLevelItem(m_ui->matches->currentItem())
                        : 0;
    m_matches = OddsView(odds);
    // The rows are kept while the runs go on, so that the choice and the keyboard stay.
    const QSignalBlocker quiet(m_ui->matches);
    // Surplus rows go from the end, so the others keep their index. A row taken from the tree
    // belongs to the caller, hence the delete.
    while (m_ui->matches->topLevelItemCount() > static_cast<int>(m_matches.size()))
        delete m_ui->matches->takeTopLevelItem(m_ui->matches->topLevelItemCount() - 1);
    for (std::size_t i = 0; i < m_matches.size(); ++i) {
        const SOddsMatchView& match = m_matches[i];
        QTreeWidgetItem* item = m_ui->matches->topLevelItem(static_cast<int>(i));
        if (!item)
            item = new QTreeWidgetItem(m_ui->matches);
        const auto [favourite, share] = Favourite(match);
        item->setText(0, QString::number(match.number));
        item->setText(1, Q(match.heading));
        item->setToolTip(1, Q(match.heading));
        item->setText(2, Q(favourite));
        item->setText(3, Q(share));
        item->setText(4, Q(ExpectedStars(match)));
        item->setToolTip(4, Q(RatingRange(match)));
        item->setTextAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
        item->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
    }
    // If the list got shorter the choice moves to the last row: row 5 of a list now three long
    // becomes row 2.
    if (!m_matches.empty())
        m_ui->matches->setCurrentItem(m_ui->matches->topLevelItem(
            std::clamp(row, 0, static_cast<int>(m_matches.size()) - 1)));
    ShowMatch();
}

void COddsDlg::ShowMatch() {
    QTreeWidgetItem* item = m_ui->matches->currentItem();
    // Row and match share one index, which is why the rows must stay in the order of the matches.
    const int row = item ? m_ui->matches->indexOfTopLevelItem(item) : -1;
    if (row < 0 || row >= static_cast<int>(m_matches.size()))
        return;
    const SOddsMatchView& match = m_matches[row];
    const QPalette colours = palette();
    // When the result is as booked, a sentence replaces the chart, which would have nothing more
    // to tell.
    const bool bookedWins = match.bookedWinner && match.winsAsBooked;
    m_ui->winsBooked->setVisible(bookedWins);
    m_ui->winsScroll->setVisible(!bookedWins);
    m_ui->winsBooked->setText(bookedWins ? tr("Booked: %1 wins.").arg(Q(*match.bookedWinner))
                                         : QString());
    Show(m_winsChart, WinsChart(match, colours));
    // Makes the scroll area scroll when there are many bars, where it would otherwise squeeze them
    // together.
    m_winsChart->setMinimumHeight(WinsChartHeight(match, fontMetrics().height()));

    const bool isMatch = match.kind == EOddsKind::Match;
    // Tabs 1 and 2 are the finishes and the length, which apply only to matches. CurrentChart
    // relies on the same tab order.
    m_ui->charts->setTabEnabled(1, isMatch);
    m_ui->charts->setTabEnabled(2, isMatch);
    const bool bookedFinish = match.bookedFinish && match.finishAsBooked;
    m_ui->finishBooked->setVisible(isMatch && bookedFinish);
    m_finishesChart->setVisible(!bookedFinish);
    m_ui->finishBooked->setText(bookedFinish ? tr("Booked: %1.").arg(Q(*match.bookedFinish))
                                             : QString());
    Show(m_finishesChart, FinishesChart(match, colours));
    Show(m_lengthChart, LengthChart(match, colours));
    m_ui->rating->setText(Q(RatingRange(match)));
}

QChartView* COddsDlg::CurrentChart() const {
    switch (m_ui->charts->currentIndex()) {
    case 1:
        return m_finishesChart;
    case 2:
        return m_lengthChart;
    default:
        return m_winsChart;
    }
}

void COddsDlg::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // A desktop turned dark while the window is open gets dark charts.
    if (event->type() == QEvent::PaletteChange && !m_matches.empty())
        ShowMatch();
}

void COddsDlg::ShowRunning(bool running) {
    m_ui->start->setEnabled(!running);
    m_ui->runs->setEnabled(!running);
    m_ui->seed->setEnabled(!running);
    m_ui->cancel->setEnabled(running);
    // The end of a run doesn't enable copying and saving here: Finished does so once the new texts
    // exist.
    if (running) {
        m_ui->copy->setEnabled(false);
        m_ui->saveChart->setEnabled(false);
        m_ui->saveJson->setEnabled(false);
        m_ui->cancel->setFocus();
    } else {
        m_ui->matches->setFocus();
    }
}

void COddsDlg::Copy() {
    QGuiApplication::clipboard()->setText(Q(m_text));
}

void COddsDlg::SaveChart() {
    QChartView* view = CurrentChart();
    if (!view || m_matches.empty())
        return;
    const auto path = Desktop().ChooseSaveFile({"PNG pictures (*.png)|*.png|SVG drawings "
                                                "(*.svg)|*.svg||",
                                                "odds.png", "png", ProgramDir()});
    if (!path)
        return;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // The chart as drawn in the window, at the window's scale.
    if (path->ends_with(".svg") || path->ends_with(".SVG")) {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(view->size());
        // Size and view box are equal, so one unit of the drawing is one pixel of the view.
        svg.setViewBox(QRect(QPoint(), view->size()));
        svg.setTitle(windowTitle());
        // Destroyed at the end of this block, which completes the drawing before the buffer is
        // read below.
        QPainter painter(&svg);
        view->render(&painter);
    } else {
        view->grab().save(&buffer, "PNG");
    }
    std::string error;
    if (!WriteFileSafely(*path, buffer.data().toStdString(), &error))
        ShowMessage(CouldNotSave(*path, error));
}

void COddsDlg::SaveJson() {
    if (m_json.empty())
        return;
    const auto path = Desktop().ChooseSaveFile(
        {"JSON files (*.json)|*.json|All files (*.*)|*.*||", "odds.json", "json", ProgramDir()});
    if (!path)
        return;
    std::string error;
    if (!WriteFileSafely(*path, m_json, &error))
        ShowMessage(CouldNotSave(*path, error));
}

void COddsDlg::Stop() {
    if (!m_run)
        return;
    m_run->stop = true;
    // Holds up the window until the workers have seen the flag. This can't lock up, because their
    // calls to the window are queued and never waited for.
    m_run->thread.join();
    m_run.reset();
}

void COddsDlg::reject() {
    // Must come first: the base class only hides the dialog, and the runs would go on behind it.
    Stop();
    QDialog::reject();
}

} // namespace qorv::gui
