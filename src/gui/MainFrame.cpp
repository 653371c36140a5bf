/*
 * Runs the main window's commands on the one federation it owns, and keeps the roster list, the
 * tables, the title and the recent files in step with it. Menu actions lead to handlers that
 * mostly pass the federation to a shell function or a dialog, then refresh what the user sees.
 * Creating, importing and table deletions run inside the undo object's Record, whose callback does
 * the work and returns the step's text. Four editors are modeless and tracked by guarded pointers,
 * which tell the handlers whether to raise a window or create it, and which closing the program
 * goes through first.
 */
#include "gui/MainFrame.h"

#include "gui/AboutDlg.h"
#include "gui/LedgerShowsDlg.h"
#include "gui/Pictures.h"
#include "gui/RosterList.h"
#include "gui/RosterTable.h"
#include "gui/RosterUndo.h"
#include "gui/booking/BookingDialogs.h"
#include "gui/reports/ReportWindows.h"
#include "gui/resources/ResourceDialogs.h"
#include "gui/roster/RosterDialogs.h"
#include "pages/ResultsLedger.h"
#include "platform/Desktop.h"
#include "platform/Program.h"
#include "platform/Version.h"
#include "roster/Federation.h"
#include "roster/RandomWrestler.h"
#include "roster/Text.h"
#include "shell/FedCommands.h"
#include "shell/FileKinds.h"
#include "shell/RecentFiles.h"
#include "shell/RosterUndo.h"

#include "ui_MainFrame.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QTime>
#include <QTimer>
#include <QUndoStack>

