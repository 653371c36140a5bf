/*
 * Writes the singles and team rosters as two HTML tables. RankingsPage takes the federation's
 * lists in whatever order they stand, so WriteRankingsPage sorts them by the wanted key, has the
 * page built, and then sorts them back. The lists are the federation's own and not copies, which
 * is why the order of those calls matters.
 */
#include "pages/Rankings.h"

#include "formats/ReportFormats.h"
#include "roster/Federation.h"
#include "roster/TextLines.h"

namespace qorv {

namespace {

// Every cell opens with the same font.
std::string Cell(const std::string& font) {
    // The cell and its font are left open: the caller adds the content and the closing tag.
    return "<td><font face=\"verdana, arial, helvetica\" size=2 color=" + font + ">";
}

std::string Heading(const std::string& font, int span, const char* text) {
    // `span` has to equal the number of columns in the table below it: 6 for the wrestlers, 4 for
    // the teams.
    return "<tr><td colspan=" + std::to_string(span) +
           " align=center><font face=\"verdana, arial, helvetica\" size=2 color=" + font + "><b>" +
           text + "</b></td></tr>\n";
}

} // namespace

std::optional<ERankingKey> ParseRankingKey(std::string_view name) {
    static constexpr std::pair<std::string_view, ERankingKey> kKeys[] = {
        {"wins", ERankingKey::Wins},
        {"losses", ERankingKey::Losses},
        {"ratio", ERankingKey::Ratio},
        {"name", ERankingKey::Name},
        {"push", ERankingKey::Push}};
    // The comparison is exact, so "Wins" with a capital is not a key.
    for (const auto& [keyName, key] : kKeys)
        if (name == keyName)
            return key;
    return std::nullopt;
}

std::string RankingsPage(CFederation& federation) {
    const std::string cell = Cell(federation.m_fontColor);
    std::string page = "<html><meta charset=\"utf-8\">\n<title>Rankings</title>\n<body bgcolor=" +
                       federation.m_backgroundColor + ">\n<center>\n<table border=1>\n";
    page += Heading(federation.m_fontColor, 6, "Singles Roster");
    page += "<tr>" + cell + "#</td>" + cell + "Name</td>" + cell + "Height</td>" + cell +
            "Weight</td>" + cell + "W</td>" + cell + "L</td></tr>\n";
    int number = 0;
    // Bounded by the array size as well as by the count, so a count that is too high cannot read
    // past the slots.
    for (int i = 0; i < federation.m_wrestlerCount && i < kMaxWrestlers; ++i) {
        CWrestler* wrestler = federation.m_wrestlers[i].get();
        if (wrestler == nullptr)
            continue;
        // Sets the m_displayName written just below, and the wrestler keeps it after the page is
        // done.
        wrestler->PickFirstAlternative();
        // The number goes up only for slots that hold a wrestler: with the second of three slots
        // empty, the rows are 1 and 2.
        page += "<tr>" + cell + std::to_string(++number) + "</td>" + cell +
                HtmlEscape(wrestler->m_displayName) + "</font></td>" + cell +
                HtmlEscape(wrestler->m_height) + "</td>" + cell + HtmlEscape(wrestler->m_weight) +
                "</td>" + cell + std::to_string(wrestler->m_wins) + "</td>" + cell +
                std::to_string(wrestler->m_losses) + "</td></tr>\n";
    }
    page += "</table><p><table border=1>\n";
    page += Heading(federation.m_fontColor, 4, "Team Roster");
    page +=
        "<tr>" + cell + "#</td>" + cell + "Name</td>" + cell + "W</td>" + cell + "L</td></tr>\n";
    // The teams are numbered from 1 again.
    number = 0;
    for (int i = 0; i < federation.m_teamCount && i < kMaxTeams; ++i) {
        const CTeam* team = federation.m_teams[i].get();
        if (team == nullptr)
            continue;
        page += "<tr>" + cell + std::to_string(++number) + "</td>" + cell +
                HtmlEscape(team->m_name) + "</font></td>" + cell + std::to_string(team->m_wins) +
                "</td>" + cell + std::to_string(team->m_losses) + "</td></tr>\n";
    }
    page += "</table>\n</center>\n</body>\n</html>";
    return page;
}

std::optional<std::string> WriteRankingsPage(CFederation& federation, ERankingKey key,
                                             const std::string& path) {
    federation.SortWrestlersBy(key);
    federation.SortTeamsBy(key);
    std::string reason;
    // The result is held back instead of returned at once, so that the lists return to name order
    // after a failed write as well. The page is built inside this call, while the key's order
    // still stands.
    const bool written = WriteFileSafely(path, RankingsPage(federation), &reason);
    federation.SortWrestlers();
    federation.SortTeams();
    if (written)
        return std::nullopt;
    return CouldNotSave(path, reason);
}

} // namespace qorv
