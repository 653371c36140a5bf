/*
 * Builds benchmark data from index arithmetic, so the same sizes give the same wrestlers, ledger
 * and booking plans. Booking plans are the hub: BookCard turns them into a card in memory, and
 * CardJson turns them into a card file, both looking participants up by index in the federation
 * they are given. Teams, escorts and ledger entries refer to wrestlers by the text WrestlerName
 * makes, so that text ties the parts together. WriteWorld runs the whole chain to disk, while a
 * caller of BookCard supplies its own federation and two gimmicks.
 */
#pragma once
// A generated world for the benchmarks: a program directory (gimmicks, a commentary bank,
// com.dat) and a federation of wrestlers with generated moves, teams, titles and a crew,
// and cards of every kind booked through the booking rules.

#include "card/Booking.h"
#include "card/Card.h"
#include "narration/Commentary.h"
#include "pages/ResultsLedger.h"
#include "platform/Program.h"
#include "resources/Commercials.h"
#include "resources/Gimmick.h"
#include "roster/Federation.h"
#include "roster/Random.h"
#include "roster/Records.h"
#include "roster/TextLines.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace qorv::bench {

// Ring (pins, submissions, DQ, tags), Floor (count-out, weapons), Stage (gets to).
inline CGimmick MakeArena(const std::string& name) {
    // The three locations form a chain, Ring to Floor to Stage and back, with no direct way
    // between Ring and Stage. Each transition sits in the slot numbered like its target location:
    // slot 1 leads to Floor, which is location 1. Keep slot and target name in step when adding a
    // location.
    CGimmick gimmick;
    gimmick.m_name = name;
    CLocation& ring = gimmick.m_locations[0];
    ring.m_name = "Ring";
    ring.m_floor = "the mat";
    ring.m_pinfalls = 1;
    ring.m_submissions = 1;
    ring.m_canTag = 1;
    ring.m_dq = 1;
    ring.m_transitions[1].m_target = "Floor";
    ring.m_transitions[1].m_texts = {"#ATT# throws #REC# over the top rope.",
                                     "#ATT# drags #REC# to the floor.", ""};
    CLocation& floor = gimmick.m_locations[1];
    floor.m_name = "Floor";
    floor.m_floor = "the concrete";
    floor.m_countOut = 1;
    floor.m_weaponsHere = 1;
    floor.m_transitions[0].m_target = "Ring";
    floor.m_transitions[0].m_texts = {"#ATT# rolls #REC# back into the ring.", "", ""};
    floor.m_transitions[2].m_target = "Stage";
    floor.m_transitions[2].m_texts = {"#ATT# fights #REC# up the ramp.", "", ""};
    CLocation& stage = gimmick.m_locations[2];
    stage.m_name = "Stage";
    stage.m_floor = "the stage";
    stage.m_attackerWins = 1;
    stage.m_transitions[1].m_target = "Floor";
    stage.m_transitions[1].m_texts = {"#ATT# throws #REC# off the stage.", "", ""};
    CWeapon& chair = gimmick.m_weapons[0];
    chair.m_name = "steel chair";
    chair.m_swing = 1;
    chair.m_location = 2;
    return gimmick;
}

// A move set covering every type and position, `count` moves in all.
inline void GiveMoves(CWrestler& wrestler, int count, int seed) {
    wrestler.ClearMoves();
    for (int k = 0; k < count; ++k) {
        CMove move;
        // Type changes with each move, the receiver's position every 6 moves and the attacker's
        // final position every 12, so any 36 moves in a row hold each combination of type,
        // receiver position and k / 12 % 3 once. Fewer moves leave some combinations out.
        const int type = k % 6;
        move.m_name = "Move " + std::to_string(seed) + "-" + std::to_string(k);
        move.m_texts = {"#ATT# hits #REC# with the " + move.m_name + ".",
                        "#ATT# connects with a " + move.m_name + " on #REC#.", ""};
        move.m_type = type;
        move.m_attackerStandingBefore = 1;
        move.m_receiverStandingBefore = (k / 6) % 2;
        // The attacker ends up down in the first 12 of every 36 moves and standing in the other
        // 24.
        move.m_attackerStandingAfter = (k / 12) % 3 != 0 ? 1 : 0;
        move.m_receiverStandingAfter = type == kWithoutAdvantage ? 1 : 0;
        // 7, 11 and 13 share no factor with the six types, so in a long enough list each flag
        // reaches every type instead of sticking to one. Move 0 carries all three.
        move.m_lift = k % 7 == 0;
        move.m_illegal = k % 11 == 0;
        move.m_highRisk = k % 13 == 0;
        // Damage runs from 2 to 11, except for kMatchPrepare moves, which do none. For k = 13 the
        // sum is 2 + 91 % 10 = 3.
        move.m_damage = type == kMatchPrepare ? 0 : 2 + (k * 7) % 10;
        wrestler.AppendMove(move);
    }
}

