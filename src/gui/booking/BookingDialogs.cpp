/*
 * Opens the card dialog on the stack and blocks until it closes.
 */
#include "gui/booking/BookingDialogs.h"

#include "gui/booking/BookCardDlg.h"

namespace qorv::gui {

void RunBookCard(QWidget* parent, CFederation& federation) {
    CBookCardDlg dialog(federation, parent);
    dialog.exec();
}

} // namespace qorv::gui
