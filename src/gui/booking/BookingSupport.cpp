/*
 * Fills the roster and title lists of the entry dialogs and ties a gimmick drop-down to a path and
 * a loaded gimmick that belong to the dialog. A user's pick goes to Choose, which loads the file,
 * stores path and gimmick, redraws the list through Show and only then calls back. A dialog that
 * sets the two itself calls Show, which runs no callback. The picker holds references to both, so
 * they must outlive it.
 */
#include "gui/booking/BookingSupport.h"

#include "card/Booking.h"
#include "platform/Desktop.h"
#include "platform/Program.h"
#include "resources/Gimmick.h"
#include "roster/Federation.h"
#include "roster/Text.h"
#include "shell/FedCommands.h"

#include <QComboBox>
#include <QCoreApplication>

#include <algorithm>

namespace qorv::gui {

namespace {

// Sorts indexes instead of names, so callers can still reach the roster: "bob", "Al", "BOB" gives
// 1, 0, 2.
std::vector<int> ByName(int count, const std::vector<std::string>& names) {
    std::vector<int> order(count);
    for (int i = 0; i < count; ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return CompareNoCase(names[a], names[b]) < 0; });
    return order;
}

} // namespace

std::vector<int> WrestlersByName(const CFederation& federation) {
    std::vector<std::string> names;
    for (int i = 0; i < federation.m_wrestlerCount; ++i)
        names.push_back(federation.m_wrestlers[i]->FirstName());
    return ByName(federation.m_wrestlerCount, names);
}

std::vector<int> TeamsByName(const CFederation& federation) {
    std::vector<std::string> names;
    for (int i = 0; i < federation.m_teamCount; ++i)
        names.push_back(federation.m_teams[i]->m_name);
    return ByName(federation.m_teamCount, names);
}

void FillTitles(QComboBox* list, const CFederation& federation, bool teamTitles) {
    list->clear();
    list->addItem(Q(kNonTitleMatch));
    // Titles of the other kind are skipped, so a row here is no index into the title records; the
    // row's text identifies the title.
    for (int i = 0; i < federation.m_titleCount; ++i)
        if ((federation.m_titleRecords[i]->m_isTeamTitle != 0) == teamTitles)
            list->addItem(Q(federation.m_titleRecords[i]->m_name));
    list->setCurrentIndex(0);
}

CGimmickPicker::CGimmickPicker(QComboBox* list, std::string& path, CGimmick& gimmick,
                               std::function<void()> changed)
    : m_list(list), m_path(path), m_gimmick(gimmick), m_changed(std::move(changed)),
      m_choices(ListGimmicks(ProgramDir())) {
    // A choice made by the user, not the lines the dialog selects itself.
    QObject::connect(m_list, &QComboBox::activated, m_list, [this](int index) { Choose(index); });
}

void CGimmickPicker::Show() {
    int at = FindGimmick(m_choices, m_path);
    // A path from outside the listed choices gets a line of its own, which stays for later calls.
    // An empty path adds none.
    if (at < 0 && !m_path.empty()) {
        m_choices.push_back({m_path, m_gimmick.m_name});
        at = static_cast<int>(m_choices.size()) - 1;
    }
    const QSignalBlocker quiet(m_list);
    m_list->clear();
    for (const SGimmickChoice& choice : m_choices) {
        m_list->addItem(Q(choice.name), Q(choice.path));
        m_list->setItemData(m_list->count() - 1, Q(choice.path), Qt::ToolTipRole);
    }
    m_list->addItem(QCoreApplication::translate("CGimmickPicker", "Other…"));
    m_list->setItemData(m_list->count() - 1,
                        QCoreApplication::translate("CGimmickPicker", "Choose a gimmick file"),
                        Qt::ToolTipRole);
    m_list->setCurrentIndex(at);
}

void CGimmickPicker::Choose(int index) {
    std::optional<std::string> chosen;
    // Rows map one to one to the choices and the row after them is "Other…": with three choices,
    // row 3 opens the chooser.
    if (index >= 0 && index < static_cast<int>(m_choices.size()))
        chosen = m_choices[index].path;
    else
        chosen = Desktop().ChooseOpenFile(FileChoice(EChooser::Gimmicks));
    CGimmick loaded;
    // Loading into a local keeps the current gimmick intact when the file fails. Picking the
    // current path again loads nothing.
    if (chosen && *chosen != m_path && !loaded.Load(*chosen)) {
        ShowMessage(kGimmickNotFound);
        chosen.reset();
    }
    if (chosen && *chosen != m_path) {
        m_path = *chosen;
        m_gimmick = std::move(loaded);
        Show();
        m_changed();
        return;
    }
    // Nothing changed, so this moves the selection from the clicked line back to the current path.
    Show();
}

} // namespace qorv::gui