// Pads the index to four digits, so 7 becomes "Wrestler 0007" and names sort in index order. The
// index must lie between 0 and 9999, as the padding length is 4 minus the number of digits.
inline std::string WrestlerName(int i) {
    std::string digits = std::to_string(i);
    return "Wrestler " + std::string(4 - digits.size(), '0') + digits;
}
// Starting at 1000 gives the names equal length without padding: team 0 is "Team 1000" and team
// 499 is "Team 1499".
inline std::string TeamName(int i) {
    return "Team " + std::to_string(1000 + i);
}

// `wrestlers` wrestlers of `moves` moves, a team for every two wrestlers (up to 500),
// five singles and three team titles, four commentators and two referees.
inline std::unique_ptr<CFederation> MakeFederation(int wrestlers, int moves) {
    auto federation = std::make_unique<CFederation>();
    federation->m_name = "Bench Wrestling";
    federation->m_owner = "Bench";
    federation->m_website = "www.bench.example";
    federation->m_blockFormat = 0;
    for (int i = 0; i < wrestlers; ++i) {
        auto wrestler = std::make_unique<CWrestler>();
        // Teams, escorts and ledger entries use only the part before the semicolon, so that part
        // must stay exactly what WrestlerName returns.
        wrestler->m_name = WrestlerName(i) + ";The Number " + std::to_string(i);
        wrestler->m_hometown = "Springfield";
        // Every tenth wrestler is escorted by the next one, and the remainder wraps the last back
        // to the first: of 991 wrestlers, 990 gets wrestler 0. Every twentieth has an escort who
        // interferes, which is half of those escorted.
        wrestler->m_escort = i % 10 == 0 ? WrestlerName((i + 1) % wrestlers) : "None";
        wrestler->m_escortInterferes = i % 20 == 0;
        // The multipliers share no factor with their moduli, so each ability takes every value of
        // its range: 4 to 10 for vitality, 3 to 10 for the other three.
        wrestler->m_strength = 3 + i % 8;
        wrestler->m_speed = 3 + (i * 3) % 8;
        wrestler->m_vitality = 4 + (i * 5) % 7;
        wrestler->m_charisma = 3 + (i * 7) % 8;
        wrestler->m_alignment = static_cast<EAlignment>(i % 3);
        // 37 shares no factor with 100, so any hundred wrestlers in a row hold each push from 0 to
        // 99 once, in scattered order.
        wrestler->m_push = (i * 37) % 100;
        GiveMoves(*wrestler, moves, i);
        federation->AddWrestler(std::move(wrestler));
    }
    // Team t pairs wrestlers 2t and 2t + 1, so nobody is in two teams. With an odd count the last
    // wrestler has none.
    for (int t = 0; t < wrestlers / 2 && t < kMaxTeams; ++t) {
        auto team = std::make_unique<CTeam>();
        team->m_name = TeamName(t);
        team->m_escort = "None";
        team->m_finisher = "Double Impact";
        team->m_members[0] = WrestlerName(2 * t);
        team->m_members[1] = WrestlerName(2 * t + 1);
        federation->AddTeam(std::move(team));
    }
    // The number runs on across both sorts, so the team titles are 5 to 7. MakeLedger names
    // singles titles 0 to 4 by the same text.
    for (int k = 0; k < 8; ++k) {
        auto title = std::make_unique<CTitle>();
        title->m_name = (k < 5 ? "Singles Title " : "Team Title ") + std::to_string(k);
        title->m_isTeamTitle = k >= 5;
        federation->AddTitle(std::move(title));
    }
    for (const char* name : {"Jim", "Jerry", "Joey", "Jesse"}) {
        auto commentator = std::make_unique<CCommentator>();
        commentator->m_name = name;
        commentator->m_alignment = EAlignment::Neutral;
        federation->AddCommentator(std::move(commentator));
    }
    for (const char* name : {"Earl", "Dave"}) {
        auto referee = std::make_unique<CReferee>();
        referee->m_name = name;
        federation->AddReferee(std::move(referee));
    }
    federation->Tidy();
    return federation;
}

