#pragma once
// The roster as tables: one tab each for wrestlers, teams, titles and the crew, every tab
// a view over its own CRosterModel, sorted by any column and filtered by the find box
// (Ctrl+F). The tables hold no roster data of their own: Refresh reads the federation, and
// the results ledger once for the records of every tab.

#include "shell/RosterTable.h"

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>
#include <QWidget>

#include <array>
#include <vector>

class QLineEdit;
class QTabWidget;
class QTableView;

namespace qorv {
class CFederation;
}

namespace qorv::gui {

// One tab's rows, as the shell's rules give them.
class CRosterModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    CRosterModel(CFederation& federation, ETable table, QObject* parent = nullptr);
    void Refresh(const SLedgerRecords& ledger);
    const SRosterRow& Row(int row) const { return m_rows[static_cast<std::size_t>(row)]; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    CFederation& m_federation;
    ETable m_table;
    std::vector<std::string> m_columns;
    std::vector<SRosterRow> m_rows;
    std::string m_recordSource; // the record column's tooltip
};

// Sorts with the shell's CompareRows and keeps the rows RowMatches keeps.
class CRosterProxy final : public QSortFilterProxyModel {
    Q_OBJECT

public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    void SetFilter(const QString& text);

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override;

private:
    std::string m_filter;
};

class CRosterTable final : public QWidget {
    Q_OBJECT

public:
    explicit CRosterTable(CFederation& federation, QWidget* parent = nullptr);
    void Refresh();

    QTableView* View(ETable table) const { return m_views[static_cast<int>(table)]; }
    QLineEdit* FindBox() const { return m_find; }
    void ShowTable(ETable table);
    // A further tab after the four tables (the roster list of all five sections).
    void AddTab(QWidget* page, const QString& title);
    // Shows the further tab.
    void ShowList();
    // Whether such a further tab is shown instead of a table.
    bool ListShown() const;
    // The records selected in the shown tab, in the table's order.
    std::vector<SRosterRow> Selection() const;
    // Selects the row of a record in its tab (after a rename or a new record).
    void SelectRecord(ESection section, const std::string& rowText);

signals:
    // A row was double-clicked or Return was pressed on it.
    void editRequested(ESection section, const QString& rowText);

private:
    CFederation& m_federation;
    QLineEdit* m_find = nullptr;
    QTabWidget* m_tabs = nullptr;
    std::array<CRosterModel*, kTables.size()> m_models{};
    std::array<CRosterProxy*, kTables.size()> m_proxies{};
    std::array<QTableView*, kTables.size()> m_views{};
};

} // namespace qorv::gui
