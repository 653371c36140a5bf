/*
 * Holds the rules of the wrestler editor: filling the form, checking it, storing it, and changing
 * stats, moves and titles. Text fields wait in the form until ConfirmWrestler has passed
 * WrestlerRefusal and calls StoreWrestlerForm. Stats and moves are changed directly on the record,
 * and adding a title takes it from its holders at once. Changes to the roster are signalled
 * through the federation's m_changed, which some functions here set and others leave to their
 * caller.
 */
#include "shell/WrestlerEditing.h"

#include "platform/Program.h"
#include "roster/Federation.h"
#include "roster/MoveLibrary.h"
#include "roster/Random.h"
#include "roster/Text.h"
#include "roster/TextLines.h"
#include "shell/EditorText.h"
#include "shell/MoveEditing.h"

namespace qorv {

namespace {

// "Ace;Bolt" gives "Ace". Without a semicolon find returns npos and the whole text is kept.
std::string FirstAlternative(const std::string& names) {
    return names.substr(0, names.find(';'));
}

std::optional<std::string> Refuse(const char* message) {
    return std::string(message);
}

} // namespace

// "None" has to stay first: EscortIndex falls back to entry 0, and both the wrestler and the team
// form index the list with its result.
std::vector<std::string> EscortItems(CFederation& federation) {
    std::vector<std::string> items{"None"};
    for (int i = 0; i < federation.m_wrestlerCount; ++i)
        if (CWrestler* w = federation.m_wrestlers[i].get()) {
            w->PickFirstAlternative();
            items.push_back(w->m_displayName);
        }
    return items;
}

int EscortIndex(const std::vector<std::string>& items, const std::string& escort) {
    for (std::size_t i = 0; i < items.size(); ++i)
        if (EqualNoCase(items[i], escort))
            return static_cast<int>(i);
    return 0;
}

SWrestlerForm OpenWrestlerForm(const CWrestler& wrestler, CFederation& federation) {
    // Sorted before EscortItems is called below, so the escort list follows the sorted roster.
    federation.SortWrestlers();
    SWrestlerForm form;
    form.names = wrestler.m_name;
    form.hometown = wrestler.m_hometown;
    form.stable = wrestler.m_stable;
    form.ringIntro = wrestler.m_ringIntro;
    form.alignment = KnownAlignment(wrestler.m_alignment, EAlignment::Face);
    const std::vector<std::string> items = EscortItems(federation);
    form.escort = items[static_cast<std::size_t>(EscortIndex(items, wrestler.m_escort))];
    form.escortInterferes = wrestler.m_escortInterferes != 0;
    form.push = std::to_string(wrestler.m_push);
    form.weight = wrestler.m_weight;
    form.height = wrestler.m_height;
    form.wins = std::to_string(wrestler.m_wins);
    form.losses = std::to_string(wrestler.m_losses);
    // Empty slots and titles the federation no longer has are left out, so storing the form drops
    // them from the record.
    for (const std::string& title : wrestler.m_titles)
        if (!title.empty() && federation.FindTitle(title) >= 0)
            InsertSorted(form.titles, title);
    return form;
}

// The checks run in a fixed order and the first failure is returned, so the user sees one message
// at a time. Which checks apply depends on `action`.
std::optional<std::string> WrestlerRefusal(const SWrestlerForm& form, const CWrestler& wrestler,
                                           CFederation& federation, EWrestlerAction action) {
    const std::string names = StoredName(EditorText(form.names, CWrestler::kNameWidth));
    if (names.empty())
        return Refuse(kWrestlerNameRequired);
    // Read from the record, not the form, because moves are edited on the record directly.
    if (wrestler.m_moveCount <= 0)
        return Refuse(kWrestlerMovesRequired);
    // Just the first alternative is looked up: "Ace;Bolt" is refused when "Ace" is found. An
    // export adds nobody to the roster, so a known name is no obstacle there.
    if (action != EWrestlerAction::Export && federation.FindWrestler(FirstAlternative(names)) >= 0)
        return Refuse(kWrestlerExists);
    // A profile page is let through without weight or height.
    if (action == EWrestlerAction::ProfilePage)
        return std::nullopt;
    if (form.weight.empty())
        return Refuse(kWrestlerWeightRequired);
    if (form.height.empty())
        return Refuse(kWrestlerHeightRequired);
    return std::nullopt;
}

void StoreWrestlerForm(const SWrestlerForm& form, CWrestler& w, bool weightAsTyped) {
    const std::string weight = EditorText(form.weight, CWrestler::kWeightWidth);
    // A weight that reads as zero is stored as "225" unless `weightAsTyped` is set: "0" becomes
    // "225" in the first case and stays "0" in the second.
    w.m_weight = !weightAsTyped && AtoI(weight) == 0 ? std::string("225") : weight;
    w.m_height = EditorText(form.height, CWrestler::kHeightWidth);
    w.m_wins = AtoI(form.wins);
    w.m_losses = AtoI(form.losses);
    w.m_push = AtoI(form.push);
    // Every slot is written, so titles removed from the form are emptied in the record.
    for (std::size_t i = 0; i < w.m_titles.size(); ++i)
        w.m_titles[i] = i < form.titles.size() ? EditorText(form.titles[i], CWrestler::kTitleWidth)
                                               : std::string();
    w.m_name = StoredName(EditorText(form.names, CWrestler::kNameWidth));
    w.m_hometown = EditorText(form.hometown, CWrestler::kHometownWidth);
    w.m_stable = EditorText(form.stable, CWrestler::kStableWidth);
    w.m_ringIntro = EditorText(form.ringIntro, CWrestler::kRingIntroWidth);
    w.m_alignment = form.alignment;
    w.m_escort = EditorText(form.escort, CWrestler::kEscortWidth);
    w.m_escortInterferes = form.escortInterferes ? 1 : 0;
}

bool ConfirmWrestler(const SWrestlerForm& form, CWrestler& wrestler, CFederation& federation) {
    if (const auto refusal = WrestlerRefusal(form, wrestler, federation, EWrestlerAction::Ok)) {
        ShowMessage(*refusal);
        return false;
    }
    StoreWrestlerForm(form, wrestler, false);
    federation.m_changed = true;
    return true;
}

// With a maximum of 100, 99 goes to 100 and a further call returns false with the value unchanged.
bool RaiseStat(int& stat, int statMax) {
    if (stat >= statMax)
        return false;
    ++stat;
    return true;
}

bool LowerStat(int& stat) {
    if (stat <= 0)
        return false;
    --stat;
    return true;
}

// The federation is marked only when the value moved, so a step against either limit leaves
// nothing to save.
void ChangeWrestlerStat(int& stat, bool raise, CFederation& federation) {
    if (raise ? RaiseStat(stat, federation.m_statMax) : LowerStat(stat))
        federation.m_changed = true;
}

bool AddWrestlerMove(CWrestler& wrestler, const CMove& move) {
    // A full list and a move already known by name (letter case ignored) both return false without
    // a message.
    if (wrestler.m_moveCount >= kMaxMoves)
        return false;
    for (int i = 0; i < wrestler.m_moveCount; ++i)
        if (wrestler.m_moves[i] && EqualNoCase(wrestler.m_moves[i]->m_name, move.m_name))
            return false;
    // The wrestler gets his own copy with its m_used at zero; the source move keeps its count.
    CMove copy = move;
    copy.m_used = 0;
    return wrestler.AppendMove(copy);
}

void RemoveWrestlerMove(CWrestler& wrestler, int index) {
    if (index < 0 || index >= wrestler.m_moveCount)
        return;
    // Closes the gap, since the other loops expect the moves in the first m_moveCount slots:
    // removing index 0 from A, B, C leaves B, C. For the last index the loop does not run, and the
    // reset below is what removes the move.
    for (int i = index; i + 1 < wrestler.m_moveCount; ++i)
        wrestler.m_moves[i] = std::move(wrestler.m_moves[i + 1]);
    wrestler.m_moves[wrestler.m_moveCount - 1].reset();
    --wrestler.m_moveCount;
}

void RemoveWrestlerMove(CWrestler& wrestler, int index, CFederation& federation) {
    RemoveWrestlerMove(wrestler, index);
    federation.m_changed = true;
}

// For callers that use AddWrestlerMove, AddRandomMoveSet or AddMoveFile, none of which can mark
// the federation.
void WrestlerMovesChanged(CFederation& federation) {
    federation.m_changed = true;
}

bool AddWrestlerTitle(SWrestlerForm& form, const std::string& title, CFederation& federation) {
    // Tested before anything is taken away, so a refused title stays with its holders.
    if (form.titles.size() >= kMaxTitleSlots || HasLineNoCase(form.titles, title))
        return false;
    // Has to run before the clearing below, after which nobody would be found holding the title.
    // The holders lose it now, not when the form is confirmed.
    for (int i = 0; i < federation.m_wrestlerCount; ++i)
        if (federation.m_wrestlers[i] && federation.m_wrestlers[i]->HoldsTitle(title))
            federation.m_changed = true;
    federation.ClearTitleFromWrestlers(title);
    InsertSorted(form.titles, title);
    return true;
}

std::vector<std::string> MovePickerLines(const CMoveLibrary& library) {
    std::vector<std::string> lines;
    for (int i = 0; i < library.Count(); ++i)
        InsertSorted(lines, library.At(i)->m_name);
    return lines;
}

std::vector<std::string> TitlePickerLines(const CFederation& federation, bool teamTitles) {
    std::vector<std::string> lines;
    // The flag is compared with 0 first, so any nonzero value counts as a team title.
    for (int i = 0; i < federation.m_titleCount; ++i)
        if (const CTitle* t = federation.m_titleRecords[i].get())
            if ((t->m_isTeamTitle != 0) == teamTitles)
                InsertSorted(lines, t->m_name);
    return lines;
}

// Returns how many moves were really added. That can be fewer than kRandomSetDraws, since a
// repeated draw, a known move or a full list adds nothing.
int AddRandomMoveSet(CWrestler& wrestler, const std::vector<std::string>& lines,
                     const CMoveLibrary& library, CRandom& random) {
    int added = 0;
    for (int draw = 0; draw < kRandomSetDraws; ++draw) {
        const int index = random.Draw(static_cast<int>(lines.size()));
        // With no lines every index fails this test, so the empty list is never read.
        if (index < 0 || index >= static_cast<int>(lines.size()))
            continue;
        if (const CMove* move = library.Find(lines[static_cast<std::size_t>(index)]))
            added += AddWrestlerMove(wrestler, *move) ? 1 : 0;
    }
    return added;
}

SFileChoice MoveFileChoice() {
    return {"QORV Move files (*.qms)|*.qms|All files (*.*)|*.*||", "*.qms", "qms", ProgramDir()};
}

// The file is loaded into a library of its own that ends with this call, which works because
// AddWrestlerMove copies each move. A refused file is reported and adds 0.
int AddMoveFile(CWrestler& wrestler, const std::string& path) {
    CMoveLibrary file;
    if (auto refusal = file.Load(path)) {
        ShowMoveSetRefusal(*refusal);
        return 0;
    }
    int added = 0;
    // Looks at no more than the first kMaxMoves moves of the file, even when some of them are
    // turned down as duplicates.
    for (int i = 0; i < file.Count() && i < kMaxMoves; ++i)
        added += AddWrestlerMove(wrestler, *file.At(i)) ? 1 : 0;
    return added;
}

SFileChoice InterchangeFileChoice() {
    return {"QORV Import files (*.qim)|*.qim|All files (*.*)|*.*||", "*.qim", "qim", ProgramDir()};
}

bool ExportWrestlerForm(const SWrestlerForm& form, const CWrestler& wrestler,
                        CFederation& federation) {
    if (const auto refusal = WrestlerRefusal(form, wrestler, federation, EWrestlerAction::Export)) {
        ShowMessage(*refusal);
        return false;
    }
    // The form is stored into a copy, so the export carries what is typed while the record stays
    // as it was, even if the chooser is cancelled. The "225" rule for the weight applies here too.
    CWrestler copy = wrestler;
    StoreWrestlerForm(form, copy, false);
    const auto path = Desktop().ChooseSaveFile(InterchangeFileChoice());
    if (!path)
        return false;
    std::string error;
    if (!ExportWrestler(copy, *path, &error)) {
        ShowMessage(CouldNotSave(*path, error));
        return false;
    }
    return true;
}

} // namespace qorv
