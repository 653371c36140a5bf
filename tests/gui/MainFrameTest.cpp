// The desktop program's shell through its real widgets: start-up, the main window's
// commands with the scripted seam, the roster list's rules and the typed codes.

#include "gui/MainFrame.h"
#include "gui/GuiSupport.h"
#include "gui/QorvApp.h"
#include "gui/RosterList.h"

#include "pages/TitleHistory.h"
#include "platform/Program.h"
#include "roster/Federation.h"
#include "roster/MoveLibrary.h"
#include "shell/FedCommands.h"
#include "shell/TypedCodes.h"

#include <QAction>
#include <QDialog>
#include <QListWidget>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>

#include <filesystem>
#include <fstream>

using namespace qorv;
using namespace qorv::gui;

namespace {

void AddWrestler(CFederation& f, const std::string& name) {
    auto w = std::make_unique<CWrestler>();
    w->m_name = name;
    f.AddWrestler(std::move(w));
}

QStringList Rows(CRosterList& list, ESection section) {
    QStringList rows;
    QTreeWidgetItem* sectionRow = list.SectionRow(section);
    for (int i = 0; i < sectionRow->childCount(); ++i)
        rows << sectionRow->child(i)->text(0);
    return rows;
}

QTreeWidgetItem* Row(CRosterList& list, ESection section, const QString& text) {
    QTreeWidgetItem* sectionRow = list.SectionRow(section);
    for (int i = 0; i < sectionRow->childCount(); ++i)
        if (sectionRow->child(i)->text(0) == text)
            return sectionRow->child(i);
    return nullptr;
}

// A single click, far enough from the last one not to make a double click.
void Click(CRosterList& list, QTreeWidgetItem* row) {
    QTest::qWait(QApplication::doubleClickInterval() + 20);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(row).center());
}

} // namespace

class MainFrameTest : public QObject {
    Q_OBJECT

private slots:
    void init() { m_seam = std::make_unique<test::CGuiSeam>(); }
    void cleanup() {
        m_seam.reset();
        SetDebugMode(false);
    }

    void startUpFailsOnAMissingDirectoryThenOnMissingMoves() {
        const std::string missing = m_seam->Path("no-such-folder");
        {
            CQorvApp app;
            QVERIFY(!app.InitInstance({missing, std::nullopt, std::nullopt}, false));
            QVERIFY(!app.MainFrame());
        }
        QCOMPARE(m_seam->Desktop().messages.size(), 1u);
        QCOMPARE(m_seam->Desktop().messages[0].title, std::string(kAppTitle));
        QCOMPARE(m_seam->Desktop().messages[0].text, "Qorv Directory Invalid.\n" + missing + "/");

        const std::string here = QDir::currentPath().toStdString();
        {
            CQorvApp app;
            QVERIFY(!app.InitInstance({m_seam->Path(""), std::nullopt, std::nullopt}, false));
        }
        QCOMPARE(m_seam->Desktop().messages.size(), 2u);
        QCOMPARE(m_seam->Desktop().messages[1].text,
                 std::string("The moves file could not be found, make sure it is in the Qorv "
                             "directory."));

        // With the bundled data it starts, and the program directory is absolute.
        {
            CQorvApp app;
            QVERIFY(app.InitInstance({QORV_SOURCE_DIR "/data", std::nullopt, std::nullopt}, false));
            QVERIFY(app.MainFrame());
            QCOMPARE(app.MainFrame()->windowTitle(), QString("Qorv Pro 4.1.0"));
            QVERIFY(ProgramDir().front() == '/' && ProgramDir().back() == '/');
            QVERIFY(MovesLibrary().Count() > 0);
        }
        QDir::setCurrent(QString::fromStdString(here));
    }

