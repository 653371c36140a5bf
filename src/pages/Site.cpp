#include "pages/Site.h"

#include "formats/ReportFormats.h"
#include "narration/ShowRating.h"
#include "pages/Recap.h"
#include "pages/TitleHistory.h"
#include "roster/Federation.h"
#include "roster/FileLock.h"
#include "roster/Records.h"
#include "roster/Text.h"
#include "roster/TextLines.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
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
    // The year is taken to begin in March, which puts the leap day at its very end, so January and
    // February belong to the year before.
    const long y = date.year - (date.month <= 2 ? 1 : 0);
    // Shifts negative years so that the division rounds down: year -1 falls in era -1, where plain
    // division would give 0.
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yoe = y - era * 400;
    const long m = date.month;
    // Days since 1 March. April 1 gives (153 * 1 + 2) / 5 + 0 = 31, and January 1 gives (153 * 10
    // + 2) / 5 + 0 = 306.
    const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + date.day - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era of 400 years has 146097 days, and 719468 moves the zero to 1970-01-01. That date
    // itself has era 4, yoe 369 and doy 306, so doe is 135080, and 584388 + 135080 - 719468 = 0.
    return era * 146097 + doe - 719468;
}

// The month must be 1 to 12, because it indexes the table; both parsers test it before they call.
// 2000 and 2024 are leap years, 1900 is not.
int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

// Equal dates are not before each other, so two failed tests, one each way, mean the same day.
bool Before(SDate a, SDate b) {
    return DaysFromCivil(a) < DaysFromCivil(b);
}

std::string Lower(std::string_view text) {
    std::string out(text);
    // The cast matters because tolower is undefined for negative values, which bytes above 0x7F
    // can be in a plain char.
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Takes exactly YYYY-MM-DD with leading zeros, and only days that exist: "2024-02-29" passes,
// "2023-02-29" and "2024-2-29" do not.
std::optional<SDate> ParseIsoDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    SDate date;
    auto number = [&](std::size_t at, std::size_t length, int& value) {
        const auto [end, error] =
            std::from_chars(text.data() + at, text.data() + at + length, value);
        // The number must use up its whole field; otherwise "1a" would pass as month 1.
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
    // For example, "A.B. & Sons!" becomes "a-b-sons": the run between B and S gives one dash, and
    // the dash for the final mark is taken off again.
    std::string slug;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        // The limit of 0x80 keeps a locale from counting higher bytes as letters; those go to the
        // hex branch.
        if (std::isalnum(byte) && byte < 0x80) {
            slug += static_cast<char>(std::tolower(byte));
        } else if (byte >= 0x80) {
            // Two digits and the terminator. A UTF-8 "é" comes out as "c3a9".
            char hex[3];
            std::snprintf(hex, sizeof hex, "%02x", byte);
            slug += hex;
        } else if (!slug.empty() && slug.back() != '-') {
            // Reached only for ASCII that is neither letter nor digit. The test above it drops
            // leading marks and joins neighbouring ones.
            slug += '-';
        }
    }
    while (!slug.empty() && slug.back() == '-')
        slug.pop_back();
    // Shortening can make two long names equal, so the result alone is not unique; CStems or the
    // number of a show tells them apart.
    if (slug.size() > 80)
        slug.resize(80);
    // A name of nothing but punctuation still needs a file name.
    return slug.empty() ? "unnamed" : slug;
}

// Unique file stems for names in the given order: a stem met before gets "-2", "-3", ...
class CStems {
public:
    // The insert fails while a stem is taken, and the loop tries the next number. "Ace" and "Ace!"
    // give "ace" and "ace-2"; a later "Ace 2" finds "ace-2" taken and gets "ace-2-2". The outcome
    // depends on the order of the calls, so a changed roster order can move the numbered names to
    // other files.
    std::string Take(std::string_view name) {
        const std::string base = Slug(name);
        std::string stem = base;
        for (int n = 2; !m_taken.insert(stem).second; ++n)
            stem = base + "-" + std::to_string(n);
        return stem;
    }

private:
    // Holds the numbered stems as well as the plain ones, so neither kind can be given out twice
    // by one object.
    std::set<std::string> m_taken;
};

std::string E(std::string_view text) {
    return HtmlEscape(text);
}

std::string A(std::string_view text) {
    return HtmlAttributeEscape(text);
}

// Escapes both arguments itself, so callers pass plain text and a plain path; text escaped
// beforehand would be escaped twice.
std::string Link(const std::string& href, std::string_view text) {
    return "<a href=\"" + A(href) + "\">" + E(text) + "</a>";
}

// Goes out as style.css. The classes number, current, vacant, note and columns are set by the
// markup further down, so a renamed class must change in both places.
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

// What becomes of a show's report on the site.
struct SReportCopy {
    std::string source;  // the file copied, when it may be
    std::string name;    // the copy's name beside the show page ("0001-x-report.htm")
    std::string refusal; // why a report that is there is not copied
};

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
        entriesOf;                    // participant -> (show, entry)
    std::vector<SReportCopy> reports; // by show
    // History names shared by several wrestlers, left as written: title -> names.
    std::map<std::string, std::set<std::string>> ambiguous;
};

