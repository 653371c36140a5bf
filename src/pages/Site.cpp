#include "pages/Site.h"

#include "formats/ReportFormats.h"
#include "pages/TitleHistory.h"
#include "roster/Federation.h"
#include "roster/Records.h"
#include "roster/TextLines.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace qorv {

namespace fs = std::filesystem;

namespace {

// Days since 1970-01-01 of a civil date (proleptic Gregorian).
long DaysFromCivil(SDate date) {
    const long y = date.year - (date.month <= 2 ? 1 : 0);
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yoe = y - era * 400;
    const long m = date.month;
    const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + date.day - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

bool Before(SDate a, SDate b) {
    return DaysFromCivil(a) < DaysFromCivil(b);
}

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string IsoDate(SDate date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

std::optional<SDate> ParseIsoDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    SDate date;
    auto number = [&](std::size_t at, std::size_t length, int& value) {
        const auto [end, error] =
            std::from_chars(text.data() + at, text.data() + at + length, value);
        return error == std::errc() && end == text.data() + at + length;
    };
    if (!number(0, 4, date.year) || !number(5, 2, date.month) || !number(8, 2, date.day) ||
        date.month < 1 || date.month > 12 || date.day < 1 ||
        date.day > DaysInMonth(date.year, date.month))
        return std::nullopt;
    return date;
}

// A file name made from a name: ASCII letters and digits in lower case, every other run of
// characters one "-"; letters beyond ASCII as their bytes in hex, so two names never meet
// by losing them.
std::string Slug(std::string_view name) {
    std::string slug;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) && byte < 0x80) {
            slug += static_cast<char>(std::tolower(byte));
        } else if (byte >= 0x80) {
            char hex[3];
            std::snprintf(hex, sizeof hex, "%02x", byte);
            slug += hex;
        } else if (!slug.empty() && slug.back() != '-') {
            slug += '-';
        }
    }
    while (!slug.empty() && slug.back() == '-')
        slug.pop_back();
    if (slug.size() > 80)
        slug.resize(80);
    return slug.empty() ? "unnamed" : slug;
}

// Unique file stems for names in the given order: a stem met before gets "-2", "-3", ...
class CStems {
public:
    std::string Take(std::string_view name) {
        const std::string base = Slug(name);
        std::string stem = base;
        for (int n = 2; !m_taken.insert(stem).second; ++n)
            stem = base + "-" + std::to_string(n);
        return stem;
    }

private:
    std::set<std::string> m_taken;
};

std::string E(std::string_view text) {
    return HtmlEscape(text);
}

std::string A(std::string_view text) {
    return HtmlAttributeEscape(text);
}

std::string Link(const std::string& href, std::string_view text) {
    return "<a href=\"" + A(href) + "\">" + E(text) + "</a>";
}

constexpr const char* kStyle =
    R"(body { font-family: Verdana, Arial, Helvetica, sans-serif; margin: 0; color: #1d1d1f; background: #fafafa; line-height: 1.45; }
