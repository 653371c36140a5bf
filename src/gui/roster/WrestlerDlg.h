#pragma once
// "Wrestler Editor": one singles wrestler. Statistics, the move list and titles taken from
// other holders change the roster at once; every other field waits for "&Ok" (or ".HTML").

#include <QDialog>

#include <memory>
#include <string>

namespace Ui {
class CWrestlerDlg;
}

namespace qorv {
struct CMove;
struct CWrestler;
struct SWrestlerForm;
class CFederation;
} // namespace qorv

namespace qorv::gui {

class CWrestlerDlg final : public QDialog {
    Q_OBJECT

public:
    CWrestlerDlg(CWrestler& wrestler, CFederation& federation, QWidget* parent = nullptr);
    ~CWrestlerDlg() override;

    void accept() override;

    CWrestler& Wrestler() { return m_wrestler; }
    // The pickers' additions: a copy of a library move, a title. True when added.
    bool AddMove(const CMove& move);
    bool AddTitle(const std::string& title);
    // Shows the record's move list again after moves were added to it.
    void ShowMoves();

private:
    SWrestlerForm Form() const;
    void ShowStats();
    void ChangeStat(int& stat, bool raise);
    void PickMoves();
    void EditMove();
    void RemoveMove();
    void PickTitles();
    void RemoveTitle();
    void WriteProfile();
    void Export();

    std::unique_ptr<Ui::CWrestlerDlg> m_ui;
    CWrestler& m_wrestler;
    CFederation& m_federation;
};

} // namespace qorv::gui
