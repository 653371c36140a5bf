#pragma once
// What the entry dialogs share: the lists they fill from the roster and the drop-down of
// gimmicks they pick from.

#include "resources/GimmickList.h"

#include <QString>

#include <functional>
#include <string>
#include <vector>

class QComboBox;

namespace qorv {
class CFederation;
class CGimmick;
} // namespace qorv

namespace qorv::gui {

inline QString Q(const std::string& text) {
    return QString::fromStdString(text);
}
inline std::string S(const QString& text) {
    return text.toStdString();
}

// Wrestler indexes ordered by their first name alternative, and team indexes by name, as
// a sorted list shows them (letter case ignored; equal names keep roster order).
std::vector<int> WrestlersByName(const CFederation& federation);
std::vector<int> TeamsByName(const CFederation& federation);

// "Non-Title Match", then the federation's singles or team titles in roster order.
void FillTitles(QComboBox* list, const CFederation& federation, bool teamTitles);

// The gimmick drop-down of a match dialog: the program directory's gimmicks, then "Other…",
// which asks for any gimmick file. A choice that loads becomes `path` and `gimmick` and
// calls `changed`; one that does not says "Gimmick file not found" and keeps both.
class CGimmickPicker {
public:
    CGimmickPicker(QComboBox* list, std::string& path, CGimmick& gimmick,
                   std::function<void()> changed);

    // Selects the line of `path` (added when it is not one of the folder's) after the
    // dialog set `path` and `gimmick` itself.
    void Show();

private:
    void Choose(int index);

    QComboBox* m_list;
    std::string& m_path;
    CGimmick& m_gimmick;
    std::function<void()> m_changed;
    std::vector<SGimmickChoice> m_choices;
};

} // namespace qorv::gui