    void startOptionsAreRead() {
        std::string error;
        auto options = ParseStartOptions(
            {"qorv", "--seed", "42", "--date", "2026-03-04", "--program-dir", "/x"}, &error);
        QVERIFY(options);
        QCOMPARE(*options->seed, 42u);
        QCOMPARE(options->date->month, 3);
        QCOMPARE(*options->programDir, std::string("/x"));
        QVERIFY(!ParseStartOptions({"qorv", "--seed", "-1"}, &error));
        QVERIFY(!ParseStartOptions({"qorv", "--date", "2026-13-01"}, &error));
        QVERIFY(!ParseStartOptions({"qorv", "--bogus"}, &error));
    }

    void menusAndToolbarAreAsWritten() {
        CMainFrame frame;
        QStringList menus;
        for (QAction* a : frame.menuBar()->actions())
            menus << a->text();
        QCOMPARE(menus, QStringList({"&File", "&Resources", "F&ed", "&Help"}));
        const auto* toolBar = frame.findChild<QToolBar*>("toolBar");
        QVERIFY(toolBar);
        QStringList tips;
        int separators = 0;
        for (QAction* a : toolBar->actions())
            a->isSeparator() ? ++separators : (tips << a->toolTip(), 0);
        QCOMPARE(toolBar->actions().size(), 14);
        QCOMPARE(separators, 4);
        QCOMPARE(tips, QStringList({"Open Existing Fed", "Save Fed", "Create New Wrestler",
                                    "Create New Team", "Create New Title", "Create New Commentator",
                                    "Create New Referee", "Edit Current Selection",
                                    "Delete Current Selection", "Book Event"}));
    }

    void newAsksAndNoDiscards() {
        CMainFrame frame;
        AddWrestler(frame.Federation(), "Korvan");
        frame.Federation().m_changed = 1;
        frame.RosterList().Rebuild();
        m_seam->Desktop().answers = {EAnswer::Cancel, EAnswer::No};
        frame.New();
        QCOMPARE(Rows(frame.RosterList(), ESection::Wrestlers), QStringList({"Korvan"}));
        frame.New();
        QVERIFY(Rows(frame.RosterList(), ESection::Wrestlers).isEmpty());
        QCOMPARE(m_seam->Desktop().messages.size(), 2u);
        QCOMPARE(m_seam->Desktop().messages[0].text, std::string(kSaveChangesQuestion));
    }

    void saveAsThenOpenRebuildsTheList() {
        CMainFrame frame;
        AddWrestler(frame.Federation(), "Zed");
        AddWrestler(frame.Federation(), "amos");
        frame.Federation().m_changed = 1;
        m_seam->Desktop().files = {m_seam->Path("a.qfd")};
        frame.Save(); // never saved: asks for a name
        QCOMPARE(frame.Federation().m_path, m_seam->Path("a.qfd"));
        QCOMPARE(frame.Federation().m_changed, 0);
        QCOMPARE(Rows(frame.RosterList(), ESection::Wrestlers), QStringList({"amos", "Zed"}));

        CMainFrame other;
        m_seam->Desktop().files = {m_seam->Path("a.qfd")};
        other.Open();
        QCOMPARE(Rows(other.RosterList(), ESection::Wrestlers), QStringList({"amos", "Zed"}));

        // A save that cannot write: reported, and the federation stays changed.
        other.Federation().m_changed = 1;
        other.Federation().m_path = m_seam->Path("gone/a.qfd");
        other.Save();
        QCOMPARE(m_seam->Desktop().messages.back().text,
                 "Could not save " + m_seam->Path("gone/a.qfd") + ": no such file or directory");
        QCOMPARE(other.Federation().m_changed, 1);
    }

