#pragma once
// "Wrestler List - Select Team": every wrestler by his first name; "&Add" makes the selected
// one a member of the team.

#include "gui/roster/ListDlg.h"

namespace qorv {
class CFederation;
}

namespace qorv::gui {

class CTeamDlg;

class CMemberPickerDlg final : public CListDlg {
    Q_OBJECT

public:
    CMemberPickerDlg(CTeamDlg& opener, CFederation& federation, QWidget* parent = nullptr);

protected:
    void Add() override;

private:
    CTeamDlg& m_opener;
};

} // namespace qorv::gui
