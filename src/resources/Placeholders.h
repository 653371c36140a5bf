#pragma once
// The "#NAME#" placeholders of commentary lines, transition texts and commercials.

#include <bit>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace qorv {

// Looks up a placeholder name ("ATT", "REC", ...); nullopt when the writer does not know it.
using PlaceholderLookup = std::function<std::optional<std::string>(std::string_view name)>;
// How the text around the placeholders is written (the report format's escape).
using PlainTextEscape = std::function<std::string(std::string_view text)>;

// The one placeholder expander: copies `text` to `out`, replacing every "#NAME#" (a name of
// up to nine characters) by what `lookup` gives; an unknown name gives nothing, a "#" not
// closed within ten characters is dropped. Before each placeholder, `beforeEach` runs (the
// wrestlers redraw their display names). The text between placeholders goes through
// `escape` when one is given, what `lookup` gives as it is.
void ExpandPlaceholders(std::string_view text, const PlaceholderLookup& lookup,
                        const std::function<void()>& beforeEach, std::string& out,
                        const PlainTextEscape& escape = nullptr);

// A placeholder's name has at most nine characters: its closing "#" comes within ten.
inline constexpr std::size_t kPlaceholderReach = 10;

// The positions of the "#" of a text, left to right, each found once: sixty-four bytes at a
// time where SSE2 is there (a text holds a few placeholders in some eighty bytes, too short
// for a call to memchr per "#" to pay).
class CHashes {
public:
    explicit CHashes(std::string_view text) : m_text(text) {
#if defined(__SSE2__)
        if (!text.empty())
            Load();
#endif
    }
    // The next "#"; npos after the last.
    std::size_t Next() {
#if defined(__SSE2__)
        while (m_mask == 0) {
            m_base += kBlock;
            if (m_base >= m_text.size())
                return std::string_view::npos;
            Load();
        }
        const std::size_t at = m_base + static_cast<std::size_t>(std::countr_zero(m_mask));
        m_mask &= m_mask - 1;
        return at;
#else
        const char* found = m_from < m_text.size()
                                ? static_cast<const char*>(std::memchr(m_text.data() + m_from, '#',
                                                                       m_text.size() - m_from))
                                : nullptr;
        if (!found)
            return m_from = std::string_view::npos;
        const std::size_t at = static_cast<std::size_t>(found - m_text.data());
        m_from = at + 1;
        return at;
#endif
    }

private:
    std::string_view m_text;
#if defined(__SSE2__)
    static constexpr std::size_t kBlock = 64;

    static std::uint64_t HashBits(__m128i chunk) {
        return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, _mm_set1_epi8('#'))));
    }
    // The "#" of the block from m_base on, one bit a byte.
    void Load() {
        const char* const data = m_text.data();
        const std::size_t size = m_text.size();
        const std::size_t end = size - m_base < kBlock ? size : m_base + kBlock;
        std::uint64_t mask = 0;
        std::size_t at = m_base;
        for (; at + 16 <= end; at += 16)
            mask |= HashBits(_mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at)))
                    << (at - m_base);
        if (at < end) {
            const std::size_t left = end - at;
            std::uint64_t bits;
            if (size >= 16) {
                // The last sixteen bytes of the text, those before `at` shifted out.
                bits =
                    HashBits(_mm_loadu_si128(reinterpret_cast<const __m128i*>(data + size - 16))) >>
                    (16 - left);
            } else {
                alignas(16) char tail[16] = {};
                std::memcpy(tail, data + at, left);
                bits = HashBits(_mm_load_si128(reinterpret_cast<const __m128i*>(tail)));
            }
            mask |= bits << (at - m_base);
        }
        m_mask = mask;
    }
    std::size_t m_base = 0;
    std::uint64_t m_mask = 0;
#else
    std::size_t m_from = 0;
#endif
};

// Calls plain(run) for each stretch of plain text and placeholder(name) for each
// placeholder, in order, as ExpandPlaceholders reads them: a "#" opens a placeholder when the
// next "#" comes within reach, else it is dropped and that next one may open one.
template <class Plain, class Placeholder>
void ScanPlaceholders(std::string_view text, Plain&& plain, Placeholder&& placeholder) {
    const char* const data = text.data();
    CHashes hashes(text);
    std::size_t i = 0;
    std::size_t hash = hashes.Next();
    while (hash != std::string_view::npos) {
        plain(std::string_view(data + i, hash - i));
        const std::size_t close = hashes.Next();
        if (close == std::string_view::npos || close - hash > kPlaceholderReach) {
            i = hash + 1; // an unclosed "#" is dropped; what follows is plain text
            hash = close;
            continue;
        }
        placeholder(std::string_view(data + hash + 1, close - hash - 1));
        i = close + 1;
        hash = hashes.Next();
    }
    if (i < text.size())
        plain(std::string_view(data + i, text.size() - i));
}

// How many placeholders ScanPlaceholders finds in `text`.
int CountPlaceholders(std::string_view text);

} // namespace qorv
