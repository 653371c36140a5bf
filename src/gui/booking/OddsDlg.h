#pragma once
// "Preview Odds": the card as booked in Book a Card, run many times on the federation as it
// is in the window, with the figures `qorv-cli odds --ratings` gives, drawn as charts of the
// match chosen in the list of the card's matches. The runs are made on threads of this program,
// on a copy of the card and federation, so the window stays responsive and the open
// federation is never touched; the charts follow the runs as they come in.

#include <QDialog>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

class QChartView;

namespace Ui {
class COddsDlg;
}

namespace qorv {
class CCard;
class CFederation;
class COdds;
struct SOddsMatchView;
} // namespace qorv

namespace qorv::gui {

class COddsDlg final : public QDialog {
    Q_OBJECT

public:
    COddsDlg(const CCard& card, const CFederation& federation, QWidget* parent = nullptr);
    ~COddsDlg() override;

    // The figures as text, as `qorv-cli odds --ratings` prints them; empty until a run has
    // ended.
    QString Figures() const;
    bool Running() const { return m_run != nullptr; }

    // Escape and the close box stop a run that is going on, then close.
    void reject() override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void Start();
    void Cancel();
    void Copy();
    void SaveChart();
    void SaveJson();
    void Progress(long long done);
    void Snapshot(std::shared_ptr<const COdds> odds);
    void Finished();
    void ShowRunning(bool running);
    void Stop();
    // The figures of `odds` in the list of matches and the charts of the chosen one.
    void ShowFigures(const COdds& odds);
    void ShowMatch();
    QChartView* CurrentChart() const;

    std::unique_ptr<Ui::COddsDlg> m_ui;
    const CCard& m_card;
    const CFederation& m_federation;
    QChartView* m_winsChart;
    QChartView* m_finishesChart;
    QChartView* m_lengthChart;
    // The runs going on: their copies of the card and federation, the counts, the thread.
    struct SRun;
    std::unique_ptr<SRun> m_run;
    std::vector<SOddsMatchView> m_matches; // as last shown
    std::string m_json; // the figures of the last run, as `odds --json` gives them
    std::string m_text; // and as text
};

} // namespace qorv::gui
