// The desktop program's shell through its real widgets: start-up, the main window's
// commands with the scripted seam, the roster list's rules and the typed codes.

#include "gui/MainFrame.h"
#include "gui/GuiSupport.h"
#include "gui/QorvApp.h"
#include "gui/RosterList.h"
#include "gui/RosterTable.h"

#include "card/Card.h"
#include "pages/TitleHistory.h"
#include "platform/Program.h"
#include "platform/Version.h"
#include "roster/Federation.h"
#include "roster/FileLock.h"
#include "roster/MoveLibrary.h"
#include "roster/Text.h"
#include "shell/ChangedOnDisk.h"
#include "shell/FedCommands.h"
#include "shell/TypedCodes.h"

#include <QAction>
#include <QDialog>
#include <QListWidget>
#include <QMenuBar>
#include <QPointer>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>

#include <filesystem>
#include <fstream>

using namespace qorv;
using namespace qorv::gui;

namespace {

// Changes the federation only. Tests that look at the roster list call Rebuild afterwards, and
// those that need unsaved changes set m_changed themselves.
void AddWrestler(CFederation& f, const std::string& name) {
    auto w = std::make_unique<CWrestler>();
    w->m_name = name;
    f.AddWrestler(std::move(w));
}

// Reads the names in the order of the tree, so comparing the result also checks the sorting.
// Closed sections are read just the same, since the items exist whether or not they are drawn.
QStringList Rows(CRosterList& list, ESection section) {
    QStringList rows;
    QTreeWidgetItem* sectionRow = list.SectionRow(section);
    for (int i = 0; i < sectionRow->childCount(); ++i)
        rows << sectionRow->child(i)->text(0);
    return rows;
}

// Compares the whole text, so "Bob" does not find "Bobby". Gives null when the section has no such
// row.
QTreeWidgetItem* Row(CRosterList& list, ESection section, const QString& text) {
    QTreeWidgetItem* sectionRow = list.SectionRow(section);
    for (int i = 0; i < sectionRow->childCount(); ++i)
        if (sectionRow->child(i)->text(0) == text)
            return sectionRow->child(i);
    return nullptr;
}

// Start-up on a program directory, nothing else asked for.
SStartOptions Options(const std::string& programDir) {
    // Everything but the directory keeps its default, so a test adds only what it is about, such
    // as the file to open.
    SStartOptions options;
    options.programDir = programDir;
    return options;
}

// A single click, far enough from the last one not to make a double click.
void Click(CRosterList& list, QTreeWidgetItem* row) {
    // With a double click interval of 400 ms this waits 420 ms. The row's rectangle is in viewport
    // coordinates, so the click has to go to the viewport and not to the list itself.
    QTest::qWait(QApplication::doubleClickInterval() + 20);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(row).center());
}

} // namespace

// Each slot gets its own seam, queues the answers and file names that the program will ask for,
// runs a command, and then reads the recorded messages, the federation and the widgets. What a
// command asks beyond a message box is a real modal dialog, driven through OnNextModal.
class MainFrameTest : public QObject {
    Q_OBJECT

private slots:
    void init() { m_seam = std::make_unique<test::CGuiSeam>(); }
    void cleanup() {
        m_seam.reset();
        // Debug mode belongs to the whole process, not to a window; the test of the typed codes
        // switches it on and would leave it on for the slots after it.
        SetDebugMode(false);
    }

