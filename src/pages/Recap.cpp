/*
 * Turns a show of the ledger into a short recap in the markup of a chosen format, and cuts long
 * texts into parts. LedgerStars works out the stars, and RecapText puts them beside the line that
 * MatchLine makes for each match, followed by the show's rating and the match of the night. The
 * stars are found by the entry's index, so segments keep their slot even though the recap leaves
 * them out. Names are escaped where they are joined to the markup, and once only.
 */
#include "pages/Recap.h"

#include "card/CardFile.h"
#include "narration/ShowRating.h"

#include <algorithm>

namespace qorv {

namespace {

bool IsSegment(const std::string& kind) {
    return kind == "text" || kind == "commercial" || kind == "crew";
}

bool IsTeamKind(const std::string& kind) {
    // Matches "tag" anywhere in the kind, so each kind with it in its name counts as a team match.
    return kind.find("tag") != std::string::npos;
}

// "A", "A and B", "A, B and C".
std::string Joined(const std::vector<std::string>& names, const SReportFormat& markup) {
    std::string out;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Three names run through i = 1 with ", " and i = 2 with " and ", giving "A, B and C".
        if (i > 0)
            out += i + 1 == names.size() ? " and " : ", ";
        out += markup.escape(names[i]);
    }
    return out;
}

std::string HowItEnded(const SLedgerEntry& entry, const SReportFormat& markup) {
    // FinishWords adds the location as it is, so it has to be escaped before the call.
    return FinishWords(entry.way, markup.escape(entry.location));
}

} // namespace

std::string FinishWords(const std::string& way, const std::string& location) {
    const SLedgerEntry entry{"", {}, "", "", way, location, false};
    std::string how;
    // Handled apart because its location is the thing reached, not the place of the finish.
    if (entry.way == "gets-to")
        return entry.location.empty() ? " by getting to the prize"
                                      : " by reaching " + entry.location;
    if (entry.way == "pin")
        how = " by pin";
    else if (entry.way == "submission")
        how = " by submission";
    else if (entry.way == "countout")
        how = " by count-out";
    else if (entry.way == "dq")
        how = " by disqualification";
    // A way not listed above leaves `how` empty, and then the location is dropped too. "pin" with
    // "the ring" gives " by pin in the ring".
    if (!how.empty() && !entry.location.empty())
        how += " in " + entry.location;
    return how;
}

namespace {

std::string MatchLine(const SLedgerEntry& entry, const SReportFormat& markup) {
    std::string line;
    const bool royal = entry.kind == "battle-royal";
    const bool tournament = entry.kind == "tournament";
    // Comes first, so a battle royal or tournament without a winner is also told by its list of
    // participants.
    if (entry.winner.empty()) {
        return Joined(entry.participants, markup) + ": no winner";
    }
    const std::string winner =
        markup.fragments.m_bold + markup.escape(entry.winner) + markup.fragments.m_boldEnd;
    if (royal) {
        line = winner + " won the " + std::to_string(entry.participants.size()) +
               "-man battle royal" + HowItEnded(entry, markup);
    } else if (tournament) {
        // The number is that of all participants, the winner included, and how the final ended is
        // not told.
        line = winner + " won the " + std::to_string(entry.participants.size()) + "-man tournament";
    } else {
        std::vector<std::string> beaten;
        // The beaten are all participants whose name differs from the winner's, compared
        // unescaped, as both stand in the ledger.
        for (const std::string& name : entry.participants)
            if (name != entry.winner)
                beaten.push_back(name);
        line = winner + " def. " + Joined(beaten, markup) + HowItEnded(entry, markup);
    }
    // A title is mentioned whether or not it changed hands. Only a new holder needs the plural for
    // a team.
    if (!entry.title.empty()) {
        if (entry.titleChanged)
            line += " \u2014 new " + markup.escape(entry.title) +
                    (IsTeamKind(entry.kind) ? " champions" : " champion");
        else
            line += " \u2014 the " + markup.escape(entry.title) + " title stays";
    }
    return line;
}

bool IsRecapped(const SLedgerEntry& entry) {
    return !IsSegment(entry.kind) && !entry.participants.empty();
}

// The match as the match of the night names it: "Victor Sable vs. Cole Ransom", "the 4-man
// battle royal".
std::string MatchName(const SLedgerEntry& entry, const SReportFormat& markup) {
    const std::string count = std::to_string(entry.participants.size());
    if (entry.kind == "battle-royal")
        return "the " + count + "-man battle royal";
    if (entry.kind == "tournament")
        return "the " + count + "-man tournament";
    std::string names;
    for (const std::string& name : entry.participants)
        names += (names.empty() ? "" : " vs. ") + markup.escape(name);
    return names;
}

} // namespace

SRecapStars LedgerStars(const SLedgerShow& show, const SReportFormat& markup) {
    std::vector<int> kinds;
    std::vector<std::optional<int>> points;
    SRecapStars stars;
    for (const SLedgerEntry& entry : show.entries) {
        kinds.push_back(CardFileKindOf(entry.kind));
        points.push_back(entry.rating ? std::optional(entry.rating->points) : std::nullopt);
        // An unrated entry gets an empty text instead of none, so that the index of an entry's
        // stars stays the index of the entry.
        stars.entries.push_back(entry.rating ? StarsText(markup, entry.rating->quarters) : "");
    }
    const SShowRating rating = RateShowPoints(points, CardPlaces(kinds));
    stars.matchOfTheNight = rating.matchOfTheNight;
    // Without a rated match there is no rating to show; the empty text tells RecapText to leave
    // the line out.
    if (rating.matchOfTheNight >= 0)
        stars.show = StarsText(markup, rating.quarters);
    return stars;
}

