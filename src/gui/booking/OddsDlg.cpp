#include "gui/booking/OddsDlg.h"

#include "ui_OddsDlg.h"

#include "card/Card.h"
#include "card/CardFile.h"
#include "gui/booking/BookingSupport.h"
#include "narration/MatchContext.h"
#include "platform/Desktop.h"
#include "platform/Program.h"
#include "platform/Seam.h"
#include "roster/Federation.h"
#include "roster/TextLines.h"
#include "runner/Odds.h"
#include "runner/OddsReport.h"

#include <QClipboard>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>

#include <sstream>

namespace qorv::gui {

namespace {

constexpr const char* kBadSeed = "The first seed must be a whole number from 0 to 4294967295.";

} // namespace

struct COddsDlg::SRun {
    SOddsSource source;
    std::unique_ptr<COdds> odds;
    std::unique_ptr<COddsCollector> collector;
    std::string event;
    std::vector<std::string> messages;
    std::atomic<bool> stop{false};
    std::thread thread;
};

COddsDlg::COddsDlg(const CCard& card, const CFederation& federation, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::COddsDlg>()), m_card(card),
      m_federation(federation) {
    m_ui->setupUi(this);
    // The figures line up in columns.
    m_ui->figures->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_ui->figures->setMinimumSize(fontMetrics().averageCharWidth() * 80,
                                  fontMetrics().height() * 20);
    // Opens wide enough for the figures' longest lines, as far as the screen allows.
    const QFontMetrics fixed(m_ui->figures->font());
    const QSize wanted(fixed.averageCharWidth() * 104, fixed.lineSpacing() * 32);
    const QSize room = screen() ? screen()->availableGeometry().size() * 9 / 10 : wanted;
    resize(sizeHint().expandedTo(wanted + sizeHint() - m_ui->figures->sizeHint()).boundedTo(room));
    connect(m_ui->start, &QPushButton::clicked, this, &COddsDlg::Start);
    connect(m_ui->cancel, &QPushButton::clicked, this, &COddsDlg::Cancel);
    connect(m_ui->copy, &QPushButton::clicked, this, &COddsDlg::Copy);
    connect(m_ui->saveJson, &QPushButton::clicked, this, &COddsDlg::SaveJson);
    connect(m_ui->close, &QPushButton::clicked, this, &COddsDlg::reject);
}

COddsDlg::~COddsDlg() {
    Stop();
}

QString COddsDlg::Figures() const {
    return m_ui->figures->toPlainText();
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
    if (*seed + runs - 1 > 0xFFFFFFFFLL) {
        ShowMessage("The seeds would go past 4294967295: lower the first seed or the runs.");
        return;
    }
    // The card and federation as they are now, unsaved changes included, copied: the runs
    // never touch the open federation.
    auto run = std::make_unique<SRun>();
    SOddsSource& source = run->source;
    source.federation = CopyFederation(m_federation);
    source.asRead = std::make_unique<CFederationSnapshot>(*source.federation);
    source.settings = MakeRunSettings(*seed, std::nullopt, false, ProgramDir(), Clock());
    CCard booked;
    CRandom booking(*seed);
    auto error = ParseCardText(CardFileText(m_card, m_federation), "the card", source.card);
    if (!error)
        error = BookParsedCard(*source.card, *source.federation, booked, booking, {},
                               &source.files.gimmicks);
    if (error) {
        ShowMessage(*error);
        return;
    }
    run->odds = std::make_unique<COdds>(booked, *source.federation);
    run->event = booked.m_eventName;
    run->collector = std::make_unique<COddsCollector>(*run->odds, *seed, runs);
    // Progress comes from the workers: the window hears of it in its own thread, about a
    // hundred times a run at most.
    const long long step = std::max(1LL, runs / 100);
    SRun* going = run.get();
    run->collector->onProgress = [this, going, step, runs](long long done) {
        if (done % step != 0 && done != runs)
            return;
        QMetaObject::invokeMethod(
            this, [this, done] { Progress(done); }, Qt::QueuedConnection);
    };

    m_json.clear();
    m_ui->figures->clear();
    m_ui->progress->setRange(0, static_cast<int>(runs));
    m_ui->progress->setValue(0);
    m_ui->status->setText(tr("Starting…"));
    m_run = std::move(run);
    const int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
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
    if (!m_run)
        return;
    m_ui->progress->setValue(static_cast<int>(done));
    if (!m_run->stop)
        m_ui->status->setText(
            tr("%1 of %2 runs done").arg(done).arg(m_run->collector->RunsAsked()));
}

void COddsDlg::Finished() {
    if (!m_run)
        return;
    m_run->thread.join();
    std::unique_ptr<SRun> run = std::move(m_run);
    ShowRunning(false);
    if (const auto& failure = run->collector->Failure()) {
        m_ui->status->setText(tr("Failed"));
        ShowMessage(*failure);
        return;
    }
    SOddsHeader header;
    header.event = run->event;
    header.runsAsked = run->collector->RunsAsked();
    header.runsDone = run->odds->Runs();
    header.firstSeed = run->collector->FirstSeed();
    header.partial = header.runsDone < header.runsAsked;
    std::ostringstream json;
    WriteOddsJson(json, header, *run->odds);
    m_json = json.str();
    const auto text = OddsTextFromJson(m_json);
    m_ui->figures->setPlainText(Q(text ? *text : std::string()));
    m_ui->status->setText(header.partial ? tr("Partial figures") : tr("Done"));
    // The bar stays where the runs stopped.
    m_ui->progress->setValue(static_cast<int>(header.runsDone));
    m_ui->copy->setEnabled(true);
    m_ui->saveJson->setEnabled(true);
    for (const std::string& message : run->messages)
        ShowMessage(message);
}

void COddsDlg::ShowRunning(bool running) {
    m_ui->start->setEnabled(!running);
    m_ui->runs->setEnabled(!running);
    m_ui->seed->setEnabled(!running);
    m_ui->cancel->setEnabled(running);
    if (running) {
        m_ui->copy->setEnabled(false);
        m_ui->saveJson->setEnabled(false);
        m_ui->cancel->setFocus();
    } else {
        m_ui->start->setFocus();
    }
}

void COddsDlg::Copy() {
    QGuiApplication::clipboard()->setText(m_ui->figures->toPlainText());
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
    m_run->thread.join();
    m_run.reset();
}

void COddsDlg::reject() {
    Stop();
    QDialog::reject();
}

} // namespace qorv::gui
