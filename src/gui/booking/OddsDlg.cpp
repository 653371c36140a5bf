/*
 * Runs the odds in a separate process and shows its figures in the dialog. Start writes the card
 * and federation to temporary files, launches the program on them and returns at once; from then
 * on the process's signals drive the work. TakeProgress turns standard error into the progress bar
 * and a list of notes, and Finished turns standard output into the figures or a failure message.
 * m_process and m_files live for one run: set in Start, and given up together when the process
 * ends, fails to start or is killed by Stop.
 */
#include "gui/booking/OddsDlg.h"

#include "ui_OddsDlg.h"

#include "card/CardFile.h"
#include "gui/booking/BookingSupport.h"
#include "platform/Desktop.h"
#include "platform/Program.h"
#include "platform/Seam.h"
#include "roster/Federation.h"
#include "roster/TextLines.h"
#include "runner/OddsReport.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace qorv::gui {

namespace {

// `odds` stops with this status after printing the figures of a run cut short.
constexpr int kExitInterrupted = 130;
constexpr const char* kNoProgram = "qorv-cli, which makes the runs, was not found beside qorv "
                                   "or on the PATH.";
constexpr const char* kBadSeed = "The first seed must be a whole number from 0 to 4294967295.";

// A file only this user can read, removed when the object goes; `path` is empty when it
// could not be made or written (then `error` says why).
class CPrivateFile {
public:
    // mkstemp replaces the X's in place, so the pattern is a modifiable string and afterwards
    // holds the real file name.
    explicit CPrivateFile(const std::string& text) {
        std::string pattern = QDir::tempPath().toStdString() + "/qorv-odds-XXXXXX";
        const int fd = ::mkstemp(pattern.data()); // 0600
        if (fd < 0) {
            error = ErrorReason(errno);
            return;
        }
        std::string_view rest = text;
        // write may take only part of the text: if 4096 of 10000 bytes go out, the remaining 5904
        // are tried on the next pass. A call interrupted by a signal is simply repeated.
        while (!rest.empty()) {
            const ssize_t written = ::write(fd, rest.data(), rest.size());
            if (written < 0 && errno == EINTR)
                continue;
            // A return of 0 sets no errno, so it is reported as a full disk instead of with a
            // stale reason.
            if (written <= 0) {
                error = ErrorReason(written < 0 ? errno : ENOSPC);
                break;
            }
            rest.remove_prefix(static_cast<std::size_t>(written));
        }
        // close can report a write error that came late. An earlier error is kept, as it is nearer
        // the cause.
        if (::close(fd) != 0 && error.empty())
            error = ErrorReason(errno);
        // The path is published only for a complete file; a partly written one is removed here,
        // because the destructor skips an empty path.
        if (error.empty())
            path = pattern;
        else
            ::unlink(pattern.c_str());
    }
    ~CPrivateFile() {
        if (!path.empty())
            ::unlink(path.c_str());
    }
    // A copy would remove the same file a second time, or while the other object still needs it.
    CPrivateFile(const CPrivateFile&) = delete;
    CPrivateFile& operator=(const CPrivateFile&) = delete;

    std::string path;
    std::string error;
};

} // namespace

struct COddsDlg::SPrivateFiles {
    SPrivateFiles(const std::string& cardText, const std::string& fedText)
        : card(cardText), federation(fedText) {}
    CPrivateFile card;
    CPrivateFile federation;
};

QString OddsProgram() {
    const QString beside = QCoreApplication::applicationDirPath() + "/qorv-cli";
    if (QFileInfo(beside).isExecutable())
        return beside;
    // Gives an empty string when the search fails, which Start turns into its message.
    return QStandardPaths::findExecutable("qorv-cli");
}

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
    // Nine tenths of the usable screen: 1920 by 1080 allows 1728 by 972.
    const QSize room = screen() ? screen()->availableGeometry().size() * 9 / 10 : wanted;
    // The dialog's hint minus that of the figures is the space the other widgets and margins take,
    // so adding it to the wanted size gives the whole dialog. boundedTo comes last, so the screen
    // limit wins over both other sizes.
    resize(sizeHint().expandedTo(wanted + sizeHint() - m_ui->figures->sizeHint()).boundedTo(room));
    connect(m_ui->start, &QPushButton::clicked, this, &COddsDlg::Start);
    connect(m_ui->cancel, &QPushButton::clicked, this, &COddsDlg::Cancel);
    connect(m_ui->copy, &QPushButton::clicked, this, &COddsDlg::Copy);
    connect(m_ui->saveJson, &QPushButton::clicked, this, &COddsDlg::SaveJson);
    connect(m_ui->close, &QPushButton::clicked, this, &COddsDlg::reject);
}

COddsDlg::~COddsDlg() {
    // Must come before the members go: a process still running would otherwise lose its files and
    // could signal a half-destroyed dialog.
    Stop();
}

QString COddsDlg::Figures() const {
    return m_ui->figures->toPlainText();
}

