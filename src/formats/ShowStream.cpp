#include "formats/ShowStream.h"

#include "formats/Escapes.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace qorv {

namespace {

// The marker bytes: bytes below a blank other than the tab and the line breaks. A name is
// kName, its length (seven bits a byte, lowest first, the high bit on all but the last) and
// its bytes as they are, so that nothing in a name can read as a marker.
enum EMarker : char {
    kLineBreak = '\x01',
    kBold = '\x02',
    kBoldEnd = '\x03',
    kCenter = '\x04',
    kCenterEnd = '\x05',
    kMoveBreak = '\x06',
    kQuote = '\x07',
    kHeader = '\x0E',
    kFooter = '\x0F',
    kName = '\x10',
    kHomeLinkOpen = '\x12',
    kHomeLinkClose = '\x13',
    kStars = '\x14', // the next byte is 'A' + the quarters
    kStarsDash = '\x15',
};

constexpr char kStarsBase = 'A';
constexpr int kMostQuarters = 20;

constexpr bool Marker(unsigned char c) {
    return c < 0x20 && c != '\t' && c != '\n' && c != '\r';
}

constexpr std::array<bool, 256> kMarkerBytes = [] {
    std::array<bool, 256> markers{};
    for (int c = 0; c < 0x20; ++c)
        markers[c] = Marker(static_cast<unsigned char>(c));
    return markers;
}();

bool IsMarker(char c) {
    return kMarkerBytes[static_cast<unsigned char>(c)];
}

// kName and the length of a name of `size` bytes, written at `to`; past them.
char* WriteNameHead(char* to, std::size_t size) {
    *to++ = kName;
    for (; size >= 0x80; size >>= 7)
        *to++ = static_cast<char>(0x80 | (size & 0x7F));
    *to++ = static_cast<char>(size);
    return to;
}

constexpr std::size_t kMostHead = 1 + (sizeof(std::size_t) * 8 + 6) / 7;

void AppendStreamEscape(std::string& out, std::string_view text) {
    if (text.size() < 0x80) {
        // Nearly every name: two bytes of a size the compiler knows, copied in one store.
        const char head[] = {kName, static_cast<char>(text.size())};
        out.append(head, sizeof head);
    } else {
        char head[kMostHead];
        out.append(head, static_cast<std::size_t>(WriteNameHead(head, text.size()) - head));
    }
    out += text;
}

char* StreamEscapeInto(char* to, std::string_view text) {
    to = WriteNameHead(to, text.size());
    std::memcpy(to, text.data(), text.size());
    return to + text.size();
}

std::size_t StreamEscapeRoom(std::size_t size) {
    return kMostHead + size;
}

std::string StreamEscape(std::string_view text) {
    std::size_t headSize = 2;
    for (std::size_t size = text.size(); size >= 0x80; size >>= 7)
        ++headSize;
    std::string out(headSize + text.size(), '\0');
    std::memcpy(WriteNameHead(out.data(), text.size()), text.data(), text.size());
    return out;
}

std::string StreamHeader(const SReportFacts&) {
    return std::string(1, kHeader);
}

std::string StreamFooter(const SReportFacts&) {
    return std::string(1, kFooter);
}

// The bytes below a blank: the markers, and the tabs and line breaks, which are rare enough to
// be looked at one by one. The renderer copies the text between them sixteen bytes at a time.
struct SControlBytes {
    static bool Has(char c) { return static_cast<unsigned char>(c) < 0x20; }
#if defined(__SSE2__)
    static unsigned Mask(__m128i block) {
        return static_cast<unsigned>(
            _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_min_epu8(block, _mm_set1_epi8(0x1F)), block)));
    }
#endif
};

// A format whose escape the renderer does not know: each name through its AppendEscaped.
struct SAnyFormat {};

