#pragma once
// The formats' escapes as one loop over a name: the bytes no rule changes are copied sixteen
// at a time (nearly every name is all of them), and each byte a rule changes is written by
// the rule. The formats' escapes and the show stream's renderer both write through it.

#include "formats/ReportFormats.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cctype>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace qorv::escape {

// The bytes a format's escape changes.
template <unsigned char... kBytes> struct SByteSet {
    static constexpr std::array<bool, 256> kTable = [] {
        std::array<bool, 256> table{};
        ((table[kBytes] = true), ...);
        return table;
    }();
    static bool Has(char c) { return kTable[static_cast<unsigned char>(c)]; }
#if defined(__SSE2__)
    // Bit i set where byte i of `block` is one of the set.
    static unsigned Mask(__m128i block) {
        __m128i hits = _mm_setzero_si128();
        ((hits =
              _mm_or_si128(hits, _mm_cmpeq_epi8(block, _mm_set1_epi8(static_cast<char>(kBytes))))),
         ...);
        return static_cast<unsigned>(_mm_movemask_epi8(hits));
    }
#endif
};

// Sixteen bytes at `from` copied to `to`, and the mask of those of `Set` among them.
template <class Set> unsigned CopyBlock(char* to, const char* from) {
#if defined(__SSE2__)
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to), block);
    return Set::Mask(block);
#else
    std::memcpy(to, from, 16);
    unsigned mask = 0;
    for (unsigned i = 0; i < 16; ++i)
        if (Set::Has(from[i]))
            mask |= 1u << i;
    return mask;
#endif
}

#if defined(__SSE2__)
// The 0 < n < 16 bytes at `p` as one block, from overlapping pieces of them: every byte of
// the block is one of them, and each of them is in it.
[[gnu::always_inline]] inline __m128i ShortBlock(const char* p, std::size_t n) {
    if (n >= 8) {
        long long first, last;
        std::memcpy(&first, p, 8);
        std::memcpy(&last, p + n - 8, 8);
        return _mm_set_epi64x(last, first);
    }
    if (n >= 4) {
        int first, last;
        std::memcpy(&first, p, 4);
        std::memcpy(&last, p + n - 4, 4);
        return _mm_set_epi32(last, first, last, first);
    }
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(p[i]); };
    return _mm_set1_epi32(
        static_cast<int>(byte(0) | byte(n / 2) << 8 | byte(n - 1) << 16 | byte(0) << 24));
}
#endif

// How many bytes `text` begins with that are not of `Set`, tested a block at a time; a
// text shorter than a block is read as one from overlapping pieces of it.
template <class Set> std::size_t PlainPrefix(std::string_view text) {
    const char* const p = text.data();
    const std::size_t n = text.size();
#if defined(__SSE2__)
    const auto load = [](const char* from) {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
    };
    if (n < 16) {
        if (n == 0)
            return 0;
        if (Set::Mask(ShortBlock(p, n)) == 0)
            return n;
        for (std::size_t i = 0; i < n; ++i)
            if (Set::Has(p[i]))
                return i;
        return n;
    }
    std::size_t at = 0;
    for (; at + 16 <= n; at += 16)
        if (const unsigned mask = Set::Mask(load(p + at)); mask != 0)
            return at + static_cast<std::size_t>(std::countr_zero(mask));
    if (at == n)
        return n;
    // The last bytes in the block that ends with the text; those tested already shifted out.
    const unsigned mask = Set::Mask(load(p + n - 16)) >> (16 - (n - at));
    return mask != 0 ? at + static_cast<std::size_t>(std::countr_zero(mask)) : n;
#else
    std::size_t i = 0;
    while (i < n && !Set::Has(p[i]))
        ++i;
    return i;
#endif
}

// The n < 16 bytes at `from` copied to `to` in pieces of a size the compiler knows.
inline void CopyShort(char* to, const char* from, std::size_t n) {
    if (n >= 8) {
        std::memcpy(to, from, 8);
        std::memcpy(to + n - 8, from + n - 8, 8);
    } else if (n >= 4) {
        std::memcpy(to, from, 4);
        std::memcpy(to + n - 4, from + n - 4, 4);
    } else if (n > 0) {
        to[0] = from[0];
        to[n / 2] = from[n / 2];
        to[n - 1] = from[n - 1];
    }
}

template <std::size_t N> void Put(char*& to, const char (&text)[N]) {
    std::memcpy(to, text, N - 1);
    to += N - 1;
}

// A line break as one blank ("\r\n" is one), as OneLine writes it; past it.
inline const char* Blank(char*& to, const char* from, const char* end) {
    *to++ = ' ';
    return *from == '\r' && from + 1 < end && from[1] == '\n' ? from + 2 : from + 1;
}

// The rules with no start of their own.
struct SAnywhere {
    static const char* Start(char*&, std::string_view text) { return text.data(); }
};