std::string RecapText(const SLedgerShow& show, const SReportFacts& facts,
                      const SReportFormat& markup, const SRecapStars& stars) {
    const CReportFormat& f = markup.fragments;
    const std::string paragraph = f.m_lineBreak + f.m_lineBreak;
    std::string text = markup.header(facts);
    // A format whose header is empty still gets the event's name at the top.
    if (text.empty())
        text = markup.escape(show.event) + f.m_lineBreak;
    text += show.date + paragraph;
    // The list of stars may be shorter than the show; the entries past its end are told without
    // stars.
    auto starsOf = [&](std::size_t i) {
        return i < stars.entries.size() ? stars.entries[i] : std::string();
    };
    for (std::size_t i = 0; i < show.entries.size(); ++i) {
        if (!IsRecapped(show.entries[i]))
            continue;
        text += MatchLine(show.entries[i], markup);
        if (const std::string rated = starsOf(i); !rated.empty())
            text += " \u2014 " + rated;
        text += paragraph;
    }
    const int best = stars.matchOfTheNight;
    if (!stars.show.empty())
        text += f.m_bold + "Show rating:" + f.m_boldEnd + " " + stars.show + paragraph;
    // The index may come from stars that do not fit this show, or point at an entry that was not
    // told above, so both are checked before it is named.
    if (best >= 0 && static_cast<std::size_t>(best) < show.entries.size() &&
        IsRecapped(show.entries[best]))
        text += f.m_bold + "Match of the night:" + f.m_boldEnd + " " +
                MatchName(show.entries[best], markup) + " (" + starsOf(best) + ")" + paragraph;
    // The footer depends on the website: without one it is left out whole.
    if (!facts.website.empty())
        text += markup.footer(facts);
    return text;
}

std::optional<std::vector<std::string>> SplitIntoParts(std::string_view text, std::string_view cut,
                                                       std::size_t limit) {
    // The earliest paragraph end at or after `from`: the format's own or a blank line.
    auto nextEnd = [&](std::size_t from) {
        // Without a further mark the paragraph runs to the end of the text.
        std::size_t end = text.size();
        for (const std::string_view mark : {cut, std::string_view("\n\n")}) {
            // find reports an empty mark at `from` itself. The paragraph would then have no length
            // and the loop below would never move on.
            const std::size_t at = mark.empty() ? std::string_view::npos : text.find(mark, from);
            if (at != std::string_view::npos)
                end = std::min(end, at + mark.size());
        }
        return end;
    };
    auto characters = [](std::string_view piece) {
        // UTF-8 continuation bytes have the form 10xxxxxx and are not counted, so a letter of
        // several bytes counts as one character.
        return static_cast<std::size_t>(std::count_if(piece.begin(), piece.end(), [](char c) {
            return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        }));
    };
    std::vector<std::string> parts;
    std::string part;
    std::size_t partLength = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = nextEnd(start);
        const std::string_view paragraph = text.substr(start, end - start);
        const std::size_t length = characters(paragraph);
        // Paragraphs are never cut, so a single one over the limit makes the whole split fail.
        if (length > limit)
            return std::nullopt;
        // The paragraph's closing break counts towards the limit as well. "ab\n\ncd" with a limit
        // of 5 has paragraphs of 4 and 2, together 6, and so becomes two parts. `part` cannot be
        // empty here, since a paragraph alone fits the limit.
        if (partLength + length > limit) {
            parts.push_back(std::move(part));
            part.clear();
            partLength = 0;
        }
        part += paragraph;
        partLength += length;
        start = end;
    }
    // An empty text still gives one part, an empty one, so a successful result has at least one.
    if (!part.empty() || parts.empty())
        parts.push_back(std::move(part));
    return parts;
}

std::string PartPath(const std::string& path, std::string_view extension, int number) {
    const std::string suffix = "_part" + std::to_string(number);
    const std::string dotted = "." + std::string(extension);
    // The format's own extension is tried first, so one that holds a dot itself stays in one
    // piece. "shows/night.txt" with "txt" and 2 gives "shows/night_part2.txt".
    if (path.size() > dotted.size() && path.ends_with(dotted))
        return path.substr(0, path.size() - dotted.size()) + suffix + dotted;
    const std::size_t slash = path.rfind('/');
    const std::size_t dot = path.rfind('.');
    // A dot in a folder's name, or one that begins the file's name, starts no extension:
    // "a.b/notes" becomes "a.b/notes_part1". Without a slash, npos + 1 wraps to 0, which asks the
    // same as `dot == 0`.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash) || dot == 0 ||
        dot == slash + 1)
        return path + suffix;
    // Any other extension is kept behind the number: "night.md" becomes "night_part2.md" even when
    // `extension` is "txt".
    return path.substr(0, dot) + suffix + path.substr(dot);
}

} // namespace qorv
