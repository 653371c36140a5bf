#include "narration/ReportFormat.h"

#include "formats/Escapes.h"

#include <algorithm>

namespace qorv {

// Out of line: a report that keeps nothing costs a test.
void CReport::WriteName(std::string_view name) {
#if defined(__SSE2__)
    // Nearly every name of the web page, and the words between placeholders: shorter than a
    // block, none of its bytes to escape, room ready. Kept apart from the rest, so that it
    // needs few registers to save.
    const std::size_t n = name.size();
    if (n - 1 < 15 && m_escapeInto == escape::WriteInto<escape::SHtml> &&
        m_text.size() - m_used >= 16 && m_used <= kMaxReportBytes - 40 &&
        escape::SHtmlBytes::Mask(escape::ShortBlock(name.data(), n)) == 0) {
        escape::CopyShort(m_text.data() + m_used, name.data(), n);
        m_used += n;
        return;
    }
#endif
    WriteNameSlowly(name);
}

void CReport::WriteNameSlowly(std::string_view name) {
    if (2 * name.size() + 8 > kMaxReportBytes - m_used) {
        m_full = true; // what the escape could make of it at most
    } else if (m_escapeInto == escape::WriteInto<escape::SHtml>) {
        // The web page's, the report of nearly every run, without the two calls.
        char* const to = Room(escape::RoomFor<escape::SHtml>(name.size()));
        m_used = static_cast<std::size_t>(
            escape::Into<escape::SHtml>(to, name, name.data() + name.size()) - m_text.data());
    } else if (m_escapeInto) {
        char* const to = Room(m_escapeRoom(name.size()));
        m_used = static_cast<std::size_t>(m_escapeInto(to, name) - m_text.data());
    } else {
        Write(Escape(name));
    }
}

void CReport::Grow(std::size_t size) {
    // Room is made a step at a time into capacity reserved ahead: making the room zeroes
    // it, and a step that small is zeroed by a loop of vector stores, not byte by byte.
    // The first reserve holds nearly every report, so that its text is not copied as it
    // grows; the pages of it never written are never used.
    constexpr std::size_t kStep = 1024;
    constexpr std::size_t kFirstReserve = std::size_t{4} << 20;
    const std::size_t wanted = m_used + std::max(size, kStep);
    if (wanted > m_text.capacity())
        m_text.reserve(std::max({wanted, 2 * m_text.capacity(), kFirstReserve}));
    m_text.resize(wanted);
}

} // namespace qorv
