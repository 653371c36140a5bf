/*
 * Opens the title history window and the rankings dialog, and carries out the publishing of the
 * site. Publishing is one straight run: a chosen index path gives the output folder, the site is
 * written there, and a refused foreign folder may be retried once with force. A remaining refusal
 * ends the run with its message, while warnings are shown and the run goes on to the offer to view
 * the page.
 */
#include "gui/reports/ReportWindows.h"

#include "gui/reports/RankingsDlg.h"
#include "gui/reports/TitleHistoryDlg.h"
#include "pages/Site.h"
#include "platform/Desktop.h"
#include "platform/Program.h"
#include "roster/Text.h"

#include <QCoreApplication>
#include <QProgressDialog>

#include <filesystem>

namespace qorv::gui {

QWidget* CreateTitleHistoryWindow(QWidget* parent, CFederation& federation) {
    return new CTitleHistoryDlg(federation, parent);
}

void RunRankings(QWidget* parent, CFederation& federation) {
    CRankingsDlg dialog(federation, parent);
    dialog.exec();
}

void RunPublishSite(QWidget* parent, const CFederation& federation) {
    // The site is the folder its index is saved in.
    SFileChoice choice;
    choice.filter = "Web Site (index.html)|index.html||";
    choice.initialName = ProgramDir() + "site/index.html";
    choice.defaultExt = "html";
    choice.directory = ProgramDir();
    const std::optional<std::string> index = Desktop().ChooseSaveFile(choice);
    if (!index)
        return;
    SSiteOptions options;
    // Only the folder of the choice is kept: /a/site/index.html gives /a/site, and the page opened
    // at the end is index.html in it, whatever file name was picked.
    options.outDir = std::filesystem::path(*index).parent_path().string();
    options.programDir = ProgramDir();
    options.today = Clock().Today();

    // The null button text leaves the window without a Cancel button, so publishing can't be
    // interrupted from it.
    QProgressDialog progress(QObject::tr("Publishing the site…"), QString(), 0, 1, parent);
    progress.setWindowTitle(QObject::tr("Publish Site"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    options.progress = [&progress](int done, int total) {
        // The total must be set before the value. With the starting maximum of 1, reporting 1 of
        // 40 first would count as finished and reset the window.
        progress.setMaximum(total);
        progress.setValue(done);
        QCoreApplication::processEvents();
    };
    std::vector<std::string> warnings;
    auto refusal = PublishFederationSite(federation, options, &warnings);
    progress.reset();
    // Other refusals skip this question and go straight to the message below, since force is set
    // only after a Yes here.
    if (refusal && refusal->foreignFolder) {
        // The library refuses a folder of someone else's files; here the user may overrule.
        const std::string question =
            refusal->message +
            ".\n\nPublish the site there all the same? Files named as the site's pages are "
            "replaced; nothing else in the folder is touched or removed.";
        if (Desktop().Ask(kMessageTitle, question, EButtons::YesNo) != EAnswer::Yes)
            return;
        options.force = true;
        refusal = PublishFederationSite(federation, options, &warnings);
        progress.reset();
    }
    if (refusal) {
        ShowMessage(refusal->message);
        return;
    }
    if (!warnings.empty()) {
        std::string text = "Some lines of the results ledger could not be read, or reports "
                           "were not copied:";
        for (const std::string& warning : warnings)
            text += "\n" + warning;
        ShowMessage(text);
    }
    // Says where the site went, and opens it only when asked to.
    const std::string site = (std::filesystem::path(options.outDir) / "index.html").string();
    if (Desktop().Ask(kMessageTitle, FormatS(kSitePublishedQuestion, options.outDir),
                      EButtons::YesNo) == EAnswer::Yes)
        Desktop().OpenDocument(site);
}

} // namespace qorv::gui
