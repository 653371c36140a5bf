/*
 * Lists the names and finishes a card may use, read from a federation file and gimmick files, as
 * text or as one JSON object. ListCommand checks the arguments, loads everything asked for, and
 * writes to `out` after all loading has succeeded, so a refused file leaves no half listing there.
 * The text and JSON writers share the helpers for holders, team members and finishes, which keeps
 * the two forms in agreement. UseProgramDir has to run before loading, because relative gimmick
 * paths and the folder scan both start from ProgramDir().
 */
#include "cli/ListCommand.h"

#include "card/Hints.h"
#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "platform/Program.h"
#include "resources/Gimmick.h"
#include "roster/Encoding.h"
#include "roster/Federation.h"
#include "roster/TextLines.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string_view>
#include <unordered_set>

namespace qorv {

namespace {

using json = nlohmann::json;

// A gimmick as a card names it ("gimmicks/Steel Cage.q3g") and as it loaded.
struct SListedGimmick {
    std::string cardName;
    CGimmick gimmick;
};

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// The separator goes in front of a name once `text` holds something, so {"A", "B"} with "; " gives
// "A; B" and an empty list gives an empty string.
std::string Joined(const std::vector<std::string>& names, const char* separator) {
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : separator) + name;
    return text;
}

// Who holds the title: every wrestler or team with it in a title slot.
std::vector<std::string> Holders(const CFederation& federation, const CTitle& title) {
    std::vector<std::string> holders;
    // A team title is looked for among the teams and a singles title among the wrestlers, by name;
    // empty slots are skipped. No match gives an empty list, which the text listing shows as
    // "vacant".
    if (title.m_isTeamTitle) {
        for (int i = 0; i < federation.m_teamCount; ++i)
            if (federation.m_teams[i] && federation.m_teams[i]->HoldsTitle(title.m_name))
                holders.push_back(federation.m_teams[i]->m_name);
    } else {
        for (const auto& wrestler : federation.m_wrestlers)
            if (wrestler && wrestler->HoldsTitle(title.m_name))
                holders.push_back(wrestler->FirstName());
    }
    return holders;
}

// The first names of the roster, which booking finds team members by: built once a listing,
// as a pass over the roster for every member is quadratic in a large federation.
std::unordered_set<std::string_view> FirstNames(const CFederation& federation) {
    // The views point into the wrestlers' own m_name strings, so the set must not outlive the
    // federation or a change of its names.
    std::unordered_set<std::string_view> names;
    // The first name ends at the first ';': "Rex;The King" gives "Rex". A name without one is
    // taken whole, since find then returns npos.
    for (const auto& wrestler : federation.m_wrestlers)
        if (wrestler)
            names.insert(std::string_view(wrestler->m_name).substr(0, wrestler->m_name.find(';')));
    return names;
}

// The member names of a team, each with whether a wrestler of the roster has it as his
// first name (booking counts only those).
std::vector<std::pair<std::string, bool>>
Members(const std::unordered_set<std::string_view>& firstNames, const CTeam& team) {
    // Keeps the team's own order and repeats, and keeps a member the roster lacks, so the caller
    // can show him marked instead of dropping him.
    std::vector<std::pair<std::string, bool>> members;
    for (int m = 0; m < team.MemberCount(); ++m)
        members.emplace_back(team.m_members[m], firstNames.count(team.m_members[m]) > 0);
    return members;
}

void WriteRosterText(const CFederation& federation, const std::string& path, std::ostream& out) {
    out << federation.m_name << " (" << path << ")\n";
    out << "\nWrestlers: " << federation.m_wrestlerCount
        << " (a card names each by the first name; the names after \"also:\" are others the "
           "report uses)\n";
    // The headings print the federation's stored counts, while this loop goes through the whole
    // container and passes over empty slots.
    for (const auto& wrestler : federation.m_wrestlers) {
        if (!wrestler)
            continue;
        // The first alternative is printed as the card name and then erased, so that "also:" lists
        // just the others and is left out when there are none.
        std::vector<std::string> names = NameAlternatives(wrestler->m_name);
        out << "  " << names.front();
        if (names.size() > 1) {
            names.erase(names.begin());
            out << "    also: " << Joined(names, "; ");
        }
        out << '\n';
    }
    out << "\nTag teams: " << federation.m_teamCount << '\n';
    const auto firstNames = FirstNames(federation);
    for (int i = 0; i < federation.m_teamCount; ++i) {
        const CTeam& team = *federation.m_teams[i];
        std::vector<std::string> members;
        for (const auto& [member, inRoster] : Members(firstNames, team))
            members.push_back(inRoster ? member : member + " (not in the roster)");
        out << "  " << team.m_name
            << "    members: " << (members.empty() ? std::string("none") : Joined(members, "; "))
            << '\n';
    }
    out << "\nTitles: " << federation.m_titleCount << '\n';
    for (int i = 0; i < federation.m_titleCount; ++i) {
        const CTitle& title = *federation.m_titleRecords[i];
        const std::vector<std::string> holders = Holders(federation, title);
        out << "  " << title.m_name << "    " << (title.m_isTeamTitle ? "team" : "singles")
            << " title, " << (holders.empty() ? "vacant" : "held by " + Joined(holders, "; "))
            << '\n';
    }
    out << "\nCommentators: " << federation.m_commentatorCount << '\n';
    for (const std::string& name : CommentatorNames(federation))
        out << "  " << name << '\n';
    out << "\nReferees: " << federation.m_refereeCount << '\n';
    for (const std::string& name : RefereeNames(federation))
        out << "  " << name << '\n';
}

// Carries the facts of the text listing as fields: a team without members or a vacant title has an
// empty array instead of the words "none" or "vacant", and a member's presence in the roster is a
// boolean.
json RosterJson(const CFederation& federation, const std::string& path) {
    json roster = {{"file", path}, {"name", federation.m_name}};
    // Made an array explicitly, because a default json value is null and an empty roster would
    // then be written as null instead of [].
    json wrestlers = json::array();
    for (const auto& wrestler : federation.m_wrestlers)
        if (wrestler)
            wrestlers.push_back({{"card_name", wrestler->FirstName()},
                                 {"names", NameAlternatives(wrestler->m_name)}});
    roster["wrestlers"] = wrestlers;
    json teams = json::array();
    const auto firstNames = FirstNames(federation);
    for (int i = 0; i < federation.m_teamCount; ++i) {
        json members = json::array();
        for (const auto& [member, inRoster] : Members(firstNames, *federation.m_teams[i]))
            members.push_back({{"name", member}, {"in_roster", inRoster}});
        teams.push_back({{"name", federation.m_teams[i]->m_name}, {"members", members}});
    }
    roster["teams"] = teams;
    json titles = json::array();
    for (int i = 0; i < federation.m_titleCount; ++i) {
        const CTitle& title = *federation.m_titleRecords[i];
        titles.push_back({{"name", title.m_name},
                          {"kind", title.m_isTeamTitle ? "team" : "singles"},
                          {"holders", Holders(federation, title)}});
    }
    roster["titles"] = titles;
    roster["commentators"] = CommentatorNames(federation);
    roster["referees"] = RefereeNames(federation);
    return roster;
}

// Turns the gimmick's flat list of finishes into one line per location, matching them by location
// name. Two finishes in the same location share its line, joined by a comma.
void WriteGimmickText(const SListedGimmick& listed, std::ostream& out) {
    const std::vector<SOfferedFinish> finishes = OfferedFinishes(listed.gimmick);
    out << listed.gimmick.m_name << " (\"gimmick\": " << Quoted(listed.cardName) << ")\n";
    for (const CLocation& location : listed.gimmick.m_locations) {
        // A card books a finish by the location's name, so a location without one cannot be booked
        // and is not listed.
        if (location.m_name.empty())
            continue;
        std::vector<std::string> ways;
        for (const SOfferedFinish& finish : finishes)
            if (finish.location == location.m_name)
                ways.push_back(finish.way);
        out << "  " << Quoted(location.m_name) << ": "
            << (ways.empty() ? std::string("no finish") : Joined(ways, ", ")) << '\n';
    }
}

json GimmickJson(const SListedGimmick& listed) {
    const std::vector<SOfferedFinish> finishes = OfferedFinishes(listed.gimmick);
    json locations = json::array();
    for (const CLocation& location : listed.gimmick.m_locations) {
        if (location.m_name.empty())
            continue;
        // Each finish repeats its location although it sits under it, so the object has the same
        // two fields a card uses to book a finish.
        json offered = json::array();
        for (const SOfferedFinish& finish : finishes)
            if (finish.location == location.m_name)
                offered.push_back({{"way", finish.way}, {"location", finish.location}});
        locations.push_back({{"name", location.m_name}, {"finishes", offered}});
    }
    return {
        {"gimmick", listed.cardName}, {"name", listed.gimmick.m_name}, {"locations", locations}};
}

// Loads one gimmick named as a card names it; the error line, or nullopt.
std::optional<std::string> LoadListed(const std::string& cardName,
                                      std::vector<SListedGimmick>& gimmicks) {
    // A name starting with '/' is used as it stands. Any other is appended to ProgramDir() with no
    // separator added, so that string has to end in one.
    const std::string path =
        !cardName.empty() && cardName[0] == '/' ? cardName : ProgramDir() + cardName;
    SListedGimmick listed{cardName, CGimmick()};
    if (!listed.gimmick.Load(path)) {
        // Load tells only success or failure, so the file is read a second time just to learn the
        // reason. The default wording stands if ReadWholeFile leaves it unchanged.
        std::string data;
        std::string reason = "it cannot be read";
        ReadWholeFile(path, data, &reason);
        return path + ": the gimmick file cannot be read: " + reason;
    }
    // Appended after a successful load, so the list holds no gimmick that failed.
    gimmicks.push_back(std::move(listed));
    return std::nullopt;
}

} // namespace

int ListCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    SArguments parsed;
    if (auto problem = ParseArguments(args, {"--fed", "--gimmick", "--program-dir"},
                                      {"--gimmicks", "--json"}, parsed))
        return Usage(err, *problem);
    if (!parsed.positionals.empty())
        return Usage(err, "list takes no file name outside its options");
    const bool allGimmicks = parsed.flags.count("--gimmicks") != 0;
    // One of the three is enough, and they may be combined: the roster is written first, then the
    // gimmicks.
    if (!parsed.values.count("--fed") && !parsed.values.count("--gimmick") && !allGimmicks)
        return Usage(err, "list needs --fed FED.qfd, --gimmick FILE or --gimmicks");
    UseProgramDir(parsed, err);

    auto federation = std::make_unique<CFederation>();
    // Stays empty without --fed; the output below tests it to decide whether there is a roster to
    // show, as the federation object exists either way.
    std::string fedPath;
    if (auto it = parsed.values.find("--fed"); it != parsed.values.end()) {
        fedPath = it->second;
        // A listing shows no moves: they are read (a damaged file is refused alike) but
        // not kept, which is most of the memory and time of reading a large roster.
        if (auto error = ReadFederationFile(fedPath, *federation, EMoveReading::Passed))
            return Refuse(err, *error);
        // Told before any save: the names are shown converted, the file is still the old one.
        if (!federation->m_convertedLines.empty())
            err << fedPath << ": not UTF-8 in " << LineList(federation->m_convertedLines)
                << ", read as " << kLegacyEncodingName
                << "; a save (qorv-cli tidy) writes it in UTF-8\n";
    }
    // The --gimmick file is loaded first and so heads the listing. Nothing removes duplicates: a
    // file that --gimmicks finds as well appears twice.
    std::vector<SListedGimmick> gimmicks;
    if (auto it = parsed.values.find("--gimmick"); it != parsed.values.end())
        if (auto error = LoadListed(it->second, gimmicks))
            return Refuse(err, *error);
    if (allGimmicks) {
        const std::string folder = ProgramDir() + "gimmicks";
        // With an error code, a folder that cannot be opened gives an iteration without entries
        // instead of an exception, and the test after the loop turns it into a refusal.
        std::error_code error;
        std::vector<std::string> names;
        for (const auto& file : std::filesystem::directory_iterator(folder, error))
            if (file.path().extension() == ".q3g")
                names.push_back("gimmicks/" + file.path().filename().string());
        if (error)
            return Refuse(err, folder + ": the gimmicks folder cannot be read: " +
                                   ErrorReason(error.value()));
        // A directory is read in no particular order; sorting makes the listing the same each
        // time. The comparison is by bytes, so "Z" comes before "a".
        std::sort(names.begin(), names.end());
        // One gimmick that fails to load refuses the whole listing, even if the others are good.
        for (const std::string& name : names)
            if (auto failure = LoadListed(name, gimmicks))
                return Refuse(err, *failure);
    }

    if (parsed.flags.count("--json")) {
        json listing = json::object();
        if (!fedPath.empty())
            listing["federation"] = RosterJson(*federation, fedPath);
        // With --gimmicks an empty folder still gives "gimmicks": [], so a reader can tell "none
        // found" from "not asked for", where the key is absent.
        if (!gimmicks.empty() || allGimmicks) {
            json list = json::array();
            for (const SListedGimmick& listed : gimmicks)
                list.push_back(GimmickJson(listed));
            listing["gimmicks"] = list;
        }
        // Names are bytes; a byte that is not UTF-8 is shown replaced rather than refused.
        out << listing.dump(2, ' ', false, json::error_handler_t::replace) << '\n';
        // Ownership passes on here, so this has to follow the last use of the federation.
        DoneWith(std::move(federation));
        return kExitOk;
    }
    // True until a section has been written, so that a blank line separates sections but does not
    // open the output.
    bool first = true;
    if (!fedPath.empty()) {
        WriteRosterText(*federation, fedPath, out);
        first = false;
    }
    if (allGimmicks && gimmicks.empty())
        out << (first ? "" : "\n") << "No gimmick files in " << ProgramDir() << "gimmicks\n";
    if (!gimmicks.empty()) {
        if (!first)
            out << '\n';
        out << "Gimmicks: a card books a finish as { \"way\": WAY, \"location\": LOCATION }\n";
        for (const SListedGimmick& listed : gimmicks) {
            out << '\n';
            WriteGimmickText(listed, out);
        }
    }
    DoneWith(std::move(federation));
    return kExitOk;
}

} // namespace qorv