// Splits at semicolons and drops empty parts: "A;;B" gives "A" and "B". Spaces around a part stay
// in it.
std::vector<std::string> Alternatives(const std::string& name) {
    std::vector<std::string> names;
    std::stringstream in(name);
    for (std::string part; std::getline(in, part, ';');)
        if (!part.empty())
            names.push_back(part);
    return names;
}

// The holder a title-history line names, by the identity the ledger keeps him by. A line
// the ledger wrote a show for takes that show's champion, as long as the line's name is one
// of his; an older line resolves through the roster: a name of exactly one wrestler becomes
// his first alternative, a name several share stays as written and is ambiguous.
class CHolderResolver {
public:
    CHolderResolver(const CFederation& federation, const std::vector<const SLedgerShow*>& shows) {
        for (int i = 0; i < federation.m_wrestlerCount && i < kMaxWrestlers; ++i)
            if (const CWrestler* w = federation.m_wrestlers[i].get())
                for (const std::string& name : Alternatives(w->m_name)) {
                    m_owners[name].insert(w->FirstName());
                    m_namesOf[w->FirstName()].insert(name);
                }
        for (const SLedgerShow* show : shows)
            for (const SLedgerEntry& entry : show->entries)
                if (entry.titleChanged && !entry.title.empty()) {
                    const std::string& holder =
                        entry.champion.empty() ? entry.winner : entry.champion;
                    if (!holder.empty())
                        m_changes[{entry.title, show->date}].push_back(holder);
                }
    }

    // The identity for a line, or nullopt when the name stays as written because several
    // wrestlers share it.
    std::optional<std::string> Resolve(const std::string& title, SDate date,
                                       const std::string& holder) {
        if (auto it = m_changes.find({title, IsoDate(date)}); it != m_changes.end()) {
            auto& queue = it->second;
            for (auto at = queue.begin(); at != queue.end(); ++at)
                if (*at == holder || m_namesOf[*at].count(holder)) {
                    std::string identity = *at;
                    queue.erase(at);
                    return identity;
                }
        }
        const auto owners = m_owners.find(holder);
        if (owners == m_owners.end())
            return holder; // a team, or a wrestler who left the roster
        if (owners->second.size() == 1)
            return *owners->second.begin();
        return std::nullopt;
    }

private:
    std::map<std::string, std::set<std::string>> m_owners;  // any alternative -> identities
    std::map<std::string, std::set<std::string>> m_namesOf; // identity -> its alternatives
    std::map<std::pair<std::string, std::string>, std::vector<std::string>>
        m_changes; // (title, ISO date) -> champions, in ledger order
};

// Every reign held by its identity; a line naming the holder again continues his reign.
void ResolveHolders(SSite& site) {
    CHolderResolver resolver(site.federation, site.shows);
    for (SLineage& lineage : site.lineages.titles) {
        std::vector<SReign> reigns;
        for (SReign reign : lineage.reigns) {
            if (!reign.vacancy) {
                if (auto identity = resolver.Resolve(lineage.title, reign.won, reign.holder))
                    reign.holder = *identity;
                else
                    site.ambiguous[lineage.title].insert(reign.holder);
            }
            if (!reigns.empty() && reigns.back().vacancy == reign.vacancy &&
                reigns.back().holder == reign.holder) {
                SReign& held = reigns.back();
                held.lost = reign.lost;
                held.days += reign.days;
                held.current = reign.current;
                continue;
            }
            reigns.push_back(std::move(reign));
        }
        lineage.reigns = std::move(reigns);
    }
}

// The page a holder or participant links to from a page one folder down, or "".
std::string HolderHref(const SSite& site, const std::string& name) {
    // Wrestlers are tried first, so a name borne by both a wrestler and a team leads to the
    // wrestler. Identity keeps the same order.
    if (auto it = site.wrestlerStem.find(name); it != site.wrestlerStem.end())
        return "../wrestlers/" + it->second + ".html";
    if (auto it = site.teamStem.find(name); it != site.teamStem.end())
        return "../teams/" + it->second + ".html";
    return {};
}

// A name without a page, such as a past champion no longer in the roster, is shown as plain text.
std::string HolderLink(const SSite& site, const std::string& name) {
    const std::string href = HolderHref(site, name);
    return href.empty() ? E(name) : Link(href, name);
}

// One holder whatever alternative names him: the stem of his page, else the name.
std::string Identity(const SSite& site, const std::string& name) {
    // The prefixes keep the kinds apart: a wrestler and a team may both have the stem "ace", and
    // without "w:" and "t:" their reigns would be counted as one holder's.
    if (auto it = site.wrestlerStem.find(name); it != site.wrestlerStem.end())
        return "w:" + it->second;
    if (auto it = site.teamStem.find(name); it != site.teamStem.end())
        return "t:" + it->second;
    return "n:" + name;
}

// Links written for a page one folder down, made right for a page at the top.
std::string UpOneFolderLess(std::string html) {
    const std::string from = "href=\"../";
    // The opening `href="` is 6 characters long, so the erase takes out just the "../" behind it:
    // a link to "../teams/ace.html" becomes one to "teams/ace.html".
    for (std::size_t at = html.find(from); at != std::string::npos; at = html.find(from, at))
        html.erase(at + 6, 3);
    return html;
}

