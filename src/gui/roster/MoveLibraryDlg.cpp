/*
 * Edits the shared moves library through a list of names, where each line is the key that finds
 * its move again, so list and library must change together. Adding, editing and removing act on
 * the library at once; only "&Ok" writes the file. Every way out passes through Finish(), which
 * reloads the library for the rest of the program.
 */
#include "gui/roster/MoveLibraryDlg.h"

#include "gui/roster/EditorFields.h"
#include "gui/roster/MoveDlg.h"
#include "roster/MoveLibrary.h"
#include "roster/Records.h"
#include "shell/MoveEditing.h"

#include <QCloseEvent>
#include <QListWidget>

namespace qorv::gui {

CMoveLibraryDlg::CMoveLibraryDlg(const std::string& path, CFederation& federation, QWidget* parent)
    : CListDlg(ToQt(path), parent), m_path(path), m_federation(federation) {
    setModal(false);
    setWindowModality(Qt::NonModal);
    for (int i = 0; i < MovesLibrary().Count(); ++i)
        InsertLine(List(), MovesLibrary().At(i)->m_name);
}

CMoveLibraryDlg::~CMoveLibraryDlg() {
    Finish();
}

// Reached from "&Ok", reject(), the close event and the destructor, often several times for one
// closing; the flag lets only the first call reload.
void CMoveLibraryDlg::Finish() {
    if (m_finished)
        return;
    m_finished = true;
    ReloadMovesLibrary(MovesLibrary());
}

void CMoveLibraryDlg::Add() {
    if (!CanAddLibraryMove(MovesLibrary()))
        return;
    auto move = std::make_unique<CMove>();
    CMoveDlg editor(*move, Lines(List()), this);
    if (editor.exec() != QDialog::Accepted)
        return;
    // The line must be inserted before the move is handed over, since std::move leaves the pointer
    // null.
    List()->setCurrentRow(InsertLine(List(), move->m_name));
    MovesLibrary().Append(std::move(move));
}

void CMoveLibraryDlg::Edit() {
    const int row = List()->currentRow();
    // A list can have a current row with nothing selected, so both are checked.
    if (row < 0 || !List()->item(row)->isSelected())
        return;
    const std::string name = List()->item(row)->text().toStdString();
    // Taken out before the editor opens, so that the names to avoid don't include the move's own;
    // otherwise confirming an unchanged name would count as a repeat.
    delete List()->takeItem(row);
    CMove* move = MovesLibrary().Find(name);
    if (move) {
        CMoveDlg editor(*move, Lines(List()), this);
        editor.exec();
    }
    // Puts the line back whether the editor was confirmed or cancelled, at the place its possibly
    // new name belongs.
    List()->setCurrentRow(InsertLine(List(), move ? move->m_name : name));
}

void CMoveLibraryDlg::Remove() {
    const int row = List()->currentRow();
    if (row < 0 || !List()->item(row)->isSelected())
        return;
    const std::string name = List()->item(row)->text().toStdString();
    delete List()->takeItem(row);
    List()->clearSelection();
    if (row > 0)
        List()->setCurrentRow(row - 1);
    MovesLibrary().Remove(name);
}

void CMoveLibraryDlg::Ok() {
    // A file that cannot be written is reported and the editor stays open with its moves.
    if (!SaveMoveSet(MovesLibrary(), m_path))
        return;
    // Must follow the save: reloading first would replace the very moves that are to be written.
    Finish();
    accept();
    close();
}

void CMoveLibraryDlg::reject() {
    Finish();
    CListDlg::reject();
    close();
}

void CMoveLibraryDlg::closeEvent(QCloseEvent* event) {
    Finish();
    event->accept();
}

} // namespace qorv::gui
