/*
 * Gives the list windows their common behaviour: the buttons and a double click are wired to
 * virtual methods, which each derived window overrides with its own meaning. The find box starts
 * hidden and does nothing until EnableFilter() turns on multiple selection, narrowing and the key
 * handling in eventFilter().
 */
#include "gui/roster/ListDlg.h"

#include "ui_ListDlg.h"

#include "gui/roster/EditorFields.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace qorv::gui {

CListDlg::CListDlg(const QString& title, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::CListDlg>()) {
    m_ui->setupUi(this);
    setWindowTitle(title);
    // The lambdas call the virtual methods at click time, so the derived class's override runs
    // although the connection is made in the base constructor.
    connect(m_ui->addButton, &QPushButton::clicked, this, [this] { Add(); });
    connect(m_ui->editButton, &QPushButton::clicked, this, [this] { Edit(); });
    connect(m_ui->removeButton, &QPushButton::clicked, this, [this] { Remove(); });
    connect(m_ui->okButton, &QPushButton::clicked, this, [this] { Ok(); });
    connect(m_ui->list, &QListWidget::itemDoubleClicked, this, [this] { Activate(); });
    m_ui->filterLabel->hide();
    m_ui->filter->hide();
}

// Meant to be called once, from a derived constructor: a second call would connect textChanged
// again and narrow the list twice per keystroke.
void CListDlg::EnableFilter() {
    m_filtered = true;
    m_ui->filterLabel->show();
    m_ui->filter->show();
    m_ui->list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    connect(m_ui->filter, &QLineEdit::textChanged, this, &CListDlg::Filter);
    m_ui->filter->installEventFilter(this);
    m_ui->list->installEventFilter(this);
    m_ui->filter->setFocus();
}

void CListDlg::Filter(const QString& text) {
    // The comparison ends the recursion: setText() re-enters with equal text, which skips this
    // step.
    if (m_ui->filter->text() != text)
        m_ui->filter->setText(text); // comes back here through textChanged
    NarrowList(m_ui->list, text);
}

bool CListDlg::eventFilter(QObject* watched, QEvent* event) {
    if (m_filtered && event->type() == QEvent::KeyPress &&
        (watched == m_ui->filter || watched == m_ui->list)) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            Add();
            // Returning true consumes the key, so the dialog's default button is not pressed as
            // well.
            return true;
        }
        // Up and Down in the box walk the list, as in a search field.
        if (watched == m_ui->filter && (key->key() == Qt::Key_Down || key->key() == Qt::Key_Up)) {
            // The list is watched too, so the forwarded key passes through this filter again;
            // there it matches neither case and reaches the list.
            QCoreApplication::sendEvent(m_ui->list, event);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

CListDlg::~CListDlg() = default;

QListWidget* CListDlg::List() const {
    return m_ui->list;
}
QPushButton* CListDlg::AddButton() const {
    return m_ui->addButton;
}
QPushButton* CListDlg::EditButton() const {
    return m_ui->editButton;
}
QPushButton* CListDlg::RemoveButton() const {
    return m_ui->removeButton;
}
QPushButton* CListDlg::OkButton() const {
    return m_ui->okButton;
}

} // namespace qorv::gui
