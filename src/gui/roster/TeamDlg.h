#pragma once
// "Team Editor": one tag team. Nothing reaches the record before a successful "&Ok".

#include <QDialog>

#include <memory>
#include <string>

namespace Ui {
class CTeamDlg;
}

namespace qorv {
struct CTeam;
class CFederation;
} // namespace qorv

namespace qorv::gui {

class CTeamDlg final : public QDialog {
    Q_OBJECT

public:
    CTeamDlg(CTeam& team, CFederation& federation, QWidget* parent = nullptr);
    ~CTeamDlg() override;

    void accept() override;

    // The pickers' additions. True when added.
    bool AddMember(const std::string& name);
    bool AddTitle(const std::string& title);

private:
    void PickMembers();
    void PickTitles();

    std::unique_ptr<Ui::CTeamDlg> m_ui;
    CTeam& m_team;
    CFederation& m_federation;
};

} // namespace qorv::gui