// `text` through `Rules` into `to`, which has room for Rules::Most(text.size()) + 16 bytes
// (a block is copied whole before its plain bytes are counted); the end of what is written.
// The bytes up to `readable` may be read past the text's end (the rest of a stream).
template <class Rules>
[[gnu::always_inline]] inline char* Into(char* to, std::string_view text, const char* readable) {
    const char* from = text.data();
    const char* const end = from + text.size();
    from = Rules::Start(to, text);
    // Nearly every name: one block with no byte to change.
    if (end - from <= 16 && readable - from >= 16) {
        const auto left = static_cast<unsigned>(end - from);
        const int plain = std::countr_zero(CopyBlock<typename Rules::Set>(to, from) | 1u << left);
        if (static_cast<unsigned>(plain) == left)
            return to + left;
    }
    while (from < end) {
        if (readable - from >= 16) {
            unsigned mask = CopyBlock<typename Rules::Set>(to, from);
            const auto left = static_cast<std::size_t>(end - from);
            if (left < 16)
                mask |= 1u << left;
            if (mask == 0) {
                from += 16;
                to += 16;
                continue;
            }
            const int plain = std::countr_zero(mask);
            from += plain;
            to += plain;
            if (from == end)
                break;
        } else {
            // The last bytes, fewer than a block.
            const std::size_t plain = PlainPrefix<typename Rules::Set>(
                std::string_view(from, static_cast<std::size_t>(end - from)));
            CopyShort(to, from, plain);
            from += plain;
            to += plain;
            if (from == end)
                break;
        }
        from = Rules::Change(to, from, end);
    }
    return to;
}

// Into for a format's descriptor: the text alone may be read, with the room RoomFor gives.
template <class Rules> char* WriteInto(char* to, std::string_view text) {
    return Into<Rules>(to, text, text.data() + text.size());
}
template <class Rules> std::size_t RoomFor(std::size_t size) {
    return Rules::Most(size) + 16;
}

// `text` through `Rules`, appended to `out`. For rules that change bytes alone, the bytes
// before the first one to change are appended as they are (nearly every name is all of them):
// making room for the escape first would fill it with zeros.
template <class Rules> void Append(std::string& out, std::string_view text) {
    if constexpr (std::is_base_of_v<SAnywhere, Rules>) {
        const std::size_t plain = PlainPrefix<typename Rules::Set>(text);
        out.append(text.data(), plain);
        if (plain == text.size())
            return;
        text.remove_prefix(plain);
    }
    const std::size_t size = out.size();
    out.resize(size + Rules::Most(text.size()) + 16);
    char* const end = Into<Rules>(out.data() + size, text, text.data() + text.size());
    out.resize(static_cast<std::size_t>(end - out.data()));
}

// `text` through `Rules`, as a text of its own (no larger than it needs for a short one).
template <class Rules> std::string Escaped(std::string_view text) {
    char local[256];
    if (Rules::Most(text.size()) + 16 <= sizeof local)
        return std::string(local, Into<Rules>(local, text, text.data() + text.size()));
    std::string out;
    Append<Rules>(out, text);
    return out;
}

// The text's line breaks only.
struct SText : SAnywhere {
    using Set = SByteSet<'\r', '\n'>;
    static constexpr std::size_t Most(std::size_t size) { return size; }
    static const char* Change(char*& to, const char* from, const char* end) {
        return Blank(to, from, end);
    }
};

// The bytes HTML's escape changes in a name. A block is tested for them and for every byte
// below 0x0E, in fewer steps: the escape writes those as they are.
struct SHtmlBytes : SByteSet<'&', '<', '>', '\r', '\n'> {
#if defined(__SSE2__)
    static unsigned Mask(__m128i block) {
        const __m128i angles = // x | 2 is '>' for '<' and '>' alone
            _mm_cmpeq_epi8(_mm_or_si128(block, _mm_set1_epi8(2)), _mm_set1_epi8('>'));
        const __m128i ampersands = _mm_cmpeq_epi8(block, _mm_set1_epi8('&'));
        const __m128i low = _mm_cmpeq_epi8(_mm_min_epu8(block, _mm_set1_epi8(0x0D)), block);
        return static_cast<unsigned>(
            _mm_movemask_epi8(_mm_or_si128(_mm_or_si128(angles, ampersands), low)));
    }
#endif
};

// HTML's markup as entities; '"' too inside an attribute value.
template <bool kQuotes> struct SHtmlRules : SAnywhere {
    using Set = std::conditional_t<kQuotes, SByteSet<'&', '<', '>', '"', '\r', '\n'>, SHtmlBytes>;
    static constexpr std::size_t Most(std::size_t size) { return 6 * size; }
    static const char* Change(char*& to, const char* from, const char* end) {
        switch (*from) {
        case '&':
            Put(to, "&amp;");
            return from + 1;
        case '<':
            Put(to, "&lt;");
            return from + 1;
        case '>':
            Put(to, "&gt;");
            return from + 1;
        case '"':
            if (kQuotes) {
                Put(to, "&quot;");
                return from + 1;
            }
            break;
        case '\r':
        case '\n':
            return Blank(to, from, end);
        default:
            break;
        }
        *to++ = *from; // tested for with the bytes changed, but none of them
        return from + 1;
    }
};
using SHtml = SHtmlRules<false>;
using SHtmlAttribute = SHtmlRules<true>;

