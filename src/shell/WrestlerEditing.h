#pragma once
// The wrestler editor's rules: what it shows, its checks in order with their messages,
// what it stores, the changes that reach the roster at once (statistics, moves, titles
// taken from other holders), the move picker and the interchange export.

#include "platform/Desktop.h"
#include "roster/Records.h"

#include <optional>
#include <string>
#include <vector>

namespace qorv {

class CFederation;
class CMoveLibrary;

inline constexpr const char* kWrestlerNameRequired = "The wrestler must be given a name";
inline constexpr const char* kWrestlerMovesRequired =
    "The move list must contain at least one move";
inline constexpr const char* kWrestlerExists =
    "There is already a wrestler with this name in the roster";
inline constexpr const char* kWrestlerWeightRequired = "Wrestler Weight Required";
inline constexpr const char* kWrestlerHeightRequired = "Wrestler Height Required";
inline constexpr const char* kWrestlerMovesFull = "This wrestler has reached the max of 300 moves.";
inline constexpr const char* kWrestlerTitlesFull = "This wrestler holds the maximum of 10 titles.";
inline constexpr int kRandomSetDraws = 75;

// The editor's boxes as typed. Titles are the lines of its titles list, alphabetical.
struct SWrestlerForm {
    std::string names;
    std::string hometown;
    std::string stable;
    std::string ringIntro;
    EAlignment alignment = EAlignment::Face;
    std::string escort = "None"; // the chosen item
    bool escortInterferes = false;
    std::string push;
    std::string weight;
    std::string height;
    std::string wins;
    std::string losses;
    std::vector<std::string> titles;
};

// "None", then every wrestler's first name alternative in list order.
std::vector<std::string> EscortItems(CFederation& federation);
// The item equal to `escort` ignoring letter case; 0 ("None") when there is none.
int EscortIndex(const std::vector<std::string>& items, const std::string& escort);

// Opening: sorts the federation's wrestlers, then the form of the record. A title slot that
// names no title of the federation is not listed.
SWrestlerForm OpenWrestlerForm(const CWrestler& wrestler, CFederation& federation);

enum class EWrestlerAction { Ok, ProfilePage, Export };
// The first failing check of the action, or nullopt. "&Ok" checks the name, the moves, that
// the name is free, the weight and the height; the profile page skips weight and height; the
// export skips the free name.
std::optional<std::string> WrestlerRefusal(const SWrestlerForm& form, const CWrestler& wrestler,
                                           CFederation& federation, EWrestlerAction action);

// Stores the form into the record in the editor's order. With `weightAsTyped` false a weight
// whose leading number is 0 (or not a number) becomes "225".
void StoreWrestlerForm(const SWrestlerForm& form, CWrestler& wrestler, bool weightAsTyped);

// "&Ok": the checks (the first failing one shown), then the store and the federation marked
// changed. False when refused.
bool ConfirmWrestler(const SWrestlerForm& form, CWrestler& wrestler, CFederation& federation);

// A statistic button: raise unless at or above `statMax`, lower unless 0. True when changed.
bool RaiseStat(int& stat, int statMax);
bool LowerStat(int& stat);
// The editor's statistic buttons change the record at once, up to the federation's
// statistic maximum; a change marks the federation changed and stays after Cancel.
void ChangeWrestlerStat(int& stat, bool raise, CFederation& federation);

// AddMove: a copy of the move's stored fields (unused) behind the wrestler's last move,
// unless he has 300 or one of his moves has its name (letter case ignored). True when added.
bool AddWrestlerMove(CWrestler& wrestler, const CMove& move);
// Destroys the move at `index`; the later ones move up.
void RemoveWrestlerMove(CWrestler& wrestler, int index);
// The editor's move list changes the record at once: removing a move, confirming a move's
// editor and closing the move picker (moves added or not) mark the federation changed.
void RemoveWrestlerMove(CWrestler& wrestler, int index, CFederation& federation);
void WrestlerMovesChanged(CFederation& federation);

// The titles list's "Add": a title is added unless the list holds 10 or holds it already
// (letter case ignored); every other wrestler holding it loses it at once (the federation
// is then marked changed). True when added.
bool AddWrestlerTitle(SWrestlerForm& form, const std::string& title, CFederation& federation);

// The names of the library's moves in alphabetical order.
std::vector<std::string> MovePickerLines(const CMoveLibrary& library);
// The federation's singles (or tag) titles in alphabetical order.
std::vector<std::string> TitlePickerLines(const CFederation& federation, bool teamTitles);

// "&Rand Set": 75 draws of a line, each line's library move passed to AddWrestlerMove.
// Returns the number of moves added.
int AddRandomMoveSet(CWrestler& wrestler, const std::vector<std::string>& lines,
                     const CMoveLibrary& library, CRandom& random);
// "&Add File": the chooser of a move-set file, and the first 300 of its moves passed to
// AddWrestlerMove. A file that cannot be read gives the moves file message. Returns the
// number of moves added.
SFileChoice MoveFileChoice();
int AddMoveFile(CWrestler& wrestler, const std::string& path);

// ".QIM": the export's checks (all but the free name); a copy of the wrestler with the form stored
// ("225" rule) is written to the chosen file. The record and the federation stay as they were.
// False when refused, cancelled or not written (reported).
SFileChoice InterchangeFileChoice();
bool ExportWrestlerForm(const SWrestlerForm& form, const CWrestler& wrestler,
                        CFederation& federation);

} // namespace qorv
