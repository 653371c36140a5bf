#pragma once
// The report text that every writer appends to, with the fragments and the escape of the
// format chosen for the run: a writer appends its own fixed words as they stand and every
// name or text from a file through the escape.

#include "formats/ReportFormats.h"
#include "resources/Placeholders.h"

#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

namespace qorv {

// A name of a record, the federation or the event, or one from another file (a move, a
// place, a gimmick, a weapon), written through the format's escape.
struct SName {
    std::string_view text;
};
inline SName Name(std::string_view text) {
    return SName{text};
}

// The most a report may hold. A roster whose moves never land makes a match that never
// ends; its report is refused at this size instead of filling the memory.
inline constexpr std::size_t kMaxReportBytes = std::size_t{64} << 20;
inline constexpr const char* kMaxReportSize = "64 MB";

// The report being written: its text and the fragments chosen for the run. Once an append
// would pass kMaxReportBytes the report is full: it keeps nothing more (as a discarding
// one), and the runner refuses the run.
class CReport {
public:
    CReport() = default;
    explicit CReport(CReportFormat format, FEscape escape = nullptr)
        : m_format(std::move(format)), m_escape(escape) {}
    // With the escapes of `escapes`: a name is written straight into the report where the
    // format can.
    CReport(CReportFormat format, const SReportFormat& escapes)
        : m_format(std::move(format)), m_escape(escapes.escape), m_escapeInto(escapes.escapeInto),
          m_escapeRoom(escapes.escapeRoom) {}
    // The report of a run in `format`; with "Moves in Block format" on, no move break.
    CReport(const SReportFormat& format, bool blockFormat)
        : CReport(ChooseReportFormat(format.id, blockFormat), format) {}

    // A report that keeps nothing written to it, for runs that are only counted.
    static CReport Discarding(const SReportFormat& format, bool blockFormat) {
        CReport report(format, blockFormat);
        report.m_discard = true;
        return report;
    }

    CReport& operator<<(std::string_view text) {
        Append(text);
        return *this;
    }
    CReport& operator<<(char c) {
        Append(std::string_view(&c, 1));
        return *this;
    }
    CReport& operator<<(SName name) {
        if (Keeps())
            WriteName(name.text);
        return *this;
    }
    CReport& operator<<(int value) {
        if (Keeps())
            Append(std::to_string(value));
        return *this;
    }

    const CReportFormat& Format() const { return m_format; }
    // Whether what is written is kept (a report of a run that is only counted is not, nor
    // a full one).
    bool Keeps() const { return !m_discard && !m_full; }
    // Whether an append would have passed kMaxReportBytes.
    bool Full() const { return m_full; }
    // `name` (or a text from a file) as the format writes a name; as it is when the format
    // has no escape; nothing when the report keeps nothing. Never a text escaped already, nor
    // one holding stars or fragments: the show stream keeps a name's bytes as they are.
    std::string Escape(std::string_view name) const {
        if (!Keeps())
            return {};
        return m_escape ? m_escape(name) : std::string(name);
    }
    // Escape as a function, for the text around placeholders.
    auto Escaper() const {
        return [this](std::string_view text) { return Escape(text); };
    }
    const std::string& LineBreak() const { return m_format.m_lineBreak; }
    const std::string& MoveBreak() const { return m_format.m_moveBreak; }
    const std::string& Bold() const { return m_format.m_bold; }
    const std::string& BoldEnd() const { return m_format.m_boldEnd; }
    const std::string& Center() const { return m_format.m_center; }
    const std::string& CenterEnd() const { return m_format.m_centerEnd; }
    const std::string& Quote() const { return m_format.m_quote; }

    const std::string& Text() const {
        Settle();
        return m_text;
    }
    // The text, handed over without a copy; the report is empty after.
    std::string TakeText() {
        Settle();
        std::string text = std::move(m_text);
        Clear();
        return text;
    }
    void Clear() {
        m_text.clear();
        m_used = 0;
        m_full = false;
    }

private:
    void Append(std::string_view text) {
        if (Keeps())
            Write(text);
    }
    void Write(std::string_view text) {
        if (text.size() > kMaxReportBytes - m_used) {
            m_full = true;
            return;
        }
        char* const to = Room(text.size());
        if (text.size() == 1)
            *to = text[0]; // the show stream's fragments: one marker byte each
        else
            std::memcpy(to, text.data(), text.size());
        m_used += text.size();
    }
    void WriteName(std::string_view name);
    [[gnu::noinline]] void WriteNameSlowly(std::string_view name);
    // Where the next `size` bytes go: the end of the text, with that much room after it.
    char* Room(std::size_t size) {
        if (m_text.size() - m_used < size)
            Grow(size);
        return m_text.data() + m_used;
    }
    void Grow(std::size_t size);
    // The text without the room after it.
    void Settle() const {
        if (m_text.size() != m_used)
            m_text.resize(m_used);
    }

    CReportFormat m_format;
    FEscape m_escape = nullptr;
    FEscapeInto m_escapeInto = nullptr; // the escape writing into room made for it
    FEscapeRoom m_escapeRoom = nullptr;
    // The text is the first m_used bytes; what follows is room made for the writes to come,
    // so that a write is a copy (Text settles it).
    mutable std::string m_text;
    std::size_t m_used = 0;
    bool m_discard = false;
    bool m_full = false;
};

// `text` with its placeholders, written straight into `report` as ExpandPlaceholders writes
// it: the plain runs through the format's escape, before each placeholder `redraw()`, then
// its value: `lookup(name, report)` appends it itself, or `lookup(name)` gives an optional
// text written as it is. No text of its own is built.
template <class Lookup, class Redraw>
void WritePlaceholders(CReport& report, std::string_view text, Lookup&& lookup, Redraw&& redraw) {
    ScanPlaceholders(
        text,
        [&](std::string_view plain) {
            if (!plain.empty())
                report << Name(plain);
        },
        [&](std::string_view name) {
            redraw();
            if constexpr (std::is_invocable_v<Lookup&, std::string_view, CReport&>) {
                lookup(name, report);
            } else if (auto value = lookup(name)) {
                report << std::string_view(*value);
            }
        });
}

} // namespace qorv
