/*
 * Builds a wrestler's profile as one HTML table and saves it in the program directory.
 * WriteProfilePage settles the display name first, because both the file name and the page are
 * made from it. Texts of the wrestler go through HtmlEscape on their way into the page, while the
 * federation supplies the colours. The table is 13 columns wide, and its rows have to add up to
 * that.
 */
#include "pages/ProfilePage.h"

#include "formats/ReportFormats.h"
#include "platform/Program.h"
#include "roster/Federation.h"
#include "roster/Text.h"
#include "roster/TextLines.h"

namespace qorv {

namespace {

// Ten cells, the first `value` of them in the font colour, whatever the stat maximum.
std::string StatBar(int value, const std::string& color) {
    // The loop always makes ten cells, so the columns line up for any value: 0 or less colours
    // none, 10 or more colours all.
    std::string bar;
    for (int i = 0; i < 10; ++i) {
        bar += "<td ";
        if (i < value)
            bar += "bgcolor=" + color;
        bar += ">&nbsp;&nbsp</td>";
    }
    return bar;
}

} // namespace

std::string ProfilePage(const CWrestler& wrestler, const CFederation& federation) {
    const std::string& c = federation.m_fontColor;
    const std::string n = HtmlEscape(wrestler.m_displayName);
    const std::string font = "<font face=\"verdana, arial, helvetica\" size=2 color=" + c + ">";
    std::string page = "<html><meta charset=\"utf-8\">\n<title>" + n +
                       "</title>\n<body bgcolor=" + federation.m_backgroundColor + ">\n";
    page += "<center>\n<table border=\".5\">\n<tr><td align=center colspan=13>" + font + "<b>" + n +
            "</b></font></td></tr>\n";
    // One label, ten bar cells and two cells of text make the 13 columns that the title row spans.
    page += "<tr><td>" + font + "Strength</font></td>" + StatBar(wrestler.m_strength, c) +
            "<td align=left>" + font + "Hometown</font></td><td align=left>" + font +
            HtmlEscape(wrestler.m_hometown) + "&nbsp;</font></td></tr>";
    page += "\n<tr><td>" + font + "Speed</font></td>" + StatBar(wrestler.m_speed, c) +
            "<td align=left>" + font + "Stable</font></td><td align=left>" + font +
            HtmlEscape(wrestler.m_stable) + "&nbsp;</font></td></tr>";
    page += "\n<tr><td>" + font + "Vitality</font></td>" + StatBar(wrestler.m_vitality, c) +
            "<td align=left>" + font + "Escort</font></td><td align=left>" + font +
            HtmlEscape(wrestler.m_escort) + "</font></td></tr>";
    page += "\n<tr><td>" + font + "Charisma</font></td>" + StatBar(wrestler.m_charisma, c) +
            "<td align=center colspan=2>" + font + "Titles</font></td></tr>\n";
    // The nested table covers the label and bar columns (11) and the titles cell the last two,
    // again 13 in all.
    page += "<tr><td colspan=11 rowspan=2 align=center valign=top><table width=100% "
            "border=0><tr><td>" +
            font + "weight</td><td>" + font + HtmlEscape(wrestler.m_weight) + "</td><td>" + font +
            "Height</td><td>" + font + HtmlEscape(wrestler.m_height) + "</td></tr><tr><td>" + font +
            "Wins</td><td>" + font + std::to_string(wrestler.m_wins) + "</td><td>" + font +
            "Losses</td><td>" + font + std::to_string(wrestler.m_losses) +
            "</td></tr></table></td><td colspan=2 rowspan=2 align=left valign=top>" + font;
    // Empty title slots are skipped so that they leave no blank lines. The blank added after the
    // loop keeps the cell filled when there are no titles.
    for (const std::string& title : wrestler.m_titles)
        if (!title.empty())
            page += HtmlEscape(title) + "<br>";
    page += "&nbsp;</td></tr>\n";
    page += "</table>\n</center>\n";
    return page;
}

std::string ProfilePageFileName(const std::string& displayName) {
    return FileStem(displayName) + ".htm";
}

bool WriteProfilePage(CWrestler& wrestler, const CFederation& federation, std::string* path,
                      std::string* error) {
    // This changes the wrestler's m_displayName and has to come before the next line: picked
    // later, the file could carry one alternative and the page another.
    wrestler.PickFirstAlternative();
    const std::string file = ProgramDir() + ProfilePageFileName(wrestler.m_displayName);
    // Set before the write, so a caller can name the file in a message about a failure too.
    if (path != nullptr)
        *path = file;
    return WriteFileSafely(file, ProfilePage(wrestler, federation), error);
}

} // namespace qorv
