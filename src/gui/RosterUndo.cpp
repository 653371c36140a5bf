#include "gui/RosterUndo.h"

#include "platform/Desktop.h"

#include <QAction>
#include <QKeySequence>
#include <QUndoStack>

#include <memory>

namespace qorv::gui {

namespace {

// The stack only names and orders the steps: CRosterUndo applies them, so that a refused
// one leaves the stack where it was.
class CRosterCommand final : public QUndoCommand {
public:
    explicit CRosterCommand(CRosterStep step)
        : QUndoCommand(QString::fromStdString(step.Text())), m_step(std::move(step)) {}
    const CRosterStep& Step() const { return m_step; }

private:
    CRosterStep m_step;
};

} // namespace

CRosterUndo::CRosterUndo(CFederation& federation, QObject* parent)
    : QObject(parent), m_federation(federation), m_stack(new QUndoStack(this)) {
    // A step holds the roster twice as file text.
    m_stack->setUndoLimit(100);
    m_undoAction = new QAction(tr("&Undo"), this);
    m_undoAction->setObjectName("actionUndo");
    m_undoAction->setShortcuts(QKeySequence::Undo);
    m_undoAction->setEnabled(false);
    m_redoAction = new QAction(tr("&Redo"), this);
    m_redoAction->setObjectName("actionRedo");
    m_redoAction->setShortcuts(QKeySequence::Redo);
    m_redoAction->setEnabled(false);
    connect(m_undoAction, &QAction::triggered, this, &CRosterUndo::Undo);
    connect(m_redoAction, &QAction::triggered, this, &CRosterUndo::Redo);
    connect(m_stack, &QUndoStack::canUndoChanged, m_undoAction, &QAction::setEnabled);
    connect(m_stack, &QUndoStack::canRedoChanged, m_redoAction, &QAction::setEnabled);
    connect(m_stack, &QUndoStack::undoTextChanged, this, [this](const QString& text) {
        m_undoAction->setText(text.isEmpty() ? tr("&Undo") : tr("&Undo %1").arg(text));
    });
    connect(m_stack, &QUndoStack::redoTextChanged, this, [this](const QString& text) {
        m_redoAction->setText(text.isEmpty() ? tr("&Redo") : tr("&Redo %1").arg(text));
    });
}

void CRosterUndo::Record(const std::function<std::string()>& edit) {
    if (m_depth > 0) {
        edit();
        return;
    }
    CRosterStep step(m_federation);
    ++m_depth;
    std::string text = edit();
    --m_depth;
    if (!step.Finish(m_federation, std::move(text)))
        return;
    // push() runs redo(), which does nothing here: the edit is already made.
    m_stack->push(new CRosterCommand(std::move(step)));
}

bool CRosterUndo::Apply(bool undo) {
    const int index = undo ? m_stack->index() - 1 : m_stack->index();
    if (index < 0 || index >= m_stack->count())
        return false;
    const auto* command = static_cast<const CRosterCommand*>(m_stack->command(index));
    const auto refusal =
        undo ? command->Step().Undo(m_federation) : command->Step().Redo(m_federation);
    if (refusal) {
        m_stack->clear();
        ShowMessage(*refusal);
        return false;
    }
    // The stack moves without running the commands: the step above did the work.
    m_stack->setIndex(undo ? index : index + 1);
    emit restored();
    return true;
}

bool CRosterUndo::Undo() {
    return Apply(true);
}

bool CRosterUndo::Redo() {
    return Apply(false);
}

void CRosterUndo::Clear() {
    m_stack->clear();
}

} // namespace qorv::gui