// `up` is the way to the top folder: empty for pages there, "../" for pages one folder down.
// `title` is plain text and is escaped here, while `body` is finished HTML and is inserted as it
// stands.
std::string Page(const SSite& site, const std::string& title, const std::string& up,
                 const std::string& body) {
    const std::string fed = site.federation.m_name;
    // A page titled with the federation's own name, as the index is, shows that name once instead
    // of twice.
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
    // Compared by identity because the ledger and the history may call the same wrestler by
    // different alternatives.
    const std::string holder = Identity(site, reign.holder);
    bool known = false;
    int count = 0;
    for (std::size_t s = 0; s < site.shows.size(); ++s) {
        const SDate date = site.showDates[s];
        // The day won counts and the day lost does not. For a reign from March 1 to March 10, a
        // show on March 1 is looked at and one on March 10 is skipped; the last part of the test
        // catches that equal day.
        if (Before(date, reign.won) || (reign.lost && Before(*reign.lost, date)) ||
            (reign.lost && !Before(date, *reign.lost) && !Before(*reign.lost, date)))
            continue;
        // Any show within the reign is enough, with or without a title match. The count can then
        // be a real 0, where an unknown count leaves the cell blank.
        known = true;
        for (const SLedgerEntry& entry : site.shows[s]->entries)
            if (entry.title == title && !entry.titleChanged && !entry.winner.empty() &&
                Identity(site, entry.winner) == holder)
                ++count;
    }
    return known ? std::optional(count) : std::nullopt;
}

// With `withHolder` the rows name the holders, as the page of a title needs; without it they name
// the title, for the page of a wrestler or team.
std::string ReignsTable(const SSite& site, const std::string& title,
                        const std::vector<SReign>& reigns, bool withHolder) {
    std::string html = "<table>\n<tr><th>#</th>" +
                       std::string(withHolder ? "<th>Holder</th>" : "<th>Title</th>") +
                       "<th>Won</th><th>Lost</th><th>Days</th><th>Defences</th></tr>\n";
    int number = 0;
    for (const SReign& reign : reigns) {
        // A vacancy gets a row of its own but no number and no defences, so the numbering counts
        // real reigns only.
        if (reign.vacancy) {
            html += "<tr class=\"vacant\"><td></td><td>vacated</td><td>" + IsoDate(reign.won) +
                    "</td><td>" + (reign.lost ? IsoDate(*reign.lost) : std::string("current")) +
                    "</td><td class=\"number\">" + std::to_string(reign.days) +
                    "</td><td></td></tr>\n";
            continue;
        }
        const auto defences = Defences(site, title, reign);
        // Looking up the title's stem throws for an unknown title. Callers pass titles taken from
        // the lineages, and PublishSite gives each of those a stem before any page is rendered.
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
    // Several holders are joined with commas, wrestlers before teams; an empty result means that
    // the roster marks nobody.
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
    if (!entry.winner.empty())
        text += FinishWords(entry.way, entry.location);
    if (entry.titleChanged)
        text += "; new " + entry.title + " champion";
    // The stars the show was given when it ran: a later formula does not change them.
    if (entry.rating)
        text += " \u2014 " + StarsText(kHtmlFormat, entry.rating->quarters);
    return text;
}

std::string ParticipantsHtml(const SSite& site, const SLedgerEntry& entry) {
    std::string html;
    for (const std::string& name : entry.participants)
        html += (html.empty() ? "" : " vs. ") + HolderLink(site, name);
    return html;
}

// A wrestler's or team's rated matches in the ledger: the average as stars (the mean of
// their points, as a show's rating is), and the best (highest points, a tie to the later)
// with its show. Nothing for one without a rated match.
std::string RatingsOf(const SSite& site, const std::vector<std::pair<int, int>>& entries) {
    int rated = 0;
    long sum = 0;
    const std::pair<int, int>* best = nullptr;
    auto ratingOf = [&](const std::pair<int, int>& at) {
        return site.shows[at.first]->entries[at.second].rating;
    };
    for (const auto& at : entries) {
        const auto& rating = ratingOf(at);
        if (!rating)
            continue;
        ++rated;
        sum += rating->points;
        if (!best || rating->points >= ratingOf(*best)->points)
            best = &at;
    }
    if (!best)
        return {};
    const int mean = static_cast<int>(std::lround(static_cast<double>(sum) / rated));
    const SLedgerShow& show = *site.shows[best->first];
    const SLedgerEntry& entry = show.entries[best->second];
    return "<p>Average match: " + StarsText(kHtmlFormat, QuartersOf(mean)) + " over " +
           std::to_string(rated) + (rated == 1 ? " rated match" : " rated matches") +
           ".</p>\n<p>Best match: " + StarsText(kHtmlFormat, entry.rating->quarters) + " \u2014 " +
           ParticipantsHtml(site, entry) + " at " +
           Link("../shows/" + site.showStems[best->first] + ".html", show.event) + " (" +
           E(show.date) + ").</p>\n";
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
            result = (won ? "Won" : "Lost") + FinishWords(entry.way, entry.location);
        }
        html += "<tr><td>" + E(show.date) + "</td><td>" +
                Link("../shows/" + site.showStems[it->first] + ".html", show.event) + "</td><td>" +
                ParticipantsHtml(site, entry) +
                (entry.title.empty() ? "" : " (" + E(entry.title) + ")") + "</td><td>" + E(result) +
                "</td></tr>\n";
    }
    return "<p>In the ledger: " + std::to_string(wins) + " won, " + std::to_string(losses) +
           " lost.</p>\n" + RatingsOf(site, entries) + html + "</table>\n";
}

