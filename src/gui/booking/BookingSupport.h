#pragma once
// What the entry dialogs share: the lists they fill from the roster and the gimmick they
// change with "Change".

#include <QString>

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

// "Change": asks for a gimmick file; the chosen path becomes `path` whether or not it
// loads. True when `gimmick` now holds the new one; a file that does not load says
// "Gimmick file not found" and leaves `gimmick` as it was.
bool ChangeGimmick(std::string& path, CGimmick& gimmick);

} // namespace qorv::gui