namespace qorv::gui {

namespace {

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// The names under which the settings are stored between runs; changing one loses what users have
// saved under it.
constexpr const char* kRecentFilesKey = "recentFiles";
constexpr const char* kReopenLastKey = "reopenLastFederation";
constexpr const char* kGeometryKey = "mainWindow/geometry";

} // namespace

CMainFrame::CMainFrame(QWidget* parent)
    : QMainWindow(parent), m_ui(std::make_unique<Ui::CMainFrame>()),
      m_federation(std::make_unique<CFederation>()) {
    // A new window starts with debug mode off; TypeCharacter switches it on when its typed code is
    // completed.
    SetDebugMode(false);
    m_ui->setupUi(this);
    setWindowTitle(QString("Qorv Pro ") + kVersion);
    setWindowIcon(Picture(EPicture::Program));
    m_rosterList = new CRosterList(*m_federation, m_ui->centralWidget);
    // The tables first; the list of all five sections is the last tab.
    m_rosterTable = new CRosterTable(*m_federation, m_ui->centralWidget);
    m_rosterTable->AddTab(m_rosterList, tr("All (List)"));
    m_ui->centralLayout->addWidget(m_rosterTable);
    m_undo = new CRosterUndo(*m_federation, this);
    m_rosterList->SetUndo(m_undo);
    // An undo or redo changes the federation's records behind the list, so its rows are built
    // again from them.
    connect(m_undo, &CRosterUndo::restored, this, [this] {
        m_rosterList->Rebuild();
        RefreshTitle();
    });
    // Edit ▸ Undo and Redo, between File and Resources ("F&ed" has the E).
    auto* editMenu = new QMenu(tr("E&dit"), this);
    editMenu->setObjectName("menuEdit");
    editMenu->addAction(m_undo->UndoAction());
    editMenu->addAction(m_undo->RedoAction());
    menuBar()->insertMenu(m_ui->menuResources->menuAction(), editMenu);
    // The two actions belong to the window as well as to the menu, so their shortcuts do not
    // depend on the menu alone.
    addAction(m_undo->UndoAction());
    addAction(m_undo->RedoAction());
    connect(m_rosterList, &CRosterList::changed, m_rosterTable, &CRosterTable::Refresh);
    // The table does not edit by itself: its request is matched to a list row by section and text,
    // and the list's editor does the work. A text with no matching row is ignored.
    connect(m_rosterTable, &CRosterTable::editRequested, this,
            [this](ESection section, const QString& text) {
                if (QTreeWidgetItem* row = m_rosterList->FindRow(section, text.toStdString())) {
                    m_rosterList->SelectRow(row);
                    m_rosterList->EditSelection();
                }
            });

    m_ui->actionOpen->setIcon(ThemeIcon("document-open", EPicture::Open));
    m_ui->actionSave->setIcon(ThemeIcon("document-save", EPicture::Save));
    m_ui->actionNewWrestler->setIcon(Picture(EPicture::NewWrestler));
    m_ui->actionNewTeam->setIcon(Picture(EPicture::NewTeam));
    m_ui->actionNewTitle->setIcon(Picture(EPicture::NewTitle));
    m_ui->actionNewCommentator->setIcon(Picture(EPicture::NewCommentator));
    m_ui->actionNewReferee->setIcon(Picture(EPicture::NewReferee));
    m_ui->actionEditSelection->setIcon(ThemeIcon("document-properties", EPicture::Edit));
    m_ui->actionDeleteSelection->setIcon(ThemeIcon("edit-delete", EPicture::Delete));
    m_ui->actionBookEvent->setIcon(Picture(EPicture::BookEvent));
    m_ui->actionNew->setIcon(QIcon::fromTheme("document-new"));
    m_ui->actionSaveAs->setIcon(QIcon::fromTheme("document-save-as"));
    m_ui->actionExit->setIcon(QIcon::fromTheme("application-exit"));
    m_ui->actionHelp->setIcon(QIcon::fromTheme("help-contents"));
    m_ui->actionAbout->setIcon(QIcon::fromTheme("help-about"));
    // setShortcuts replaces the shortcuts the form may have set. Ctrl+C books an event in this
    // window, it does not copy.
    m_ui->actionBookEvent->setShortcuts({QKeySequence("Ctrl+E"), QKeySequence("Ctrl+C")});
    m_ui->actionExit->setShortcuts({QKeySequence("Ctrl+Q")});

    // File ▸ Open Recent and the start-up setting, after Open.
    m_recentMenu = new QMenu(tr("Open &Recent"), this);
    m_recentMenu->setObjectName("recentMenu");
    // Each insertion goes directly before Save, so the calls' order is the menu's order: Open
    // Recent, Reopen, separator, Save.
    m_ui->menuFile->insertMenu(m_ui->actionSave, m_recentMenu);
    auto* reopen = new QAction(tr("Reopen &Last Fed at Start"), this);
    reopen->setObjectName("actionReopenLast");
    reopen->setCheckable(true);
    // Checked before the signal is connected, so showing the stored value does not write it back
    // to the settings.
    reopen->setChecked(ReopensLastFederation());
    reopen->setToolTip(tr("Open the last federation when the program starts without a file"));
    connect(reopen, &QAction::toggled, this,
            [](bool on) { QSettings().setValue(kReopenLastKey, on); });
    m_ui->menuFile->insertAction(m_ui->actionSave, reopen);
    m_ui->menuFile->insertSeparator(m_ui->actionSave);
    RefreshRecentMenu();

    ConnectCommands();
    // Typed codes arrive through keyPressEvent, so the window itself must be able to take the
    // keyboard focus.
    setFocusPolicy(Qt::StrongFocus);
    // Every command and editor may mark the federation changed (a run does too); the title
    // catches up with the flag a few times a second.
    auto* titleTimer = new QTimer(this);
    connect(titleTimer, &QTimer::timeout, this, &CMainFrame::RefreshTitle);
    titleTimer->start(250);
    RefreshTitle();

    // 75 % of the screen's width by 70 % of its height, centred.
    if (const QScreen* screen = this->screen()) {
        const QRect area = screen->geometry();
        // On a 1920 by 1080 screen this gives 1440 by 756, with the top left corner 720 and 378
        // pixels back from the centre. The size stays on a first run, since restoreGeometry leaves
        // the window alone when given the empty array of an unset key.
        const QSize size(area.width() * 75 / 100, area.height() * 70 / 100);
        setGeometry(QRect(area.center() - QPoint(size.width() / 2, size.height() / 2), size));
    }
    // Where the user left it, once the program has been closed once.
    restoreGeometry(QSettings().value(kGeometryKey).toByteArray());
}

// Defaulted here, where CFederation and the Ui class are complete types. The members go before Qt
// deletes the child widgets, so the destructors of the list, the tables and the undo object must
// not use the federation.
CMainFrame::~CMainFrame() = default;

// Needs the actions that setupUi creates, so it must run after it. The five New actions share
// CreateRecord and differ in the section they pass.
void CMainFrame::ConnectCommands() {
    connect(m_ui->actionNew, &QAction::triggered, this, &CMainFrame::New);
    connect(m_ui->actionOpen, &QAction::triggered, this, &CMainFrame::Open);
    connect(m_ui->actionSave, &QAction::triggered, this, &CMainFrame::Save);
    connect(m_ui->actionSaveAs, &QAction::triggered, this, &CMainFrame::SaveAs);
    connect(m_ui->actionExit, &QAction::triggered, this, &CMainFrame::Exit);
    connect(m_ui->actionCommentary, &QAction::triggered, this, &CMainFrame::Commentary);
    connect(m_ui->actionMoves, &QAction::triggered, this, &CMainFrame::Moves);
    connect(m_ui->actionGimmicks, &QAction::triggered, this, &CMainFrame::Gimmicks);
    connect(m_ui->actionCommercials, &QAction::triggered, this, &CMainFrame::Commercials);
    connect(m_ui->actionImport, &QAction::triggered, this, &CMainFrame::Import);
    connect(m_ui->actionFedOptions, &QAction::triggered, this, &CMainFrame::FedOptions);
    connect(m_ui->actionNewWrestler, &QAction::triggered, this,
            [this] { CreateRecord(ESection::Wrestlers); });
    connect(m_ui->actionNewTeam, &QAction::triggered, this,
            [this] { CreateRecord(ESection::Teams); });
    connect(m_ui->actionNewTitle, &QAction::triggered, this,
            [this] { CreateRecord(ESection::Titles); });
    connect(m_ui->actionNewCommentator, &QAction::triggered, this,
            [this] { CreateRecord(ESection::Commentators); });
    connect(m_ui->actionNewReferee, &QAction::triggered, this,
            [this] { CreateRecord(ESection::Referees); });
    connect(m_ui->actionEditSelection, &QAction::triggered, this, &CMainFrame::EditSelection);
    connect(m_ui->actionDeleteSelection, &QAction::triggered, this, &CMainFrame::DeleteSelection);
    connect(m_ui->actionBookEvent, &QAction::triggered, this, &CMainFrame::BookEvent);
    connect(m_ui->actionTitleHistory, &QAction::triggered, this, &CMainFrame::TitleHistory);
    connect(m_ui->actionRank, &QAction::triggered, this, &CMainFrame::Rank);
    connect(m_ui->actionPublishSite, &QAction::triggered, this, &CMainFrame::PublishSite);
    connect(m_ui->actionShows, &QAction::triggered, this, &CMainFrame::ShowLedgerShows);
    connect(m_ui->actionHelp, &QAction::triggered, this, &CMainFrame::Help);
    connect(m_ui->actionAbout, &QAction::triggered, this, &CMainFrame::About);
}

void CMainFrame::RefreshTitle() {
    const std::string& path = m_federation->m_path;
    const QString file = path.empty() ? tr("Untitled") : QFileInfo(Q(path)).fileName();
    // Qt replaces "[*]" with a star while the window is marked modified and with nothing
    // otherwise. The three texts go in with one arg call, so a "%2" inside a file name is not
    // taken for a placeholder.
    setWindowTitle(QString("%1[*] - %2 %3").arg(file, QString(kAppTitle), QString(kVersion)));
    setWindowModified(m_federation->m_changed != 0);
}

std::vector<std::string> CMainFrame::RecentFiles() const {
    std::vector<std::string> files;
    for (const QString& file : QSettings().value(kRecentFilesKey).toStringList())
        files.push_back(file.toStdString());
    return files;
}

bool CMainFrame::ReopensLastFederation() {
    return QSettings().value(kReopenLastKey, true).toBool();
}

namespace {

// Replaces the whole stored list, in the order given.
void KeepRecentFiles(const std::vector<std::string>& files) {
    QStringList list;
    for (const std::string& file : files)
        list << Q(file);
    QSettings().setValue(kRecentFilesKey, list);
}

} // namespace

// A federation never saved has no path and leaves the list as it is.
void CMainFrame::RememberFile() {
    if (m_federation->m_path.empty())
        return;
    // The settings are the one store of this list: it is read, changed and written back, and the
    // menu is then built from the settings again.
    KeepRecentFiles(AddRecentFile(RecentFiles(), m_federation->m_path));
    RefreshRecentMenu();
}

void CMainFrame::RefreshRecentMenu() {
    // Clearing also deletes the old entries, which the menu owns, along with their connections.
    m_recentMenu->clear();
    const std::vector<std::string> files = RecentFiles();
    int number = 1;
    for (const std::string& file : files) {
        // "&1 sample.qfd", the whole path as its tip and in the status bar.
        QAction* action = m_recentMenu->addAction(
            QString("&%1 %2").arg(number++).arg(QFileInfo(Q(file)).fileName()));
        action->setToolTip(Q(file));
        action->setStatusTip(Q(file));
        // The path is captured by value, because the click comes long after the loop's variable is
        // gone.
        connect(action, &QAction::triggered, this, [this, file] { OpenRecent(file); });
    }
    m_recentMenu->setEnabled(!files.empty());
    m_recentMenu->setToolTipsVisible(true);
}

// The file is looked for before AskToSave, so an entry whose file is gone raises no question about
// the current federation's changes.
void CMainFrame::OpenRecent(const std::string& path) {
    if (!QFileInfo(Q(path)).isFile()) {
        KeepRecentFiles(RemoveRecentFile(RecentFiles(), path));
        RefreshRecentMenu();
        Desktop().Message(kMessageTitle, FormatS(kRecentFileMissing, path), EIcon::Information);
        return;
    }
    if (AskToSave(*m_federation))
        OpenFile(path);
}

// The common end of New, Open and OpenFile, run after the federation's contents have been
// replaced.
void CMainFrame::Opened() {
    // The recorded steps belong to the federation that was just replaced and must not be applied
    // to the new one.
    m_undo->Clear();
    RememberFile();
    m_rosterList->Rebuild();
    RefreshTitle();
    // The path is empty after a new federation, so there is no file to name and any older message
    // is taken away.
    if (!m_federation->m_path.empty())
        statusBar()->showMessage(tr("Opened %1").arg(Q(m_federation->m_path)));
    else
        statusBar()->clearMessage();
}

// The common end of Save and Save As. The path may be new after Save As, hence RememberFile; the
// undo steps are kept, unlike in Opened, because the records are the same.
void CMainFrame::Saved() {
    RememberFile();
    m_rosterList->Rebuild();
    RefreshTitle();
    statusBar()->showMessage(
        tr("Saved %1 at %2")
            .arg(Q(m_federation->m_path), QTime::currentTime().toString("HH:mm:ss")));
}

void CMainFrame::New() {
    if (NewFederation(*m_federation))
        Opened();
}

void CMainFrame::Open() {
    if (OpenFederation(*m_federation))
        Opened();
}

bool CMainFrame::OpenFile(const std::string& path) {
    // A failure returns before Opened, so the undo steps, the recent files and the status bar stay
    // as they were.
    if (!OpenFederationFile(*m_federation, path))
        return false;
    Opened();
    return true;
}

void CMainFrame::OpenAnyFile(const std::string& path) {
    // The kind decides the window; a path with no known kind ends here with a message.
    const auto kind = FileKindOf(path);
    if (!kind) {
        ShowMessage(CannotOpenMessage(path));
        return;
    }
    switch (*kind) {
    case EFileKind::Federation:
        OpenFile(path);
        return;
    case EFileKind::Gimmick:
        RunGimmickEditor(this, path);
        return;
    case EFileKind::Commentary:
        // A commentary file is checked against the program directory first, and a refusal is shown
        // before any open editor is asked to close.
        if (const auto outside = CommentaryOutsideFolder(path, ProgramDir())) {
            ShowMessage(*outside);
            return;
        }
        // One commentary editor at a time: the open one must close before the new file gets its
        // window. When its user chooses to stay, close() returns false and the new file is not
        // opened.
        if (m_commentaryEditor && !m_commentaryEditor->close())
            return;
        Show(m_commentaryEditor, CreateCommentaryEditor(this, path));
        return;
    case EFileKind::MoveSet:
        // The same rule as for commentary: an editor that stays open keeps its place and the new
        // file is dropped.
        if (m_moveLibraryEditor && !m_moveLibraryEditor->close())
            return;
        Show(m_moveLibraryEditor, CreateMoveLibraryEditor(this, path, *m_federation));
        return;
    case EFileKind::Import: {
        bool added = false;
        // The lambda sets `added` by reference, and the test below relies on Record having run it
        // before returning.
        m_undo->Record([&] {
            added = ImportWrestlerFile(*m_federation, path);
            return std::string("Import Wrestler");
        });
        if (added) {
            m_rosterList->Rebuild();
            RefreshTitle();
        }
        return;
    }
    }
}

void CMainFrame::Save() {
    if (SaveFederation(*m_federation))
        Saved();
    // Runs whatever the outcome, so the title matches the federation's path and changed flag after
    // a failed or cancelled save too.
    RefreshTitle();
}

void CMainFrame::SaveAs() {
    if (SaveFederationAs(*m_federation))
        Saved();
    RefreshTitle();
}

void CMainFrame::Exit() {
    close(); // the close box and Exit are one path
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    // The modeless windows go first; one whose user chose to stay (an editor's Cancel)
    // keeps the program open, with the federation untouched.
    for (QPointer<QWidget>* window :
         {&m_moveLibraryEditor, &m_commentaryEditor, &m_commercialEditor, &m_titleHistoryWindow})
        if (*window && !(*window)->close()) {
            // Windows earlier in the list that have already closed stay closed; the ones that are
            // not open are null and skipped.
            event->ignore();
            return;
        }
    if (!ExitFederation(*m_federation)) {
        m_rosterList->Rebuild();
        event->ignore();
        return;
    }
    // Stored once nothing can stop the closing any more, for the constructor to restore at the
    // next start.
    QSettings().setValue(kGeometryKey, saveGeometry());
    event->accept();
}

// Shows a modeless window and keeps it in its slot. A null window leaves the slot unchanged.
void CMainFrame::Show(QPointer<QWidget>& slot, QWidget* window) {
    if (!window)
        return;
    // Closing deletes the window, and the QPointer then turns null by itself. Without this a
    // closed window would still count as open, and its command would raise it instead of making a
    // new one.
    window->setAttribute(Qt::WA_DeleteOnClose);
    slot = window;
    window->show();
    window->raise();
    window->activateWindow();
}

void CMainFrame::Commentary() {
    // A second call brings the open editor to the front and asks for no file; to change files
    // through this command the editor has to be closed first.
    if (m_commentaryEditor) {
        m_commentaryEditor->raise();
        m_commentaryEditor->activateWindow();
        return;
    }
    if (const auto path = Desktop().ChooseOpenFile(FileChoice(EChooser::Commentary)))
        Show(m_commentaryEditor, CreateCommentaryEditor(this, *path));
}

void CMainFrame::Moves() {
    if (m_moveLibraryEditor) {
        m_moveLibraryEditor->raise();
        m_moveLibraryEditor->activateWindow();
        return;
    }
    if (const auto path = Desktop().ChooseOpenFile(FileChoice(EChooser::Moves)))
        Show(m_moveLibraryEditor, CreateMoveLibraryEditor(this, *path, *m_federation));
}

void CMainFrame::Gimmicks() {
    // No slot is kept for this editor, so there is nothing to raise and closeEvent does not ask
    // about it.
    if (const auto path = Desktop().ChooseOpenFile(FileChoice(EChooser::Gimmicks)))
        RunGimmickEditor(this, *path);
}

// Works like Commentary and Moves, but there is no file to choose.
void CMainFrame::Commercials() {
    if (m_commercialEditor) {
        m_commercialEditor->raise();
        m_commercialEditor->activateWindow();
        return;
    }
    Show(m_commercialEditor, CreateCommercialEditor(this));
}

void CMainFrame::Import() {
    bool added = false;
    m_undo->Record([&] {
        added = ImportFederationWrestler(*m_federation);
        return std::string("Import Wrestler");
    });
    if (added)
        m_rosterList->Rebuild();
}

void CMainFrame::FedOptions() {
    RunFedOptions(this, *m_federation);
}

// Makes the record first, then its row, then opens the editor on it; a cancelled editor takes both
// away again. All of it happens inside one Record call, so creation and first edit form one step.
void CMainFrame::CreateRecord(ESection section) {
    m_undo->Record([&] {
        // The qualifier is needed because this member's name hides the free function. No name back
        // means no record was made, and the list is not touched.
        const auto name = qorv::CreateRecord(*m_federation, section);
        if (!name)
            return std::string();
        QTreeWidgetItem* row = m_rosterList->AddRow(section, *name);
        m_rosterList->OpenSection(section);
        // EditSelection works on the selected row, so the new row must be selected before the
        // editor opens.
        m_rosterList->SelectRow(row);
        if (m_rosterList->EditSelection() == CRosterList::EEdit::Cancelled) {
            m_rosterList->RemoveRow(row);
            // Removes by position, so it counts on the new record still being the last of its
            // section.
            RemoveLastRecord(*m_federation, section);
            // What the cancelled editor changed at once (a title taken) is still a step.
            return StepText(EStep::Edit, section, *name);
        }
        // The user may have renamed the record in the editor, so the step takes the row's present
        // text; the name at creation serves when nothing is selected.
        const QList<QTreeWidgetItem*> selected = m_rosterList->selectedItems();
        return StepText(EStep::Add, section,
                        selected.isEmpty() ? *name : selected.first()->text(0).toStdString());
    });
    m_rosterTable->Refresh();
}

// True means the tables were showing and have dealt with the command, even with nothing selected;
// false sends the caller to the list. With several rows selected the first one is edited.
bool CMainFrame::EditInTable() {
    if (m_rosterTable->ListShown())
        return false;
    const std::vector<SRosterRow> rows = m_rosterTable->Selection();
    if (!rows.empty())
        emit m_rosterTable->editRequested(rows.front().section, Q(rows.front().rowText));
    return true;
}

bool CMainFrame::DeleteInTable() {
    if (m_rosterTable->ListShown())
        return false;
    const std::vector<SRosterRow> rows = m_rosterTable->Selection();
    if (rows.empty())
        return true;
    std::string question;
    if (rows.size() == 1) {
        question = DeleteQuestion(*m_federation, rows[0].section, rows[0].rowText);
    } else {
        // Several records share one question. Each line reuses the single record's question
        // without its first seven characters: "Delete Anna?" becomes "Anna?" under "Delete these 2
        // records?". The text of DeleteQuestion must therefore begin with "Delete ".
        question = "Delete these " + std::to_string(rows.size()) + " records?";
        for (const SRosterRow& row : rows)
            question += "\n" + DeleteQuestion(*m_federation, row.section, row.rowText)
                                   .substr(std::string("Delete ").size());
    }
    if (Desktop().Ask(kMessageTitle, question, EButtons::YesNo) != EAnswer::Yes)
        return true;
    // One Record call covers all the rows, so a deletion of five records is one step. The rows are
    // a copy taken before the question, so they do not depend on the table while records
    // disappear.
    m_undo->Record([&] {
        for (const SRosterRow& row : rows)
            DeleteRecord(*m_federation, row.section, row.rowText);
        return DeleteStepText(rows);
    });
    m_rosterList->Rebuild();
    return true;
}

void CMainFrame::EditSelection() {
    if (!EditInTable())
        m_rosterList->EditSelection();
}

void CMainFrame::DeleteSelection() {
    if (!DeleteInTable())
        m_rosterList->DeleteSelection();
}

void CMainFrame::BookEvent() {
    // Asked before anything else, so a refused booking does not close the title-history window.
    if (const auto refusal = BookEventRefusal(*m_federation)) {
        ShowMessage(*refusal);
        return;
    }
    // An open title-history window writes its changed lines back when it closes: it goes
    // first, so that its lines and the run's are not set against each other. One the user
    // keeps open (Cancel at its question) keeps the show from starting.
    if (m_titleHistoryWindow && !m_titleHistoryWindow->close())
        return;
    RunBookCard(this, *m_federation);
    // The list is built again however the booking ended, as a run may have changed the records.
    m_rosterList->Rebuild();
    RefreshTitle();
}

void CMainFrame::TitleHistory() {
    if (m_titleHistoryWindow) {
        m_titleHistoryWindow->raise();
        m_titleHistoryWindow->activateWindow();
        return;
    }
    Show(m_titleHistoryWindow, CreateTitleHistoryWindow(this, *m_federation));
}

void CMainFrame::Rank() {
    RunRankings(this, *m_federation);
}

void CMainFrame::ShowLedgerShows() {
    // The dialog works on the ledger file and is not given the federation, so nothing it does goes
    // through the undo object.
    CLedgerShowsDlg dialog(LedgerPath(ProgramDir()), this);
    dialog.exec();
    // A show taken out of the ledger changes the records the table shows.
    m_rosterTable->Refresh();
}

void CMainFrame::PublishSite() {
    // The lineages come from the history file: an open title-history window writes its
    // edits back first.
    if (m_titleHistoryWindow)
        m_titleHistoryWindow->close();
    RunPublishSite(this, *m_federation);
}

void CMainFrame::Help() {
    // The manual is a page of the program directory; a missing one shows nothing.
    Desktop().OpenDocument(ProgramDir() + "help/index.html");
}

void CMainFrame::About() {
    CAboutDlg about(this);
    about.exec();
}

// Follows the same path as CreateRecord, with the section fixed to wrestlers and the record made
// with the window's own random generator. Cancelling the editor removes the row and the record
// again.
void CMainFrame::AddRandomWrestler() {
    Desktop().Message(kAppTitle, kRandomWrestlerAdded, EIcon::Information);
    m_undo->Record([&] {
        const auto rowText = CreateRandomWrestler(*m_federation, m_random);
        if (!rowText)
            return std::string();
        QTreeWidgetItem* row = m_rosterList->AddRow(ESection::Wrestlers, *rowText);
        m_rosterList->OpenSection(ESection::Wrestlers);
        m_rosterList->SelectRow(row);
        if (m_rosterList->EditSelection() == CRosterList::EEdit::Cancelled) {
            m_rosterList->RemoveRow(row);
            RemoveLastRecord(*m_federation, ESection::Wrestlers);
            return StepText(EStep::Edit, ESection::Wrestlers, *rowText);
        }
        const QList<QTreeWidgetItem*> selected = m_rosterList->selectedItems();
        return StepText(EStep::AddRandom, ESection::Wrestlers,
                        selected.isEmpty() ? *rowText : selected.first()->text(0).toStdString());
    });
    m_rosterTable->Refresh();
}

// Passes the character to the code matcher and acts on what it reports. The tests are independent,
// so one character may set off more than one action, in the order written here.
void CMainFrame::TypeCharacter(char c) {
    const CTypedCodes::SResult result = m_typedCodes.Type(c);
    if (result.deleteSelection)
        DeleteSelection();
    if (result.completed[static_cast<int>(ETypedCode::RandomWrestler)])
        AddRandomWrestler();
    if (result.completed[static_cast<int>(ETypedCode::CheatMessage)])
        Desktop().Message(kAppTitle, kCheatMessage, EIcon::Information);
    if (result.completed[static_cast<int>(ETypedCode::StableMessage)])
        Desktop().Message(kAppTitle, kStableMessage, EIcon::Information);
    if (result.completed[static_cast<int>(ETypedCode::DebugMode)]) {
        // The mode is on before the message appears, so it already holds while the user reads it.
        SetDebugMode(true);
        Desktop().Message(kAppTitle, kDebugMessage, EIcon::Information);
    }
}

// Keys that a focused child widget has accepted do not arrive here, so text typed into such a
// widget does not count towards a code.
void CMainFrame::keyPressEvent(QKeyEvent* event) {
    const QString text = event->text();
    // Takes one printable ASCII character, from space (0x20) to "~" (0x7e). Enter (0x0d), an
    // accented letter such as é (0xe9) and keys with no text, such as the arrows, go on to
    // QMainWindow. The range also keeps the cast to char free of loss.
    if (text.size() == 1 && text[0].unicode() >= 0x20 && text[0].unicode() < 0x7f) {
        TypeCharacter(static_cast<char>(text[0].unicode()));
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

} // namespace qorv::gui