// The program directory: the two default gimmicks, a full commentary bank, com.dat.
// A ledger of `shows` shows of ten singles matches each among the first 1,000 wrestlers of
// MakeFederation, the first of each a title match; the first-named wrestler wins.
inline SLedger MakeLedger(const CFederation& federation, int shows) {
    SLedger ledger;
    for (int s = 0; s < shows; ++s) {
        SLedgerShow show;
        show.federation = federation.m_name;
        show.event = "Weekly Show " + std::to_string(s);
        // One show a day over months of 28 days, which keeps every date valid. Show 299 falls on
        // 2025-11-20, and show 336 would start again at 2025-01-01.
        show.date = "2025-" + std::string(s / 28 % 12 < 9 ? "0" : "") +
                    std::to_string(1 + s / 28 % 12) + "-" + (s % 28 < 9 ? "0" : "") +
                    std::to_string(1 + s % 28);
        show.format = "html";
        show.report = "results/missing.htm";
        for (int m = 0; m < 10; ++m) {
            // 7 shares no factor with 1000, so every 100 shows name each of the 1,000 wrestlers
            // first, and so as winner, exactly once. The opponent is 1 to 10 places further on,
            // never the same wrestler: show 14, match 3 gives 143 * 7 % 1000 = 1 against 5.
            const int a = (s * 10 + m) * 7 % 1000;
            const int b = (a + 1 + m) % 1000;
            show.entries.push_back({"singles",
                                    {WrestlerName(a), WrestlerName(b)},
                                    m == 0 ? "Singles Title " + std::to_string(s % 5) : "",
                                    WrestlerName(a),
                                    "pin",
                                    "the ring",
                                    false});
        }
        ledger.shows.push_back(std::move(show));
    }
    return ledger;
}

// Paths are made by plain joining, so dir must end with a slash. Throws as soon as one of the
// files cannot be written.
inline void WriteProgramDir(const std::string& dir) {
    std::filesystem::create_directories(dir + "gimmicks");
    std::filesystem::create_directories(dir + "commentary");
    std::filesystem::create_directories(dir + "results");
    // Both gimmicks have the same locations and weapon and differ only in name.
    if (!MakeArena("Standard").Save(dir + "gimmicks/standard.q3g") ||
        !MakeArena("Over the Top").Save(dir + "gimmicks/Battle Royal.q3g"))
        throw std::runtime_error("cannot write the gimmicks in " + dir);
    CCommentaryBank bank;
    for (int c = 0; c < kCategoryCount; ++c)
        for (int l = 0; l < 5; ++l)
            bank.m_lines[c][l] = "Line " + std::to_string(l) + ": what a sight, #ATT# and #REC#!";
    if (!bank.SavePath(dir + "commentary/default.qcm"))
        throw std::runtime_error("cannot write the commentary bank in " + dir);
    Commercials commercials;
    for (int k = 0; k < 10; ++k)
        commercials[k] = "#EVENT# is brought to you by sponsor " + std::to_string(k) + ".";
    if (!WriteCommercials(dir, commercials))
        throw std::runtime_error("cannot write com.dat in " + dir);
}

// The card entries as the card file would book them.
struct SBookingPlan {
    // Holds an EEntryKind value as an int. It also decides what participants index: teams for the
    // tag kinds, wrestlers for the others.
    int kind = kSingles;
    std::vector<int> participants; // wrestler or team indexes
    // Read only for matches and battle royals; BookCard ignores it for segments and tournaments.
    int winner = -1;
};