    // Goes through start-up in the order of its checks: first the directory, then the moves file,
    // then success. Each try has its own application object in a block of its own.
    void startUpFailsOnAMissingDirectoryThenOnMissingMoves() {
        const std::string missing = m_seam->Path("no-such-folder");
        {
            CQorvApp app;
            QVERIFY(!app.InitInstance(Options(missing), false));
            QVERIFY(!app.MainFrame());
        }
        QCOMPARE(m_seam->Desktop().messages.size(), 1u);
        QCOMPARE(m_seam->Desktop().messages[0].title, std::string(kAppTitle));
        // The trailing slash is not part of the path passed in; start-up has added it by the time
        // it reports.
        QCOMPARE(m_seam->Desktop().messages[0].text, "Qorv Directory Invalid.\n" + missing + "/");

        // A successful start changes the current directory, so it is noted here and put back at
        // the end for the slots that follow.
        const std::string here = QDir::currentPath().toStdString();
        {
            CQorvApp app;
            // The seam's directory exists and has a moves folder, but that folder is empty, so
            // start-up gets past the first check and stops at the second.
            QVERIFY(!app.InitInstance(Options(m_seam->Path("")), false));
        }
        QCOMPARE(m_seam->Desktop().messages.size(), 2u);
        QCOMPARE(m_seam->Desktop().messages[1].text,
                 std::string("The moves file could not be found, make sure it is in the Qorv "
                             "directory."));

        // With the bundled data it starts, and the program directory is absolute.
        {
            CQorvApp app;
            QVERIFY(app.InitInstance(Options(QORV_SOURCE_DIR "/data"), false));
            QVERIFY(app.MainFrame());
            QCOMPARE(app.MainFrame()->windowTitle(), QString("Untitled[*] - Qorv Pro ") + kVersion);
            // Other code appends names such as "help/index.html" directly to this path, which
            // works only with the slash at its end.
            QVERIFY(ProgramDir().front() == '/' && ProgramDir().back() == '/');
            QVERIFY(MovesLibrary().Count() > 0);
        }
        QDir::setCurrent(QString::fromStdString(here));
    }

    // Only the parser runs here, without an application start, so no directory or file named in
    // the arguments has to exist.
    void startOptionsAreRead() {
        std::string error;
        auto options = ParseStartOptions(
            {"qorv", "--seed", "42", "--date", "2026-03-04", "--program-dir", "/x"}, &error);
        QVERIFY(options);
        QCOMPARE(*options->seed, 42u);
        QCOMPARE(options->date->month, 3);
        QCOMPARE(*options->programDir, std::string("/x"));
        // Three refusals: a negative seed, a month of 13 and an unknown option. Each has to give
        // an empty result, not a default.
        QVERIFY(!ParseStartOptions({"qorv", "--seed", "-1"}, &error));
        QVERIFY(!ParseStartOptions({"qorv", "--date", "2026-13-01"}, &error));
        QVERIFY(!ParseStartOptions({"qorv", "--bogus"}, &error));

        // A federation file, made absolute: start-up changes the current directory.
        options = ParseStartOptions({"qorv", "shows/fed.qfd"}, &error);
        QVERIFY(options && options->file);
        // The expected path is worked out from the directory current at this moment, the same one
        // the parser saw.
        QCOMPARE(*options->file, QDir::current().absoluteFilePath("shows/fed.qfd").toStdString());
        // One federation can be opened, so a second file name makes the whole command line
        // invalid.
        QVERIFY(!ParseStartOptions({"qorv", "a.qfd", "b.qfd"}, &error));
        QVERIFY(ParseStartOptions({"qorv", "--help"}, &error)->help);
        QVERIFY(ParseStartOptions({"qorv", "-v"}, &error)->version);
    }

    // The program directory is the source data while the federation is a copy in the temporary
    // directory, so the test also shows that the file need not lie beside the program's data.
    void theFileOnTheCommandLineIsOpened() {
        const std::string here = QDir::currentPath().toStdString();
        const std::string fed = m_seam->Path("sample.qfd");
        std::filesystem::copy_file(QORV_SOURCE_DIR "/data/samples/sample.qfd", fed);
        {
            CQorvApp app;
            SStartOptions options = Options(QORV_SOURCE_DIR "/data");
            options.file = fed;
            QVERIFY(app.InitInstance(options, false));
            QCOMPARE(app.MainFrame()->Federation().m_path, fed);
            QVERIFY(app.MainFrame()->Federation().m_wrestlerCount > 0);
            // Qt replaces [*] by a star only while the window is marked as modified, but
            // windowTitle() returns the text with the mark in it. The title therefore reads the
            // same before and after a change, and isWindowModified() has to be asked separately.
            QCOMPARE(app.MainFrame()->windowTitle(), QString("sample.qfd[*] - Qorv Pro 4.1.0"));
            QVERIFY(!app.MainFrame()->isWindowModified());
        }
        {
            // A file that does not read is reported; the program starts all the same.
            CQorvApp app;
            SStartOptions options = Options(QORV_SOURCE_DIR "/data");
            options.file = m_seam->Path("missing.qfd");
            QVERIFY(app.InitInstance(options, false));
            QCOMPARE(m_seam->Desktop().messages.back().text,
                     "Could not open " + m_seam->Path("missing.qfd"));
            // The failed path must not stick, or a later Save would write to a file that was never
            // opened.
            QVERIFY(app.MainFrame()->Federation().m_path.empty());
        }
        QDir::setCurrent(QString::fromStdString(here));
    }

