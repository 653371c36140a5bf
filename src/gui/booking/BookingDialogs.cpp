#include "gui/booking/BookingDialogs.h"

namespace qorv::gui {

// The dialogs come with their own issue; until then nothing opens.
bool BookingDialogsAvailable() {
    return false;
}

void RunBookCard(QWidget*, CFederation&) {}

} // namespace qorv::gui
