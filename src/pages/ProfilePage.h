#pragma once
// A wrestler's profile page: statistics as bars, hometown, stable, escort, weight, height,
// record and titles, written as "<program directory><name>.htm".

#include <string>

namespace qorv {

struct CWrestler;
class CFederation;

// The page text for the wrestler's current m_displayName.
std::string ProfilePage(const CWrestler& wrestler, const CFederation& federation);

// The file name made from a display name: "/", a leading "." and control characters become
// "_" so the page stays in the program directory; an empty name gives "_". Ends in ".htm".
std::string ProfilePageFileName(const std::string& displayName);

// Chooses the wrestler's first name alternative and writes the page to ProgramDir() +
// ProfilePageFileName(...), replacing a file of that name. False when it cannot be created,
// with the system's reason in `error`; `path` (when given) receives the file's path either way.
bool WriteProfilePage(CWrestler& wrestler, const CFederation& federation,
                      std::string* path = nullptr, std::string* error = nullptr);

} // namespace qorv