    void clickRuleAndOpenSectionsAcrossRebuild() {
        CMainFrame frame;
        frame.resize(600, 400);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        CRosterList& list = frame.RosterList();
        AddWrestler(frame.Federation(), "Korvan");
        list.Rebuild();

        QTreeWidgetItem* teams = list.SectionRow(ESection::Teams);
        Click(list, teams);
        QVERIFY(list.IsOpen(ESection::Teams));
        Click(list, list.SectionRow(ESection::Teams));
        QVERIFY(!list.IsOpen(ESection::Teams));
        Click(list, list.SectionRow(ESection::Wrestlers));
        QVERIFY(list.IsOpen(ESection::Wrestlers));

        list.Rebuild(); // as after Save
        QVERIFY(list.SectionRow(ESection::Wrestlers)->isExpanded());
        QVERIFY(!list.SectionRow(ESection::Teams)->isExpanded());

        // A click on a record selects it; one below the rows keeps the selection.
        QTreeWidgetItem* korvan = Row(list, ESection::Wrestlers, "Korvan");
        Click(list, korvan);
        QVERIFY(korvan->isSelected());
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                          QPoint(5, list.viewport()->height() - 3));
        QVERIFY(korvan->isSelected());

        // A double click on a section toggles it once and opens no editor.
        const bool wasOpen = list.IsOpen(ESection::Titles);
        QTest::qWait(QApplication::doubleClickInterval() + 20);
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, {},
                           list.visualItemRect(list.SectionRow(ESection::Titles)).center());
        QCOMPARE(list.IsOpen(ESection::Titles), !wasOpen);
    }

    void deleteAsksAndTakesOnlyThatRecord() {
        CMainFrame frame;
        AddWrestler(frame.Federation(), "Bobby");
        AddWrestler(frame.Federation(), "Bob");
        frame.RosterList().Rebuild();
        frame.Federation().m_changed = 0;
        frame.RosterList().SelectRow(Row(frame.RosterList(), ESection::Wrestlers, "Bob"));

        m_seam->Desktop().answers = {EAnswer::No};
        frame.DeleteSelection();
        QCOMPARE(frame.Federation().m_wrestlerCount, 2);
        QCOMPARE(m_seam->Desktop().messages.back().text, std::string("Delete Bob?"));

        m_seam->Desktop().answers = {EAnswer::Yes};
        frame.DeleteSelection();
        QCOMPARE(frame.Federation().m_wrestlerCount, 1);
        QCOMPARE(frame.Federation().m_wrestlers[0]->FirstName(), std::string("Bobby"));
        QCOMPARE(Rows(frame.RosterList(), ESection::Wrestlers), QStringList({"Bobby"}));
        QCOMPARE(frame.Federation().m_changed, 1);

        // A section row deletes nothing and asks nothing.
        const auto asked = m_seam->Desktop().messages.size();
        frame.RosterList().SelectRow(frame.RosterList().SectionRow(ESection::Wrestlers));
        frame.DeleteSelection();
        QCOMPARE(m_seam->Desktop().messages.size(), asked);
    }

    void typedCodesReachTheWindowButNotFromTheList() {
        CMainFrame frame;
        AddWrestler(frame.Federation(), "Bob");
        frame.RosterList().Rebuild();
        frame.RosterList().SelectRow(Row(frame.RosterList(), ESection::Wrestlers, "Bob"));

        // Typed into the roster list: nothing reaches the handler, not even "S".
        QTest::keyClicks(&frame.RosterList(), QString::fromLatin1(kTypedCodes[3].data()) + "S");
        QVERIFY(!DebugMode());
        QVERIFY(m_seam->Desktop().messages.empty());

        QTest::keyClicks(&frame, QString::fromLatin1(kTypedCodes[3].data()));
        QVERIFY(DebugMode());
        QCOMPARE(m_seam->Desktop().messages.back().text, std::string(kDebugMessage));
        QCOMPARE(m_seam->Desktop().messages.back().title, std::string(kAppTitle));

        // "S" typed into the window deletes the selected row (after the question).
        m_seam->Desktop().answers = {EAnswer::Yes};
        QTest::keyClicks(&frame, "S");
        QCOMPARE(frame.Federation().m_wrestlerCount, 0);

        QTest::keyClicks(&frame, QString::fromLatin1(kTypedCodes[2].data()));
        QCOMPARE(m_seam->Desktop().messages.back().text, std::string(kStableMessage));
        QTest::keyClicks(&frame, QString::fromLatin1(kTypedCodes[1].data()));
        QCOMPARE(m_seam->Desktop().messages.back().text, std::string(kCheatMessage));
    }

    void bookEventRefusesSmallRosters() {
        CMainFrame frame;
        AddWrestler(frame.Federation(), "A");
        frame.BookEvent();
        QCOMPARE(m_seam->Desktop().messages.back().text, std::string(kTwoWrestlersToBook));
        QCOMPARE(m_seam->Desktop().messages.back().title, std::string(kMessageTitle));
        AddWrestler(frame.Federation(), "B");
        frame.BookEvent();
        QCOMPARE(m_seam->Desktop().messages.back().text, std::string(kCrewToBook));
    }

    void bookEventClosesTheTitleHistoryWindowFirst() {
        const std::filesystem::path fed = m_seam->Path("fed.qfd");
        std::filesystem::copy_file(QORV_SOURCE_DIR "/data/samples/sample.qfd", fed);
        CMainFrame frame;
        QVERIFY(frame.Federation().Load(fed.string()));
        const std::string history = TitleHistoryPath(frame.Federation());
        std::ofstream(history) << "A wins X title on 1/2/2026\nB wins X title on 1/3/2026\n";
        frame.TitleHistory();
        QPointer<QDialog> window = frame.findChild<QDialog*>();
        QVERIFY(window && window->isVisible());
        test::Child<QListWidget>(window, "lines")->setCurrentRow(0);
        test::Click(window, "deleteLine");

        bool booked = false;
        std::string whenBooking;
        test::OnNextModal(
            [&](QWidget* dialog) {
                whenBooking = test::FileText(history);
                test::Click(dialog, "close");
            },
            &booked);
        frame.BookEvent();
        QVERIFY(booked);
        // What a run adds goes after the lines the window wrote back.
        QCOMPARE(whenBooking, std::string("B wins X title on 1/3/2026\n"));
        QTRY_VERIFY(!window);
    }

    void publishSiteWritesTheSiteWhereItsIndexIsChosenAndOpensIt() {
        const std::filesystem::path fed = m_seam->Path("fed.qfd");
        std::filesystem::copy_file(QORV_SOURCE_DIR "/data/samples/sample.qfd", fed);
        CMainFrame frame;
        QVERIFY(frame.Federation().Load(fed.string()));
        std::ofstream(TitleHistoryPath(frame.Federation())) << "Cole Ransom wins Tidewater "
                                                               "Heavyweight title on 1/2/2026\n";
        frame.TitleHistory();
        QPointer<QDialog> window = frame.findChild<QDialog*>();
        QVERIFY(window);

        m_seam->Desktop().files = {std::nullopt, m_seam->Path("site/index.html")};
        frame.PublishSite(); // cancelled: nothing written, nothing opened
        QVERIFY(!std::filesystem::exists(m_seam->Path("site")));
        QVERIFY(m_seam->Desktop().opened.empty());
        QTRY_VERIFY(!window); // the history window closed first, its lines written back

        frame.PublishSite();
        QCOMPARE(m_seam->Desktop().opened.size(), 1u);
        QCOMPARE(m_seam->Desktop().opened[0], m_seam->Path("site/index.html"));
        QVERIFY(test::FileText(m_seam->Path("site/titles/tidewater-heavyweight.html"))
                    .find("Cole Ransom") != std::string::npos);
        QVERIFY(m_seam->Desktop().messages.empty());
        const QAction* action = frame.findChild<QAction*>("actionPublishSite");
        QVERIFY(action);
        QCOMPARE(action->text(), QString("&Publish Site…"));
    }

    void helpOpensTheBundledManual() {
        CMainFrame frame;
        frame.Help();
        QCOMPARE(m_seam->Desktop().opened.size(), 1u);
        QCOMPARE(m_seam->Desktop().opened[0], ProgramDir() + "help/index.html");
    }

private:
    std::unique_ptr<test::CGuiSeam> m_seam;
};

QTEST_MAIN(MainFrameTest)
#include "MainFrameTest.moc"