// The history's names that several wrestlers share, on the title's page.
std::string AmbiguousNote(const SSite& site, const std::string& title) {
    const auto found = site.ambiguous.find(title);
    if (found == site.ambiguous.end())
        return {};
    std::string html = "<div class=\"note\"><p>The title history names these holders by a "
                       "name several wrestlers share; they are shown as written:</p>\n<ul>\n";
    for (const std::string& name : found->second)
        html += "<li>" + E(name) + "</li>\n";
    return html + "</ul></div>\n";
}

std::string ReignsOf(const SSite& site, const std::string& name) {
    const std::string who = Identity(site, name);
    std::string html;
    for (const SLineage& lineage : site.lineages.titles) {
        // The reigns are copied into a list for each title, so the table numbers this holder's own
        // reigns from 1 and not by their place in the lineage.
        std::vector<SReign> mine;
        for (const SReign& reign : lineage.reigns)
            if (!reign.vacancy && Identity(site, reign.holder) == who)
                mine.push_back(reign);
        if (!mine.empty())
            html += ReignsTable(site, lineage.title, mine, false);
    }
    return html.empty() ? "<p>No title reigns.</p>\n" : html;
}

bool IsInside(const fs::path& path, const fs::path& folder) {
    const auto [stop, ignored] =
        std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
    return stop == folder.end() && path != folder;
}

std::string ReportExtension(const std::string& name) {
    // The copy keeps the report's kind of ending; anything else is served as text.
    for (const char* known : {".bbcode.txt", ".htm", ".html", ".md", ".txt"}) {
        const std::string_view end(known);
        if (name.size() > end.size() &&
            name.compare(name.size() - end.size(), end.size(), end) == 0)
            return known;
    }
    return ".txt";
}

// Where the show's report is found: as the run was given it, else in the program
// directory's results folder under its name. Only a plain file in that folder is copied
// (links followed to their end), never the ledger: the ledger's lines can be written by
// hand, and a site is for everyone to read.
SReportCopy DecideReportCopy(const SSite& site, std::size_t index) {
    const SLedgerShow& show = *site.shows[index];
    const fs::path given(show.report);
    const fs::path results = fs::path(site.options.programDir) / "results";
    std::error_code error;
    const fs::path ours = fs::canonical(results, error);
    SReportCopy copy;
    std::vector<fs::path> tries = {given};
    if (given.has_filename())
        tries.push_back(results / given.filename());
    for (const fs::path& path : tries) {
        if (path.empty() || !fs::exists(path, error))
            continue;
        const fs::path real = fs::canonical(path, error);
        struct stat info {};
        if (error || ours.empty() || !IsInside(real, ours) ||
            SameFile(real.string(), LedgerPath(site.options.programDir))) {
            copy.refusal = "it is not a report in " + results.string() + "/";
            continue;
        }
        if (::stat(real.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
            copy.refusal = kNotPlainFile;
            continue;
        }
        copy.source = real.string();
        copy.name = site.showStems[index] + "-report" + ReportExtension(given.filename().string());
        copy.refusal.clear();
        return copy;
    }
    return copy;
}

// The site's own file names, and nothing else: what the manifest of a site of ours can
// hold. A name is a page of the top folder, or one of the four folders and a stem of
// letters, digits and "-" with a page's ending.
bool IsSitePageName(std::string_view name) {
    for (const char* top :
         {"index.html", "roster.html", "shows.html", "rankings.html", "style.css"})
        if (name == top)
            return true;
    const std::size_t slash = name.find('/');
    if (slash == std::string_view::npos || name.size() > 160)
        return false;
    const std::string_view folder = name.substr(0, slash);
    std::string_view rest = name.substr(slash + 1);
    if (folder != "shows" && folder != "wrestlers" && folder != "teams" && folder != "titles")
        return false;
    std::vector<std::string_view> endings = {".html"};
    if (folder == "shows")
        endings.insert(endings.end(), {"-report.htm", "-report.html", "-report.txt",
                                       "-report.bbcode.txt", "-report.md"});
    for (const std::string_view ending : endings) {
        if (rest.size() <= ending.size() || !rest.ends_with(ending))
            continue;
        const std::string_view stem = rest.substr(0, rest.size() - ending.size());
        if (std::all_of(stem.begin(), stem.end(), [](char c) {
                return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
            }))
            return true;
    }
    return false;
}

constexpr const char* kSiteFolders[] = {"shows", "wrestlers", "teams", "titles"};

// The site's folder while a publish writes it: held against other publishes, its files
// checked before any is written, every page through the safe writer, the manifest kept.
class CSiteFolder {
public:
    CSiteFolder(const SSiteOptions& options, const std::vector<std::string>& planned)
        : m_options(options), m_out(options.outDir.empty() ? "." : options.outDir),
          m_planned(planned.begin(), planned.end()), m_total(static_cast<int>(planned.size())) {
        if (m_out.back() != '/')
            m_out += '/';
    }
    ~CSiteFolder() {
        if (m_lock >= 0)
            ::close(m_lock); // the lock goes with it
    }
    CSiteFolder(const CSiteFolder&) = delete;
    CSiteFolder& operator=(const CSiteFolder&) = delete;

    std::optional<SSiteRefusal> Open();
    // Writes one page (a name of the plan); after a failure nothing more is written.
    void Write(const std::string& relative, std::string_view content);
    // Removes what the last publish wrote and this one did not, and keeps the list.
    std::optional<SSiteRefusal> Finish();

private:
    SSiteRefusal Refusal(const std::string& why, bool foreign = false) const {
        return {"Could not publish the site to " + m_options.outDir + ": " + why, foreign};
    }
    std::optional<SSiteRefusal> ReadManifest();
    bool WriteFile(const std::string& relative, std::string_view content, std::string* reason);
    bool WriteManifest(const std::set<std::string>& names);

    const SSiteOptions& m_options;
    std::string m_out; // ends in "/"
    std::set<std::string> m_planned;
    std::set<std::string> m_previous; // the pages the manifest of the last publish names
    bool m_manifestIsOurs = false;
    std::string m_foreignReason; // why the folder is not known to be the site's, when not
    std::set<std::string> m_written;
    int m_total = 0;
    int m_lock = -1;
    std::optional<SSiteRefusal> m_failure;
};

std::optional<SSiteRefusal> CSiteFolder::ReadManifest() {
    const std::string path = m_out + kSiteManifest;
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 && errno == ENOENT) {
        m_foreignReason = "it holds files that this site did not write (it has no " +
                          std::string(kSiteManifest) + ")";
        return std::nullopt;
    }
    std::string text;
    std::string reason;
    if (!ReadPlainFile(path, text, kMaxSiteManifestSize, &reason, ELinks::Refused))
        return Refusal(path + ", the list of the site's pages, cannot be read: " + reason);
    std::set<std::string> names;
    for (const std::string_view name : SplitLines(text)) {
        if (name.empty())
            continue;
        if (!IsSitePageName(name)) {
            // Not a list we wrote: nothing it names is removed.
            m_foreignReason =
                path + " lists \"" + std::string(name) + "\", which is no page of the site";
            return std::nullopt;
        }
        names.emplace(name);
    }
    m_previous = std::move(names);
    m_manifestIsOurs = true;
    return std::nullopt;
}

