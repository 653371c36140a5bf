#include "formats/ShowStream.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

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

// The first marker byte of `text` from `from` on, or its size: eight bytes at a time, since
// nearly every byte of a report is none (a word with a byte below a blank is looked at
// byte by byte).
std::size_t FindMarker(std::string_view text, std::size_t from) {
    constexpr std::uint64_t kOnes = 0x0101010101010101u;
    std::size_t i = from;
    for (;;) {
        while (i + 8 <= text.size()) {
            std::uint64_t word;
            std::memcpy(&word, text.data() + i, 8);
            if (((word - 0x20 * kOnes) & ~word & 0x80 * kOnes) != 0)
                break; // a byte below a blank: a tab, a line break or a marker
            i += 8;
        }
        const std::size_t stop = std::min(i + 8, text.size());
        for (; i < stop; ++i)
            if (IsMarker(text[i]))
                return i;
        if (i >= text.size())
            return text.size();
    }
}

void AppendStreamEscape(std::string& out, std::string_view text) {
    out += kName;
    for (std::size_t size = text.size();; size >>= 7) {
        if (size < 0x80) {
            out += static_cast<char>(size);
            break;
        }
        out += static_cast<char>(0x80 | (size & 0x7F));
    }
    out += text;
}

std::string StreamEscape(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    AppendStreamEscape(out, text);
    return out;
}

std::string StreamHeader(const SReportFacts&) {
    return std::string(1, kHeader);
}

std::string StreamFooter(const SReportFacts&) {
    return std::string(1, kFooter);
}

// One pass over the stream, rendering into `out`. False at a byte that is not one of the
// stream's or a name that runs past its end; the rest is rendered all the same.
class CRenderer {
public:
    CRenderer(std::string_view stream, const SReportFormat& format, bool blockFormat,
              const SReportFacts& facts)
        : m_stream(stream), m_format(format),
          m_fragments(ChooseReportFormat(format.id, blockFormat)),
          m_facts(facts), m_fragment{&m_fragments.m_lineBreak, &m_fragments.m_bold,
                                     &m_fragments.m_boldEnd,   &m_fragments.m_center,
                                     &m_fragments.m_centerEnd, &m_fragments.m_moveBreak,
                                     &m_fragments.m_quote} {}

    bool Render(std::string& out) {
        bool sound = true;
        while (m_at < m_stream.size()) {
            const std::size_t run = FindMarker(m_stream, m_at);
            out.append(m_stream.data() + m_at, run - m_at);
            if (run == m_stream.size())
                break;
            const char marker = m_stream[run];
            m_at = run + 1;
            if (marker >= kLineBreak && marker <= kQuote) {
                out += *m_fragment[marker - kLineBreak];
                continue;
            }
            switch (marker) {
            case kHeader:
                out += m_format.header(m_facts);
                break;
            case kFooter:
                out += m_format.footer(m_facts);
                break;
            case kHomeLinkOpen:
                out += m_format.homeLinkOpen;
                break;
            case kHomeLinkClose:
                out += m_format.homeLinkClose;
                break;
            case kStarsDash:
                out += StarsDash(m_format);
                break;
            case kStars:
                if (m_at < m_stream.size() && m_stream[m_at] >= kStarsBase &&
                    m_stream[m_at] <= kStarsBase + kMostQuarters) {
                    out += StarsText(m_format, m_stream[m_at] - kStarsBase);
                    ++m_at;
                } else {
                    sound = false;
                }
                break;
            case kName:
                if (const auto size = NameSize()) {
                    m_format.AppendEscaped(out, m_stream.substr(m_at, *size));
                    m_at += *size;
                } else {
                    sound = false;
                    m_at = m_stream.size();
                }
                break;
            default:
                sound = false;
            }
        }
        return sound;
    }

private:
    // The length of the name at m_at, read past; nullopt when it runs past the stream.
    std::optional<std::size_t> NameSize() {
        std::size_t size = 0;
        for (int shift = 0; shift < 35 && m_at < m_stream.size(); shift += 7) {
            const auto byte = static_cast<unsigned char>(m_stream[m_at++]);
            size |= static_cast<std::size_t>(byte & 0x7F) << shift;
            if ((byte & 0x80) == 0)
                return size <= m_stream.size() - m_at ? std::optional(size) : std::nullopt;
        }
        return std::nullopt;
    }

    std::string_view m_stream;
    const SReportFormat& m_format;
    CReportFormat m_fragments;
    const SReportFacts& m_facts;
    // The fragment of each marker from kLineBreak to kQuote, in the markers' order.
    std::array<const std::string*, 7> m_fragment;
    std::size_t m_at = 0;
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
    CRenderer renderer(stream, kTextFormat, false, facts);
    std::string ignored;
    if (!renderer.Render(ignored))
        return std::string("the show's text holds a byte it does not know or a name cut short");
    return std::nullopt;
}

std::string RenderShowStream(std::string_view stream, const SReportFormat& format, bool blockFormat,
                             const SReportFacts& facts) {
    CRenderer renderer(stream, format, blockFormat, facts);
    std::string out;
    out.reserve(stream.size() + stream.size() / 4);
    renderer.Render(out);
    return out;
}

} // namespace qorv