nav { background: #14213d; padding: .6em 1em; }
nav a { color: #fff; margin-right: 1.2em; text-decoration: none; font-weight: bold; }
main { max-width: 60em; margin: 0 auto; padding: 1em; }
h1 { margin-top: .2em; }
table { border-collapse: collapse; margin: .5em 0 1.5em; }
th, td { border: 1px solid #c8c8d0; padding: .25em .6em; text-align: left; vertical-align: top; }
th { background: #e9ecf2; }
td.number { text-align: right; }
.current { font-weight: bold; color: #0a6b2d; }
.vacant { color: #777; font-style: italic; }
.note { background: #fff4d6; border: 1px solid #e0c060; padding: .5em 1em; }
footer { color: #666; font-size: small; text-align: center; padding: 2em 1em; }
ul.columns { columns: 3 14em; }
)";

// What the pages know of the federation, its history and its shows.
struct SSite {
    const CFederation& federation;
    const SSiteOptions& options;
    SLineages lineages;
    std::vector<const SLedgerShow*> shows;           // this federation's, in ledger order
    std::vector<SDate> showDates;                    // parsed, or the site's date
    std::map<std::string, std::string> wrestlerStem; // any name alternative -> stem
    std::map<std::string, std::string> teamStem;     // team name -> stem
    std::map<std::string, std::string> titleStem;    // title name -> stem
    std::vector<std::string> wrestlerStems;          // by roster index
    std::vector<std::string> teamStems;
    std::vector<std::string> showStems; // by index in `shows`
    std::map<std::string, std::vector<std::pair<int, int>>>
        entriesOf;                        // participant -> (show, entry)
    std::vector<std::string> reportLinks; // by show: the copied report, or empty
};

std::vector<std::string> Alternatives(const std::string& name) {
    std::vector<std::string> names;
    std::stringstream in(name);
    for (std::string part; std::getline(in, part, ';');)
        if (!part.empty())
            names.push_back(part);
    return names;
}

// The page a holder or participant links to from a page one folder down, or "".
std::string HolderHref(const SSite& site, const std::string& name) {
    if (auto it = site.wrestlerStem.find(name); it != site.wrestlerStem.end())
        return "../wrestlers/" + it->second + ".html";
    if (auto it = site.teamStem.find(name); it != site.teamStem.end())
        return "../teams/" + it->second + ".html";
    return {};
}

std::string HolderLink(const SSite& site, const std::string& name) {
    const std::string href = HolderHref(site, name);
    return href.empty() ? E(name) : Link(href, name);
}

// One holder whatever alternative names him: the stem of his page, else the name.
std::string Identity(const SSite& site, const std::string& name) {
    if (auto it = site.wrestlerStem.find(name); it != site.wrestlerStem.end())
        return "w:" + it->second;
    if (auto it = site.teamStem.find(name); it != site.teamStem.end())
        return "t:" + it->second;
    return "n:" + name;
}

// Links written for a page one folder down, made right for a page at the top.
std::string UpOneFolderLess(std::string html) {
    const std::string from = "href=\"../";
    for (std::size_t at = html.find(from); at != std::string::npos; at = html.find(from, at))
        html.erase(at + 6, 3);
    return html;
}

std::string Page(const SSite& site, const std::string& title, const std::string& up,
                 const std::string& body) {
    const std::string fed = site.federation.m_name;
    std::string page =
        "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>" +
        (title == fed ? E(fed) : E(title) + " - " + E(fed)) +
        "</title>\n<link rel=\"stylesheet\" href=\"" + up + "style.css\">\n</head>\n<body>\n<nav>" +
        Link(up + "index.html", fed) + Link(up + "roster.html", "Roster") +
        Link(up + "shows.html", "Shows") + Link(up + "rankings.html", "Rankings") +
        "</nav>\n<main>\n";
    page += body;
    page += "</main>\n<footer>Published " + IsoDate(site.options.today) +
            " by Qorv Pro. The matches are simulated.</footer>\n</body>\n</html>\n";
    return page;
}

// The defences of a reign the ledger knows of: matches for the title the holder won without
// it changing hands, from the day won up to the day lost. Empty when the ledger holds no
// show of the reign's days.
std::optional<int> Defences(const SSite& site, const std::string& title, const SReign& reign) {
    const std::string holder = Identity(site, reign.holder);
    bool known = false;
    int count = 0;
    for (std::size_t s = 0; s < site.shows.size(); ++s) {
        const SDate date = site.showDates[s];
        if (Before(date, reign.won) || (reign.lost && Before(*reign.lost, date)) ||
            (reign.lost && !Before(date, *reign.lost) && !Before(*reign.lost, date)))
            continue;
        known = true;
        for (const SLedgerEntry& entry : site.shows[s]->entries)
            if (entry.title == title && !entry.titleChanged && !entry.winner.empty() &&
                Identity(site, entry.winner) == holder)
                ++count;
    }
    return known ? std::optional(count) : std::nullopt;
}

std::string ReignsTable(const SSite& site, const std::string& title,
                        const std::vector<SReign>& reigns, bool withHolder) {
    std::string html = "<table>\n<tr><th>#</th>" +
                       std::string(withHolder ? "<th>Holder</th>" : "<th>Title</th>") +
                       "<th>Won</th><th>Lost</th><th>Days</th><th>Defences</th></tr>\n";
    int number = 0;
    for (const SReign& reign : reigns) {
        if (reign.vacancy) {
            html += "<tr class=\"vacant\"><td></td><td>vacated</td><td>" + IsoDate(reign.won) +
                    "</td><td>" + (reign.lost ? IsoDate(*reign.lost) : std::string("current")) +
                    "</td><td class=\"number\">" + std::to_string(reign.days) +
                    "</td><td></td></tr>\n";
            continue;
        }
        const auto defences = Defences(site, title, reign);
        html += std::string(reign.current ? "<tr class=\"current\">" : "<tr>") +
                "<td class=\"number\">" + std::to_string(++number) + "</td><td>" +
                (withHolder ? HolderLink(site, reign.holder)
                            : Link("../titles/" + site.titleStem.at(title) + ".html", title)) +
                "</td><td>" + IsoDate(reign.won) + "</td><td>" +
                (reign.lost ? IsoDate(*reign.lost) : std::string("current")) +
                "</td><td class=\"number\">" + std::to_string(reign.days) +
                "</td><td class=\"number\">" + (defences ? std::to_string(*defences) : "") +
                "</td></tr>\n";
    }
    return html + "</table>\n";
}

// The wrestlers and teams the roster marks as holding the title, linked from a page one
// folder down.
std::string RosterHolders(const SSite& site, const std::string& title) {
    std::string html;
    const CFederation& federation = site.federation;
    for (int i = 0; i < federation.m_wrestlerCount && i < kMaxWrestlers; ++i)
        if (const CWrestler* w = federation.m_wrestlers[i].get(); w && w->HoldsTitle(title))
            html += (html.empty() ? "" : ", ") + HolderLink(site, w->FirstName());
    for (int i = 0; i < federation.m_teamCount && i < kMaxTeams; ++i)
        if (const CTeam* t = federation.m_teams[i].get(); t && t->HoldsTitle(title))
            html += (html.empty() ? "" : ", ") + HolderLink(site, t->m_name);
    return html;
}

std::string ResultText(const SLedgerEntry& entry) {
    if (entry.participants.empty())
        return "";
    std::string text = entry.winner.empty() ? "no winner" : entry.winner + " won";
    if (!entry.way.empty())
        text += " by " + entry.way;
    if (!entry.location.empty())
        text += " (" + entry.location + ")";
    if (entry.titleChanged)
        text += "; new " + entry.title + " champion";
    return text;
}

std::string ParticipantsHtml(const SSite& site, const SLedgerEntry& entry) {
    std::string html;
    for (const std::string& name : entry.participants)
        html += (html.empty() ? "" : " vs. ") + HolderLink(site, name);
    return html;
}

// The matches of one wrestler or team, newest first.
std::string MatchHistory(const SSite& site, const std::string& name) {
    const auto found = site.entriesOf.find(name);
    if (found == site.entriesOf.end())
        return "<p>No matches in the results ledger yet.</p>\n";
    std::string html =
        "<table>\n<tr><th>Date</th><th>Show</th><th>Match</th><th>Result</th></tr>\n";
    int wins = 0;
    int losses = 0;
    const auto& entries = found->second;
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        const SLedgerShow& show = *site.shows[it->first];
        const SLedgerEntry& entry = show.entries[it->second];
        std::string result;
        if (!entry.winner.empty()) {
            const bool won = entry.winner == name;
            (won ? wins : losses)++;
            result = won ? "Won" : "Lost";
            if (!entry.way.empty())
                result += " by " + entry.way;
        }
        html += "<tr><td>" + E(show.date) + "</td><td>" +
                Link("../shows/" + site.showStems[it->first] + ".html", show.event) + "</td><td>" +
                ParticipantsHtml(site, entry) +
                (entry.title.empty() ? "" : " (" + E(entry.title) + ")") + "</td><td>" + E(result) +
                "</td></tr>\n";
    }
    return "<p>In the ledger: " + std::to_string(wins) + " won, " + std::to_string(losses) +
           " lost.</p>\n" + html + "</table>\n";
}

std::string ReignsOf(const SSite& site, const std::string& name) {
    const std::string who = Identity(site, name);
    std::string html;
    for (const SLineage& lineage : site.lineages.titles) {
        std::vector<SReign> mine;
        for (const SReign& reign : lineage.reigns)
            if (!reign.vacancy && Identity(site, reign.holder) == who)
                mine.push_back(reign);
        if (!mine.empty())
            html += ReignsTable(site, lineage.title, mine, false);
    }
    return html.empty() ? "<p>No title reigns.</p>\n" : html;
}

// A pass over the show's report: copied beside the show page when it can be found.
std::string ReportCopyName(const SSite& site, std::size_t index, std::string* content) {
    const SLedgerShow& show = *site.shows[index];
    const fs::path given(show.report);
    const std::vector<fs::path> tries = {given, fs::path(site.options.programDir) / "results" /
                                                    given.filename()};
    for (const fs::path& path : tries) {
        std::error_code error;
        if (path.empty() || !fs::is_regular_file(path, error))
            continue;
        std::string text;
        if (!ReadWholeFile(path.string(), text))
            continue;
        *content = std::move(text);
        // The copy keeps the report's kind of ending; anything else is served as text.
        const std::string name = given.filename().string();
        std::string extension = ".txt";
        for (const char* known : {".bbcode.txt", ".htm", ".html", ".md", ".txt"}) {
            const std::string_view end(known);
            if (name.size() > end.size() &&
                name.compare(name.size() - end.size(), end.size(), end) == 0) {
                extension = known;
                break;
            }
        }
        return site.showStems[index] + "-report" + extension;
    }
    return {};
}

// A page through a temporary file beside it, renamed over the old one. Unlike a federation
// save it is not flushed file by file: a site is thousands of pages any run writes again,
// and the whole folder is flushed once at the end. A page whose bytes are already there is
// left as it is.
bool WritePage(const fs::path& path, const std::string& content, std::string* reason) {
    std::string old;
    std::error_code error;
    if (fs::is_regular_file(path, error) && fs::file_size(path, error) == content.size() &&
        ReadWholeFile(path.string(), old) && old == content)
        return true;
    const std::string temp = path.string() + ".tmp-qorv";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        *reason = ErrorReason(errno);
        return false;
    }
    int failure = 0;
    for (std::size_t done = 0; done < content.size() && failure == 0;) {
        const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        if (n > 0)
            done += static_cast<std::size_t>(n);
        else if (n == 0 || errno != EINTR)
            failure = n == 0 ? EIO : errno;
    }
    if (::close(fd) != 0 && failure == 0)
        failure = errno;
    if (failure == 0 && std::rename(temp.c_str(), path.c_str()) != 0)
        failure = errno;
    if (failure != 0) {
        std::remove(temp.c_str());
        *reason = ErrorReason(failure);
        return false;
    }
    return true;
}

} // namespace

int DaysBetween(SDate from, SDate to) {
    return static_cast<int>(DaysFromCivil(to) - DaysFromCivil(from));
}

std::optional<SDate> ParseHistoryDate(std::string_view text) {
    int parts[3] = {0, 0, 0};
    std::size_t at = 0;
    for (int k = 0; k < 3; ++k) {
        const std::size_t end = k < 2 ? text.find('/', at) : text.size();
        if (end == std::string_view::npos || end == at || end - at > (k < 2 ? 2u : 4u))
            return std::nullopt;
        const auto [stop, error] = std::from_chars(text.data() + at, text.data() + end, parts[k]);
        if (error != std::errc() || stop != text.data() + end)
            return std::nullopt;
        at = end + 1;
    }
    const SDate date{parts[2], parts[0], parts[1]};
    if (date.year < 1 || date.month < 1 || date.month > 12 || date.day < 1 ||
        date.day > DaysInMonth(date.year, date.month))
        return std::nullopt;
    return date;
}

std::optional<SHistoryLine> ParseHistoryLine(const std::string& line,
                                             const std::vector<std::string>& titles) {
    std::string text = line;
    while (!text.empty() && (text.back() == '\r' || text.back() == ' '))
        text.pop_back();
    const std::string on = " title on ";
    const std::size_t dateAt = text.rfind(on);
    if (dateAt == std::string::npos)
        return std::nullopt;
    const auto date = ParseHistoryDate(std::string_view(text).substr(dateAt + on.size()));
    if (!date)
        return std::nullopt;
    const std::string front = text.substr(0, dateAt);
    // The longest known title the line ends in, so a title with " wins " in it is whole.
    const std::string* best = nullptr;
    for (const std::string& title : titles) {
        const std::string tail = " wins " + title;
        if (front.size() > tail.size() &&
            front.compare(front.size() - tail.size(), tail.size(), tail) == 0 &&
            (!best || title.size() > best->size()))
            best = &title;
    }
    SHistoryLine parsed;
    parsed.date = *date;
    if (best) {
        parsed.title = *best;
        parsed.holder = front.substr(0, front.size() - best->size() - 6);
    } else {
        const std::size_t wins = front.find(" wins ");
        if (wins == std::string::npos || wins == 0 || wins + 6 >= front.size())
            return std::nullopt;
        parsed.holder = front.substr(0, wins);
        parsed.title = front.substr(wins + 6);
    }
    if (parsed.holder.empty() || parsed.title.empty())
        return std::nullopt;
    return parsed;
}

bool IsVacancy(std::string_view holder) {
    const std::string name = Lower(holder);
    return name == "vacant" || name == "vacated";
}

SLineages ReadLineages(const std::vector<std::string>& lines,
                       const std::vector<std::string>& titles, SDate today) {
    SLineages result;
    std::map<std::string, std::size_t> index;
    for (const std::string& title : titles)
        if (index.emplace(title, result.titles.size()).second)
            result.titles.push_back({title, {}});
    for (const std::string& line : lines) {
        if (line.empty())
            continue;
        const auto parsed = ParseHistoryLine(line, titles);
        if (!parsed) {
            result.unread.push_back(line);
            continue;
        }
        auto [it, added] = index.emplace(parsed->title, result.titles.size());
        if (added)
            result.titles.push_back({parsed->title, {}});
        std::vector<SReign>& reigns = result.titles[it->second].reigns;
        if (!reigns.empty() && Before(parsed->date, reigns.back().won)) {
            result.unread.push_back(line); // earlier than the change before it
            continue;
        }
        if (!reigns.empty()) {
            reigns.back().lost = parsed->date;
            reigns.back().days = DaysBetween(reigns.back().won, parsed->date);
        }
        SReign reign;
        reign.vacancy = IsVacancy(parsed->holder);
        reign.holder = reign.vacancy ? "Vacant" : parsed->holder;
        reign.won = parsed->date;
        reigns.push_back(reign);
    }
    for (SLineage& lineage : result.titles) {
        if (lineage.reigns.empty() || lineage.reigns.back().lost)
            continue;
        SReign& last = lineage.reigns.back();
        last.current = !last.vacancy;
        last.days = std::max(0, DaysBetween(last.won, today));
    }
    return result;
}

std::optional<std::string> PublishSite(const CFederation& federation,
                                       const std::vector<std::string>& historyLines,
                                       const SLedger& ledger, const SSiteOptions& options) {
    std::vector<std::string> titleNames;
    for (int i = 0; i < federation.m_titleCount && i < kMaxTitles; ++i)
        if (federation.m_titleRecords[i])
            titleNames.push_back(federation.m_titleRecords[i]->m_name);

    SSite site{federation, options, ReadLineages(historyLines, titleNames, options.today),
               {},         {},      {},
               {},         {},      {},
               {},         {},      {},
               {}};

    CStems wrestlerStems;
    for (int i = 0; i < federation.m_wrestlerCount && i < kMaxWrestlers; ++i) {
        const CWrestler* wrestler = federation.m_wrestlers[i].get();
        const std::string stem =
            wrestler ? wrestlerStems.Take(wrestler->FirstName()) : std::string();
        site.wrestlerStems.push_back(stem);
        if (wrestler)
            for (const std::string& name : Alternatives(wrestler->m_name))
                site.wrestlerStem.emplace(name, stem);
    }
    CStems teamStems;
    for (int i = 0; i < federation.m_teamCount && i < kMaxTeams; ++i) {
        const CTeam* team = federation.m_teams[i].get();
        const std::string stem = team ? teamStems.Take(team->m_name) : std::string();
        site.teamStems.push_back(stem);
        if (team)
            site.teamStem.emplace(team->m_name, stem);
    }
    CStems titleStems;
    for (const SLineage& lineage : site.lineages.titles)
        site.titleStem.emplace(lineage.title, titleStems.Take(lineage.title));

    for (const SLedgerShow& show : ledger.shows) {
        if (show.federation != federation.m_name)
            continue;
        const int s = static_cast<int>(site.shows.size());
        site.shows.push_back(&show);
        site.showDates.push_back(ParseIsoDate(show.date).value_or(options.today));
        // The ledger only grows, so a show's number names its page for good.
        char number[16];
        std::snprintf(number, sizeof number, "%04d-", s + 1);
        site.showStems.push_back(number + Slug(show.event));
        for (std::size_t e = 0; e < show.entries.size(); ++e)
            for (const std::string& name : show.entries[e].participants)
                site.entriesOf[name].emplace_back(s, static_cast<int>(e));
    }

    // The pages, as relative path and content.
    std::vector<std::pair<std::string, std::string>> files;
    files.emplace_back("style.css", kStyle);

    // Titles and their lineages.
    std::string champions =
        "<table>\n<tr><th>Title</th><th>Champion</th><th>Since</th><th>Days</th></tr>\n";
    for (const SLineage& lineage : site.lineages.titles) {
        const std::string stem = site.titleStem.at(lineage.title);
        std::string holder = "<span class=\"vacant\">vacant</span>";
        std::string since;
        std::string days;
        const std::string rosterHolders = RosterHolders(site, lineage.title);
        if (!lineage.reigns.empty() && lineage.reigns.back().current) {
            const SReign& reign = lineage.reigns.back();
            holder = HolderLink(site, reign.holder);
            since = IsoDate(reign.won);
            days = std::to_string(reign.days);
        } else if (!rosterHolders.empty()) {
            holder = rosterHolders; // the roster's holder, whom the history does not name
        }
        champions += "<tr><td>" + Link("titles/" + stem + ".html", lineage.title) + "</td><td>" +
                     // Links on the index are one folder up from the pages they copy.
                     UpOneFolderLess(holder) + "</td><td>" + since + "</td><td class=\"number\">" +
                     days + "</td></tr>\n";
        const std::string body =
            "<h1>" + E(lineage.title) + "</h1>\n" +
            (rosterHolders.empty() || (!lineage.reigns.empty() && lineage.reigns.back().current)
                 ? std::string()
                 : "<p>Held now, as the roster says, by " + rosterHolders + ".</p>\n") +
            "<h2>Lineage</h2>\n" +
            (lineage.reigns.empty() ? std::string("<p>The title has not changed hands yet.</p>\n")
                                    : ReignsTable(site, lineage.title, lineage.reigns, true)) +
            "<p>Reigns are counted in days from the day won to the day lost; the "
            "current reign to " +
            IsoDate(options.today) + ".</p>\n";
        files.emplace_back("titles/" + stem + ".html", Page(site, lineage.title, "../", body));
    }
    champions += "</table>\n";

    // Shows.
    std::string archive = "<table>\n<tr><th>Date</th><th>Show</th><th>Matches</th></tr>\n";
    std::string latest = "<ul>\n";
    for (std::size_t s = 0; s < site.shows.size(); ++s) {
        const SLedgerShow& show = *site.shows[s];
        std::string report;
        const std::string copy = ReportCopyName(site, s, &report);
        std::string body = "<h1>" + E(show.event) + "</h1>\n<p>" + E(show.date) + "</p>\n";
        if (!copy.empty()) {
            files.emplace_back("shows/" + copy, report);
            body += "<p>" + Link(copy, "The full report") + " (" + E(show.format) + ")</p>\n";
        } else {
            body += "<p class=\"note\">The report " + E(show.report) + " could not be found.</p>\n";
        }
        body += "<h2>Results</h2>\n<table>\n<tr><th>#</th><th>Entry</th><th>Match</th><th>Result</"
                "th></tr>\n";
        int matches = 0;
        for (std::size_t e = 0; e < show.entries.size(); ++e) {
            const SLedgerEntry& entry = show.entries[e];
            if (!entry.participants.empty())
                ++matches;
            std::string match = ParticipantsHtml(site, entry);
            if (!entry.title.empty() && site.titleStem.count(entry.title))
                match +=
                    " (" +
                    Link("../titles/" + site.titleStem.at(entry.title) + ".html", entry.title) +
                    ")";
            body += "<tr><td class=\"number\">" + std::to_string(e + 1) + "</td><td>" +
                    E(entry.kind) + "</td><td>" + match + "</td><td>" + E(ResultText(entry)) +
                    "</td></tr>\n";
        }
        body += "</table>\n";
        const std::string page = "shows/" + site.showStems[s] + ".html";
        files.emplace_back(page, Page(site, show.event, "../", body));
        const std::string row = "<tr><td>" + E(show.date) + "</td><td>" + Link(page, show.event) +
                                "</td><td class=\"number\">" + std::to_string(matches) +
                                "</td></tr>\n";
        archive.insert(archive.find("</tr>\n") + 6, row); // newest first
        if (site.shows.size() - s <= 10)
            latest.insert(5, "<li>" + E(show.date) + " " + Link(page, show.event) + "</li>\n");
    }
    archive += "</table>\n";
    latest += "</ul>\n";
    files.emplace_back(
        "shows.html",
        Page(site, "Shows", "",
             "<h1>Shows</h1>\n" +
                 (site.shows.empty() ? std::string("<p>No shows yet.</p>\n") : archive)));

    // Wrestlers and teams.
    std::string roster = "<h1>Roster</h1>\n<h2>Wrestlers</h2>\n<ul class=\"columns\">\n";
    for (int i = 0; i < federation.m_wrestlerCount && i < kMaxWrestlers; ++i) {
        const CWrestler* w = federation.m_wrestlers[i].get();
        if (!w)
            continue;
        const std::string name = w->FirstName();
        const std::string stem = site.wrestlerStems[i];
        roster += "<li>" + Link("wrestlers/" + stem + ".html", name) + "</li>\n";
        std::string body = "<h1>" + E(name) + "</h1>\n";
        const auto names = Alternatives(w->m_name);
        if (names.size() > 1) {
            std::string also;
            for (std::size_t k = 1; k < names.size(); ++k)
                also += (also.empty() ? "" : ", ") + E(names[k]);
            body += "<p>Also known as " + also + ".</p>\n";
        }
        body += "<table>\n<tr><th>Hometown</th><td>" + E(w->m_hometown) +
                "</td></tr>\n<tr><th>Stable</th><td>" + E(w->m_stable) +
                "</td></tr>\n<tr><th>Escort</th><td>" + E(w->m_escort) +
                "</td></tr>\n<tr><th>Height</th><td>" + E(w->m_height) +
                "</td></tr>\n<tr><th>Weight</th><td>" + E(w->m_weight) +
                "</td></tr>\n<tr><th>Strength / Speed / Vitality / Charisma</th><td>" +
                std::to_string(w->m_strength) + " / " + std::to_string(w->m_speed) + " / " +
                std::to_string(w->m_vitality) + " / " + std::to_string(w->m_charisma) +
                "</td></tr>\n<tr><th>Record</th><td>" + std::to_string(w->m_wins) + " won, " +
                std::to_string(w->m_losses) + " lost</td></tr>\n</table>\n";
        std::string held;
        for (const std::string& title : w->m_titles)
            if (!title.empty())
                held += (held.empty() ? "" : ", ") +
                        (site.titleStem.count(title)
                             ? Link("../titles/" + site.titleStem.at(title) + ".html", title)
                             : E(title));
        if (!held.empty())
            body += "<p>Holds: " + held + ".</p>\n";
        body += "<h2>Title reigns</h2>\n" + ReignsOf(site, name) + "<h2>Matches</h2>\n" +
                MatchHistory(site, name);
        files.emplace_back("wrestlers/" + stem + ".html", Page(site, name, "../", body));
    }
    roster += "</ul>\n<h2>Teams</h2>\n<ul class=\"columns\">\n";
    for (int i = 0; i < federation.m_teamCount && i < kMaxTeams; ++i) {
        const CTeam* team = federation.m_teams[i].get();
        if (!team)
            continue;
        const std::string stem = site.teamStems[i];
        roster += "<li>" + Link("teams/" + stem + ".html", team->m_name) + "</li>\n";
        std::string members;
        for (const std::string& member : team->m_members)
            if (!member.empty())
                members += (members.empty() ? "" : ", ") + HolderLink(site, member);
        std::string body = "<h1>" + E(team->m_name) + "</h1>\n<p>Members: " + members +
                           ".</p>\n<p>Record: " + std::to_string(team->m_wins) + " won, " +
                           std::to_string(team->m_losses) + " lost.</p>\n<h2>Title reigns</h2>\n" +
                           ReignsOf(site, team->m_name) + "<h2>Matches</h2>\n" +
                           MatchHistory(site, team->m_name);
        files.emplace_back("teams/" + stem + ".html", Page(site, team->m_name, "../", body));
    }
    roster += "</ul>\n";
    files.emplace_back("roster.html", Page(site, "Roster", "", roster));

    // Rankings: most wins first, fewer losses first among equals, then roster order.
    std::vector<int> order;
    for (int i = 0; i < federation.m_wrestlerCount && i < kMaxWrestlers; ++i)
        if (federation.m_wrestlers[i])
            order.push_back(i);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const CWrestler& x = *federation.m_wrestlers[a];
        const CWrestler& y = *federation.m_wrestlers[b];
        return x.m_wins != y.m_wins ? x.m_wins > y.m_wins : x.m_losses < y.m_losses;
    });
    std::string rankings = "<h1>Rankings</h1>\n<h2>Singles</h2>\n<table>\n<tr><th>#</th><th>Name</"
                           "th><th>Won</th><th>Lost</th></tr>\n";
    int place = 0;
    for (const int i : order) {
        const CWrestler& w = *federation.m_wrestlers[i];
        rankings += "<tr><td class=\"number\">" + std::to_string(++place) + "</td><td>" +
                    Link("wrestlers/" + site.wrestlerStems[i] + ".html", w.FirstName()) +
                    "</td><td class=\"number\">" + std::to_string(w.m_wins) +
                    "</td><td class=\"number\">" + std::to_string(w.m_losses) + "</td></tr>\n";
    }
    order.clear();
    for (int i = 0; i < federation.m_teamCount && i < kMaxTeams; ++i)
        if (federation.m_teams[i])
            order.push_back(i);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const CTeam& x = *federation.m_teams[a];
        const CTeam& y = *federation.m_teams[b];
        return x.m_wins != y.m_wins ? x.m_wins > y.m_wins : x.m_losses < y.m_losses;
    });
    rankings += "</table>\n<h2>Teams</h2>\n<table>\n<tr><th>#</th><th>Name</th><th>Won</"
                "th><th>Lost</th></tr>\n";
    place = 0;
    for (const int i : order) {
        const CTeam& t = *federation.m_teams[i];
        rankings += "<tr><td class=\"number\">" + std::to_string(++place) + "</td><td>" +
                    Link("teams/" + site.teamStems[i] + ".html", t.m_name) +
                    "</td><td class=\"number\">" + std::to_string(t.m_wins) +
                    "</td><td class=\"number\">" + std::to_string(t.m_losses) + "</td></tr>\n";
    }
    rankings += "</table>\n";
    files.emplace_back("rankings.html", Page(site, "Rankings", "", rankings));

    // The index.
    std::string index = "<h1>" + E(federation.m_name) + "</h1>\n";
    if (!federation.m_owner.empty() && federation.m_owner != "None")
        index += "<p>Owner: " + E(federation.m_owner) + "</p>\n";
    index += "<h2>Champions</h2>\n" + champions + "<h2>Latest shows</h2>\n" +
             (site.shows.empty() ? std::string("<p>No shows yet.</p>\n") : latest);
    if (!site.lineages.unread.empty()) {
        index += "<div class=\"note\"><h2>Unread history lines</h2>\n<p>These lines of the title "
                 "history "
                 "could not be read (not \"HOLDER wins TITLE title on M/D/YYYY\", or dated before "
                 "the change above them) and are left out of the lineages:</p>\n<ul>\n";
        for (const std::string& line : site.lineages.unread)
            index += "<li>" + E(line) + "</li>\n";
        index += "</ul>\n</div>\n";
    }
    if (!ledger.warnings.empty()) {
        index += "<div class=\"note\"><h2>Unread ledger lines</h2>\n<ul>\n";
        for (const std::string& warning : ledger.warnings)
            index += "<li>" + E(warning) + "</li>\n";
        index += "</ul>\n</div>\n";
    }
    files.emplace_back("index.html", Page(site, federation.m_name, "", index));

    // Writing: every page through a temporary file; then what the last run wrote and this
    // one did not is removed, and the list is kept for the next run.
    const fs::path out(options.outDir);
    std::error_code error;
    fs::create_directories(out, error);
    if (!fs::is_directory(out, error))
        return "Could not publish the site to " + options.outDir +
               ": not a folder that can be made";
    std::set<std::string> previous;
    {
        std::ifstream manifest(out / kSiteManifest);
        for (std::string line; std::getline(manifest, line);)
            if (!line.empty() && line.find("..") == std::string::npos && line.front() != '/')
                previous.insert(line);
    }
    std::set<std::string> written;
    int done = 0;
    for (const auto& [relative, content] : files) {
        const fs::path path = out / relative;
        fs::create_directories(path.parent_path(), error);
        std::string reason;
        if (!WritePage(path, content, &reason))
            return "Could not save " + path.string() + ": " + reason;
        written.insert(relative);
        if (options.progress)
            options.progress(++done, static_cast<int>(files.size()));
    }
    for (const std::string& relative : previous)
        if (!written.count(relative))
            fs::remove(out / relative, error);
    std::string manifest;
    for (const std::string& relative : written)
        manifest += relative + "\n";
    // The manifest goes last and safely: it must name every page now on disk.
    if (const int folder = ::open(out.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); folder >= 0) {
        ::syncfs(folder);
        ::close(folder);
    }
    std::string reason;
    if (!WriteFileSafely((out / kSiteManifest).string(), manifest, &reason))
        return "Could not save " + (out / kSiteManifest).string() + ": " + reason;
    return std::nullopt;
}

std::optional<std::string> PublishFederationSite(const CFederation& federation,
                                                 const SSiteOptions& options,
                                                 std::vector<std::string>* warnings) {
    const SLedger ledger = ReadLedger(LedgerPath(options.programDir));
    if (!ledger.unreadable.empty())
        return ledger.unreadable; // a site without its shows would remove their pages
    if (warnings)
        *warnings = ledger.warnings;
    return PublishSite(federation, ReadTitleHistory(federation), ledger, options);
}

} // namespace qorv