std::optional<SSiteRefusal> CSiteFolder::Open() {
    std::error_code error;
    fs::create_directories(m_out, error);
    if (!fs::is_directory(m_out, error))
        return Refusal("not a folder that can be made");
    // Publishes into one folder wait for each other; the lock is on the folder itself, so
    // no file of ours is left in it for the lock.
    m_lock = ::open(m_out.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_lock < 0)
        return Refusal(ErrorReason(errno));
    while (::flock(m_lock, LOCK_EX) != 0 && errno == EINTR) {
    }
    if (auto refusal = ReadManifest())
        return refusal;

    // Nothing of the user's is replaced unless he says so: a folder without a list of
    // ours must be empty, and a page the list does not name must not be there yet.
    if (!m_options.force) {
        if (!m_manifestIsOurs) {
            if (!fs::is_empty(m_out, error) || error)
                return Refusal(m_foreignReason, true);
        } else {
            for (const std::string& name : m_planned) {
                struct stat info {};
                if (!m_previous.count(name) && ::lstat((m_out + name).c_str(), &info) == 0)
                    return Refusal(m_out + name + " is not a page this site wrote", true);
            }
        }
    }
    // The site's folders are folders of its own, never links to elsewhere; a page is a
    // plain file or a link (which the page replaces), never a folder.
    std::set<std::string> folders;
    for (const std::string& name : m_planned)
        if (const std::size_t slash = name.find('/'); slash != std::string::npos)
            folders.insert(name.substr(0, slash));
    for (const std::string& folder : folders) {
        struct stat info {};
        const std::string path = m_out + folder;
        if (::lstat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode))
            return Refusal(path + " is not a folder (a link or a file)");
    }
    for (const std::string& name : m_planned) {
        struct stat info {};
        const std::string path = m_out + name;
        if (::lstat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode) && !S_ISLNK(info.st_mode))
            return Refusal(path + " is not a plain file");
    }
    for (const std::string& folder : folders) {
        const std::string path = m_out + folder;
        if (::mkdir(path.c_str(), 0777) != 0 && errno != EEXIST)
            return Refusal(path + " cannot be made: " + ErrorReason(errno));
        SweepOrphanTemps(path + "/");
    }
    SweepOrphanTemps(m_out);
    // The list names every page before any is written, so a publish that is stopped
    // half-way leaves a folder the next one knows as the site's.
    if (!std::includes(m_previous.begin(), m_previous.end(), m_planned.begin(), m_planned.end())) {
        std::set<std::string> both = m_previous;
        both.insert(m_planned.begin(), m_planned.end());
        if (!WriteManifest(both))
            return m_failure;
    }
    return std::nullopt;
}

