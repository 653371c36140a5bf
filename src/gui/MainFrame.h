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

namespace Ui {
class CMainFrame;
}

namespace qorv {
class CFederation;
}

namespace qorv::gui {

class CRosterList;

class CMainFrame final : public QMainWindow {
    Q_OBJECT

public:
    explicit CMainFrame(QWidget* parent = nullptr);
    ~CMainFrame() override;

    CFederation& Federation() { return *m_federation; }
    CRosterList& RosterList() { return *m_rosterList; }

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
    void Help();
    void About();

    // Opens the federation file named on the command line; false (reported) when it
    // cannot be read.
    bool OpenFile(const std::string& path);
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

    std::unique_ptr<Ui::CMainFrame> m_ui;
    std::unique_ptr<CFederation> m_federation;
    CRosterList* m_rosterList = nullptr;
    CTypedCodes m_typedCodes;
    QPointer<QWidget> m_moveLibraryEditor;
    QPointer<QWidget> m_commentaryEditor;
    QPointer<QWidget> m_commercialEditor;
    QPointer<QWidget> m_titleHistoryWindow;
};

} // namespace qorv::gui
