/*
 * Looks up report formats in one fixed table of descriptors and builds the small texts that depend
 * on a format: chooser filters, name lists, star ratings and cleaned-up links. Lookups return
 * pointers or references to the shared constant descriptors, so callers own nothing. Only the
 * fragments are handed out as a copy, which block format then alters.
 */
#include "formats/ReportFormats.h"

#include "formats/ShowStream.h"

#include "roster/Text.h"

#include <algorithm>

#include <array>

namespace qorv {

namespace {

// This order is what ReportFormats and ReportFormatNameList present. The stream format is not
// listed, so no lookup by name or id can return it.
constexpr std::array<const SReportFormat*, 5> kRegistry = {
    &kHtmlFormat, &kTextFormat, &kBbcodeFormat, &kMarkdownFormat, &kResultsFormat};

} // namespace

std::string SReportFormat::ChooserFilter() const {
    return std::string(chooserName) + " (" + Pattern() + ")|" + Pattern() + "||";
}

std::string SReportFormat::Pattern() const {
    return "*." + std::string(extension);
}

const SReportFormat& ReportFormatOf(EReportFormat format) {
    for (const SReportFormat* known : kRegistry)
        if (known->id == format)
            return *known;
    // An id outside the table falls back to HTML, so the reference is valid for every input.
    return kHtmlFormat;
}

std::span<const SReportFormat* const> ReportFormats() {
    return kRegistry;
}

const SReportFormat* FindReportFormat(std::string_view name) {
    for (const SReportFormat* known : kRegistry)
        if (known->name == name)
            return known;
    return nullptr;
}

std::string ReportFormatNameList() {
    std::string list;
    for (std::size_t i = 0; i < kRegistry.size(); ++i) {
        if (i > 0)
            list += i + 1 == kRegistry.size() ? " or " : ", ";
        list += "\"" + std::string(kRegistry[i]->name) + "\"";
    }
    return list;
}

// The result views either `text` or `buffer`, so both must outlive it. `text` must not itself view
// `buffer`, which is cleared before the copy.
std::string_view OneLine(std::string_view text, std::string& buffer) {
    // One pass over the bytes: find_first_of would search the set once a byte.
    if (std::none_of(text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }))
        return text;
    buffer.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            buffer += ' ';
            // Skipping the "\n" of a pair makes "a\r\nb" into "a b", while "a\n\nb" keeps two
            // blanks.
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            buffer += text[i];
        }
    }
    return buffer;
}

std::string PercentEncodedLink(std::string_view link, std::string_view also) {
    std::string out;
    out.reserve(link.size());
    for (const char c : link) {
        const auto byte = static_cast<unsigned char>(c);
        // The comparison is on the unsigned byte, so UTF-8 bytes above 0x7F pass unchanged. So
        // does "%" unless `also` lists it, which leaves existing escapes as typed.
        if (byte <= ' ' || byte == 0x7F || c == '&' || c == '<' || c == '>' || c == '"' ||
            c == '\'' || c == '`' || also.find(c) != std::string_view::npos) {
            AppendPercentByte(out, byte);
        } else {
            out += c;
        }
    }
    return out;
}

CReportFormat ChooseReportFormat(EReportFormat format, bool blockFormat) {
    CReportFormat fragments = ReportFormatOf(format).fragments;
    // In block format the sentences of a block run on in one paragraph.
    if (blockFormat)
        fragments.m_moveBreak.clear();
    return fragments;
}

std::string StarsText(const SReportFormat& format, int quarters) {
    quarters = std::clamp(quarters, 0, 20);
    // Must precede the "DUD" test: the stream stores zero quarters too, and the wording is picked
    // at rendering.
    if (format.stars == EStarForm::Stream)
        return StreamStars(quarters);
    if (quarters == 0)
        return "DUD";
    const bool glyphs = format.stars == EStarForm::Glyphs;
    std::string text;
    for (int i = 0; i < quarters / 4; ++i)
        text += glyphs ? "\u2605" : "*";
    static const char* const kGlyphParts[] = {"", "\u00BC", "\u00BD", "\u00BE"};
    static const char* const kPlainParts[] = {"", "1/4", "1/2", "3/4"};
    // Chosen through a pointer: g++ 12 with -fsanitize=undefined miscompiles a conditional
    // between the two arrays indexed at once.
    const char* const* parts = glyphs ? kGlyphParts : kPlainParts;
    // 14 quarters give three stars, then index 2: "***1/2". Two quarters give just "1/2".
    text += parts[quarters % 4];
    return text;
}

std::string_view StarsDash(const SReportFormat& format) {
    switch (format.stars) {
    case EStarForm::Glyphs:
        return " \u2014 ";
    case EStarForm::Stream:
        return StreamStarsDash();
    case EStarForm::Plain:
        break;
    }
    return " - ";
}

} // namespace qorv
