/*
 * Offers the moves library's lines and passes what is picked to the wrestler held by the opening
 * dialog. The base class's Edit and Remove buttons are given new meanings here, and after either
 * changes the wrestler, the opener is told to show its moves again.
 */
#include "gui/roster/MovePickerDlg.h"

#include "gui/roster/EditorFields.h"
#include "gui/roster/WrestlerDlg.h"
#include "platform/Desktop.h"
#include "roster/MoveLibrary.h"
#include "roster/Records.h"
#include "shell/WrestlerEditing.h"

#include <QListWidget>
#include <QPushButton>

namespace qorv::gui {

CMovePickerDlg::CMovePickerDlg(CWrestlerDlg& opener, QWidget* parent)
    : CListDlg(tr("Move List - Select a move"), parent), m_opener(opener) {
    EditButton()->setText(tr("&Rand Set"));
    // "&Add" is the picker's own: the file gets the I.
    RemoveButton()->setText(tr("Add F&ile"));
    FillList(List(), MovePickerLines(MovesLibrary()));
    EnableFilter();
}

void CMovePickerDlg::Add() {
    for (const std::string& line : SelectedLines(List())) {
        // Checked before each line, so a selection larger than the room left is added in part,
        // then the message ends the loop.
        if (m_opener.Wrestler().m_moveCount >= kMaxMoves) {
            ShowMessage(kWrestlerMovesFull);
            return;
        }
        if (const CMove* move = MovesLibrary().Find(line))
            m_opener.AddMove(*move);
    }
}

void CMovePickerDlg::Edit() {
    AddRandomMoveSet(m_opener.Wrestler(), Lines(List()), MovesLibrary(), m_random);
    m_opener.ShowMoves();
}

void CMovePickerDlg::Remove() {
    if (const auto path = Desktop().ChooseOpenFile(MoveFileChoice())) {
        AddMoveFile(m_opener.Wrestler(), *path);
        m_opener.ShowMoves();
    }
    // Closes the picker even when the file choice was cancelled.
    accept();
}

} // namespace qorv::gui
