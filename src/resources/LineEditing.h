#pragma once
// The commentary and commercial editors' state: a list of lines edited one at a time
// through a single edit. A typed text reaches its line only when another line is
// selected or the caller stores it (at a save); anything else drops it.

#include "resources/CommentaryBank.h"
#include "resources/Commercials.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace qorv {

class CLineEditing {
public:
    // Shows line 0 of `lines`; typed texts are kept to `width` bytes.
    CLineEditing(std::span<std::string> lines, std::size_t width);

    int Shown() const { return m_shown; }
    const std::string& ShownText() const { return m_lines[m_shown]; }
    // Stores `typed` into the line shown, then shows `line`; nothing when `line` is shown
    // already or out of range.
    void Select(int line, std::string_view typed);
    void Store(std::string_view typed);
    // Shows line 0 of other lines; what was typed is dropped.
    void Rebind(std::span<std::string> lines);

private:
    std::span<std::string> m_lines;
    std::size_t m_width;
    int m_shown = 0;
};

// "%d - %s" for the commentary lines, "%d - \"%s\"" for the commercials, numbered from 1.
std::string BankLineText(int line, std::string_view text);
std::string CommercialSlotText(int slot, std::string_view text);

// The commentary editor's bank: the file name (read from and written to the commentary
// folder), the category shown and its lines.
class CBankEditing {
public:
    // Reads the bank; a missing file gives an empty bank. Category 0 is shown.
    explicit CBankEditing(std::string fileName);
    CBankEditing(const CBankEditing&) = delete;
    CBankEditing& operator=(const CBankEditing&) = delete;

    const CCommentaryBank& Bank() const { return m_bank; }
    int Category() const { return m_category; }
    CLineEditing& Lines() { return m_lines; }
    // Shows another category from its line 1; the text typed is dropped.
    void SelectCategory(int category);
    // Stores the typed text and writes the bank; the message when it cannot be written.
    std::optional<std::string> Save(std::string_view typed);

private:
    std::string m_fileName;
    CCommentaryBank m_bank;
    int m_category = 0;
    CLineEditing m_lines;
};

// The commercial editor's twenty lines.
class CCommercialEditing {
public:
    explicit CCommercialEditing(const Commercials& commercials);
    CCommercialEditing(const CCommercialEditing&) = delete;
    CCommercialEditing& operator=(const CCommercialEditing&) = delete;

    const Commercials& Lines() const { return m_commercials; }
    CLineEditing& Slots() { return m_slots; }
    // Stores the typed text and writes com.dat; the message when it cannot be written.
    std::optional<std::string> Save(std::string_view typed, const std::string& programDir);

private:
    Commercials m_commercials;
    CLineEditing m_slots;
};

} // namespace qorv
