#pragma once
// The move library editor: a modeless window on one move-set file, loaded into the moves
// library while it is open. "&Ok" saves the file; closing it any other way discards the
// changes. Either way the moves library is given back from moves/moves.qms.

#include "gui/roster/ListDlg.h"

#include <string>

namespace qorv {
class CFederation;
}

namespace qorv::gui {

class CMoveLibraryDlg final : public CListDlg {
    Q_OBJECT

public:
    // The moves library must already hold the file's moves (OpenMoveSet).
    CMoveLibraryDlg(const std::string& path, CFederation& federation, QWidget* parent = nullptr);
    ~CMoveLibraryDlg() override;

    void reject() override;

protected:
    void Add() override;
    void Edit() override;
    void Remove() override;
    void Ok() override;
    void Activate() override { Edit(); }
    void closeEvent(QCloseEvent* event) override;

private:
    // Gives the moves library back once.
    void Finish();

    std::string m_path;
    CFederation& m_federation;
    bool m_finished = false;
};

} // namespace qorv::gui
