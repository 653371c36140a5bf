#pragma once
// The main window's federation commands as the user meets them through the platform
// seam: the file choosers, the "Save changes?" question, New, Open, Save, Save As, Exit,
// Import; Book Event's refusals are the booking rules'.

#include "card/Booking.h"
#include "platform/Desktop.h"

#include <optional>
#include <string>
#include <vector>

namespace qorv {

class CFederation;

enum class EChooser { OpenFed, SaveFed, Import, Moves, Gimmicks, Commentary };

// The chooser of a command: filter, first name, default extension and the folder of the
// program directory it starts in.
SFileChoice FileChoice(EChooser chooser);

inline constexpr const char* kSaveChangesQuestion = "Fed has changed. Save changes?";

// After the first save of a file some lines of which were read as Windows-1252: "In
// FED.qfd, lines 6 and 9 were written in the Windows-1252 code page; the file is now saved
// in UTF-8."
std::string ConvertedMessage(const std::string& path, const std::vector<int>& lines);

// Save: to m_path, or as Save As when the federation has none, with the title-history and
// ledger lines of the shows that wait (a line that cannot be written is said; the save
// stands). The file is locked against
// our other programs while it is written ("<path> is in use by another run" when one
// holds it). When someone else wrote m_path since it was read or saved, the user is asked
// (kChangedOnDiskQuestion): Reload reads the file into the federation, Save As goes on
// as Save As, Overwrite saves, Cancel stops. A file that cannot be written is reported
// ("Could not save %s: " and the reason) and leaves the federation changed. A federation
// read from Windows-1252 says once, after its first save, that it is now UTF-8. True when
// the file was written or reloaded.
bool SaveFederation(CFederation& federation);
// Save As's chooser: a federation read from a file offers that file; a new one its name
// (made a file name) with ".qfd", unless it is still "None".
SFileChoice SaveAsChoice(const CFederation& federation);
// Save As: the chooser, then the write. False when cancelled or not written.
bool SaveFederationAs(CFederation& federation);

// kSaveChangesQuestion, and a line for each show run since the last save: "The results of
// Harbor Havoc — 2 title changes — are not saved yet."
std::string SaveChangesQuestion(const CFederation& federation);

// Whether New, Open or Exit may go on: unchanged, or the user answers No, or Yes and the
// federation was written. Cancel, or Yes without a written file, stops the command.
bool AskToSave(CFederation& federation);

// New: AskToSave, then Reset. True when the federation was reset.
bool NewFederation(CFederation& federation);
// Open: AskToSave, the chooser, then the file read into the federation. A file that
// cannot be read is reported and the open federation stays as it was. True when a file
// was read.
bool OpenFederation(CFederation& federation);
// The read of Open without its question and chooser, for a file named on the command
// line: a file that cannot be read is reported and the federation stays as it was.
bool OpenFederationFile(CFederation& federation, const std::string& path);
// Exit: AskToSave, then Reset. True when the program may end.
bool ExitFederation(CFederation& federation);
// Import: the chooser, then ImportWrestlerFile. True when a wrestler was added.
bool ImportFederationWrestler(CFederation& federation);
// ImportWrestler of one file, its refusal shown. True when a wrestler was added.
bool ImportWrestlerFile(CFederation& federation, const std::string& path);

} // namespace qorv
