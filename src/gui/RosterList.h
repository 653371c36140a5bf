#pragma once
// The roster list: the federation as five sections of rows. A single click on a section
// opens or closes it; a double click (or Return) on a record row opens its editor. The
// list holds no roster data: every row is found again in the federation by its text.

#include "shell/Roster.h"

#include <QElapsedTimer>
#include <QTreeWidget>

#include <array>
#include <vector>

namespace qorv {
class CFederation;
}

namespace qorv::gui {

class CRosterUndo;

class CRosterList final : public QTreeWidget {
    Q_OBJECT

public:
    enum class EEdit { Done, Cancelled };

    CRosterList(CFederation& federation, QWidget* parent = nullptr);

    // Removes every row and adds the sections and the federation's records again; open
    // sections stay open.
    void Rebuild();
    // A record row under the section at its alphabetical place.
    QTreeWidgetItem* AddRow(ESection section, const std::string& text);
    // The first row, in creation order, of the section whose text equals the name
    // ignoring letter case.
    void RemoveRow(ESection section, const std::string& name);
    void RemoveRow(QTreeWidgetItem* row);
    // Opens a section and selects a row.
    void OpenSection(ESection section);
    void SelectRow(QTreeWidgetItem* row);

    // The editor of the selected record; its changes are one step of the undo stack when
    // one is set.
    EEdit EditSelection();
    void DeleteSelection();

    void SetUndo(CRosterUndo* undo) { m_undo = undo; }

    bool IsOpen(ESection section) const { return m_open[static_cast<int>(section)]; }
    QTreeWidgetItem* SectionRow(ESection section) const;
    // The section of a record row; nullopt for a section row or none.
    static std::optional<ESection> RecordSection(const QTreeWidgetItem* row);
    // The record row of that section and exact text; nullptr when there is none.
    QTreeWidgetItem* FindRow(ESection section, const std::string& text) const;

signals:
    // After a rebuild, an edit or a delete: the roster tables read the federation again.
    void changed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Toggle(QTreeWidgetItem* sectionRow);
    // Keeps a section's open state and picture with the tree's arrow and keys.
    void Follow(QTreeWidgetItem* row, bool open);
    // Whether the press is the second of a double click on a section just toggled.
    bool JustToggled(const QTreeWidgetItem* row) const;
    void ShowOpen(ESection section, bool open);

    CFederation& m_federation;
    CRosterUndo* m_undo = nullptr;
    std::array<bool, kSectionCount> m_open{};
    std::vector<QTreeWidgetItem*> m_rows; // record rows in creation order
    // The last section toggled by a click, and when: the second press of a double click
    // does not toggle it back.
    QTreeWidgetItem* m_lastToggled = nullptr;
    QElapsedTimer m_sinceToggle;
};

} // namespace qorv::gui
