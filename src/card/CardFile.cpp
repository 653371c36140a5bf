/*
 * Turns the JSON text of a card into booked entries. ParseCardText checks the syntax, the
 * top-level keys, the event and the format without needing a federation, and BookParsedCard then
 * has CCardBooker check and book the entries in file order, stopping at the first refusal. Errors
 * travel as optional strings, with nullopt for success, and gain the file name and entry number on
 * the way out. The entries of one card share a name index and a gimmick cache. RebookCard copies a
 * booked card and repeats the finish draws of the entries marked as drawn.
 */
#include "card/CardFile.h"

#include "card/Booking.h"
#include "card/Card.h"
#include "card/Hints.h"
#include "platform/Program.h"
#include "resources/Gimmick.h"
#include "roster/Federation.h"
#include "roster/Random.h"
#include "roster/RosterIndex.h"
#include "roster/Text.h"
#include "roster/TextLines.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

namespace qorv {

// The position is the EEntryKind value, so the order must follow the enum: "text" stands at 8,
// which is kTextBlock.
const char* const kCardFileKindNames[12] = {
    "singles",         "three-way",    "four-way", "tag",        "three-way-tag", "four-way-tag",
    "tag-elimination", "battle-royal", "text",     "commercial", "crew",          "tournament",
};

// The comparison is exact, so "Tag" is not "tag". The result can be cast to EEntryKind once -1 has
// been ruled out.
int CardFileKindOf(std::string_view name) {
    for (int k = 0; k < kEntryKindCount; ++k)
        if (name == kCardFileKindNames[k])
            return k;
    return -1;
}

namespace {

using json = nlohmann::json;
using Error = std::optional<std::string>;

// A text of the card (a name, a key, a path) in quotes, as JSON writes it: an error stays
// one line whatever the text holds.
std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        // Where char is signed, bytes from 0x80 up are negative and would pass the < 0x20 test
        // below; as unsigned they are copied unchanged, which keeps UTF-8 names readable.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (byte < 0x20 || byte == 0x7F) {
            static constexpr char kHex[] = "0123456789abcdef";
            out += "\\u00";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// Whether an entry of `kind` takes `key` besides "kind".
bool TakesKey(EEntryKind kind, std::string_view key) {
    using Keys = std::initializer_list<std::string_view>;
    const auto any = [key](Keys keys) {
        return std::find(keys.begin(), keys.end(), key) != keys.end();
    };
    switch (kind) {
    case kSingles:
    case kThreeWay:
    case kFourWay:
        return any({"wrestlers", "gimmick", "title", "winner", "finish", "runins"});
    case kTag:
    case kThreeWayTag:
    case kFourWayTag:
    case kTagElimination:
        return any({"teams", "gimmick", "title", "winner", "finish", "runins"});
    // A battle royal takes neither "finish" nor "runins", so BookEntry refuses those keys before
    // BookBattleRoyalEntry is called.
    case kBattleRoyal:
        return any({"wrestlers", "gimmick", "title", "winner"});
    case kTextBlock:
        return any({"description", "body"});
    case kCrewChange:
        return any({"commentators", "referee", "announcer"});
    case kTournament:
        return any({"bracket", "winner"});
    // Leaves the commercial break, which has no key besides "kind".
    default:
        return false;
    }
}

// The participants are checked whole before the gimmick and the other keys are read.
bool HasDuplicates(const std::vector<int>& participants) {
    // Sorts a copy, because the order of the participants carries meaning: the winner and the
    // run-in attacks refer to positions in it. {5, 2, 5} becomes {2, 5, 5}, where the equal
    // neighbours show the duplicate.
    std::vector<int> sorted = participants;
    std::sort(sorted.begin(), sorted.end());
    return std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end();
}

// Line and column (from 1) of a byte offset, for a syntax error.
std::string Position(const std::string& text, std::size_t byte) {
    int line = 1;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < byte && i < text.size(); ++i)
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    const std::size_t column = byte >= lineStart ? byte - lineStart + 1 : 1;
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// Books the entries of one card; every check of one entry is a member function.
class CCardBooker {
public:
    // The booker keeps references to its arguments, including the directory strings, so they must
    // outlive it. Without a cache from the caller, m_gimmicks refers to the booker's own map,
    // which lasts for one card.
    CCardBooker(CFederation& federation, CCard& card, CRandom& random,
                const std::string& programDir, const std::string& programDirNote,
                GimmickFiles* gimmicks, std::vector<bool>* drawnFinishes)
        : m_federation(federation), m_card(card), m_random(random), m_programDir(programDir),
          m_programDirNote(programDirNote), m_gimmicks(gimmicks ? *gimmicks : m_ownGimmicks),
          m_drawnFinishes(drawnFinishes) {}

    Error BookEntry(const json& item);

private:
    Error BookMatchEntry(const json& item, EEntryKind kind, CCardEntry& entry);
    Error BookBattleRoyalEntry(const json& item, CCardEntry& entry);
    Error BookTextEntry(const json& item, CCardEntry& entry);
    Error BookCrewEntry(const json& item, CCardEntry& entry);
    Error BookTournamentEntry(const json& item, CCardEntry& entry);