// BBCode: a tag break after every "[", and first when the text begins as the inside of a
// tag does ("b]", "/url]", "url=..."), since after a "[" of the report's own it would open
// or close one.
struct SBbcode {
    using Set = SByteSet<'[', '\r', '\n'>;
    static constexpr std::size_t Most(std::size_t size) { return 4 * size + 3; }
    // A line break ends the tag's name as a blank would, so the raw text tells as the text
    // on one line does. The tag's name is read by the locale's letters and digits; the
    // ASCII ones, letters and digits in every locale, are looked up first.
    static bool StartsLikeATag(std::string_view text) {
        static constexpr std::array<bool, 256> kNameBytes = [] {
            std::array<bool, 256> bytes{};
            for (int c = 0; c < 128; ++c)
                bytes[c] = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') ||
                           (c >= 'a' && c <= 'z') || c == '*';
            return bytes;
        }();
        std::size_t i = !text.empty() && text[0] == '/' ? 1 : 0;
        const std::size_t start = i;
        while (i < text.size() && kNameBytes[static_cast<unsigned char>(text[i])])
            ++i;
        while (i < text.size() &&
               (std::isalnum(static_cast<unsigned char>(text[i])) || text[i] == '*'))
            ++i; // a letter of the locale's own, and on
        return i > start && i < text.size() && (text[i] == ']' || text[i] == '=');
    }
    static const char* Start(char*& to, std::string_view text) {
        if (StartsLikeATag(text))
            Put(to, "\u200B");
        return text.data();
    }
    static const char* Change(char*& to, const char* from, const char* end) {
        if (*from != '[')
            return Blank(to, from, end);
        Put(to, "[\u200B");
        return from + 1;
    }
};

// CommonMark: the markup characters backslash-escaped anywhere; at the start, after any
// blanks, a list mark ("-", "+", digits before "." or ")") and a "(" that would follow a
// "]" of the report's own.
struct SMarkdown {
    using Set = SByteSet<'\\', '`', '*', '_', '#', '[', ']', '<', '>', '&', '~', '|', '\r', '\n'>;
    static constexpr std::size_t Most(std::size_t size) { return 2 * size; }
    // The decimal digits are these ten in every locale.
    static bool Digit(char c) { return c >= '0' && c <= '9'; }
    static bool Space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
    static bool Markup(char c) { return Set::Has(c) && c != '\r' && c != '\n'; }
    // The start up to the byte after its digits, each byte by the rules of the start: past
    // it only the markup characters are escaped.
    static const char* Start(char*& to, std::string_view text) {
        if (!text.empty() && !Space(text[0]) && !Digit(text[0])) {
            // Nearly every name: the first byte alone has rules of its own.
            const char c = text[0];
            if (Markup(c) || c == '-' || c == '+' || c == '(')
                *to++ = '\\';
            *to++ = c;
            return text.data() + 1;
        }
        return StartAfterBlanksOrDigits(to, text);
    }
    [[gnu::noinline]] static const char* StartAfterBlanksOrDigits(char*& to,
                                                                  std::string_view text) {
        std::size_t cut = 0;
        while (cut < text.size() && Space(text[cut]))
            ++cut;
        while (cut < text.size() && Digit(text[cut]))
            ++cut;
        cut = std::min(cut + 1, text.size());
        if (cut > 0 && text[cut - 1] == '\r' && cut < text.size() && text[cut] == '\n')
            ++cut; // "\r\n" is one blank: not cut in two
        std::string buffer;
        const std::string_view start = OneLine(text.substr(0, cut), buffer);
        std::size_t lead = 0;
        while (lead < start.size() && (start[lead] == ' ' || start[lead] == '\t'))
            ++lead;
        std::size_t digits = lead;
        while (digits < start.size() && Digit(start[digits]))
            ++digits;
        for (std::size_t i = 0; i < start.size(); ++i) {
            const char c = start[i];
            if (Markup(c) || (i == lead && (c == '-' || c == '+')) ||
                (digits > lead && i == digits && (c == '.' || c == ')')) || (i == 0 && c == '('))
                *to++ = '\\';
            *to++ = c;
        }
        return text.data() + cut;
    }
    static const char* Change(char*& to, const char* from, const char* end) {
        if (*from == '\r' || *from == '\n')
            return Blank(to, from, end);
        *to++ = '\\';
        *to++ = *from;
        return from + 1;
    }
};

} // namespace qorv::escape
