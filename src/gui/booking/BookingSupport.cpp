/*
 * Turns roster data into what the entry dialogs show: name-sorted index lists, a title list and a
 * gimmick picked from disk. The sorted lists hold roster indexes rather than names, so a dialog
 * can show names in order and still store the index.
 */
#include "gui/booking/BookingSupport.h"

#include "card/Booking.h"
#include "platform/Desktop.h"
#include "resources/Gimmick.h"
#include "roster/Federation.h"
#include "roster/Text.h"
#include "shell/FedCommands.h"

#include <QComboBox>

#include <algorithm>

namespace qorv::gui {

namespace {

// Sorts positions, not names: B, a, C give 1, 0, 2. `names` must hold at least `count` entries.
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
    // Row 0 is the choice without a title, which CMatchDlg::Fill falls back to when a title is not
    // found.
    list->addItem(Q(kNonTitleMatch));
    for (int i = 0; i < federation.m_titleCount; ++i)
        if ((federation.m_titleRecords[i]->m_isTeamTitle != 0) == teamTitles)
            list->addItem(Q(federation.m_titleRecords[i]->m_name));
    list->setCurrentIndex(0);
}

bool ChangeGimmick(std::string& path, CGimmick& gimmick) {
    const std::optional<std::string> chosen =
        Desktop().ChooseOpenFile(FileChoice(EChooser::Gimmicks));
    if (!chosen)
        return false;
    path = *chosen;
    // Loaded into a local first, so a failed load cannot disturb the caller's gimmick.
    CGimmick loaded;
    if (!loaded.Load(path)) {
        ShowMessage(kGimmickNotFound);
        return false;
    }
    gimmick = std::move(loaded);
    return true;
}

} // namespace qorv::gui
