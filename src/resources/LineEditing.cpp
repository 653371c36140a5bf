/*
 * Edits lists of text lines one at a time, for commentary banks and for commercials. CLineEditing
 * holds a span, not a copy, so the typed text of the shown line goes straight into the owner's
 * strings whenever another line is selected or Save is called. The two owners differ in the file
 * they write.
 */
#include "resources/LineEditing.h"

#include "resources/TypedText.h"
#include "roster/Text.h"
#include "roster/TextLines.h"

namespace qorv {

CLineEditing::CLineEditing(std::span<std::string> lines, std::size_t width)
    : m_lines(lines), m_width(width) {}

void CLineEditing::Select(int line, std::string_view typed) {
    if (line < 0 || line >= static_cast<int>(m_lines.size()) || line == m_shown)
        return;
    // Stores under the old m_shown first; afterwards the text would overwrite the line just
    // chosen.
    Store(typed);
    m_shown = line;
}

void CLineEditing::Store(std::string_view typed) {
    if (!m_lines.empty())
        m_lines[m_shown] = StoredText(typed, m_width, EFieldEnd::kLine);
}

void CLineEditing::Rebind(std::span<std::string> lines) {
    m_lines = lines;
    m_shown = 0;
}

std::string BankLineText(int line, std::string_view text) {
    return std::to_string(line + 1) + " - " + std::string(text);
}

std::string CommercialSlotText(int slot, std::string_view text) {
    return std::to_string(slot + 1) + " - \"" + std::string(text) + "\"";
}

// The span can be taken before Load because the bank's arrays are part of the object and do not
// move when lines are read.
CBankEditing::CBankEditing(std::string fileName)
    : m_fileName(std::move(fileName)), m_lines(m_bank.m_lines[0], CCommentaryBank::kLineWidth) {
    m_bank.Load(m_fileName);
}

void CBankEditing::SelectCategory(int category) {
    // The last category has no name and is not offered.
    if (category < 0 || category >= kCategoryCount - 1)
        return;
    m_category = category;
    // Starts at the category's first line and stores nothing from the former one.
    m_lines.Rebind(m_bank.m_lines[category]);
}

std::optional<std::string> CBankEditing::Save(std::string_view typed) {
    m_lines.Store(typed);
    std::string error;
    if (!m_bank.Save(m_fileName, &error))
        return CouldNotSave(CCommentaryBank::PathFor(m_fileName), error);
    return std::nullopt;
}

// The slots point into this object's own copy, so the caller's commercials stay unchanged.
CCommercialEditing::CCommercialEditing(const Commercials& commercials)
    : m_commercials(commercials), m_slots(m_commercials, kCommercialWidth) {}

std::optional<std::string> CCommercialEditing::Save(std::string_view typed,
                                                    const std::string& programDir) {
    m_slots.Store(typed);
    std::string error;
    if (!WriteCommercials(programDir, m_commercials, &error))
        return CouldNotSave(CommercialsPath(programDir), error);
    return std::nullopt;
}

} // namespace qorv
