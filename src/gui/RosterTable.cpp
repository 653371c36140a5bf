/*
 * Shows the federation as sortable tables, one tab for each ETable, with a single find box that
 * filters them all. Every tab is a chain: a CRosterModel holds the rows, a CRosterProxy sorts and
 * filters them, and a view displays the proxy. Row numbers from a view are therefore proxy
 * positions and must pass through mapToSource before they reach Row. The table tabs come before
 * any added page, so a table's enum value serves as its tab number and its place in the arrays.
 * The rows do not follow the federation by themselves: Refresh reads them again.
 */
#include "gui/RosterTable.h"

#include "pages/ResultsLedger.h"
#include "platform/Program.h"
#include "roster/Federation.h"

#include <QAction>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

namespace qorv::gui {

namespace {

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

constexpr int kRowRole = Qt::UserRole + 1;

// Return on a row edits it, as a double click does.
class CTableView final : public QTableView {
public:
    using QTableView::QTableView;
    // While this is empty, Return goes to the table view like any other key.
    std::function<void()> onReturn;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && onReturn) {
            onReturn();
            return;
        }
        QTableView::keyPressEvent(event);
    }
};

} // namespace

CRosterModel::CRosterModel(CFederation& federation, ETable table, QObject* parent)
    : QAbstractTableModel(parent), m_federation(federation), m_table(table),
      m_columns(TableColumns(table)) {}

void CRosterModel::Refresh(const SLedgerRecords& ledger) {
    // Rows and record source change between the two reset calls, so no view reads a half-changed
    // model. A reset also ends the selection and makes earlier indexes invalid.
    beginResetModel();
    m_rows = TableRows(m_federation, m_table, ledger);
    m_recordSource = RecordSource(ledger);
    endResetModel();
}

int CRosterModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells have no children in a flat table, so the count is 0. The
    // same holds for columns.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int CRosterModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
}

QVariant CRosterModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const SRosterRow& row = Row(index.row());
    const auto column = static_cast<std::size_t>(index.column());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        // A row may have fewer cells than the table has columns; the missing ones show as empty.
        return column < row.cells.size() ? Q(row.cells[column]) : QVariant();
    case Qt::TextAlignmentRole:
        // Numbers are set to the right, except in the first column, which keeps the default
        // alignment.
        if (column < row.numeric.size() && row.numeric[column] && column > 0)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    case kRowRole:
        return index.row();
    default:
        return {};
    }
}

QVariant CRosterModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return {};
    // Only the wins-and-losses heading has a tooltip, naming where the figures came from. It is
    // tested before the display role, as everything else but the title is turned away there.
    if (role == Qt::ToolTipRole && section == RecordColumn(m_table))
        return tr("Wins and losses, %1").arg(Q(m_recordSource));
    if (role != Qt::DisplayRole)
        return {};
    return Q(m_columns[static_cast<std::size_t>(section)]);
}

void CRosterProxy::SetFilter(const QString& text) {
    // Blanks at the ends are dropped, so typing only spaces filters the same as an empty box.
    m_filter = text.trimmed().toStdString();
    invalidateFilter();
}

bool CRosterProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    // The cast is unchecked, so this proxy must have a CRosterModel as its source. Both indexes
    // are already source positions.
    const auto* model = static_cast<const CRosterModel*>(sourceModel());
    // Equal rows give false both ways round, as sorting requires.
    return CompareRows(model->Row(left.row()), model->Row(right.row()), left.column()) < 0;
}

bool CRosterProxy::filterAcceptsRow(int row, const QModelIndex&) const {
    const auto* model = static_cast<const CRosterModel*>(sourceModel());
    return RowMatches(model->Row(row), m_filter);
}

