// Each format's escape, which copies its plain bytes by blocks, against a plain byte-by-byte
// escape written here: every byte a rule looks at, at every position near the block
// boundaries, after the starts the context rules look at; and the show stream's renderer,
// which reads past a name into the rest of the stream, against the same.
#include "formats/ReportFormats.h"
#include "formats/ShowStream.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace qorv {
namespace {

std::string ReferenceOneLine(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            out += ' ';
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string ReferenceHtml(std::string_view text, bool quotes) {
    std::string out;
    for (const char c : ReferenceOneLine(text)) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else if (c == '"' && quotes)
            out += "&quot;";
        else
            out += c;
    }
    return out;
}

std::string ReferenceBbcode(std::string_view name) {
    const std::string text = ReferenceOneLine(name);
    std::size_t i = !text.empty() && text[0] == '/' ? 1 : 0;
    const std::size_t start = i;
    while (i < text.size() && (std::isalnum(static_cast<unsigned char>(text[i])) || text[i] == '*'))
        ++i;
    std::string out;
    if (i > start && i < text.size() && (text[i] == ']' || text[i] == '='))
        out += kBbcodeTagBreak;
    for (const char c : text) {
        out += c;
        if (c == '[')
            out += kBbcodeTagBreak;
    }
    return out;
}

std::string ReferenceMarkdown(std::string_view name) {
    const std::string text = ReferenceOneLine(name);
    auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    std::size_t lead = 0;
    while (lead < text.size() && (text[lead] == ' ' || text[lead] == '\t'))
        ++lead;
    std::size_t digits = lead;
    while (digits < text.size() && digit(text[digits]))
        ++digits;
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (std::string_view("\\`*_#[]<>&~|").find(c) != std::string_view::npos ||
            (i == lead && (c == '-' || c == '+')) ||
            (digits > lead && i == digits && (c == '.' || c == ')')) || (i == 0 && c == '('))
            out += '\\';
        out += c;
    }
    return out;
}

struct SEscapeCase {
    const SReportFormat* format;
    std::string (*reference)(std::string_view);
};

const SEscapeCase kFormats[] = {
    {&kHtmlFormat, [](std::string_view t) { return ReferenceHtml(t, false); }},
    {&kTextFormat, [](std::string_view t) { return ReferenceOneLine(t); }},
    {&kBbcodeFormat, ReferenceBbcode},
    {&kMarkdownFormat, ReferenceMarkdown},
};

// A byte (or a pair) a rule looks at, at each position of plain texts of lengths around the
// blocks' 16 bytes, after each start the context rules look at.
std::vector<std::string> Texts() {
    const std::vector<std::string> specials = {"&",    "<",    ">",        "\"",
                                               "\r",   "\n",   "\r\n",     "[",
                                               "]",    "\\",   "`",        "*",
                                               "_",    "#",    "~",        "|",
                                               "-",    "+",    "(",        ")",
                                               ".",    "=",    "/",        "7",
                                               "\t",   " ",    "@",        std::string(1, '\0'),
                                               "\x0b", "?",    "\x01",     "\x10",
                                               "\x1f", "\x7f", "\xc3\xa9", "\xe2\x80\x8b",
                                               "\xff"};
    const std::vector<std::string> starts = {"",   "  ", "12", " 3", "/url", "b",  "\r\n",
                                             "\n", "\r", "(",  "é",  "\t",   "*b", "99"};
    std::vector<std::string> texts = {"", "a", "\r\n\r\n", "[[[[", "2000", "-", "12.", "/b]"};
    // Names of a two- and a three-byte length in the stream.
    texts.push_back(std::string(200, 'x') + "&<[*");
    texts.push_back("- " + std::string(20000, 'y') + "&\r\n");
    for (const std::string& start : starts)
        for (const std::string& special : specials)
            for (std::size_t at = 0; at <= 40; ++at)
                for (const std::size_t size : {at + 1, at + 2, std::size_t{16}, std::size_t{17},
                                               std::size_t{32}, std::size_t{33}, std::size_t{41}}) {
                    if (size <= at)
                        continue;
                    std::string text = start + std::string(at, 'a') + special;
                    text += std::string(size - at - 1, at % 2 ? 'b' : ']');
                    texts.push_back(std::move(text));
                }
    return texts;
}

TEST(Escapes, EachFormatsEscapeIsThePlainOneByteByByte) {
    const std::vector<std::string> texts = Texts();
    for (const SEscapeCase& c : kFormats) {
        SCOPED_TRACE(c.format->name);
        ASSERT_NE(c.format->appendEscape, nullptr);
        ASSERT_NE(c.format->escapeInto, nullptr);
        for (const std::string& text : texts) {
            const std::string expected = c.reference(text);
            ASSERT_EQ(c.format->escape(text), expected) << testing::PrintToString(text);
            std::string appended = "kept";
            c.format->appendEscape(appended, text);
            ASSERT_EQ(appended, "kept" + expected) << testing::PrintToString(text);
            // Into room of just the size it asks for, which may be written past the text.
            std::string room(c.format->escapeRoom(text.size()), '\x7f');
            const char* const end = c.format->escapeInto(room.data(), text);
            ASSERT_LE(end - room.data(), static_cast<std::ptrdiff_t>(room.size()));
            ASSERT_EQ(std::string_view(room.data(), end - room.data()), expected)
                << testing::PrintToString(text);
        }
    }
    for (const std::string& text : texts)
        ASSERT_EQ(HtmlAttributeEscape(text), ReferenceHtml(text, true))
            << testing::PrintToString(text);
}

TEST(Escapes, TheRendererEscapesEachNameAsTheFormatDoes) {
    const std::vector<std::string> texts = Texts();
    // Between the names, runs of text of every length up to a block and a half, a tab or a
    // line break in some (bytes below a blank that are no markers).
    auto between = [](std::size_t i) {
        std::string text(1 + i % 23, '|');
        if (i % 5 == 0)
            text[i / 5 % text.size()] = "\t\n\r"[i % 3];
        return text;
    };
    std::string stream;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        kShowStreamFormat.appendEscape(stream, texts[i]);
        stream += between(i);
    }
    for (const SEscapeCase& c : kFormats) {
        SCOPED_TRACE(c.format->name);
        std::string expected;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const std::string& text = texts[i];
            expected += c.reference(text) + between(i);
            // Alone, the name ends where the stream does: nothing past it to read.
            ASSERT_EQ(RenderShowStream(kShowStreamFormat.escape(text), *c.format, false, {}),
                      c.reference(text))
                << testing::PrintToString(text);
        }
        EXPECT_EQ(RenderShowStream(stream, *c.format, false, {}), expected);
    }
}

} // namespace
} // namespace qorv