    // The readers below report a refusal through the returned Error and hand their value over by
    // reference. After a refusal that value may be partly filled, for example with the names found
    // before the bad one, so callers return at once without using it.
    Error ReadWrestlerNames(const json& value, const char* key, std::vector<int>& indexes);
    Error ReadTeamNames(const json& value, std::vector<int>& indexes);
    Error LoadGimmick(const json& item, EEntryKind kind, std::string& path,
                      const CGimmick*& gimmick);
    const CGimmick* ReadGimmick(const std::string& path, std::string* damage = nullptr);
    Error ReadTitle(const json& item, bool teamTitle, std::string& title);
    Error ReadWinner(const json& item, EEntryKind kind, const std::vector<int>& participants,
                     int& winner);
    Error ReadFinish(const json& item, const CGimmick& gimmick, int& wayOption);
    Error ReadRunIns(const json& item, int participants, std::vector<SRunIn>& runIns);
    Error FindWrestlerIndex(const json& value, const char* key, int& index);
    int FindWrestler(const std::string& name);

    const CRosterIndex& Index();

    CFederation& m_federation;
    // The roster by name, made at the first look-up. Wrestlers are looked up only once the
    // entry's dialog has shown every wrestler by his first name, and booking changes no name
    // after that, so its answers are FindWrestler's, which shows the names it passes.
    std::optional<CRosterIndex> m_index;
    // Every wrestler shows his first name: the dialogs after the first show them again, which
    // changes nothing, as booking changes no display name.
    bool m_firstNamesShown = false;
    CCard& m_card;
    CRandom& m_random;
    const std::string& m_programDir;
    const std::string& m_programDirNote;
    // Gimmicks are read once per path for the whole card, or for every card the caller books.
    GimmickFiles m_ownGimmicks;
    // ReadGimmick returns pointers into this map, so an element must stay in place while an entry
    // is being booked from it.
    GimmickFiles& m_gimmicks;
    // Whether each entry booked drew its finish; the entry being booked sets m_drewFinish.
    std::vector<bool>* m_drawnFinishes;
    bool m_drewFinish = false;
};

// Tests the shape of the item, the kind, the room on the card and the keys before it allocates an
// entry. The new entry stays outside the card until its booking function has succeeded, so a
// refusal adds nothing to the card.
Error CCardBooker::BookEntry(const json& item) {
    if (!item.is_object())
        return std::string("an entry must be a JSON object");
    const auto kindValue = item.find("kind");
    if (kindValue == item.end())
        return std::string("\"kind\" is missing");
    if (!kindValue->is_string())
        return std::string("\"kind\" must be a text");
    const std::string kindName = kindValue->get<std::string>();
    const int found = CardFileKindOf(kindName);
    if (found < 0)
        return "unknown kind " + Quoted(kindName);
    const auto kind = static_cast<EEntryKind>(found);

    // Asked before the keys are looked at: with a full card or a roster that is too small, that
    // refusal is reported even if the entry also has an unknown key.
    if (auto refusal = m_card.CheckAdd(kind, m_federation))
        return refusal;

    for (const auto& [key, value] : item.items())
        if (key != "kind" && !TakesKey(kind, key))
            return "unknown key " + Quoted(key) + " for a " + kindName + " entry";

    // The dialog of a match kind opens listing the roster by first names. (It also tidies
    // the roster, which a federation just read already is.)
    if ((kind <= kBattleRoyal || kind == kTournament) && !m_firstNamesShown) {
        // The condition relies on the enum order: values 0 to 7 are the match kinds, and the
        // tournament at 11 has to be named separately. Text, commercial and crew entries do not
        // need the wrestlers' first names.
        ShowFirstNames(m_federation);
        m_firstNamesShown = true;
    }

    auto entry = std::make_unique<CCardEntry>();
    entry->m_kind = kind;
    // Cleared for each entry, since the booker is reused and the text, commercial, crew and
    // tournament branches do not set it. Otherwise the value of an earlier match would carry over.
    m_drewFinish = false;
    Error error;
    switch (kind) {
    case kBattleRoyal:
        error = BookBattleRoyalEntry(item, *entry);
        break;
    case kTextBlock:
        error = BookTextEntry(item, *entry);
        break;
    case kCommercialBreak:
        BookCommercialBreak(*entry);
        break;
    case kCrewChange:
        error = BookCrewEntry(item, *entry);
        break;
    case kTournament:
        error = BookTournamentEntry(item, *entry);
        break;
    // Takes the kinds from singles to tag elimination, which have a fixed number of participants.
    default:
        error = BookMatchEntry(item, kind, *entry);
        break;
    }
    if (error)
        return error;
    // The flag is stored only if the card took the entry. With a card and a list that both start
    // empty, element e therefore describes slot e, which is how RebookCard reads it.
    if (m_card.Append(std::move(entry)) && m_drawnFinishes)
        m_drawnFinishes->push_back(m_drewFinish);
    return std::nullopt;
}

const CRosterIndex& CCardBooker::Index() {
    // Built on demand, so a card that looks up no wrestler, team or title does without it. For the
    // match kinds and the tournament this comes after ShowFirstNames in BookEntry; an index made
    // earlier could hold other display names.
    if (!m_index)
        m_index.emplace(m_federation);
    return *m_index;
}

int CCardBooker::FindWrestler(const std::string& name) {
    return Index().Wrestler(name);
}

// Shared by participants, run-ins and the tournament winner; `key` serves just to name the field
// in the refusal. The index is a place in the federation's roster, not a position in the match.
Error CCardBooker::FindWrestlerIndex(const json& value, const char* key, int& index) {
    if (!value.is_string())
        return Quoted(key) + " must hold wrestler names";
    // get_ref gives a reference to the string inside the JSON value and throws for another type,
    // so the is_string test has to come first.
    const std::string& name = value.get_ref<const std::string&>();
    index = FindWrestler(name);
    if (index < 0)
        return "no wrestler named " + Quoted(name) + " in the federation" +
               WrestlerHint(m_federation, name);
    return std::nullopt;
}

Error CCardBooker::ReadWrestlerNames(const json& value, const char* key,
                                     std::vector<int>& indexes) {
    if (!value.is_array())
        return Quoted(key) + " must be a list of wrestler names";
    for (const json& name : value) {
        int index = -1;
        if (auto error = FindWrestlerIndex(name, key, index))
            return error;
        // The file order is kept, because a participant's place in this list is what ReadWinner
        // returns and what the run-in positions count.
        indexes.push_back(index);
    }
    return std::nullopt;
}

Error CCardBooker::ReadTeamNames(const json& value, std::vector<int>& indexes) {
    if (!value.is_array())
        return std::string("\"teams\" must be a list of tag team names");
    for (const json& item : value) {
        if (!item.is_string())
            return std::string("\"teams\" must hold tag team names");
        const std::string& name = item.get_ref<const std::string&>();
        const int index = Index().Team(name);
        if (index < 0)
            return "no tag team named " + Quoted(name) + " in the federation" +
                   NearNameHint(name, TeamNames(m_federation));
        indexes.push_back(index);
    }
    return std::nullopt;
}

Error CCardBooker::LoadGimmick(const json& item, EEntryKind kind, std::string& path,
                               const CGimmick*& gimmick) {
    // The default for the kind stands unless the entry names a gimmick. A name starting with '/'
    // is used as it is; another is put behind the program directory with no separator added, so
    // "dir/" and "cage" give "dir/cage", and the directory text must bring its own slash.
    path = DefaultGimmickPath(kind, m_programDir);
    bool inProgramDir = true;
    if (const auto value = item.find("gimmick"); value != item.end()) {
        if (!value->is_string())
            return std::string("\"gimmick\" must be a file name");
        const std::string name = value->get<std::string>();
        inProgramDir = name.empty() || name[0] != '/';
        path = inProgramDir ? m_programDir + name : name;
    }
    // The limit applies to the joined path, including the program directory: 199 bytes pass and
    // 200 are refused. The same short name can therefore pass in one directory and fail in
    // another.
    if (path.size() > CCardEntry::kGimmickPathWidth)
        return "\"gimmick\": the path " + Quoted(path) + " is longer than " +
               std::to_string(CCardEntry::kGimmickPathWidth) + " bytes";
    std::string damage;
    gimmick = ReadGimmick(path, &damage);
    if (!gimmick) {
        // A damaged file has already been explained by Load, and that text is returned unchanged.
        // An empty `damage` means that no such explanation was given, so the cause is sought
        // below.
        if (!damage.empty())
            return damage;
        // The path tried and why; a relative one also says where the program directory
        // came from, the usual cause.
        std::string data;
        std::string reason = "it cannot be read";
        // The file is opened again just to learn the reason; the data read is thrown away. The
        // preset text remains if the call does not replace it.
        ReadWholeFile(path, data, &reason);
        return std::string(kGimmickNotFound) + ": " + path + " (" + reason + ")" +
               (inProgramDir ? m_programDirNote : std::string());
    }
    return std::nullopt;
}

// The gimmick file at `path`, read at most once; nullptr when it cannot be read (`damage`
// then says why, for a damaged file).
const CGimmick* CCardBooker::ReadGimmick(const std::string& path, std::string* damage) {
    auto found = m_gimmicks.find(path);
    if (found == m_gimmicks.end()) {
        CGimmick loaded;
        if (!loaded.Load(path, damage))
            return nullptr;
        // A gimmick is stored after a successful load, so a failed path is not remembered and
        // would be tried again by a later call. Later entries with the same path get the stored
        // element without reading the file.
        found = m_gimmicks.emplace(path, std::move(loaded)).first;
    }
    return &found->second;
}

Error CCardBooker::ReadTitle(const json& item, bool teamTitle, std::string& title) {
    // Both a missing key and null leave this text, so the remaining code has a title in either
    // case.
    title = kNonTitleMatch;
    const auto value = item.find("title");
    if (value == item.end() || value->is_null())
        return std::nullopt;
    if (!value->is_string())
        return std::string("\"title\" must be a title name or null");
    const std::string name = value->get<std::string>();
    const int index = Index().Title(name);
    if (index < 0)
        return "no title named " + Quoted(name) + " in the federation" +
               NearNameHint(name, TitleNames(m_federation));
    const CTitle& record = *m_federation.m_titleRecords[index];
    // m_isTeamTitle is a number in which any nonzero value means a team title, hence the
    // comparison with 0 before it is set against the bool. Tag kinds need a team title, and the
    // other matches and the battle royal need one that is not.
    if ((record.m_isTeamTitle != 0) != teamTitle)
        return "the title " + Quoted(record.m_name) + " is " +
               (teamTitle ? "not a team title" : "a team title");
    // Takes the spelling of the record instead of the one in the card file.
    title = record.m_name;
    return std::nullopt;
}

Error CCardBooker::ReadWinner(const json& item, EEntryKind kind,
                              const std::vector<int>& participants, int& winner) {
    // The winner is a position in `participants`, from 0, and -1 when none is named. If the
    // participants have roster indexes {12, 5} and the name belongs to wrestler 5, the result is
    // 1, not 5.
    winner = -1;
    const auto value = item.find("winner");
    if (value == item.end() || value->is_null())
        return std::nullopt;
    if (!value->is_string())
        return std::string("\"winner\" must be a name or null");
    const std::string name = value->get<std::string>();
    for (std::size_t p = 0; p < participants.size(); ++p) {
        // Team names are compared without regard to case, but a wrestler must be written exactly
        // as his first name.
        const bool same = IsTagKind(kind)
                              ? EqualNoCase(m_federation.m_teams[participants[p]]->m_name, name)
                              : m_federation.m_wrestlers[participants[p]]->FirstName() == name;
        if (same) {
            winner = static_cast<int>(p);
            return std::nullopt;
        }
    }
    std::vector<std::string> names;
    for (int participant : participants)
        names.push_back(IsTagKind(kind) ? m_federation.m_teams[participant]->m_name
                                        : m_federation.m_wrestlers[participant]->FirstName());
    return "the winner " + Quoted(name) +
           " does not take part in the match; the participants are " + QuotedChoice(names, "and");
}

Error CCardBooker::ReadFinish(const json& item, const CGimmick& gimmick, int& wayOption) {
    // 0 is the value for "auto" and for a missing key: pair 0 of an entry belongs to "Let Qorv
    // book the match", and real options start at 1. Unlike the title and the winner, a null finish
    // is refused.
    wayOption = 0;
    const auto value = item.find("finish");
    if (value == item.end() || (value->is_string() && value->get<std::string>() == "auto"))
        return std::nullopt;
    if (!value->is_object())
        return std::string("\"finish\" must be \"auto\" or an object with \"way\" and "
                           "\"location\"");
    for (const auto& [key, field] : value->items())
        if (key != "way" && key != "location")
            return "unknown key " + Quoted(key) + " in \"finish\"";
    const auto way = value->find("way");
    const auto location = value->find("location");
    if (way == value->end() || !way->is_string())
        return std::string("\"finish\": \"way\" must be pin, submission, gets-to, countout or dq");
    if (location == value->end() || !location->is_string())
        return std::string("\"finish\": \"location\" must be a location name");
    const std::string wayName = way->get<std::string>();
    // The position in kFinishWayNames is the way code, so its order has to agree with EWay, where
    // pin is 0 and DQ is 4. An unknown name leaves -1 and gets the same refusal as a missing way.
    int code = -1;
    for (int w = 0; w < 5; ++w)
        if (wayName == kFinishWayNames[w])
            code = w;
    if (code < 0)
        return std::string("\"finish\": \"way\" must be pin, submission, gets-to, countout or dq");
    const std::string locationName = location->get<std::string>();

    // BuildWayOptions writes into an entry, so a scratch one is made to hold the list and is
    // dropped afterwards. It lives on the heap because an entry is large: its interference table
    // alone has 1000 rows of 4 bytes.
    auto options = std::make_unique<CCardEntry>();
    BuildWayOptions(gimmick, *options);
    for (int k = 1; k <= options->m_wayOptionCount; ++k) {
        const SWayOption& option = options->m_wayOptions[k];
        // Both the way and the exact location name must agree, and the first such option wins. Its
        // number k follows the same 1-based count as the entry's stored pairs, so it can be passed
        // on to booking unchanged.
        if (option.way == code && gimmick.m_locations[option.location].m_name == locationName) {
            wayOption = k;
            return std::nullopt;
        }
    }
    return "\"finish\": the gimmick offers no " + wayName + " at " + Quoted(locationName) +
           "; it offers " + FinishListText(OfferedFinishes(gimmick));
}

Error CCardBooker::ReadRunIns(const json& item, int participants, std::vector<SRunIn>& runIns) {
    // A missing key means no run-ins and leaves the list as it was; null is refused, since it is
    // not an array.
    const auto value = item.find("runins");
    if (value == item.end())
        return std::nullopt;
    if (!value->is_array())
        return std::string("\"runins\" must be a list of run-ins");
    for (const json& runIn : *value) {
        if (!runIn.is_object())
            return std::string("\"runins\" must hold objects with \"wrestler\" and \"attacks\"");
        for (const auto& [key, field] : runIn.items())
            if (key != "wrestler" && key != "attacks")
                return "unknown key " + Quoted(key) + " in \"runins\"";
        const auto wrestler = runIn.find("wrestler");
        const auto attacks = runIn.find("attacks");
        if (wrestler == runIn.end())
            return std::string("\"runins\": \"wrestler\" is missing");
        if (attacks == runIn.end() || !attacks->is_array())
            return std::string("\"runins\": \"attacks\" must be a list of positions");
        SRunIn row;
        if (auto error = FindWrestlerIndex(*wrestler, "runins", row.wrestler))
            return error;
        for (const json& position : *attacks) {
            // Compared as long long before the conversion to int below: 4294967297 cut down to a
            // 32-bit int would turn into 1 and pass as a valid position. The upper bound is the
            // number of participants of this kind, so a singles match takes 1 and 2.
            if (!position.is_number_integer() || position.get<long long>() < 1 ||
                position.get<long long>() > participants)
                return "\"runins\": the positions attacked must be numbers from 1 to " +
                       std::to_string(participants);
            // Positions count from 1 in the file and from 0 in the row, so position 1 sets
            // attacks[0]. Naming a position twice sets the same flag again.
            row.attacks[position.get<int>() - 1] = true;
        }
        runIns.push_back(row);
    }
    return std::nullopt;
}

Error CCardBooker::BookMatchEntry(const json& item, EEntryKind kind, CCardEntry& entry) {
    const int count = ParticipantCount(kind);
    const bool tag = IsTagKind(kind);
    // Collects everything the entry asks for before BookMatch is called. The order of the readers
    // matters: the winner needs the participants, and the finish needs the loaded gimmick. It also
    // settles which refusal appears when several things are wrong.
    SMatchChoice choice;
    const char* key = tag ? "teams" : "wrestlers";
    const auto participants = item.find(key);
    if (participants == item.end())
        return Quoted(key) + " is missing";
    if (auto error = tag ? ReadTeamNames(*participants, choice.participants)
                         : ReadWrestlerNames(*participants, key, choice.participants))
        return error;
    // Checked after the names, so an unknown name is reported before a wrong count. A three-way
    // match with two known wrestlers gets this message.
    if (static_cast<int>(choice.participants.size()) != count)
        return Quoted(key) + " must hold " + std::to_string(count) + " names";
    if (HasDuplicates(choice.participants))
        return std::string(kDuplicateParticipants);

    // LoadGimmick sets this whenever it returns no error, which is why it can be dereferenced
    // below without another test.
    const CGimmick* gimmick = nullptr;
    if (auto error = LoadGimmick(item, kind, choice.gimmickPath, gimmick))
        return error;
    if (auto error = ReadTitle(item, tag, choice.title))
        return error;
    if (auto error = ReadWinner(item, kind, choice.participants, choice.winner))
        return error;
    if (auto error = ReadFinish(item, *gimmick, choice.wayOption))
        return error;
    if (auto error = ReadRunIns(item, count, choice.runIns))
        return error;
    // Worked out from the kind and the chosen option, and kept for BookEntry. If BookMatch then
    // refuses, the value is not used, because BookEntry returns before storing it.
    m_drewFinish = DrawsFinishAtBooking(kind, choice.wayOption);
    return BookMatch(choice, *gimmick, m_federation, entry, m_random, &Index());
}

Error CCardBooker::BookBattleRoyalEntry(const json& item, CCardEntry& entry) {
    // Unlike the other matches, the number of participants is free within limits: 4 to 100
    // wrestlers, tested once the names have been found.
    SMatchChoice choice;
    const auto participants = item.find("wrestlers");
    if (participants == item.end())
        return std::string("\"wrestlers\" is missing");
    if (auto error = ReadWrestlerNames(*participants, "wrestlers", choice.participants))
        return error;
    if (choice.participants.size() < 4)
        return std::string(kTooFewForBattleRoyal);
    if (choice.participants.size() > static_cast<std::size_t>(kMaxEntryWrestlers))
        return std::string(kBattleRoyalFull);
    if (HasDuplicates(choice.participants))
        return std::string(kDuplicateParticipants);
    const CGimmick* gimmick = nullptr;
    if (auto error = LoadGimmick(item, kBattleRoyal, choice.gimmickPath, gimmick))
        return error;
    if (auto error = ReadTitle(item, false, choice.title))
        return error;
    if (auto error = ReadWinner(item, kBattleRoyal, choice.participants, choice.winner))
        return error;
    // Set without a condition, as this kind accepts no "finish" key that could fix the finish
    // beforehand.
    m_drewFinish = true;
    return BookBattleRoyal(choice, *gimmick, m_federation, entry, m_random);
}

Error CCardBooker::BookTextEntry(const json& item, CCardEntry& entry) {
    std::string description;
    if (const auto value = item.find("description"); value != item.end()) {
        if (!value->is_string())
            return std::string("\"description\" must be a text");
        description = value->get<std::string>();
    }
    // The size is in bytes: 98 pass and 99 are refused, and a character that takes two bytes in
    // UTF-8 counts twice. The body has no length test here.
    if (description.size() > CCardEntry::kDescriptionWidth)
        return "\"description\" is longer than " + std::to_string(CCardEntry::kDescriptionWidth) +
               " bytes";
    std::string body;
    if (const auto value = item.find("body"); value != item.end()) {
        if (!value->is_string())
            return std::string("\"body\" must be a text");
        body = value->get<std::string>();
    }
    return BookTextBlock(description, body, entry);
}

Error CCardBooker::BookCrewEntry(const json& item, CCardEntry& entry) {
    // -1 marks a slot without a commentator. Slots the list does not reach keep it, so an entry
    // without "commentators" passes on four times -1.
    std::array<int, 4> commentators = {-1, -1, -1, -1};
    if (const auto value = item.find("commentators"); value != item.end()) {
        if (!value->is_array())
            return std::string("\"commentators\" must be a list of commentator names or nulls");
        if (value->size() > 4)
            return std::string("\"commentators\" holds at most four slots");
        for (std::size_t k = 0; k < value->size(); ++k) {
            const json& slot = (*value)[k];
            // A null skips its slot without closing the gap: a null followed by a name leaves slot
            // 0 at -1 and fills slot 1.
            if (slot.is_null())
                continue;
            if (!slot.is_string())
                return std::string("\"commentators\" must hold commentator names or nulls");
            const std::string name = slot.get<std::string>();
            commentators[k] = m_federation.FindCommentator(name);
            if (commentators[k] < 0)
                return "no commentator named " + Quoted(name) + " in the federation" +
                       NearNameHint(name, CommentatorNames(m_federation));
        }
    }
    // Without a referee or an announcer the dialog's preselection stands: the first one.
    int referee = 0;
    if (const auto value = item.find("referee"); value != item.end()) {
        if (!value->is_string())
            return std::string("\"referee\" must be a referee name");
        referee = m_federation.FindReferee(value->get<std::string>());
        if (referee < 0)
            return "no referee named " + Quoted(value->get<std::string>()) + " in the federation" +
                   NearNameHint(value->get<std::string>(), RefereeNames(m_federation));
    }
    // The announcer is looked up among the commentators, so the index counts in that list and not
    // in the referees'.
    int announcer = 0;
    if (const auto value = item.find("announcer"); value != item.end()) {
        if (!value->is_string())
            return std::string("\"announcer\" must be a commentator name");
        announcer = m_federation.FindCommentator(value->get<std::string>());
        if (announcer < 0)
            return "no commentator named " + Quoted(value->get<std::string>()) +
                   " in the federation" +
                   NearNameHint(value->get<std::string>(), CommentatorNames(m_federation));
    }
    return BookCrewChange(commentators, referee, announcer, entry);
}

Error CCardBooker::BookTournamentEntry(const json& item, CCardEntry& entry) {
    const auto bracket = item.find("bracket");
    if (bracket == item.end())
        return std::string("\"bracket\" is missing");
    if (!bracket->is_array() || bracket->size() != 8)
        return std::string("\"bracket\" must be a list of eight wrestler names or nulls");
    // The bracket is passed on as names, not indexes, so an open place needs a text of its own:
    // null becomes "None", and "none" in any case is accepted as the same.
    std::array<std::string, 8> slots;
    for (std::size_t i = 0; i < 8; ++i) {
        const json& slot = (*bracket)[i];
        if (slot.is_null()) {
            slots[i] = "None";
            continue;
        }
        if (!slot.is_string())
            return std::string("\"bracket\" must hold wrestler names or nulls");
        slots[i] = slot.get<std::string>();
        if (EqualNoCase(slots[i], "none"))
            continue;
        // The look-up serves just to refuse an unknown name early, with a hint; the index found is
        // not kept.
        if (FindWrestler(slots[i]) < 0)
            return "no wrestler named " + Quoted(slots[i]) + " in the federation" +
                   WrestlerHint(m_federation, slots[i]);
    }
    // An empty optional, from a missing key or null, means that no winner is named.
    // FindWrestlerIndex also proves that the value is a string, which the later get relies on.
    std::optional<std::string> winner;
    if (const auto value = item.find("winner"); value != item.end() && !value->is_null()) {
        int index = -1;
        if (auto error = FindWrestlerIndex(*value, "winner", index))
            return error;
        winner = value->get<std::string>();
    }
    // The standard gimmick, read once like the matches' gimmicks.
    BookTournament(slots, winner, m_federation, entry,
                   ReadGimmick(ClipText(DefaultGimmickPath(kTournament, m_programDir),
                                        CCardEntry::kGimmickPathWidth)),
                   m_programDir, &Index());
    // A gimmick that could not be read has gone to BookTournament as nullptr and causes no refusal
    // here, unlike in LoadGimmick. Its path is also clipped to the width instead of being refused
    // for its length.
    return std::nullopt;
}

// Refuses an object holding the same key twice, which a JSON reader would silently merge.
struct SDuplicateKeys {
    // A stack with one set of keys for each object still open, the innermost at the back. The same
    // key in two different objects is therefore no duplicate: an "a" inside the object held by
    // another "a" lands in a set of its own.
    std::vector<std::set<std::string>> open;
    // Keeps the first duplicate found; later ones do not replace it.
    std::optional<std::string> duplicate;
};

} // namespace

// What a card text says before any federation is involved. Booking takes it as const, so one
// parsed card can be booked repeatedly.
struct SParsedCard {
    std::string prefix; // "file: ", before every refusal
    std::string eventName;
    const SReportFormat* format = &kHtmlFormat;
    json entries; // null when the card has none
};

std::optional<std::string> ParseCardText(const std::string& text, const std::string& fileName,
                                         std::shared_ptr<const SParsedCard>& parsed) {
    const std::string prefix = fileName + ": ";
    // Shared by pointer because the parser takes the callback as a std::function, which may be
    // copied; the copies then still record into the same state.
    auto duplicates = std::make_shared<SDuplicateKeys>();
    json::parser_callback_t watch = [duplicates](int, json::parse_event_t event, json& value) {
        switch (event) {
        case json::parse_event_t::object_start:
            duplicates->open.emplace_back();
            break;
        case json::parse_event_t::object_end:
            if (!duplicates->open.empty())
                duplicates->open.pop_back();
            break;
        case json::parse_event_t::key:
            // insert reports false in `second` when the set already has the key. The callback
            // returns true even then, so the parse runs to its end and the duplicate is refused
            // afterwards.
            if (!duplicates->open.empty() && value.is_string() &&
                !duplicates->open.back().insert(value.get<std::string>()).second &&
                !duplicates->duplicate)
                duplicates->duplicate = value.get<std::string>();
            break;
        default:
            break;
        }
        return true;
    };
    json root;
    try {
        root = json::parse(text, watch);
    } catch (const json::parse_error& error) {
        // The library counts the byte of the error from 1, while Position wants an offset from 0.
        // The test for 0 prevents the unsigned value from wrapping round.
        return prefix + "not a JSON file (" + Position(text, error.byte > 0 ? error.byte - 1 : 0) +
               ")";
    } catch (const json::out_of_range&) {
        // A number beyond what any number holds ("1e99999").
        return prefix + "not a JSON file (a number out of range)";
    }
    // Looked at after the parse, so a syntax error in the same text takes precedence.
    if (duplicates->duplicate)
        return prefix + "the key " + Quoted(*duplicates->duplicate) + " appears twice in an object";
    if (!root.is_object())
        return prefix + "the card must be a JSON object";
    for (const auto& [key, value] : root.items())
        if (key != "event" && key != "format" && key != "entries")
            return prefix + "unknown key " + Quoted(key);

    auto card = std::make_shared<SParsedCard>();
    card->prefix = prefix;
    if (const auto value = root.find("event"); value != root.end()) {
        if (!value->is_string())
            return prefix + "\"event\" must be a text";
        // A long event name is clipped to 48 instead of being refused.
        card->eventName = ClipText(value->get<std::string>(), CCard::kEventNameWidth);
    }
    if (const auto value = root.find("format"); value != root.end()) {
        // A value that is not a text takes the same path as an unknown name: both give nullptr and
        // the refusal that lists the names.
        const SReportFormat* format =
            value->is_string() ? FindReportFormat(value->get<std::string>()) : nullptr;
        if (!format)
            return prefix + "\"format\" must be " + ReportFormatNameList();
        card->format = format;
    }
    if (const auto entries = root.find("entries"); entries != root.end()) {
        if (!entries->is_array())
            return prefix + "\"entries\" must be a list of entries";
        // Moved to avoid copying the whole list; root is not read after this. Without the key,
        // entries stays null and BookParsedCard skips its loop.
        card->entries = std::move(*entries);
    }
    // Handed over at the very end, so after a refusal the caller's pointer still has its old
    // value.
    parsed = std::move(card);
    return std::nullopt;
}

std::optional<std::string> BookParsedCard(const SParsedCard& parsed, CFederation& federation,
                                          CCard& card, CRandom& random,
                                          const std::string& programDirNote, GimmickFiles* gimmicks,
                                          const std::string& programDir,
                                          std::vector<bool>* drawnFinishes) {
    // The name and format are set before the entries are checked, and the card is not cleared
    // here. After a refusal it therefore holds the new heading and the entries booked before the
    // bad one, and a caller who wants a fresh card must pass an empty one.
    card.m_eventName = parsed.eventName;
    card.m_format = parsed.format;
    CCardBooker booker(federation, card, random, programDir, programDirNote, gimmicks,
                       drawnFinishes);
    if (parsed.entries.is_array()) {
        // Entries are numbered from 1 in messages, so a refusal of the third reads "entry 3: "
        // behind the file prefix.
        int number = 0;
        for (const json& item : parsed.entries) {
            ++number;
            if (auto error = booker.BookEntry(item)) {
                // A message may carry a path from the card (a damaged gimmick's).
                std::replace(error->begin(), error->end(), '\n', ' ');
                std::replace(error->begin(), error->end(), '\r', ' ');
                return parsed.prefix + "entry " + std::to_string(number) + ": " + *error;
            }
        }
    }
    // Tests the count of the card, not of the list, so both a missing and an empty "entries" end
    // here when the card was empty before.
    if (card.m_entryCount == 0)
        return parsed.prefix + "You must have at least one event.";
    return std::nullopt;
}

void RebookCard(const CCard& booked, const std::vector<bool>& drawnFinishes, CCard& card,
                CRandom& random) {
    // Makes `card` a fresh copy of `booked` without reading names or gimmicks again. The copied
    // entries point to the same wrestler and team records, so that federation must still exist.
    // Draws happen in slot order, and with flags {true, false} slot 0 gets a new finish while slot
    // 1 keeps the copied one.
    card.m_eventName = booked.m_eventName;
    card.m_format = booked.m_format;
    card.m_hasRun = false;
    const int count = std::clamp(booked.m_entryCount, 0, kMaxEntries);
    for (int e = 0; e < kMaxEntries; ++e) {
        std::unique_ptr<CCardEntry>& entry = card.m_entries[e];
        // Slots behind the last entry are emptied, so nothing remains when `card` held a longer
        // card before.
        if (e >= count) {
            entry.reset();
            continue;
        }
        // An entry that is already there is overwritten in place, which saves an allocation when
        // the same card is refilled repeatedly. The slots of `booked` below its count must not be
        // null, as they are dereferenced without a test.
        if (entry)
            *entry = *booked.m_entries[e];
        else
            entry = std::make_unique<CCardEntry>(*booked.m_entries[e]);
        // Booking refuses a finish to draw from no option, so the draw sets the finish whole.
        if (e < static_cast<int>(drawnFinishes.size()) && drawnFinishes[e])
            DrawOption(*entry, random);
    }
    card.m_entryCount = count;
}

std::optional<std::string> BookCardText(const std::string& text, const std::string& fileName,
                                        CFederation& federation, CCard& card, CRandom& random,
                                        const std::string& programDirNote, GimmickFiles* gimmicks) {
    std::shared_ptr<const SParsedCard> parsed;
    if (auto error = ParseCardText(text, fileName, parsed))
        return error;
    // The program directory and the list of drawn finishes are left to their default arguments.
    return BookParsedCard(*parsed, federation, card, random, programDirNote, gimmicks);
}

std::optional<std::string> BookCardFile(const std::string& path, CFederation& federation,
                                        CCard& card, CRandom& random,
                                        const std::string& programDirNote, GimmickFiles* gimmicks) {
    std::string text;
    std::string reason;
    // The path also goes to BookCardText as the file name, so refusals of the content begin with
    // it just as this one does.
    if (!ReadWholeFile(path, text, &reason))
        return path + ": the card file cannot be read: " + reason;
    return BookCardText(text, path, federation, card, random, programDirNote, gimmicks);
}

std::optional<std::string> BookCardForRun(const std::string& cardPath, const std::string& fedPath,
                                          CFederation& federation, CCard& card, CRandom& random,
                                          const std::string& programDirNote,
                                          GimmickFiles* gimmicks) {
    // The federation comes first, because names can be checked only against a loaded roster. If it
    // cannot be read, the card has not been touched.
    if (auto error = ReadFederationFile(fedPath, federation))
        return error;
    return BookCardOnFederation(cardPath, fedPath, federation, card, random, programDirNote,
                                gimmicks);
}

std::optional<std::string> BookCardOnFederation(const std::string& cardPath,
                                                const std::string& fedPath, CFederation& federation,
                                                CCard& card, CRandom& random,
                                                const std::string& programDirNote,
                                                GimmickFiles* gimmicks) {
    // The entry point for a federation that is already in memory. This refusal concerns the
    // roster, so it carries the federation's path, while the later ones carry the card's; it comes
    // before the card file is opened.
    if (auto refusal = BookEventRefusal(federation))
        return fedPath + ": " + *refusal;
    // The entries are booked in file order, drawing where the dialogs draw.
    return BookCardFile(cardPath, federation, card, random, programDirNote, gimmicks);
}

} // namespace qorv