// One pass over the stream, rendering into `out`. False at a byte that is not one of the
// stream's or a name that runs past its end; the rest is rendered all the same. The text is
// written through a pointer into `out` with kSlack bytes of room past each piece, so that the
// plain runs and the fragments are copied a block at a time.
class CRenderer {
public:
    CRenderer(std::string_view stream, const SReportFormat& format, bool blockFormat,
              const SReportFacts& facts, std::string& out)
        : m_stream(stream), m_format(format), m_facts(facts), m_out(out) {
        const CReportFormat fragments = ChooseReportFormat(format.id, blockFormat);
        const std::string* const fragment[] = {&fragments.m_lineBreak, &fragments.m_bold,
                                               &fragments.m_boldEnd,   &fragments.m_center,
                                               &fragments.m_centerEnd, &fragments.m_moveBreak,
                                               &fragments.m_quote};
        for (std::size_t i = 0; i < m_fragment.size(); ++i) {
            m_fragmentSize[i] = fragment[i]->size();
            m_fragment[i] = *fragment[i] + std::string(kSlack, '\0');
        }
        // Nearly every report is its stream's size give or take a little. Room is made a step
        // at a time: a resize of the whole would zero it in one memset, which at that size is
        // a string store that counts an instruction a byte.
        m_out.clear();
        m_out.reserve(stream.size() + stream.size() / 8 + kSlack);
    }

    // Through the escape of the format's own kind when it is one of the registry's.
    bool Render() {
        if (&m_format == &kHtmlFormat)
            return Render<escape::SHtml>();
        if (&m_format == &kTextFormat)
            return Render<escape::SText>();
        if (&m_format == &kBbcodeFormat)
            return Render<escape::SBbcode>();
        if (&m_format == &kMarkdownFormat)
            return Render<escape::SMarkdown>();
        return Render<SAnyFormat>();
    }

private:
    static constexpr std::size_t kSlack = 16;
    // The room made at once: small enough that zeroing it stays a loop of vector stores.
    static constexpr std::size_t kStep = 1024;
    // The room there is at each marker, past the text before it, with kSlack beyond: for its
    // fragment, or its name when short.
    static constexpr std::size_t kRoom = 128;

    template <class Rules> bool Render() {
        const char* from = m_stream.data();
        const char* const end = from + m_stream.size();
        char* to = m_out.data();
        char* last = to; // the end of m_out: `to` never passes it
        bool sound = true;
        while (from < end) {
            Room(to, last, kRoom + kSlack);
            // The text up to the next marker, as it is; most markers follow a marker or a name.
            if (static_cast<unsigned char>(*from) >= 0x20) {
                if (end - from >= 16) {
                    const unsigned mask = escape::CopyBlock<SControlBytes>(to, from);
                    if (mask == 0) {
                        from += 16;
                        to += 16;
                        continue;
                    }
                    const int plain = std::countr_zero(mask);
                    from += plain;
                    to += plain;
                } else {
                    while (from < end && !IsMarker(*from))
                        *to++ = *from++;
                    if (from == end)
                        break;
                }
            }
            const char marker = *from++;
            if (marker == kName) {
                std::size_t size = 0;
                if (from < end && (*from & 0x80) == 0 &&
                    static_cast<std::size_t>(*from) < static_cast<std::size_t>(end - from)) {
                    size = static_cast<std::size_t>(*from++);
                } else if (const auto long_ = NameSize(from, end)) {
                    size = *long_;
                } else {
                    sound = false;
                    break;
                }
                const std::string_view name(from, size);
                from += size;
                if constexpr (std::is_same_v<Rules, SAnyFormat>) {
                    m_name.clear();
                    m_format.AppendEscaped(m_name, name);
                    Put(to, last, m_name);
                } else {
                    // A name of a block or less has the room made at the marker.
                    static_assert(Rules::Most(16) <= kRoom);
                    if (size > 16 && Rules::Most(size) > kRoom)
                        Room(to, last, Rules::Most(size));
                    to = escape::Into<Rules>(to, name, end);
                }
            } else if (marker >= kLineBreak && marker <= kQuote) {
                const auto i = static_cast<std::size_t>(marker - kLineBreak);
                const std::size_t size = m_fragmentSize[i];
                if (size > kRoom)
                    Room(to, last, size);
                const char* const fragment = m_fragment[i].data();
                std::memcpy(to, fragment, 16); // nearly every fragment whole, the empty ones too
                for (std::size_t at = 16; at < size; at += 16)
                    std::memcpy(to + at, fragment + at, 16);
                to += size;
            } else if (marker == kStars) {
                if (from < end && *from >= kStarsBase && *from <= kStarsBase + kMostQuarters)
                    Put(to, last, StarsText(m_format, *from++ - kStarsBase));
                else
                    sound = false;
            } else {
                switch (marker) {
                case kHeader:
                    Put(to, last, m_format.header(m_facts));
                    break;
                case kFooter:
                    Put(to, last, m_format.footer(m_facts));
                    break;
                case kHomeLinkOpen:
                    Put(to, last, m_format.homeLinkOpen);
                    break;
                case kHomeLinkClose:
                    Put(to, last, m_format.homeLinkClose);
                    break;
                case kStarsDash:
                    Put(to, last, StarsDash(m_format));
                    break;
                case '\t':
                case '\n':
                case '\r':
                    *to++ = marker;
                    break;
                default:
                    sound = false;
                }
            }
        }
        m_out.resize(static_cast<std::size_t>(to - m_out.data()));
        return sound;
    }

