/*
 * Carries a move between its stored record and the editor's form, and swaps move sets in and out
 * of the library object the caller passes. MoveFormOf fills the form, and ConfirmMove writes it
 * back once its checks pass. OpenMoveSet replaces the library's content with a file's, SaveMoveSet
 * writes it out, and ReloadMovesLibrary puts the moves library back, which OpenMoveSet also does
 * when it refuses a file.
 */
#include "shell/MoveEditing.h"

#include "platform/Desktop.h"
#include "platform/Program.h"
#include "roster/MoveLibrary.h"
#include "roster/Records.h"
#include "roster/Text.h"
#include "roster/TextLines.h"
#include "shell/EditorText.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace qorv {

SMoveForm MoveFormOf(const CMove& move) {
    SMoveForm form;
    form.name = move.m_name;
    for (std::size_t i = 0; i < form.texts.size(); ++i)
        form.texts[i] = move.m_texts[i].String();
    // A type outside 0 to 5 shows as 0 and damage is clamped below, so confirming an untouched
    // form can change such a record.
    form.type = move.m_type >= 0 && move.m_type <= 5 ? move.m_type : 0;
    form.lift = move.m_lift != 0;
    form.illegal = move.m_illegal != 0;
    form.highRisk = move.m_highRisk != 0;
    form.attackerStandingBefore = move.m_attackerStandingBefore != 0;
    form.receiverStandingBefore = move.m_receiverStandingBefore != 0;
    form.attackerStandingAfter = move.m_attackerStandingAfter != 0;
    form.receiverStandingAfter = move.m_receiverStandingAfter != 0;
    form.damage = std::clamp(move.m_damage, kMinDamage, kMaxDamage);
    return form;
}

int RaiseDamage(int damage) {
    return std::min(damage + 1, kMaxDamage);
}

int LowerDamage(int damage) {
    return std::max(damage - 1, kMinDamage);
}

bool ConfirmMove(const SMoveForm& form, const std::vector<std::string>& namesToAvoid, CMove& move) {
    // The name is compared as it would be stored. The caller must leave the edited move's own name
    // out of namesToAvoid, or keeping it is refused.
    const std::string name = EditorText(form.name, CMove::kNameWidth);
    if (name.empty() || HasLineNoCase(namesToAvoid, name)) {
        ShowMessage(kMoveNameRequired);
        return false;
    }
    std::array<std::string, 3> texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = EditorText(form.texts[i], CMove::kTextWidth);
    // This last check comes before the first write to move, so a refusal leaves it untouched.
    if (std::all_of(texts.begin(), texts.end(), [](const std::string& t) { return t.empty(); })) {
        ShowMessage(kMoveTextRequired);
        return false;
    }
    move.m_name = name;
    for (std::size_t i = 0; i < texts.size(); ++i)
        move.m_texts[i] = texts[i];
    move.m_attackerStandingBefore = form.attackerStandingBefore ? 1 : 0;
    move.m_receiverStandingBefore = form.receiverStandingBefore ? 1 : 0;
    move.m_attackerStandingAfter = form.attackerStandingAfter ? 1 : 0;
    move.m_receiverStandingAfter = form.receiverStandingAfter ? 1 : 0;
    move.m_type = form.type;
    move.m_lift = form.lift ? 1 : 0;
    move.m_illegal = form.illegal ? 1 : 0;
    move.m_highRisk = form.highRisk ? 1 : 0;
    // Clamped again, as the form's damage need not have come through RaiseDamage or LowerDamage.
    move.m_damage = std::clamp(form.damage, kMinDamage, kMaxDamage);
    return true;
}

bool CanAddLibraryMove(const CMoveLibrary& library) {
    // Asked before the add, so a set one short of kMaxMoves can still take its last move.
    if (library.Count() < kMaxMoves)
        return true;
    ShowMessage(kMoveSetFull);
    return false;
}

bool OpenMoveSet(CMoveLibrary& library, const std::string& path) {
    library.Clear();
    std::error_code error;
    const std::string file = FromProgramDir(path);
    if (!std::filesystem::exists(file, error))
        return true;
    // Opening the file as a trial gives an unreadable one its own message, before Load is reached.
    if (!std::ifstream(file)) {
        ShowMessage(FormatS("Could not read %s", file));
    } else {
        const auto refusal = library.Load(path);
        if (!refusal)
            return true;
        // Quiet about a file gone since it was seen: it opens on the moves library.
        if (*refusal != kMovesFileMissing)
            ShowMessage(*refusal);
    }
    ReloadMovesLibrary(library);
    return false;
}

bool SaveMoveSet(const CMoveLibrary& library, const std::string& path) {
    std::string error;
    if (library.Save(path, &error))
        return true;
    ShowMessage(CouldNotSave(FromProgramDir(path), error));
    return false;
}

void ShowMoveSetRefusal(const std::string& refusal) {
    if (refusal == kMovesFileMissing)
        Desktop().Message(kAppTitle, refusal);
    else
        ShowMessage(refusal);
}

void ReloadMovesLibrary(CMoveLibrary& library) {
    library.Clear();
    if (auto refusal = library.Load(kMovesLibraryPath))
        ShowMoveSetRefusal(*refusal);
}

} // namespace qorv