bool CSiteFolder::WriteFile(const std::string& relative, std::string_view content,
                            std::string* reason) {
    // A page whose bytes are already there is left as it is (a site is thousands of pages
    // any publish writes again). A link there is never read through: it is replaced.
    const std::string path = m_out + relative;
    std::string old;
    if (ReadPlainFile(path, old, content.size(), nullptr, ELinks::Refused) && old == content)
        return true;
    CSafeFileWriter file(path, {ELinkAtTarget::Replaced, false});
    file.Write(content);
    if (file.Commit())
        return true;
    *reason = file.Error();
    return false;
}

bool CSiteFolder::WriteManifest(const std::set<std::string>& names) {
    std::string text;
    for (const std::string& name : names)
        text += name + "\n";
    std::string reason;
    if (WriteFile(kSiteManifest, text, &reason))
        return true;
    m_failure = {CouldNotSave(m_out + kSiteManifest, reason), false};
    return false;
}

void CSiteFolder::Write(const std::string& relative, std::string_view content) {
    if (m_failure)
        return;
    if (!m_planned.count(relative)) {
        m_failure = Refusal(relative + " is not a page of the site's plan");
        return;
    }
    std::string reason;
    if (!WriteFile(relative, content, &reason)) {
        m_failure = {CouldNotSave(m_out + relative, reason), false};
        return;
    }
    m_written.insert(relative);
    if (m_options.progress)
        m_options.progress(static_cast<int>(m_written.size()), m_total);
}

std::optional<SSiteRefusal> CSiteFolder::Finish() {
    if (m_failure)
        return m_failure;
    // Only a plain file the last list names is removed, and only inside a folder of the
    // site's own: unlink follows no link at the end, the folder check none on the way.
    for (const std::string& name : m_previous) {
        if (m_written.count(name))
            continue;
        const std::size_t slash = name.find('/');
        struct stat info {};
        if (slash != std::string::npos &&
            (::lstat((m_out + name.substr(0, slash)).c_str(), &info) != 0 ||
             !S_ISDIR(info.st_mode)))
            continue;
        if (::lstat((m_out + name).c_str(), &info) == 0 && S_ISREG(info.st_mode))
            ::unlink((m_out + name).c_str());
    }
    // The list goes last: it must name every page now on disk.
    ::syncfs(m_lock);
    if (!WriteManifest(m_written))
        return m_failure;
    return std::nullopt;
}

// The names of every page PublishSite writes, from the stems and report copies decided.
std::vector<std::string> PlannedPages(const SSite& site) {
    std::vector<std::string> pages = {"style.css", "shows.html", "roster.html", "rankings.html",
                                      "index.html"};
    for (const SLineage& lineage : site.lineages.titles)
        pages.push_back("titles/" + site.titleStem.at(lineage.title) + ".html");
    for (std::size_t s = 0; s < site.shows.size(); ++s) {
        if (!site.reports[s].source.empty())
            pages.push_back("shows/" + site.reports[s].name);
        pages.push_back("shows/" + site.showStems[s] + ".html");
    }
    const CFederation& federation = site.federation;
    for (int i = 0; i < federation.m_wrestlerCount && i < kMaxWrestlers; ++i)
        if (federation.m_wrestlers[i])
            pages.push_back("wrestlers/" + site.wrestlerStems[i] + ".html");
    for (int i = 0; i < federation.m_teamCount && i < kMaxTeams; ++i)
        if (federation.m_teams[i])
            pages.push_back("teams/" + site.teamStems[i] + ".html");
    return pages;
}

} // namespace

// Negative when `to` is the earlier date. From 2024-02-28 to 2024-03-01 is 2 days, because of the
// leap day.
int DaysBetween(SDate from, SDate to) {
    return static_cast<int>(DaysFromCivil(to) - DaysFromCivil(from));
}

// Reads month, day and year separated by slashes; month and day may have one or two digits, the
// year one to four.
std::optional<SDate> ParseHistoryDate(std::string_view text) {
    int parts[3] = {0, 0, 0};
    std::size_t at = 0;
    for (int k = 0; k < 3; ++k) {
        // The first two parts end at a slash and the third at the end of the text. For "3/7/2021"
        // the ends are 1, 3 and 8, and the parts are 3, 7 and 2021. Anything after the year makes
        // the last part fail.
        const std::size_t end = k < 2 ? text.find('/', at) : text.size();
        if (end == std::string_view::npos || end == at || end - at > (k < 2 ? 2u : 4u))
            return std::nullopt;
        const auto [stop, error] = std::from_chars(text.data() + at, text.data() + end, parts[k]);
        if (error != std::errc() || stop != text.data() + end)
            return std::nullopt;
        at = end + 1;
    }
    // The text has the month first, while SDate takes year, month and day.
    const SDate date{parts[2], parts[0], parts[1]};
    if (date.year < 1 || date.month < 1 || date.month > 12 || date.day < 1 ||
        date.day > DaysInMonth(date.year, date.month))
        return std::nullopt;
    return date;
}

