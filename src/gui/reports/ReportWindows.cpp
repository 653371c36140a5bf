#include "gui/reports/ReportWindows.h"

namespace qorv::gui {

// The windows come with their own issue; until then nothing opens.
bool ReportWindowsAvailable() {
    return false;
}

QWidget* CreateTitleHistoryWindow(QWidget*, CFederation&) {
    return nullptr;
}

void RunRankings(QWidget*, CFederation&) {}

} // namespace qorv::gui
