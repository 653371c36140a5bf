#pragma once
// The "Qorv Rankings" dialog's "Create" as the user meets it through the platform seam.

#include "roster/Federation.h"

namespace qorv {

// Asks for the page with a save-file chooser, writes it (WriteRankingsPage: the lists
// sorted by `key`, then back in name order), and offers to open it ("Could not save
// <path>: <reason>" when it cannot be created). False when nothing was written (cancelled
// or failed).
bool CreateRankings(CFederation& federation, ERankingKey key);

} // namespace qorv