    // Follows one change through its life: a show is run, Exit asks and is cancelled, and Save
    // clears it.
    void aRunIsAChangeThatExitAsksAbout() {
        test::CopySampleProgramDir(m_seam->Path(""));
        CMainFrame frame;
        frame.show();
        QVERIFY(frame.OpenFile(m_seam->Path("sample.qfd")));
        QVERIFY(!frame.isWindowModified());

        bool ran = false;
        // Has to be set up before BookEvent, which blocks while its dialog is open. A timer looks
        // for the modal dialog every 10 ms and runs the action inside that dialog's own event
        // loop.
        test::OnNextModal(
            [&](QWidget* dialog) {
                // Uses the entry kind as a row number, so the list must show the kinds in the
                // order of the enumeration.
                test::Child<QListWidget>(dialog, "kindList")->setCurrentRow(kCommercialBreak);
                test::Click(dialog, "add");
                // The file name and the answer are queued before the run starts, because the run
                // asks for both before the click returns.
                m_seam->Desktop().files = {m_seam->Path("results/show.htm")};
                m_seam->Desktop().answers = {EAnswer::No}; // do not view it
                test::Click(dialog, "runCard");
                // Ends the dialog's exec(); until then BookEvent does not return.
                test::Click(dialog, "close");
            },
            &ran);
        frame.BookEvent();
        QVERIFY(ran);
        QCOMPARE(frame.Federation().m_changed, 1);
        QVERIFY(frame.isWindowModified());
        QCOMPARE(frame.windowTitle(), QString("sample.qfd[*] - Qorv Pro 4.1.0"));

        // Drops what the run recorded, so the count below covers Exit alone.
        m_seam->Desktop().messages.clear();
        m_seam->Desktop().answers = {EAnswer::Cancel};
        frame.Exit();
        // Cancel has to keep the window open, not just skip the saving.
        QVERIFY(frame.isVisible());
        QCOMPARE(m_seam->Desktop().messages.size(), 1u);
        // The question keeps its words and says what the run left to keep.
        QCOMPARE(m_seam->Desktop().messages[0].text, std::string(kSaveChangesQuestion) +
                                                         "\nThe results of the show are not "
                                                         "saved yet.");

        // Saved: the star goes and the status bar says where it went.
        frame.Save();
        QVERIFY(frame.Federation().m_waitingShows.empty());
        QVERIFY(!frame.isWindowModified());
        // Compares only the beginning because the time of saving follows "at".
        QVERIFY(frame.statusBar()->currentMessage().startsWith(
            "Saved " + QString::fromStdString(m_seam->Path("sample.qfd")) + " at "));
        frame.Federation().m_changed = 0;
    }