// Books `plans` into a card through the booking rules; throws on a refusal.
inline std::unique_ptr<CCard> BookCard(const std::vector<SBookingPlan>& plans,
                                       CFederation& federation, const CGimmick& standard,
                                       const CGimmick& royal, bool forWeb = true) {
    auto card = std::make_unique<CCard>();
    card->m_eventName = "Bench Night";
    card->m_format = forWeb ? &kHtmlFormat : &kTextFormat;
    CRandom random; // the finishes drawn at booking
    for (const SBookingPlan& plan : plans) {
        auto entry = std::make_unique<CCardEntry>();
        entry->m_kind = static_cast<EEntryKind>(plan.kind);
        // Stays empty for commercial breaks and tournaments, whose booking calls hand back no
        // refusal here.
        std::optional<std::string> refusal;
        SMatchChoice choice;
        choice.participants = plan.participants;
        choice.winner = plan.winner;
        choice.gimmickPath = DefaultGimmickPath(static_cast<EEntryKind>(plan.kind));
        switch (plan.kind) {
        case kBattleRoyal:
            refusal = BookBattleRoyal(choice, royal, federation, *entry, random);
            break;
        case kTextBlock:
            refusal =
                BookTextBlock("Backstage", "The {champion} speaks.\nThe crowd roars.", *entry);
            break;
        case kCommercialBreak:
            BookCommercialBreak(*entry);
            break;
        case kCrewChange:
            refusal = BookCrewChange({1, 2, 3, -1}, 1, 1, *entry);
            break;
        case kTournament: {
            // A tournament is booked by name, not by index, and its plan must list at least eight
            // wrestlers, as the loop reads exactly that many.
            std::array<std::string, 8> slots;
            for (int i = 0; i < 8; ++i)
                slots[i] = federation.m_wrestlers[plan.participants[i]]->FirstName();
            BookTournament(slots, std::nullopt, federation, *entry);
            break;
        }
        default:
            refusal = BookMatch(choice, standard, federation, *entry, random);
            break;
        }
        // One refusal abandons the whole card, so a benchmark cannot end up timing a card with
        // fewer entries than planned.
        if (refusal)
            throw std::runtime_error("booking refused: " + *refusal);
        card->Append(std::move(entry));
    }
    return card;
}

// 80 matches of the two- to four-sided kinds, ten 30-man battle royals, ten segments.
inline std::vector<SBookingPlan> HundredEntryCard(int wrestlers, int teams) {
    // The two counters run on through the whole card, so consecutive entries draw different people
    // until the roster is used up and starts again.
    std::vector<SBookingPlan> plans;
    int w = 0;
    int t = 0;
    // Both counts must be above zero for the remainder, and a list holds no one twice only while n
    // is no larger than the roster. The battle royals therefore need at least 30 wrestlers.
    auto nextWrestlers = [&](int n) {
        std::vector<int> list;
        for (int i = 0; i < n; ++i)
            list.push_back(w++ % wrestlers);
        return list;
    };
    auto nextTeams = [&](int n) {
        std::vector<int> list;
        for (int i = 0; i < n; ++i)
            list.push_back(t++ % teams);
        return list;
    };
    const int matchKinds[7] = {kSingles,     kThreeWay,   kFourWay,       kTag,
                               kThreeWayTag, kFourWayTag, kTagElimination};
    for (int m = 0; m < 80; ++m) {
        // 80 matches over 7 kinds make 11 full rounds and 3 more, so singles, three-way and
        // four-way come up 12 times and the tag kinds 11 times.
        const int kind = matchKinds[m % 7];
        const int n = ParticipantCount(static_cast<EEntryKind>(kind));
        plans.push_back(
            {kind, IsTagKind(static_cast<EEntryKind>(kind)) ? nextTeams(n) : nextWrestlers(n), -1});
        if (m % 8 == 7) {
            // After every eighth match come a segment and a battle royal, ten of each, which
            // brings the card to 100 entries. The sum relies on the three segment kinds being
            // consecutive from kTextBlock: match 7 adds a text block, 15 the next kind, 23 the
            // third, and 31 a text block again.
            const int segment = kTextBlock + (m / 8) % 3;
            plans.push_back({segment, {}, -1});
            plans.push_back({kBattleRoyal, nextWrestlers(30), -1});
        }
    }
    return plans;
}

