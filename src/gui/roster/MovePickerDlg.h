#pragma once
// "Move List - Select a move": the moves library's moves, copied into the wrestler as
// selected (several at once, narrowed by the find box), 75 random draws at once
// ("&Rand Set"), or from a move-set file ("Add F&ile").

#include "gui/roster/ListDlg.h"
#include "platform/Desktop.h"
#include "roster/Random.h"

namespace qorv::gui {

class CWrestlerDlg;

class CMovePickerDlg final : public CListDlg {
    Q_OBJECT

public:
    CMovePickerDlg(CWrestlerDlg& opener, QWidget* parent = nullptr);

protected:
    void Add() override;
    void Edit() override;   // "&Rand Set"
    void Remove() override; // "Add F&ile"

private:
    // "Rand Set" draws, seeded when the dialog opens.
    CRandom m_random{Clock().Seconds()};
    CWrestlerDlg& m_opener;
};

} // namespace qorv::gui