    // Pins the texts and their order, so a renamed, added or moved menu or button has to be
    // changed here too.
    void menusAndToolbarAreAsWritten() {
        CMainFrame frame;
        QStringList menus;
        for (QAction* a : frame.menuBar()->actions())
            menus << a->text();
        QCOMPARE(menus, QStringList({"&File", "E&dit", "&Resources", "F&ed", "&Help"}));
        const auto* toolBar = frame.findChild<QToolBar*>("toolBar");
        QVERIFY(toolBar);
        QStringList tips;
        int separators = 0;
        // The comma expression ends in 0 so that both arms of the conditional give an int.
        // Separators are only counted: 10 tooltips and 4 separators make the 14 actions.
        for (QAction* a : toolBar->actions())
            a->isSeparator() ? ++separators : (tips << a->toolTip(), 0);
        QCOMPARE(toolBar->actions().size(), 14);
        QCOMPARE(separators, 4);
        QCOMPARE(tips, QStringList({"Open Existing Fed", "Save Fed", "Create New Wrestler",
                                    "Create New Team", "Create New Title", "Create New Commentator",
                                    "Create New Referee", "Edit Current Selection",
                                    "Delete Current Selection", "Book Event"}));
        const QStringList untipped = test::MissingToolTips(&frame);
        QVERIFY2(untipped.isEmpty(), qPrintable(untipped.join("; ")));
    }

    void newAsksAndNoDiscards() {
        CMainFrame frame;
        AddWrestler(frame.Federation(), "Korvan");
        frame.Federation().m_changed = true;
        frame.RosterList().Rebuild();
        // Two answers for two calls: the first New takes Cancel and keeps Korvan, the second takes
        // No and empties the federation.
        m_seam->Desktop().answers = {EAnswer::Cancel, EAnswer::No};
        frame.New();
        QCOMPARE(Rows(frame.RosterList(), ESection::Wrestlers), QStringList({"Korvan"}));
        frame.New();
        QVERIFY(Rows(frame.RosterList(), ESection::Wrestlers).isEmpty());
        QCOMPARE(m_seam->Desktop().messages.size(), 2u);
        QCOMPARE(m_seam->Desktop().messages[0].text, std::string(kSaveChangesQuestion));
    }

    // Writes through one window and reads through a second, so the names in the other list can
    // only have come from the file.
    void saveAsThenOpenRebuildsTheList() {
        CMainFrame frame;
        AddWrestler(frame.Federation(), "Zed");
        AddWrestler(frame.Federation(), "amos");
        frame.Federation().m_changed = true;
        m_seam->Desktop().files = {m_seam->Path("a.qfd")};
        frame.Save(); // never saved: asks for a name
        QCOMPARE(frame.Federation().m_path, m_seam->Path("a.qfd"));
        QCOMPARE(frame.Federation().m_changed, false);
        // The names were added as Zed, then amos. Capital letters come before small ones in ASCII,
        // so a plain byte order would leave Zed first; this order shows that case is ignored.
        QCOMPARE(Rows(frame.RosterList(), ESection::Wrestlers), QStringList({"amos", "Zed"}));

        CMainFrame other;
        m_seam->Desktop().files = {m_seam->Path("a.qfd")};
        other.Open();
        QCOMPARE(Rows(other.RosterList(), ESection::Wrestlers), QStringList({"amos", "Zed"}));

        // A save that cannot write: reported, and the federation stays changed.
        other.Federation().m_changed = true;
        // The folder "gone" does not exist. Since the federation has a path, Save goes straight to
        // it without asking for a name.
        other.Federation().m_path = m_seam->Path("gone/a.qfd");
        other.Save();
        QCOMPARE(m_seam->Desktop().messages.back().text,
                 "Could not save " + m_seam->Path("gone/a.qfd") + ": no such file or directory");
        QCOMPARE(other.Federation().m_changed, true);
    }

