#pragma once
// "Preview Odds": the card as booked in Book a Card, run many times on the federation as it
// is in the window, with the figures `qorv-cli odds` gives. The runs are made on threads of
// this program, on a copy of the card and federation, so the window stays responsive and
// the open federation is never touched.

#include <QDialog>

#include <atomic>
#include <memory>
#include <string>
#include <thread>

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
    bool Running() const { return m_run != nullptr; }

    // Escape and the close box stop a run that is going on, then close.
    void reject() override;

private:
    void Start();
    void Cancel();
    void Copy();
    void SaveJson();
    void Progress(long long done);
    void Finished();
    void ShowRunning(bool running);
    void Stop();

    std::unique_ptr<Ui::COddsDlg> m_ui;
    const CCard& m_card;
    const CFederation& m_federation;
    // The runs going on: their copies of the card and federation, the counts, the thread.
    struct SRun;
    std::unique_ptr<SRun> m_run;
    std::string m_json; // the figures of the last run, as `odds --json` gives them
};

} // namespace qorv::gui
