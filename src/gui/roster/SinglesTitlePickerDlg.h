#pragma once
// "Title List - Select a singles Title": the federation's singles titles; "&Add" gives the selected
// one to the wrestler.

#include "gui/roster/ListDlg.h"

namespace qorv {
class CFederation;
}

namespace qorv::gui {

class CWrestlerDlg;

class CSinglesTitlePickerDlg final : public CListDlg {
    Q_OBJECT

public:
    CSinglesTitlePickerDlg(CWrestlerDlg& opener, CFederation& federation,
                           QWidget* parent = nullptr);

protected:
    void Add() override;

private:
    CWrestlerDlg& m_opener;
};

} // namespace qorv::gui
