/*
 * Turns title changes into dated lines of text kept beside the federation file, and such lines
 * into an HTML page. A new change goes through AppendLines, so the older lines are not loaded for
 * it here. Editing works on the whole list: ReadTitleHistory splits the file into cleaned lines,
 * and WriteTitleHistory replaces the content with the list it is given, so lines left out of that
 * list are gone. The page is made from the caller's list and not from the file, so edits not yet
 * written back can show in it.
 */
#include "pages/TitleHistory.h"

#include <filesystem>

#include "formats/ReportFormats.h"
#include "roster/Encoding.h"
#include "roster/Federation.h"
#include "roster/Text.h"
#include "roster/TextLines.h"

namespace qorv {

namespace {

// Longer than any line AppendTitleHistory writes, so closing the window never cuts one.
constexpr std::size_t kLineWidth = 1024;

// The tag is left open after "color=": whoever uses it must add the colour value and the closing
// ">".
constexpr const char* kFont = "<font face=\"verdana, arial, helvetica\" size=2 color=";

} // namespace

// Both names are clipped to their field widths, which keeps the line's length bounded. The date
// has no leading zeros: year 2026, month 5, day 1 ends the line with "5/1/2026".
std::string TitleHistoryLine(const std::string& holder, const std::string& title, SDate date) {
    return ClipText(holder, CWrestler::kDisplayNameWidth) + " wins " +
           ClipText(title, CTitle::kNameWidth) + " title on " + std::to_string(date.month) + "/" +
           std::to_string(date.day) + "/" + std::to_string(date.year);
}

std::optional<std::string> FederationOfTitleHistory(const std::string& path) {
    constexpr std::string_view kEnd = ".qfd.txt";
    // The size test comes first so that the subtraction cannot wrap below zero; "<=" also turns
    // away a bare ".qfd.txt", which has no name before the ending.
    if (path.size() <= kEnd.size() ||
        path.compare(path.size() - kEnd.size(), kEnd.size(), kEnd) != 0)
        return std::nullopt;
    // Drops just the four characters of ".txt": "FED.qfd.txt" becomes "FED.qfd".
    std::string federation = path.substr(0, path.size() - 4);
    std::error_code missing;
    // With the error code given, a failed lookup throws nothing and counts as a file that is not
    // there.
    if (!std::filesystem::exists(federation, missing))
        return std::nullopt;
    return federation;
}

std::string TitleHistoryPath(const CFederation& federation) {
    return federation.m_path + ".txt";
}

std::string TitleHistoryPagePath(const CFederation& federation) {
    return federation.m_path + ".htm";
}

bool AppendTitleHistory(const std::string& holder, const std::string& title, const SDate& date,
                        const CFederation& federation, std::string* error) {
    return AppendLines(TitleHistoryPath(federation), {TitleHistoryLine(holder, title, date)},
                       error);
}

std::vector<std::string> ReadTitleHistory(const CFederation& federation) {
    std::string content;
    // A file that cannot be read gives the same empty list as a history without lines.
    if (!ReadWholeFile(TitleHistoryPath(federation), content))
        return {};
    return TitleHistoryLines(std::move(content));
}

std::vector<std::string> TitleHistoryLines(std::string content) {
    std::vector<std::string> lines;
    CLineReader reader(std::move(content));
    // A last line without its newline is kept too: closing the window writes the list back.
    // Carriage returns at a line's end are line-end noise: kept, they would be lost (or
    // taken for the line end) when the list is written back.
    while (!reader.AtEnd()) {
        std::string line = reader.ReadLine(kLineWidth);
        // Takes off the whole run, so "x\r\r" becomes "x". A line of nothing but carriage returns
        // stays in the list as an empty one.
        while (!line.empty() && line.back() == '\r')
            line.pop_back();
        // Lines of an older program may be Windows-1252 among our UTF-8 ones: each is
        // converted on its own.
        ConvertLegacyText(line);
        lines.push_back(std::move(line));
    }
    return lines;
}

bool WriteTitleHistory(const CFederation& federation, const std::vector<std::string>& lines,
                       std::string* error) {
    std::string content;
    // The last line gets its newline too, so that the next appended title change starts on a line
    // of its own. An empty list writes empty content.
    for (const std::string& line : lines) {
        content += line;
        content += '\n';
    }
    return WriteFileSafely(TitleHistoryPath(federation), content, error);
}

std::string TitleHistoryPage(const CFederation& federation, const std::vector<std::string>& lines) {
    // Prepared once, as the heading row and the rows below share the colour. Names and lines pass
    // through HtmlEscape, so a "<" or "&" in a wrestler's name shows as text instead of being read
    // as markup.
    const std::string font = HtmlAttributeValue(federation.m_fontColor);
    std::string page = "<html><meta charset=\"utf-8\"><title>" + HtmlEscape(federation.m_name) +
                       " title history</title>\n<body bgcolor=" +
                       HtmlAttributeValue(federation.m_backgroundColor) + ">\n<center>\n";
    page += "<table border=1>\n";
    page += "<tr><td align=center>" + std::string(kFont) + font + "><b>" +
            HtmlEscape(federation.m_name) + " Title History</b></font></td></tr>\n";
    // Rows keep the order of the list; an empty list leaves a table with its heading row alone.
    for (const std::string& line : lines)
        page +=
            "<tr><td>" + std::string(kFont) + font + ">" + HtmlEscape(line) + "</font></td></tr>\n";
    page += "</table>\n";
    return page;
}

std::optional<std::string> WriteTitleHistoryPage(const CFederation& federation,
                                                 const std::vector<std::string>& lines) {
    const std::string path = TitleHistoryPagePath(federation);
    std::string reason;
    // Success is the empty result here, the reverse of the bool that WriteFileSafely returns.
    if (WriteFileSafely(path, TitleHistoryPage(federation, lines), &reason))
        return std::nullopt;
    return CouldNotSave(path, reason);
}

} // namespace qorv