    // Qt Test runs this first and then the test of the same name once for each row. Both sides
    // start from Zed; the file has gained Yan and the window Xia. Reload loses Xia, Overwrite
    // loses Yan, while Save As and Cancel leave the two apart.
    void saveAsksWhenAnotherProgramChangedTheFile_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("inFile");   // the wrestlers of a.qfd afterwards
        QTest::addColumn<QStringList>("inWindow"); // those of the open federation
        QTest::newRow("reload") << int(EAnswer::Reload) << QStringList{"Yan", "Zed"}
                                << QStringList{"Yan", "Zed"};
        QTest::newRow("save as") << int(EAnswer::SaveAs) << QStringList{"Yan", "Zed"}
                                 << QStringList{"Xia", "Zed"};
        QTest::newRow("overwrite")
            << int(EAnswer::Overwrite) << QStringList{"Xia", "Zed"} << QStringList{"Xia", "Zed"};
        QTest::newRow("cancel") << int(EAnswer::Cancel) << QStringList{"Yan", "Zed"}
                                << QStringList{"Xia", "Zed"};
    }
    void saveAsksWhenAnotherProgramChangedTheFile() {
        QFETCH(int, answer);
        QFETCH(QStringList, inFile);
        QFETCH(QStringList, inWindow);
        const std::string path = m_seam->Path("a.qfd");
        CMainFrame frame;
        AddWrestler(frame.Federation(), "Zed");
        m_seam->Desktop().files = {path};
        // The first save gives the window its path and its knowledge of the file, against which
        // the later change is noticed.
        frame.Save();
        // Another program (a run with --save) writes the file meanwhile.
        CFederation other;
        QVERIFY(other.Load(path));
        AddWrestler(other, "Yan");
        QVERIFY(other.Save(path));

        AddWrestler(frame.Federation(), "Xia");
        frame.Federation().m_changed = 1;
        m_seam->Desktop().answers = {EAnswer(answer)};
        // Queued for every row, though only the Save As answer leads to a question for a file
        // name.
        m_seam->Desktop().files = {m_seam->Path("b.qfd")};
        frame.Save();
        QCOMPARE(m_seam->Desktop().messages.back().text, FormatS(kChangedOnDiskQuestion, path));
        // Sorted, so that the comparison does not depend on the order in which the wrestlers are
        // stored.
        const auto names = [](CFederation& fed) {
            QStringList list;
            for (int i = 0; i < fed.m_wrestlerCount; ++i)
                list << QString::fromStdString(fed.m_wrestlers[i]->m_name);
            list.sort();
            return list;
        };
        CFederation onDisk;
        QVERIFY(onDisk.Load(path));
        QCOMPARE(names(onDisk), inFile);
        QCOMPARE(names(frame.Federation()), inWindow);
        // Xia was added without a Rebuild, and a cancelled save has no reason to redraw the list,
        // so that row is left out.
        if (EAnswer(answer) != EAnswer::Cancel) // the list shows what the window holds
            QCOMPARE(Rows(frame.RosterList(), ESection::Wrestlers), inWindow);
        if (EAnswer(answer) == EAnswer::SaveAs) {
            QVERIFY(onDisk.Load(m_seam->Path("b.qfd")));
            QCOMPARE(names(onDisk), inWindow);
        }
        // Saved or reloaded, the next save has nothing to ask.
        if (EAnswer(answer) != EAnswer::Cancel) {
            // The count must not move: after a reload, an overwrite or a save under another name
            // the window has to know the current state of its file. Otherwise it would ask about a
            // change it has already dealt with.
            const std::size_t asked = m_seam->Desktop().messages.size();
            frame.Federation().m_changed = 1;
            frame.Save();
            QCOMPARE(m_seam->Desktop().messages.size(), asked);
        }
    }

    void clickRuleAndOpenSectionsAcrossRebuild() {
        CMainFrame frame;
        // The clicks below need the rows laid out on screen, so the list view is chosen and the
        // window shown and exposed first.
        frame.RosterTable().ShowList();
        frame.resize(600, 400);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        CRosterList& list = frame.RosterList();
        AddWrestler(frame.Federation(), "Korvan");
        list.Rebuild();

        QTreeWidgetItem* teams = list.SectionRow(ESection::Teams);
        Click(list, teams);
        QVERIFY(list.IsOpen(ESection::Teams));
        // The section row is fetched again instead of reusing `teams`, so the test does not rely
        // on the item surviving the first click.
        Click(list, list.SectionRow(ESection::Teams));
        QVERIFY(!list.IsOpen(ESection::Teams));
        Click(list, list.SectionRow(ESection::Wrestlers));
        QVERIFY(list.IsOpen(ESection::Wrestlers));

        // Wrestlers is open and Teams closed at this point, so both states have to be carried over
        // the rebuild.
        list.Rebuild(); // as after Save
        QVERIFY(list.SectionRow(ESection::Wrestlers)->isExpanded());
        QVERIFY(!list.SectionRow(ESection::Teams)->isExpanded());

        // A click on a record selects it; one below the rows keeps the selection.
        QTreeWidgetItem* korvan = Row(list, ESection::Wrestlers, "Korvan");
        Click(list, korvan);
        QVERIFY(korvan->isSelected());
        // Three pixels above the lower edge, which at this window size has to be below the last
        // row for the check to mean anything.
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

    // Bobby is added first and begins with "Bob", so a search by the beginning of the name would
    // take the wrong record at index 0.
    void deleteAsksAndTakesOnlyThatRecord() {
        CMainFrame frame;
        frame.RosterTable().ShowList();
        AddWrestler(frame.Federation(), "Bobby");
        AddWrestler(frame.Federation(), "Bob");
        frame.RosterList().Rebuild();
        frame.Federation().m_changed = false;
        frame.RosterList().SelectRow(Row(frame.RosterList(), ESection::Wrestlers, "Bob"));

        // With No the count stays at 2; the selection also has to survive, since the second
        // DeleteSelection relies on it.
        m_seam->Desktop().answers = {EAnswer::No};
        frame.DeleteSelection();
        QCOMPARE(frame.Federation().m_wrestlerCount, 2);
        QCOMPARE(m_seam->Desktop().messages.back().text, std::string("Delete Bob?"));

        m_seam->Desktop().answers = {EAnswer::Yes};
        frame.DeleteSelection();
        QCOMPARE(frame.Federation().m_wrestlerCount, 1);
        QCOMPARE(frame.Federation().m_wrestlers[0]->FirstName(), std::string("Bobby"));
        QCOMPARE(Rows(frame.RosterList(), ESection::Wrestlers), QStringList({"Bobby"}));
        QCOMPARE(frame.Federation().m_changed, true);

        // A section row deletes nothing and asks nothing.
        const auto asked = m_seam->Desktop().messages.size();
        frame.RosterList().SelectRow(frame.RosterList().SectionRow(ESection::Wrestlers));
        frame.DeleteSelection();
        QCOMPARE(m_seam->Desktop().messages.size(), asked);
    }

    // The same code is typed first into the list and then into the window. "S" serves as a second
    // probe, because in the window it is the key that deletes the selected row.
    void typedCodesReachTheWindowButNotFromTheList() {
        CMainFrame frame;
        frame.RosterTable().ShowList();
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
        // Relies on the row selected at the start; neither the typing into the list nor the code
        // may have changed the selection.
        QTest::keyClicks(&frame, "S");
        QCOMPARE(frame.Federation().m_wrestlerCount, 0);

        QTest::keyClicks(&frame, QString::fromLatin1(kTypedCodes[2].data()));
        QCOMPARE(m_seam->Desktop().messages.back().text, std::string(kStableMessage));
        QTest::keyClicks(&frame, QString::fromLatin1(kTypedCodes[1].data()));
        QCOMPARE(m_seam->Desktop().messages.back().text, std::string(kCheatMessage));
    }

    // The checks come in a fixed order. With one wrestler the number of wrestlers is refused; with
    // two that passes and the missing crew is refused. Both end in a message, so no modal dialog
    // has to be driven here.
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
        // The stream is a temporary, closed at the end of this statement, so both lines are on
        // disk before the window reads them.
        std::ofstream(history) << "A wins X title on 1/2/2026\nB wins X title on 1/3/2026\n";
        frame.TitleHistory();
        // Becomes null by itself when the window is deleted, which is how the end of the test sees
        // that it is gone.
        QPointer<QDialog> window = frame.findChild<QDialog*>();
        QVERIFY(window && window->isVisible());
        // Takes out the win of A, so the file should be left with B's line alone.
        test::Child<QListWidget>(window, "lines")->setCurrentRow(0);
        test::Click(window, "deleteLine");

        bool booked = false;
        std::string whenBooking;
        test::OnNextModal(
            [&](QWidget* dialog) {
                // Read while the booking dialog is open, before any show could run. The shortened
                // text proves that the window's change was written before booking began.
                whenBooking = test::FileText(history);
                test::Click(dialog, "close");
            },
            &booked);
        frame.BookEvent();
        QVERIFY(booked);
        // What a run adds goes after the lines the window wrote back.
        QCOMPARE(whenBooking, std::string("B wins X title on 1/3/2026\n"));
        // Keeps handling events while it waits, since the window may be deleted only after it has
        // closed.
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

        // The empty entry acts as a cancelled file dialog for the first PublishSite; the second
        // call takes the path.
        m_seam->Desktop().files = {std::nullopt, m_seam->Path("site/index.html")};
        frame.PublishSite(); // cancelled: nothing written, nothing opened
        QVERIFY(!std::filesystem::exists(m_seam->Path("site")));
        QVERIFY(m_seam->Desktop().opened.empty());
        QTRY_VERIFY(!window); // the history window closed first, its lines written back

        // Where it went is said, and the site opens when asked to.
        m_seam->Desktop().answers = {EAnswer::Yes};
        frame.PublishSite();
        QCOMPARE(m_seam->Desktop().opened.size(), 1u);
        QCOMPARE(m_seam->Desktop().opened[0], m_seam->Path("site/index.html"));
        // The page is named after the title in small letters with a hyphen for the space, and it
        // holds the winner from the history line written above.
        QVERIFY(test::FileText(m_seam->Path("site/titles/tidewater-heavyweight.html"))
                    .find("Cole Ransom") != std::string::npos);
        QCOMPARE(m_seam->Desktop().messages.size(), 1u);
        QCOMPARE(m_seam->Desktop().messages[0].text,
                 "The site has been published in\n" + m_seam->Path("site") +
                     "\nWould you like to view it?");

        // A folder of the user's files: asked first; No writes nothing, Yes publishes and
        // leaves his files alone.
        std::filesystem::create_directories(m_seam->Path("mine"));
        std::ofstream(m_seam->Path("mine/notes.txt")) << "mine";
        // No has to come before Yes: after it the index must not exist, and once Yes has published
        // it that could no longer be checked.
        for (const EAnswer answer : {EAnswer::No, EAnswer::Yes}) {
            m_seam->Desktop().files = {m_seam->Path("mine/index.html")};
            // Only the first question gets an answer here. The count of opened sites after the
            // loop shows that the second one is not taken as a Yes.
            m_seam->Desktop().answers = {answer};
            m_seam->Desktop().messages.clear();
            frame.PublishSite();
            // Yes: the question, then where the site went (answered No: not opened).
            QCOMPARE(m_seam->Desktop().messages.size(), answer == EAnswer::No ? 1u : 2u);
            QVERIFY(m_seam->Desktop().messages.front().text.find("Publish the site there all the "
                                                                 "same?") != std::string::npos);
            QCOMPARE(std::filesystem::exists(m_seam->Path("mine/index.html")),
                     answer == EAnswer::Yes);
        }
        // Publishing into the folder must add its own files without touching what was there.
        QCOMPARE(test::FileText(m_seam->Path("mine/notes.txt")), std::string("mine"));
        QCOMPARE(m_seam->Desktop().opened.size(), 1u); // "view it?" was answered No
        const QAction* action = frame.findChild<QAction*>("actionPublishSite");
        QVERIFY(action);
        QCOMPARE(action->text(), QString("&Publish Site…"));
    }

    void helpOpensTheBundledManual() {
        CMainFrame frame;
        frame.Help();
        QCOMPARE(m_seam->Desktop().opened.size(), 1u);
        // Compares only the path handed to the desktop; the seam makes the help folder but puts no
        // manual in it.
        QCOMPARE(m_seam->Desktop().opened[0], ProgramDir() + "help/index.html");
    }

private:
    // Made in init and dropped in cleanup, so messages, answers and files of one slot do not reach
    // the next.
    std::unique_ptr<test::CGuiSeam> m_seam;
};

QTEST_MAIN(MainFrameTest)
#include "MainFrameTest.moc"