// Works from the back: the date is cut off at the last " title on ", and what remains is divided
// into holder and title, preferably by a title already known.
std::optional<SHistoryLine> ParseHistoryLine(const std::string& line,
                                             const std::vector<std::string>& titles) {
    std::string text = line;
    // The date has to reach the end of the text, so a carriage return from a Windows file or
    // trailing spaces would spoil it.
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
    // With the titles "Cup" and "Ace wins Cup", the text "Bo wins Ace wins Cup" ends in both; the
    // longer is chosen and the holder is "Bo". The size test makes sure that at least one
    // character is left for the holder.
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
        // The 6 is the length of " wins ". In the example above, 20 - 12 - 6 leaves 2 characters,
        // "Bo".
        parsed.holder = front.substr(0, front.size() - best->size() - 6);
    } else {
        // For a title not in the list, the first " wins " divides the text, and there must be
        // something on both sides of it.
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

// Expects the lines of each title from oldest to newest, as every accepted line also closes the
// reign before it. Lines that cannot be used are collected in `unread`, not dropped.
SLineages ReadLineages(const std::vector<std::string>& lines,
                       const std::vector<std::string>& titles, SDate today) {
    SLineages result;
    // Maps a title to its position in result.titles. Positions stay right when the vector grows,
    // which pointers to its elements would not.
    std::map<std::string, std::size_t> index;
    // The known titles come first and in the given order, so one that was never won still has an
    // empty lineage. A repeated name is entered once.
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
        // A title that only the history knows is added behind the known ones when it first
        // appears.
        auto [it, added] = index.emplace(parsed->title, result.titles.size());
        if (added)
            result.titles.push_back({parsed->title, {}});
        // The reference is taken after the possible push_back above, which could have moved the
        // lineages.
        std::vector<SReign>& reigns = result.titles[it->second].reigns;
        // An equal date is accepted, since a title can change hands twice in a day. After a
        // refused line, the next is compared with the last accepted one.
        if (!reigns.empty() && Before(parsed->date, reigns.back().won)) {
            result.unread.push_back(line); // earlier than the change before it
            continue;
        }
        // A vacancy also ends a reign and is ended by the next line. A title won and lost on the
        // same day gives a reign of 0 days.
        if (!reigns.empty()) {
            reigns.back().lost = parsed->date;
            reigns.back().days = DaysBetween(reigns.back().won, parsed->date);
        }
        SReign reign;
        reign.vacancy = IsVacancy(parsed->holder);
        // Whatever spelling the line used, the lineage shows one word for it.
        reign.holder = reign.vacancy ? "Vacant" : parsed->holder;
        reign.won = parsed->date;
        reigns.push_back(reign);
    }
    for (SLineage& lineage : result.titles) {
        if (lineage.reigns.empty() || lineage.reigns.back().lost)
            continue;
        SReign& last = lineage.reigns.back();
        // Only the last reign can be current, and a vacancy is not; its days are counted up to
        // today all the same.
        last.current = !last.vacancy;
        // A date later than today would give a negative count and is shown as 0 days.
        last.days = std::max(0, DaysBetween(last.won, today));
    }
    return result;
}

