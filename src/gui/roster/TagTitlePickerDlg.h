#pragma once
// "Title List - Select a Tag Title": the federation's tag titles; "&Add" gives the selected one to
// the team.

#include "gui/roster/ListDlg.h"

namespace qorv {
class CFederation;
}

namespace qorv::gui {

class CTeamDlg;

class CTagTitlePickerDlg final : public CListDlg {
    Q_OBJECT

public:
    CTagTitlePickerDlg(CTeamDlg& opener, CFederation& federation, QWidget* parent = nullptr);

protected:
    void Add() override;

private:
    CTeamDlg& m_opener;
};

} // namespace qorv::gui
