#pragma once
// The card file: a JSON card read and booked entry by entry through the same booking rules
// as the booking dialogs, and written from a booked card. The command-line program runs
// it; "Book a Card" saves and opens it.

#include "platform/Desktop.h"
#include "platform/Program.h"
#include "resources/Gimmick.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qorv {

class CRandom;

class CCard;
class CFederation;

// The entry kinds by their names in the card file, indexed by kind.
extern const char* const kCardFileKindNames[12];
// The kind a card file's kind name stands for; -1 for a name of no kind.
int CardFileKindOf(std::string_view name);

// Books the card held in `text` into `card` (empty on entry) against `federation`, drawing
// the finishes booking draws, in file order. `fileName` is the name errors start with. On
// refusal the whole error line is returned (without a line end), e.g.
// `card.json: entry 3: no wrestler named "Korvan" in the federation`; the card may then
// hold the entries booked before the refused one. A name that is not found gets a hint
// when one is near. `programDirNote` ends a refusal about a gimmick file looked for in the
// program directory (where that directory came from).
// With `gimmicks`, the gimmick files read are left there (see BookParsedCard).
std::optional<std::string> BookCardText(const std::string& text, const std::string& fileName,
                                        CFederation& federation, CCard& card, CRandom& random,
                                        const std::string& programDirNote = {},
                                        GimmickFiles* gimmicks = nullptr);

// The same in two steps, for a card booked many times (odds books it again for every seed):
// the text parsed once, with the refusals the text alone earns, and booked from the parse.
// With `gimmicks`, a gimmick already there is not read again, and those read are left there.
// With `drawnFinishes`, one flag per entry booked: whether booking drew its finish.
struct SParsedCard;
std::optional<std::string> ParseCardText(const std::string& text, const std::string& fileName,
                                         std::shared_ptr<const SParsedCard>& parsed);
std::optional<std::string> BookParsedCard(const SParsedCard& parsed, CFederation& federation,
                                          CCard& card, CRandom& random,
                                          const std::string& programDirNote = {},
                                          GimmickFiles* gimmicks = nullptr,
                                          const std::string& programDir = ProgramDir(),
                                          std::vector<bool>* drawnFinishes = nullptr);

// The card BookParsedCard booked as `booked` (with its `drawnFinishes`), booked again into
// `card` with the draws of `random`: the card BookParsedCard books from `random` on the
// federation as the first booking left it. Only the drawn finishes depend on the draws;
// they are drawn again, in card order. Entries `card` holds already are overwritten in place.
void RebookCard(const CCard& booked, const std::vector<bool>& drawnFinishes, CCard& card,
                CRandom& random);

// Reads the file at `path` and books it as above; errors start with `path`.
std::optional<std::string> BookCardFile(const std::string& path, CFederation& federation,
                                        CCard& card, CRandom& random,
                                        const std::string& programDirNote = {},
                                        GimmickFiles* gimmicks = nullptr);

// What `run` does before the run: reads the federation, makes the checks of "Book Event",
// and books the card file, drawing from `random` (seeded by the caller as the run is);
// `programDirNote` ends a refusal about a gimmick looked for in the program directory. The error
// line, or nullopt. With `gimmicks`, the gimmick files booking read are left there, for the
// run not to read them again.
std::optional<std::string> BookCardForRun(const std::string& cardPath, const std::string& fedPath,
                                          CFederation& federation, CCard& card, CRandom& random,
                                          const std::string& programDirNote = {},
                                          GimmickFiles* gimmicks = nullptr);
// The same after the reading, on `federation` as read from `fedPath`.
std::optional<std::string> BookCardOnFederation(const std::string& cardPath,
                                                const std::string& fedPath, CFederation& federation,
                                                CCard& card, CRandom& random,
                                                const std::string& programDirNote = {},
                                                GimmickFiles* gimmicks = nullptr);

// The card file text of `card`, which BookCardText books back into the same entries: every
// name as the reader matches it, the gimmick relative to the program directory when it lies
// there, the finish drawn at booking written out so that reading it draws nothing. A battle
// royal's finish has no key in the file and is drawn again when the file is booked.
std::string CardFileText(const CCard& card, const CFederation& federation);

// Writes CardFileText to `path` through a temporary file; the error text ("Could not save
// <path>: <reason>") on failure.
std::optional<std::string> SaveCardFile(const std::string& path, const CCard& card,
                                        const CFederation& federation);

// The chooser of "&Save Card…" and "&Open Card…": card files in the program directory.
SFileChoice CardFileChoice();

} // namespace qorv