// The card file of a booking plan, as qorv-cli reads it.
inline std::string CardJson(const std::vector<SBookingPlan>& plans, const CFederation& federation) {
    // Indexed by the entry kind, so the order must follow the values of EEntryKind.
    static const char* const kinds[12] = {
        "singles",      "three-way",       "four-way",     "tag",  "three-way-tag",
        "four-way-tag", "tag-elimination", "battle-royal", "text", "commercial",
        "crew",         "tournament"};
    std::string json = "{ \"event\": \"Bench Night\", \"format\": \"html\", \"entries\": [\n";
    for (std::size_t e = 0; e < plans.size(); ++e) {
        const SBookingPlan& plan = plans[e];
        json += std::string(e ? ",\n" : "") + "  { \"kind\": \"" + kinds[plan.kind] + "\"";
        // Appends a list of names to the entry being written. The generated names hold no quotes
        // or backslashes, so they go in without escaping.
        auto names = [&](const char* key, bool teams) {
            json += std::string(", \"") + key + "\": [";
            for (std::size_t i = 0; i < plan.participants.size(); ++i) {
                const std::string name =
                    teams ? federation.m_teams[plan.participants[i]]->m_name
                          : federation.m_wrestlers[plan.participants[i]]->FirstName();
                json += std::string(i ? ", " : "") + "\"" + name + "\"";
            }
            json += "]";
        };
        // The comparison relies on the match kinds coming first in the enum, with the battle royal
        // last among them. In the raw string below, \n stays two characters, which a JSON reader
        // turns into a line break.
        if (plan.kind <= kBattleRoyal)
            names(IsTagKind(static_cast<EEntryKind>(plan.kind)) ? "teams" : "wrestlers",
                  IsTagKind(static_cast<EEntryKind>(plan.kind)));
        else if (plan.kind == kTextBlock)
            json +=
                R"(, "description": "Backstage", "body": "The {champion} speaks.\nThe crowd roars.")";
        else if (plan.kind == kCrewChange)
            json += R"(, "commentators": ["Jerry", "Jesse", "Jim"], "referee": "Earl")";
        json += " }";
    }
    return json + "\n] }\n";
}

// The files of a generated world, as qorv-cli reads them.
struct SWorldFiles {
    std::string programDir; // ends with a slash
    std::string federation;
    std::string card100;  // the 100-entry card
    std::string royal100; // a 100-man battle royal
    std::string single;   // one singles match
};

// Writes a world of `wrestlers` wrestlers of `moves` moves each into `out`.
inline SWorldFiles WriteWorld(const std::string& out, int wrestlers, int moves) {
    // Later paths are joined straight onto dir, so it gets a slash unless it has one.
    const std::string dir = out.empty() || out.back() == '/' ? out : out + "/";
    std::filesystem::create_directories(dir);
    // Changes the program directory for the whole process, and must come before the ProgramDir()
    // calls that follow, which read it back.
    SetProgramDir(dir + "prog");
    WriteProgramDir(ProgramDir());
    auto federation = MakeFederation(wrestlers, moves);
    SWorldFiles files{ProgramDir(), dir + "fed.qfd", dir + "card100.json", dir + "royal100.json",
                      dir + "single.json"};
    if (!federation->Save(files.federation))
        throw std::runtime_error("cannot write " + files.federation);
    // The names come from the federation just saved, so the card files and fed.qfd agree. Each
    // stream is a temporary that closes at the end of its statement, so the files are complete
    // when the paths are returned.
    std::ofstream(files.card100) << CardJson(HundredEntryCard(wrestlers, federation->m_teamCount),
                                             *federation);
    // Takes every second wrestler, 0 to 198, so the federation needs at least 199 of them.
    SBookingPlan royal{kBattleRoyal, {}, -1};
    for (int i = 0; i < 100; ++i)
        royal.participants.push_back(i * 2);
    std::ofstream(files.royal100) << CardJson({royal}, *federation);
    std::ofstream(files.single) << CardJson({{kSingles, {0, 1}, -1}}, *federation);
    return files;
}

} // namespace qorv::bench
