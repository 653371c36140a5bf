/*
 * Tells UTF-8 from older Windows-1252 text and converts the latter. Utf8SequenceLength judges one
 * sequence, IsValidUtf8 walks a text with it, and both Convert functions ask IsValidUtf8 first, so
 * UTF-8 passes through unchanged. ConvertLegacyLines reports line numbers that LineList puts into
 * words. LooksLikeUtf16 has to be asked before any of this, since ASCII written as UTF-16 without
 * a mark is itself valid UTF-8.
 */
#include "roster/Encoding.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace qorv {

std::size_t Utf8SequenceLength(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    // The second byte's range carries the special cases: E0 9F BF would spell U+07FF, which fits
    // in two bytes, so after E0 the range starts at A0.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0;
        if (lead == 0xED)
            high = 0x9F; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        if (lead == 0xF4)
            high = 0x8F; // nothing beyond U+10FFFF
    } else {
        return 0;
    }
    // The length is tested first, so a sequence cut off by the end of the text gives 0 and no byte
    // past it is read.
    if (at + length > text.size() || byte(at + 1) < low || byte(at + 1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (byte(at + i) < 0x80 || byte(at + i) > 0xBF)
            return 0;
    return length;
}

bool IsValidUtf8(std::string_view text) {
    constexpr std::uint64_t kHighBits = 0x8080808080808080ull;
    for (std::size_t i = 0; i < text.size();) {
        // Runs of ASCII, nearly all of a file, are passed over 64 bytes at a time.
        std::uint64_t words[8];
        bool ascii = true;
        while (ascii && i + sizeof words <= text.size()) {
            std::memcpy(words, text.data() + i, sizeof words);
            ascii = ((words[0] | words[1] | words[2] | words[3] | words[4] | words[5] | words[6] |
                      words[7]) &
                     kHighBits) == 0;
            if (ascii)
                i += sizeof words;
        }
        // The block loop can stop exactly at the end, where text[i] would lie outside the view.
        if (i == text.size())
            break;
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            ++i;
            continue;
        }
        const std::size_t length = Utf8SequenceLength(text, i);
        if (length == 0)
            return false;
        i += length;
    }
    return true;
}

namespace {

// The code points of 0x80..0x9F in Windows-1252; the rest of the upper half is Latin-1.
constexpr std::uint16_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Three bytes are the longest form needed, as the largest code in the table is 0x2122. 0x20AC
// becomes E2 82 AC.
void AppendUtf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

} // namespace

std::string Windows1252ToUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80)
            out += c;
        else if (byte < 0xA0)
            AppendUtf8(out, kHighControls[byte - 0x80]);
        else
            AppendUtf8(out, byte);
    }
    return out;
}

bool ConvertLegacyText(std::string& text) {
    if (IsValidUtf8(text))
        return false;
    text = Windows1252ToUtf8(text);
    return true;
}

std::vector<int> ConvertLegacyLines(std::string& text) {
    std::vector<int> converted;
    if (IsValidUtf8(text))
        return converted;
    // No UTF-8 sequence holds a line feed: each line is valid or not on its own.
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    const std::string_view all = text;
    int number = 1;
    for (std::size_t start = 0; start < all.size(); ++number) {
        std::size_t end = all.find('\n', start);
        // The line keeps its line feed, so the joined output has the same line breaks and
        // numbering as the input.
        end = end == std::string_view::npos ? all.size() : end + 1;
        const std::string_view line = all.substr(start, end - start);
        if (IsValidUtf8(line)) {
            out += line;
        } else {
            out += Windows1252ToUtf8(line);
            converted.push_back(number);
        }
        start = end;
    }
    // Assigned after the loop because `all` is a view into `text`.
    text = std::move(out);
    return converted;
}

std::string LineList(const std::vector<int>& lines) {
    constexpr std::size_t kShown = 10;
    std::vector<std::string> pieces;
    std::size_t counted = 0; // lines in the pieces shown
    for (std::size_t i = 0; i < lines.size() && pieces.size() < kShown;) {
        std::size_t j = i;
        while (j + 1 < lines.size() && lines[j + 1] == lines[j] + 1)
            ++j;
        pieces.push_back(j > i ? std::to_string(lines[i]) + "-" + std::to_string(lines[j])
                               : std::to_string(lines[i]));
        counted += j - i + 1;
        i = j + 1;
    }
    if (counted < lines.size())
        pieces.push_back(std::to_string(lines.size() - counted) + " more");
    std::string list = lines.size() == 1 ? "line " : "lines ";
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        if (k > 0)
            list += k + 1 == pieces.size() ? " and " : ", ";
        list += pieces[k];
    }
    return list;
}

bool LooksLikeUtf16(std::string_view text) {
    if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF"))
        return true;
    // Our files are mostly ASCII: in UTF-16 half of their bytes are zero, in every other
    // place; in UTF-8 and Windows-1252 none is.
    const std::size_t pairs = std::min<std::size_t>(text.size(), 4096) / 2;
    std::size_t zeros[2] = {0, 0};
    for (std::size_t i = 0; i < pairs * 2; ++i)
        if (text[i] == '\0')
            ++zeros[i % 2];
    // One side of the pairs must be zero at least half the time and the other not once: "AB" as 41
    // 00 42 00 has two zeros in odd places and none in even ones. Stray zeros on both sides do not
    // count as UTF-16.
    return pairs > 0 &&
           ((zeros[0] * 2 >= pairs && zeros[1] == 0) || (zeros[1] * 2 >= pairs && zeros[0] == 0));
}

} // namespace qorv