void COddsDlg::Start() {
    if (Running())
        return;
    // The test is whether a seed came back, not its value, so 0 is accepted.
    const auto seed = ParseSeed(S(m_ui->seed->text().trimmed()));
    if (!seed) {
        ShowMessage(kBadSeed);
        return;
    }
    const QString program = OddsProgram();
    if (program.isEmpty()) {
        ShowMessage(kNoProgram);
        return;
    }
    // The card and federation as they are now, unsaved changes included; the open
    // federation is only read.
    m_files = std::make_unique<SPrivateFiles>(CardFileText(m_card, m_federation),
                                              FederationText(m_federation));
    // Both files are checked before anything is launched. If one failed, the reset also removes
    // the other.
    for (const CPrivateFile* file : {&m_files->card, &m_files->federation}) {
        if (file->path.empty()) {
            ShowMessage("Could not write a temporary file in " + QDir::tempPath().toStdString() +
                        ": " + file->error);
            m_files.reset();
            return;
        }
    }

    // Drops what the previous run left, so that its notes, cancel flag or JSON can't be taken for
    // this run's.
    m_errors.clear();
    m_notes.clear();
    m_json.clear();
    m_cancelled = false;
    m_ui->figures->clear();
    m_ui->progress->setRange(0, m_ui->runs->value());
    m_ui->progress->setValue(0);
    m_ui->status->setText(tr("Starting…"));
    m_process = new QProcess(this);
    connect(m_process, &QProcess::readyReadStandardError, this, &COddsDlg::TakeProgress);
    connect(m_process, &QProcess::finished, this, &COddsDlg::Finished);
    connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        // A process that never started sends no finished signal.
        if (error != QProcess::FailedToStart || !m_process)
            return;
        const std::string reason = S(m_process->errorString());
        // The process is still sending this signal, so it is deleted later from the event loop,
        // not here.
        m_process->deleteLater();
        m_process = nullptr;
        m_files.reset();
        ShowRunning(false);
        m_ui->status->setText(tr("Failed"));
        ShowMessage("qorv-cli could not be started: " + reason);
    });
    // The arguments go as a list without a shell, so a path with spaces stays one argument.
    m_process->start(program, {"odds", Q(m_files->card.path), "--fed", Q(m_files->federation.path),
                               "--program-dir", Q(ProgramDir()), "--runs",
                               QString::number(m_ui->runs->value()), "--seed",
                               QString::number(*seed), "--json"});
    ShowRunning(true);
}

void COddsDlg::Cancel() {
    if (!Running())
        return;
    // As Ctrl+C: the command prints the figures of the runs finished so far.
    m_cancelled = true;
    ::kill(static_cast<pid_t>(m_process->processId()), SIGINT);
    m_ui->status->setText(tr("Stopping…"));
}

// Output arrives in arbitrary pieces, so only whole lines are taken and the tail waits in
// m_errors. "3 of 100 ru" does nothing until "ns done" and its newline arrive; then the bar goes
// to 3. Cutting at the newline byte before decoding also keeps multi-byte characters whole.
void COddsDlg::TakeProgress() {
    static const QRegularExpression progress(R"(^(\d+) of (\d+) runs done$)");
    m_errors += m_process->readAllStandardError();
    qsizetype end = 0;
    while ((end = m_errors.indexOf('\n')) >= 0) {
        const QString line = QString::fromUtf8(m_errors.left(end));
        m_errors.remove(0, end + 1);
        if (const auto match = progress.match(line); match.hasMatch()) {
            m_ui->progress->setValue(match.captured(1).toInt());
            m_ui->status->setText(
                tr("%1 of %2 runs done").arg(match.captured(1), match.captured(2)));
        } else if (!line.isEmpty()) {
            m_notes << line;
        }
    }
}

void COddsDlg::Finished(int exitCode, QProcess::ExitStatus status) {
    // Takes what is still unread, then treats an unfinished last line as a note. This and the
    // reading of standard output must come before m_process is cleared.
    TakeProgress();
    if (!m_errors.isEmpty())
        m_notes << QString::fromUtf8(m_errors);
    m_errors.clear();
    const std::string out = m_process->readAllStandardOutput().toStdString();
    m_process->deleteLater();
    m_process = nullptr;
    m_files.reset();
    ShowRunning(false);

    // An interrupted run counts as well, since it still prints figures for the runs it finished.
    const bool figures =
        status == QProcess::NormalExit && (exitCode == 0 || exitCode == kExitInterrupted);
    const auto text = figures ? OddsTextFromJson(out) : std::nullopt;
    if (!text) {
        m_ui->status->setText(m_cancelled ? tr("Stopped") : tr("Failed"));
        // Silent only when the user cancelled and the signal itself ended the process. A cancelled
        // run that exited normally without figures still shows its notes or exit status.
        if (!m_cancelled || status == QProcess::NormalExit)
            ShowMessage(m_notes.isEmpty() ? "qorv-cli odds stopped without figures (exit status " +
                                                std::to_string(exitCode) + ")."
                                          : S(m_notes.join('\n')));
        return;
    }
    m_json = out;
    m_ui->figures->setPlainText(Q(*text));
    m_ui->status->setText(exitCode == kExitInterrupted ? tr("Partial figures") : tr("Done"));
    // Only a full run fills the bar; partial figures leave it at the last count reported.
    if (exitCode == 0)
        m_ui->progress->setValue(m_ui->progress->maximum());
    m_ui->copy->setEnabled(true);
    m_ui->saveJson->setEnabled(true);
}

void COddsDlg::ShowRunning(bool running) {
    m_ui->start->setEnabled(!running);
    m_ui->runs->setEnabled(!running);
    m_ui->seed->setEnabled(!running);
    m_ui->cancel->setEnabled(running);
    // Copy and save are only switched off here. Finished switches them on once there are figures,
    // so they stay off after a failed run.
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
    if (!m_process)
        return;
    // Disconnecting first keeps the kill from calling Finished, which would clear m_process while
    // this method still uses it. The files go last, after waiting up to five seconds for the
    // process to end.
    m_process->disconnect(this);
    m_process->kill();
    m_process->waitForFinished(5000);
    delete m_process;
    m_process = nullptr;
    m_files.reset();
}

void COddsDlg::reject() {
    Stop();
    QDialog::reject();
}

} // namespace qorv::gui