CRosterTable::CRosterTable(CFederation& federation, QWidget* parent)
    : QWidget(parent), m_federation(federation) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_find = new QLineEdit(this);
    m_find->setObjectName("findBox");
    m_find->setPlaceholderText(tr("Find in the roster (Ctrl+F)"));
    m_find->setToolTip(tr("Shows only the rows with this text in any column"));
    m_find->setClearButtonEnabled(true);
    layout->addWidget(m_find);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName("rosterTabs");
    layout->addWidget(m_tabs);

    for (ETable table : kTables) {
        const int i = static_cast<int>(table);
        // The arrays are indexed by enum value and the tabs are added in the order of kTables, so
        // those two orders have to agree.
        m_models[i] = new CRosterModel(federation, table, this);
        m_proxies[i] = new CRosterProxy(this);
        m_proxies[i]->setSourceModel(m_models[i]);
        auto* view = new CTableView(m_tabs);
        view->setObjectName(QString("table%1").arg(TableName(table)));
        view->setModel(m_proxies[i]);
        view->setSortingEnabled(true);
        // Enabling sorting follows the header's own indicator; this sets the starting order to the
        // first column, ascending.
        view->sortByColumn(0, Qt::AscendingOrder);
        view->setSelectionBehavior(QAbstractItemView::SelectRows);
        view->setSelectionMode(QAbstractItemView::ExtendedSelection);
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
        view->setAlternatingRowColors(true);
        view->verticalHeader()->hide();
        view->horizontalHeader()->setStretchLastSection(true);
        view->setWordWrap(false);
        auto edit = [this, view, i](const QModelIndex& index) {
            if (!index.isValid())
                return;
            // Sorting or filtering can put model row 7 at the top of the view, so view row 0 has
            // to be mapped back to 7 first.
            const SRosterRow& row = m_models[i]->Row(m_proxies[i]->mapToSource(index).row());
            emit editRequested(row.section, Q(row.rowText));
        };
        connect(view, &QTableView::doubleClicked, this, edit);
        // With no current row the index is invalid and the edit does nothing.
        view->onReturn = [view, edit] { edit(view->currentIndex()); };
        m_views[i] = view;
        m_tabs->addTab(view, tr(TableName(table)));
    }
    // Hidden tabs are filtered too, so changing tabs keeps the same search in force.
    connect(m_find, &QLineEdit::textChanged, this, [this](const QString& text) {
        for (CRosterProxy* proxy : m_proxies)
            proxy->SetFilter(text);
    });
    auto* find = new QAction(this);
    find->setShortcuts(QKeySequence::Find);
    // The shortcut works from anywhere in the window, but only because addAction below attaches
    // the action to this widget.
    find->setShortcutContext(Qt::WindowShortcut);
    connect(find, &QAction::triggered, this, [this] {
        m_find->setFocus(Qt::ShortcutFocusReason);
        m_find->selectAll();
    });
    addAction(find);
    // Down from the find box goes to the shown table.
    connect(m_find, &QLineEdit::returnPressed, this, [this] {
        // Return in the find box leads here. An added page has no entry in m_views, so the focus
        // then stays in the box.
        if (!ListShown())
            m_views[m_tabs->currentIndex()]->setFocus();
    });
    // Comes last, since it fills every model and measures every view.
    Refresh();
}

void CRosterTable::Refresh() {
    // Read once for every tab; a ledger that cannot be read leaves the federation's records.
    const SLedgerRecords ledger =
        LedgerRecords(ReadLedger(LedgerPath(ProgramDir())), m_federation.m_name);
    // All models are filled before the columns are measured, so the widths fit the new contents.
    for (CRosterModel* model : m_models)
        model->Refresh(ledger);
    for (QTableView* view : m_views)
        view->resizeColumnsToContents();
}

void CRosterTable::ShowTable(ETable table) {
    m_tabs->setCurrentIndex(static_cast<int>(table));
}

void CRosterTable::AddTab(QWidget* page, const QString& title) {
    m_tabs->addTab(page, title);
}

void CRosterTable::ShowList() {
    // The first added page sits right behind the tables. With four tables on tabs 0 to 3, it would
    // be tab 4.
    m_tabs->setCurrentIndex(static_cast<int>(kTables.size()));
}

bool CRosterTable::ListShown() const {
    // An index of -1 means no tab at all; it is counted with the added pages so that callers never
    // index m_views with it.
    return m_tabs->currentIndex() < 0 || m_tabs->currentIndex() >= static_cast<int>(kTables.size());
}

std::vector<SRosterRow> CRosterTable::Selection() const {
    if (ListShown())
        return {};
    const int i = m_tabs->currentIndex();
    std::vector<SRosterRow> rows;
    QModelIndexList selected = m_views[i]->selectionModel()->selectedRows();
    // Qt does not promise the rows in any order. Sorted by view position, rows clicked as 5 and
    // then 2 come back as 2, 5, the way they stand on screen.
    std::sort(selected.begin(), selected.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    for (const QModelIndex& index : selected)
        rows.push_back(m_models[i]->Row(m_proxies[i]->mapToSource(index).row()));
    // These are copies, so they stay valid after a later Refresh.
    return rows;
}

void CRosterTable::SelectRecord(ESection section, const std::string& rowText) {
    // Commentators and referees share the crew table, which is why the loop compares the section
    // as well as the text.
    const ETable table = section == ESection::Wrestlers ? ETable::Wrestlers
                         : section == ESection::Teams   ? ETable::Teams
                         : section == ESection::Titles  ? ETable::Titles
                                                        : ETable::Crew;
    const int i = static_cast<int>(table);
    for (int row = 0; row < m_models[i]->rowCount(); ++row) {
        const SRosterRow& r = m_models[i]->Row(row);
        if (r.section == section && r.rowText == rowText) {
            const QModelIndex index = m_proxies[i]->mapFromSource(m_models[i]->index(row, 0));
            // The record exists but the find box hides it; the shown tab and the selection then
            // stay as they are.
            if (!index.isValid())
                return;
            ShowTable(table);
            m_views[i]->selectRow(index.row());
            m_views[i]->scrollTo(index);
            return;
        }
    }
}

} // namespace qorv::gui
