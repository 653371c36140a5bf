#pragma once
// The windows of the federation's pages: title history and rankings.

class QWidget;

namespace qorv {
class CFederation;
}

namespace qorv::gui {

// The title-history window, modeless, deleted when closed.
QWidget* CreateTitleHistoryWindow(QWidget* parent, CFederation& federation);
// The rankings dialog, modal.
void RunRankings(QWidget* parent, CFederation& federation);

} // namespace qorv::gui
