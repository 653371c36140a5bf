#pragma once
// The report formats. Each is one descriptor: the name a card file and the command line use,
// the file extension, the chooser's filter, the fragments the writers put around sentences,
// the page's header and footer, and the escape every name and every text from a file (moves,
// places, commentary, commercials, text blocks) written into it goes through.
// The runner, the card file, the command line and the booking dialog ask the registry;
// adding a format is one more descriptor.

#include <span>
#include <string>
#include <string_view>

namespace qorv {

// The formats in the order the registry lists them.
enum class EReportFormat { Html, Text, Bbcode, Markdown, Results };

// The fragments around the report's sentences.
struct CReportFormat {
    std::string m_lineBreak;
    std::string m_bold;
    std::string m_boldEnd;
    std::string m_center;
    std::string m_centerEnd;
    std::string m_moveBreak;
    // Before a commentator's spoken line, after the blank line that opens it.
    std::string m_quote;
};

// What a report's header and footer say, as the federation and the card hold them (not yet
// escaped).
struct SReportFacts {
    std::string_view eventName;
    std::string_view federationName;
    std::string_view website;
    std::string_view backgroundColor;
    std::string_view fontColor;
};

using FEscape = std::string (*)(std::string_view name);
using FAppendEscape = void (*)(std::string& out, std::string_view name);
// The escape written into room made for it, the end of what it wrote; and the room it needs
// for a name of `size` bytes (it may copy whole blocks past what it writes).
using FEscapeInto = char* (*)(char* to, std::string_view name);
using FEscapeRoom = std::size_t (*)(std::size_t size);

// How a format writes a match rating's stars: "***1/2", or with the star and fraction glyphs;
// the show stream keeps the quarters for the format it is rendered in.
enum class EStarForm { Plain, Glyphs, Stream };

struct SReportFormat {
    EReportFormat id;
    std::string_view name;        // the card file's "format" and qorv-cli's --format
    std::string_view extension;   // of the report file, without the leading dot
    std::string_view chooserName; // the file chooser's description of the kind
    std::string_view choice;      // its radio button in "Book a Card"
    CReportFormat fragments;
    FEscape escape; // applied to every name and every text from a file written into a report
    std::string (*header)(const SReportFacts&); // before the first entry
    std::string (*footer)(const SReportFacts&); // after the last, for a federation with a website
    // Around "Qorv from Hollrane." in a commercial break without commercials.
    std::string_view homeLinkOpen;
    std::string_view homeLinkClose;
    EStarForm stars = EStarForm::Plain;
    // A recap format writes the show's results, a line or two a match, in this markup's
    // fragments and escape instead of the play-by-play; nullptr for a report format.
    const SReportFormat* recapMarkup = nullptr;
    // The escape appending to a text in place of making a new one, where the format has one.
    FAppendEscape appendEscape = nullptr;
    // The escape writing into room made for it, where the format has one (with the room).
    FEscapeInto escapeInto = nullptr;
    FEscapeRoom escapeRoom = nullptr;

    // `name` through the escape, appended to `out`.
    void AppendEscaped(std::string& out, std::string_view name) const {
        if (appendEscape)
            appendEscape(out, name);
        else
            out += escape(name);
    }

    // "Hypertext Document (*.htm)|*.htm||": the chooser filter of this kind alone.
    std::string ChooserFilter() const;
    // "*.htm": what a chooser offers first in a folder.
    std::string Pattern() const;
};

const SReportFormat& ReportFormatOf(EReportFormat format);
// Every format, in registry order.
std::span<const SReportFormat* const> ReportFormats();
// The format of a card file's "format" value; nullptr for none.
const SReportFormat* FindReportFormat(std::string_view name);
// "\"html\", \"text\", ... or \"markdown\"": the names a card file may give, for its refusal.
std::string ReportFormatNameList();

// The fragments of a format; with "Moves in Block format" on, no move break.
CReportFormat ChooseReportFormat(EReportFormat format, bool blockFormat);

// A name for an HTML page: "&", "<" and ">" as entities. `HtmlAttributeEscape` also
// escapes '"', for a name inside an attribute value.
std::string HtmlEscape(std::string_view text);
std::string HtmlAttributeEscape(std::string_view text);
// A name for a forum post: a "[" in it cannot open a tag (`kBbcodeTagBreak` follows it), nor
// can its start close or open one after a "[" of the report's own ("b]", "/url]": the break
// goes first).
std::string BbcodeEscape(std::string_view text);
inline constexpr const char* kBbcodeTagBreak = "\u200B"; // a zero-width space
// A name for a CommonMark message: its markup characters backslash-escaped, and a leading
// list mark too (after any leading blanks).
std::string MarkdownEscape(std::string_view text);
// The report footer's link target: the website as typed when it has its scheme already.
std::string WebsiteLink(std::string_view website);

// Values inside a tag (the footer's link, the colours) come from the federation: whatever
// could end the value or the tag (`&`, `<`, `>`, quotes, the backquote, blanks and control
// characters) is escaped, nothing else is changed. `HtmlAttributeValue` writes them as
// character references, for a value the browser reads back as typed; `PercentEncodedLink`
// percent-encodes them and the characters of `also` that end the format's own link.
std::string HtmlAttributeValue(std::string_view value);
std::string PercentEncodedLink(std::string_view link, std::string_view also);

// `text` on one line: each line break ("\r\n" counts as one) a blank, so that a name or a text
// never starts a line of its own. `text` itself when it has none, else `buffer` filled.
std::string_view OneLine(std::string_view text, std::string& buffer);

// Texts of the reports that are ours to choose.
inline constexpr const char* kFooterNotice =
    "The matches on this card are simulated; any likeness to real events is coincidence.";
inline constexpr const char* kHomePageLink = "<a href=http://www.hollrane.example/qorv/>";

// The formats' own descriptors, listed by the registry.
extern const SReportFormat kHtmlFormat;
extern const SReportFormat kTextFormat;
extern const SReportFormat kBbcodeFormat;
extern const SReportFormat kMarkdownFormat;
extern const SReportFormat kResultsFormat;

// "★★★½" (HTML, Markdown) or "***1/2" (text, BBCode); "DUD" below a quarter.
std::string StarsText(const SReportFormat& format, int quarters);
// Between a match's stars and the words of why: " — " beside glyphs, " - " beside plain stars.
std::string_view StarsDash(const SReportFormat& format);

} // namespace qorv
