#pragma once
// The windows of the federation's pages: title history, rankings and the published site.

class QWidget;

namespace qorv {
class CFederation;
}

namespace qorv::gui {

// The title-history window, modeless, deleted when closed.
QWidget* CreateTitleHistoryWindow(QWidget* parent, CFederation& federation);
// The rankings dialog, modal.
void RunRankings(QWidget* parent, CFederation& federation);
// "Publish Site...": asks where the site's index goes, writes the site with a progress
// window, says what went wrong or opens the index.
void RunPublishSite(QWidget* parent, const CFederation& federation);
inline constexpr const char* kSitePublishedQuestion =
    "The site has been published in\n%s\nWould you like to view it?";

} // namespace qorv::gui
