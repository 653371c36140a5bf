#pragma once
// Booking and running a show: the "Book a Card" dialog with its entry dialogs.

class QWidget;

namespace qorv {
class CFederation;
}

namespace qorv::gui {

// The "Book a Card" dialog, modal; records and titles may change when a card runs.
void RunBookCard(QWidget* parent, CFederation& federation);

} // namespace qorv::gui
