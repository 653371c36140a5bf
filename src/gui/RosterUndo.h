#pragma once
// The main window's undo stack of roster edits. Every edit of the roster (a new record, an
// editor, a delete, the random wrestler, an import) runs through Record, which keeps it as
// one step when it changed the roster; Undo and Redo put the roster back through the
// shell's steps, which refuse (and the stack is cleared) when something not on the stack
// changed the roster since.

#include "shell/RosterUndo.h"

#include <QObject>

#include <functional>
#include <string>

class QAction;
class QUndoStack;

namespace qorv {
class CFederation;
}

namespace qorv::gui {

class CRosterUndo final : public QObject {
    Q_OBJECT

public:
    CRosterUndo(CFederation& federation, QObject* parent);

    QUndoStack* Stack() const { return m_stack; }
    // Runs `edit`, which returns the step's name; the step is kept when the roster changed.
    // An edit run inside another (the editor of a new record) is part of the outer step.
    void Record(const std::function<std::string()>& edit);
    // False when there was no step, or it was refused (the refusal shown, the stack cleared).
    bool Undo();
    bool Redo();
    void Clear();
    // Edit ▸ Undo and Edit ▸ Redo: the standard keys, named after the step.
    QAction* UndoAction() const { return m_undoAction; }
    QAction* RedoAction() const { return m_redoAction; }

signals:
    // After an undo or a redo: the views read the federation again.
    void restored();

private:
    bool Apply(bool undo);

    CFederation& m_federation;
    QUndoStack* m_stack = nullptr;
    QAction* m_undoAction = nullptr;
    QAction* m_redoAction = nullptr;
    int m_depth = 0;
};

} // namespace qorv::gui
