#include "gui/reports/ReportWindows.h"

#include "gui/reports/RankingsDlg.h"
#include "gui/reports/TitleHistoryDlg.h"

namespace qorv::gui {

QWidget* CreateTitleHistoryWindow(QWidget* parent, CFederation& federation) {
    return new CTitleHistoryDlg(federation, parent);
}

void RunRankings(QWidget* parent, CFederation& federation) {
    CRankingsDlg dialog(federation, parent);
    dialog.exec();
}

} // namespace qorv::gui
