#pragma once
// The program's one top-level window: it owns the open federation and the roster list
// that shows it, and carries out every command of the menu, toolbar and shortcuts.

#include "platform/Desktop.h"
#include "roster/Random.h"
#include "shell/Roster.h"
#include "shell/TypedCodes.h"

#include <QMainWindow>
#include <QPointer>

#include <memory>
#include <vector>

class QMenu;

namespace Ui {
class CMainFrame;
}

namespace qorv {
class CFederation;
}

namespace qorv::gui {

class CRosterList;
class CRosterTable;
class CRosterUndo;

class CMainFrame final : public QMainWindow {
    Q_OBJECT

public:
    explicit CMainFrame(QWidget* parent = nullptr);
    ~CMainFrame() override;

    CFederation& Federation() { return *m_federation; }
    CRosterList& RosterList() { return *m_rosterList; }
    CRosterTable& RosterTable() { return *m_rosterTable; }
    // The undo stack of roster edits (Edit ▸ Undo, Edit ▸ Redo).
    CRosterUndo& Undo() { return *m_undo; }

    // The commands, one handler each; menu, toolbar and shortcuts reach the same ones.
    void New();
    void Open();
    void Save();
    void SaveAs();
    void Exit();
    void Commentary();
    void Moves();
    void Gimmicks();
    void Commercials();
    void Import();
    void FedOptions();
    void CreateRecord(ESection section);
    void EditSelection();
    void DeleteSelection();
    void BookEvent();
    void TitleHistory();
    void Rank();
    void PublishSite();
    void ShowLedgerShows();
    void Help();
    void About();

    // Opens the federation file named on the command line; false (reported) when it
    // cannot be read.
    bool OpenFile(const std::string& path);
    // File ▸ Open Recent's entry: Open without its chooser; a file that is gone is taken
    // off the list with a note.
    void OpenRecent(const std::string& path);
    // The recent federations, newest first, as the settings keep them.
    std::vector<std::string> RecentFiles() const;
    QMenu* RecentMenu() const { return m_recentMenu; }
    // The setting "reopen the last federation at start" (on unless turned off).
    static bool ReopensLastFederation();

    // Opens a file in the window of its kind (federation, gimmick, commentary, move set,
    // a wrestler file imported); any other file is refused with a message.
    void OpenAnyFile(const std::string& path);

    // The title names the federation's file and shows "*" while it has changes to save.
    void RefreshTitle();

    // The typed-code handler, for one character typed while the window has the focus.
    void TypeCharacter(char c);

    // The modeless windows, set while they are open.
    QWidget* MoveLibraryEditor() const { return m_moveLibraryEditor; }
    QWidget* CommentaryEditor() const { return m_commentaryEditor; }
    QWidget* CommercialEditor() const { return m_commercialEditor; }
    QWidget* TitleHistoryWindow() const { return m_titleHistoryWindow; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The random wrestler's draws, seeded when the window opens.
    CRandom m_random{Clock().Seconds()};
    void ConnectCommands();
    void AddRandomWrestler();
    void Show(QPointer<QWidget>& slot, QWidget* window);
    // After a federation was read or written: the roster shown again, the title, and the
    // status bar saying what happened to which file.
    void Opened();
    void Saved();
    // The federation's file goes to the top of the recent files.
    void RememberFile();
    void RefreshRecentMenu();
    // Edit and Delete from the roster tables when one is shown: true when it was.
    bool EditInTable();
    bool DeleteInTable();

    std::unique_ptr<Ui::CMainFrame> m_ui;
    std::unique_ptr<CFederation> m_federation;
    CRosterList* m_rosterList = nullptr;
    CRosterTable* m_rosterTable = nullptr;
    CRosterUndo* m_undo = nullptr;
    CTypedCodes m_typedCodes;
    QMenu* m_recentMenu = nullptr;
    QPointer<QWidget> m_moveLibraryEditor;
    QPointer<QWidget> m_commentaryEditor;
    QPointer<QWidget> m_commercialEditor;
    QPointer<QWidget> m_titleHistoryWindow;
};

} // namespace qorv::gui
