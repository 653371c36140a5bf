#pragma once
// The setup dialog of a match between two, three or four wrestlers or tag teams
// ("Singles Match", "Triple Threat Match", "Four Way Match"): one form whose rows beyond
// the entry's number of participants are hidden.

#include "gui/booking/BookingSupport.h"
#include "resources/Gimmick.h"

#include "roster/Random.h"

#include <QDialog>

#include <array>
#include <memory>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QRadioButton;

namespace Ui {
class CMatchDlg;
}

namespace qorv {
class CFederation;
struct CCardEntry;
} // namespace qorv

namespace qorv::gui {

class CMatchDlg final : public QDialog {
    Q_OBJECT

public:
    // `entry.m_kind` (0..6) chooses the title, captions and number of participants.
    // A finish drawn at booking comes from `random` (Book a Card's), else from one of its own.
    CMatchDlg(CCardEntry& entry, CFederation& federation, QWidget* parent = nullptr,
              CRandom* random = nullptr);
    ~CMatchDlg() override;

    // Loads the gimmick a new entry starts with; false after "Gimmick file not found",
    // and the dialog is then not shown (it ends as cancelled).
    bool Prepare();
    // Opens on a booked match: its participants, title, winner, gimmick, finish and run-ins.
    void Fill(const CCardEntry& booked);
    // "&Ok": books the entry through the shared booking rules or shows why not.
    void accept() override;

private:
    void RefreshRunIns();
    void BuildWinsBy();
    std::vector<int> Participants() const;

    std::unique_ptr<Ui::CMatchDlg> m_ui;
    CCardEntry& m_entry;
    CFederation& m_federation;
    CRandom m_ownRandom;
    CRandom& m_random;
    int m_count;
    bool m_tag;
    CGimmick m_gimmick;
    std::string m_gimmickPath;
    std::unique_ptr<CGimmickPicker> m_picker;
    // The run-in flags by roster wrestler, kept here until "&Ok" books them.
    std::vector<std::array<bool, 4>> m_rows;
    int m_current = 0;
    std::vector<QRadioButton*> m_winners;
    std::vector<QComboBox*> m_participants;
    std::vector<QCheckBox*> m_attacks;
};

} // namespace qorv::gui
