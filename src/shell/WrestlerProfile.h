#pragma once
// The wrestler editor's ".HTML": the form stored into the record (the weight as typed), the
// profile page written and offered to the user's viewer.

namespace qorv {

struct CWrestler;
struct SWrestlerForm;
class CFederation;

// The checks of "&Ok" but weight and height (the first failing one shown); then the store,
// the page, and the question. A page that cannot be written is reported ("Could not save %s:
// <reason>"). The federation is not marked changed. True when the page was written.
bool WriteWrestlerProfile(const SWrestlerForm& form, CWrestler& wrestler, CFederation& federation);

} // namespace qorv
