// The results summary after a run: the recap with its stars, the report opened through
// the seam and the main window's Publish Site.

#include "GuiSupport.h"

#include "gui/booking/RunSummaryDlg.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>

using namespace qorv;
using namespace qorv::gui;
using qorv::test::CGuiSeam;
using qorv::test::Child;

// Checks the results summary dialog with a summary written by hand, so no show has to be run. The
// first test gives the dialog a publish action found from a child widget, then opens the report,
// publishes and closes it with Escape. The second leaves out the action and the waiting text and
// checks that their widgets are hidden. The seam records the opened report, so it is created
// before the dialog in both tests.
class CRunSummaryTest : public QObject {
    Q_OBJECT

    static SRunSummary Harbor() {
        SRunSummary summary;
        summary.caption = "Harbor Havoc, 2026-05-01";
        summary.headline = "2 matches, 1 title change. Show rating: \u2605\u2605\u2605";
        // The recap is Markdown. The test looks for the names without their asterisks, which shows
        // that the text was rendered and not just copied.
        summary.recap = "# Harbor Havoc\n\n2026-05-01\n\n**Victor Sable** def. Cole Ransom by pin "
                        "\u2014 new Tidewater Heavyweight champion \u2014 \u2605\u2605\u2605\u00BD"
                        "\n\n**Show rating:** \u2605\u2605\u2605\n\n";
        summary.titleChanges = {"Victor Sable, new Tidewater Heavyweight champion"};
        summary.reportPath = "/shows/Harbor_Havoc.htm";
        summary.matches = 2;
        summary.waiting =
            "The results of Harbor Havoc reach the site when the federation is saved.";
        return summary;
    }

private slots:
    void theRecapOpensTheReportAndPublishesByKeyboard() {
        CGuiSeam seam;
        QWidget frame;
        auto* publish = new QAction("&Publish Site…", &frame);
        // The action is set up under the frame with this object name before the search from the
        // child widget below.
        publish->setObjectName("actionPublishSite");
        int published = 0;
        connect(publish, &QAction::triggered, [&] { ++published; });
        auto* above = new QWidget(&frame); // a dialog above the main window finds its action
        QCOMPARE(PublishSiteAction(above), publish);

        CRunSummaryDlg dialog(Harbor(), PublishSiteAction(above));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QCOMPARE(dialog.windowTitle(), QString("Results of Harbor Havoc, 2026-05-01"));
        const QString recap = Child<QTextBrowser>(&dialog, "recap")->toPlainText();
        QVERIFY2(recap.contains("Victor Sable def. Cole Ransom by pin"), qPrintable(recap));
        QVERIFY(recap.contains(QString::fromUtf8("\u2605\u2605\u2605\u00BD")));
        QVERIFY(!recap.contains("**"));
        QVERIFY(Child<QLabel>(&dialog, "headline")->text().startsWith("2 matches"));
        QVERIFY(Child<QLabel>(&dialog, "waiting")->isVisibleTo(&dialog));

        // The offscreen platform fires no access keys: the buttons are pressed, and the
        // layout test walks the keys for clashes.
        qorv::test::Click(&dialog, "openReport");
        // Comparing the whole list checks the path and also that the report was opened exactly
        // once.
        QCOMPARE(seam.Desktop().opened, std::vector<std::string>{"/shows/Harbor_Havoc.htm"});
        qorv::test::Click(&dialog, "publishSite");
        QCOMPARE(published, 1);
        // Neither opening the report nor publishing may close the dialog. Only the Escape below
        // does.
        QVERIFY(dialog.isVisible());
        QCOMPARE(Child<QPushButton>(&dialog, "openReport")->text(), QString("&Open Report"));
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
    }

    void withoutTheMainWindowThereIsNoPublishButton() {
        CGuiSeam seam;
        QWidget alone;
        // A widget without a main window above it gives null, the same value passed to the dialog
        // below.
        QVERIFY(!PublishSiteAction(&alone));
        SRunSummary summary = Harbor();
        summary.waiting.clear();
        CRunSummaryDlg dialog(summary, nullptr);
        // The dialog is never shown in this test, so isVisible would be false for every child.
        // isVisibleTo tells whether the child would appear if the dialog were shown.
        QVERIFY(!Child<QPushButton>(&dialog, "publishSite")->isVisibleTo(&dialog));
        QVERIFY(!Child<QLabel>(&dialog, "waiting")->isVisibleTo(&dialog));
        QVERIFY(Child<QPushButton>(&dialog, "openReport")->isVisibleTo(&dialog));
    }
};

QTEST_MAIN(CRunSummaryTest)
#include "RunSummaryTest.moc"
