#pragma once
// "Preview Odds": the card as booked in Book a Card, run many times on the federation as it
// is in the window, with the figures `qorv-cli odds` gives. The runs are made by a
// `qorv-cli odds --json` process, fed the card and the federation through private temporary
// files, so the window stays responsive and the open federation is never touched.

#include <QDialog>
#include <QProcess>

#include <memory>
#include <string>

namespace Ui {
class COddsDlg;
}

namespace qorv {
class CCard;
class CFederation;
} // namespace qorv

namespace qorv::gui {

class COddsDlg final : public QDialog {
    Q_OBJECT

public:
    COddsDlg(const CCard& card, const CFederation& federation, QWidget* parent = nullptr);
    ~COddsDlg() override;

    // The figures as text, empty until a run of the odds has ended.
    QString Figures() const;
    bool Running() const { return m_process && m_process->state() != QProcess::NotRunning; }

    // Escape and the close box stop a run that is going on, then close.
    void reject() override;

private:
    void Start();
    void Cancel();
    void Copy();
    void SaveJson();
    void TakeProgress();
    void Finished(int exitCode, QProcess::ExitStatus status);
    void ShowRunning(bool running);
    void Stop();

    std::unique_ptr<Ui::COddsDlg> m_ui;
    const CCard& m_card;
    const CFederation& m_federation;
    QProcess* m_process = nullptr; // the odds process of the run going on
    struct SPrivateFiles;
    std::unique_ptr<SPrivateFiles> m_files; // the card and federation it reads
    QByteArray m_errors;                    // its standard error not yet taken
    QStringList m_notes;                    // its lines other than progress
    std::string m_json;                     // the figures of the last run, as it gave them
    bool m_cancelled = false;
};

// The `qorv-cli` to run: beside this program, else on the PATH; empty when there is none.
QString OddsProgram();

} // namespace qorv::gui