    // The length of the name at `from`, read past; nullopt when it runs past the stream.
    static std::optional<std::size_t> NameSize(const char*& from, const char* end) {
        std::size_t size = 0;
        for (int shift = 0; shift < 35 && from < end; shift += 7) {
            const auto byte = static_cast<unsigned char>(*from++);
            size |= static_cast<std::size_t>(byte & 0x7F) << shift;
            if ((byte & 0x80) == 0)
                return size <= static_cast<std::size_t>(end - from) ? std::optional(size)
                                                                    : std::nullopt;
        }
        return std::nullopt;
    }

    void Put(char*& to, char*& last, std::string_view text) {
        Room(to, last, text.size());
        std::memcpy(to, text.data(), text.size());
        to += text.size();
    }

    // Room for `size` more bytes after `to`, and kSlack beyond them.
    void Room(char*& to, char*& last, std::size_t size) {
        if (static_cast<std::size_t>(last - to) < size + kSlack) {
            to = Grow(to, size);
            last = m_out.data() + m_out.size();
        }
    }

    // Where `to` is once m_out has room for `size` more bytes after it and kSlack beyond.
    [[gnu::noinline]] char* Grow(char* to, std::size_t size) {
        const auto written = static_cast<std::size_t>(to - m_out.data());
        m_out.resize(std::max(m_out.size() + kStep, written + size + kSlack));
        return m_out.data() + written;
    }

    std::string_view m_stream;
    const SReportFormat& m_format;
    const SReportFacts& m_facts;
    std::string& m_out;
    // The fragment of each marker from kLineBreak to kQuote, in the markers' order, with
    // kSlack bytes after it to copy it by blocks.
    std::array<std::string, 7> m_fragment;
    std::array<std::size_t, 7> m_fragmentSize{};
    std::string m_name; // a name escaped by a format the renderer does not know
};

} // namespace

const SReportFormat kShowStreamFormat{
    EReportFormat::Html, // never looked up: the stream's fragments are its own
    "stream",
    "",
    "",
    "",
    {std::string(1, kLineBreak), std::string(1, kBold), std::string(1, kBoldEnd),
     std::string(1, kCenter), std::string(1, kCenterEnd), std::string(1, kMoveBreak),
     std::string(1, kQuote)},
    StreamEscape,
    StreamHeader,
    StreamFooter,
    "\x12",
    "\x13",
    EStarForm::Stream,
    nullptr,
    AppendStreamEscape,
    StreamEscapeInto,
    StreamEscapeRoom,
};

std::string StreamStars(int quarters) {
    return {kStars, static_cast<char>(kStarsBase + std::clamp(quarters, 0, kMostQuarters))};
}

std::string_view StreamStarsDash() {
    static const char dash[] = {kStarsDash, '\0'};
    return dash;
}

std::optional<std::string> CheckShowStream(std::string_view stream) {
    const SReportFacts facts{};
    std::string ignored;
    if (!CRenderer(stream, kTextFormat, false, facts, ignored).Render())
        return std::string("the show's text holds a byte it does not know or a name cut short");
    return std::nullopt;
}

std::string RenderShowStream(std::string_view stream, const SReportFormat& format, bool blockFormat,
                             const SReportFacts& facts) {
    std::string out;
    CRenderer(stream, format, blockFormat, facts, out).Render();
    return out;
}

} // namespace qorv