std::optional<SSiteRefusal> PublishSite(const CFederation& federation,
                                        const std::vector<std::string>& historyLines,
                                        const SLedger& ledger, const SSiteOptions& options,
                                        std::vector<std::string>* warnings) {
    std::vector<std::string> titleNames;
    for (int i = 0; i < federation.m_titleCount && i < kMaxTitles; ++i)
        if (federation.m_titleRecords[i])
            titleNames.push_back(federation.m_titleRecords[i]->m_name);

    SSite site{federation, options, ReadLineages(historyLines, titleNames, options.today),
               {},         {},      {},
               {},         {},      {},
               {},         {},      {},
               {},         {}};

    CStems wrestlerStems;
    for (int i = 0; i < federation.m_wrestlerCount && i < kMaxWrestlers; ++i) {
        const CWrestler* wrestler = federation.m_wrestlers[i].get();
        const std::string stem =
            wrestler ? wrestlerStems.Take(wrestler->FirstName()) : std::string();
        site.wrestlerStems.push_back(stem);
        if (wrestler)
            site.wrestlerStem.emplace(wrestler->FirstName(), stem);
    }
    // Another alternative links only when no other wrestler has it: a shared one names
    // nobody for sure.
    std::map<std::string, int> owners;
    for (int i = 0; i < federation.m_wrestlerCount && i < kMaxWrestlers; ++i)
        if (const CWrestler* wrestler = federation.m_wrestlers[i].get())
            for (const std::string& name : Alternatives(wrestler->m_name))
                ++owners[name];
    for (int i = 0; i < federation.m_wrestlerCount && i < kMaxWrestlers; ++i)
        if (const CWrestler* wrestler = federation.m_wrestlers[i].get())
            for (const std::string& name : Alternatives(wrestler->m_name))
                if (owners[name] == 1)
                    site.wrestlerStem.emplace(name, site.wrestlerStems[i]);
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

    ResolveHolders(site);

    for (std::size_t s = 0; s < site.shows.size(); ++s) {
        site.reports.push_back(DecideReportCopy(site, s));
        const SReportCopy& copy = site.reports.back();
        if (!copy.refusal.empty() && warnings)
            warnings->push_back("The report " + site.shows[s]->report + " of show " +
                                std::to_string(s + 1) + " (" + site.shows[s]->event +
                                ") was not copied: " + copy.refusal);
    }

    // Every page the site will have is known before the first is written: the folder is
    // checked against them all, and each is written as it is made.
    CSiteFolder folder(options, PlannedPages(site));
    if (auto refusal = folder.Open())
        return refusal;
    folder.Write("style.css", kStyle);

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
            IsoDate(options.today) + ".</p>\n" + AmbiguousNote(site, lineage.title);
        folder.Write("titles/" + stem + ".html", Page(site, lineage.title, "../", body));
    }
    champions += "</table>\n";

    // Shows.
    std::string archive = "<table>\n<tr><th>Date</th><th>Show</th><th>Matches</th></tr>\n";
    std::string latest = "<ul>\n";
    for (std::size_t s = 0; s < site.shows.size(); ++s) {
        const SLedgerShow& show = *site.shows[s];
        const SReportCopy& copy = site.reports[s];
        std::string body = "<h1>" + E(show.event) + "</h1>\n<p>" + E(show.date) + "</p>\n";
        std::string report;
        std::string reason;
        if (!copy.source.empty() &&
            ReadPlainFile(copy.source, report, kMaxReportCopySize, &reason)) {
            folder.Write("shows/" + copy.name, report);
            body += "<p>" + Link(copy.name, "The full report") + " (" + E(show.format) + ")</p>\n";
        } else if (!copy.source.empty() || !copy.refusal.empty()) {
            body += "<p class=\"note\">The report " + E(show.report) +
                    " was not copied: " + E(copy.source.empty() ? copy.refusal : reason) +
                    ".</p>\n";
            if (!copy.source.empty() && warnings)
                warnings->push_back("The report " + show.report + " of show " +
                                    std::to_string(s + 1) + " (" + show.event +
                                    ") was not copied: " + reason);
        } else {
            body += "<p class=\"note\">The report " + E(show.report) + " could not be found.</p>\n";
        }
        report = std::string(); // one report in memory at a time
        body += "<h2>Results</h2>\n<table>\n<tr><th>#</th><th>Entry</th><th>Match</th><th>Result</"
                "th></tr>\n";
        int matches = 0;
        for (std::size_t e = 0; e < show.entries.size(); ++e) {
            const SLedgerEntry& entry = show.entries[e];
            // Segments are no results: only the matches are listed.
            if (entry.participants.empty())
                continue;
            ++matches;
            std::string match = ParticipantsHtml(site, entry);
            if (!entry.title.empty() && site.titleStem.count(entry.title))
                match +=
                    " (" +
                    Link("../titles/" + site.titleStem.at(entry.title) + ".html", entry.title) +
                    ")";
            body += "<tr><td class=\"number\">" + std::to_string(matches) + "</td><td>" +
                    E(entry.kind) + "</td><td>" + match + "</td><td>" + E(ResultText(entry)) +
                    "</td></tr>\n";
        }
        body += "</table>\n";
        // The show's rating and its match of the night, from the stars its lines keep.
        const SRecapStars stars = LedgerStars(show, kHtmlFormat);
        if (!stars.show.empty())
            body += "<p><strong>Show rating:</strong> " + stars.show + "</p>\n";
        if (const int best = stars.matchOfTheNight;
            best >= 0 && !show.entries[best].participants.empty())
            body += "<p><strong>Match of the night:</strong> " +
                    ParticipantsHtml(site, show.entries[best]) + " (" + stars.entries[best] +
                    ")</p>\n";
        const std::string page = "shows/" + site.showStems[s] + ".html";
        folder.Write(page, Page(site, show.event, "../", body));
        const std::string row = "<tr><td>" + E(show.date) + "</td><td>" + Link(page, show.event) +
                                "</td><td class=\"number\">" + std::to_string(matches) +
                                "</td></tr>\n";
        archive.insert(archive.find("</tr>\n") + 6, row); // newest first
        if (site.shows.size() - s <= 10)
            latest.insert(5, "<li>" + E(show.date) + " " + Link(page, show.event) + "</li>\n");
    }
    archive += "</table>\n";
    latest += "</ul>\n";
    folder.Write("shows.html",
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
        folder.Write("wrestlers/" + stem + ".html", Page(site, name, "../", body));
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
        folder.Write("teams/" + stem + ".html", Page(site, team->m_name, "../", body));
    }
    roster += "</ul>\n";
    folder.Write("roster.html", Page(site, "Roster", "", roster));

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
    folder.Write("rankings.html", Page(site, "Rankings", "", rankings));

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
    folder.Write("index.html", Page(site, federation.m_name, "", index));
    return folder.Finish();
}

std::optional<SSiteRefusal> PublishFederationSite(const CFederation& federation,
                                                  const SSiteOptions& options,
                                                  std::vector<std::string>* warnings) {
    const SLedger ledger = ReadLedger(LedgerPath(options.programDir));
    if (!ledger.unreadable.empty())
        return SSiteRefusal{ledger.unreadable}; // a site without its shows would remove pages
    const std::string historyPath = TitleHistoryPath(federation);
    std::string history;
    std::string reason;
    struct stat info {};
    const bool missing = ::lstat(historyPath.c_str(), &info) != 0 && errno == ENOENT;
    if (!missing && !ReadPlainFile(historyPath, history, kMaxSiteHistorySize, &reason))
        return SSiteRefusal{historyPath + ": the title history cannot be read: " + reason};
    if (warnings)
        *warnings = ledger.warnings;
    return PublishSite(federation, TitleHistoryLines(std::move(history)), ledger, options,
                       warnings);
}

} // namespace qorv
