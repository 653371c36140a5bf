/*
 * Turns the choices made for one card entry into a filled CCardEntry, or into the message that
 * refuses them. The match and battle royal bookings check everything first, then fill a heap copy
 * of the entry and move it over the original, so a refusal returns with the caller's entry
 * unchanged. The other bookings write straight into the entry, those that can refuse doing so
 * before their first write. Entries refer to wrestlers and teams by raw pointers taken from the
 * federation's own records, so they stay valid only as long as those records do. ChoiceOfEntry
 * goes the other way and recovers indexes by comparing these pointers.
 */
#include "card/Booking.h"

#include "platform/Program.h"
#include "resources/Gimmick.h"
#include "roster/Federation.h"
#include "roster/Random.h"
#include "roster/RosterIndex.h"
#include "roster/Text.h"

#include <algorithm>
#include <memory>

namespace qorv {

namespace {

// Compares each pair once, so {3, 7, 3} is caught at i = 0, j = 2. An empty or single-element list
// has no pair and gives false.
bool HasDuplicates(const std::vector<int>& participants) {
    for (std::size_t i = 0; i < participants.size(); ++i)
        for (std::size_t j = i + 1; j < participants.size(); ++j)
            if (participants[i] == participants[j])
                return true;
    return false;
}

// An empty list passes, so callers check the number of participants separately.
bool ValidIndexes(const std::vector<int>& indexes, int count) {
    for (int index : indexes)
        if (index < 0 || index >= count)
            return false;
    return true;
}

// A team fields someone when one of its member slots names a roster wrestler; every slot
// is looked up, empty ones included, as the match flows do.
bool TeamHasRosterWrestler(const CTeam& team, CFederation& federation, const CRosterIndex* roster) {
    // With an index the lookup goes through it, otherwise through the federation; both give a
    // negative result for a name they do not find.
    for (const std::string& member : team.m_members)
        if ((roster ? roster->Wrestler(member) : federation.FindWrestler(member)) >= 0)
            return true;
    return false;
}

// Changes the roster record as a side effect: the wrestler's m_displayName stays on the first
// alternative after booking.
std::string FirstName(CWrestler& wrestler) {
    wrestler.PickFirstAlternative();
    return wrestler.m_displayName;
}

// Way options as the match dialog would list them, without touching the entry.
int CountWayOptions(const CGimmick& gimmick) {
    // The options go into a scratch entry because their number is needed while the booking can
    // still be refused, before any copy of the real entry exists.
    auto probe = std::make_unique<CCardEntry>();
    BuildWayOptions(gimmick, *probe);
    return probe->m_wayOptionCount;
}

} // namespace

// The 0 for other kinds is what makes BookMatch refuse them, so a new match kind has to be added
// here before it can be booked.
int ParticipantCount(EEntryKind kind) {
    switch (kind) {
    case kSingles:
    case kTag:
    case kTagElimination:
        return 2;
    case kThreeWay:
    case kThreeWayTag:
        return 3;
    case kFourWay:
    case kFourWayTag:
        return 4;
    default:
        return 0;
    }
}

std::string DefaultGimmickPath(EEntryKind kind) {
    return DefaultGimmickPath(kind, ProgramDir());
}

std::string DefaultGimmickPath(EEntryKind kind, const std::string& programDir) {
    return programDir +
           (kind == kBattleRoyal ? "gimmicks/Battle Royal.q3g" : "gimmicks/standard.q3g");
}

void ShowFirstNames(CFederation& federation) {
    for (int i = 0; i < federation.m_wrestlerCount; ++i)
        federation.m_wrestlers[i]->PickFirstAlternative();
}

bool TakesPart(EEntryKind kind, const std::vector<int>& participants, int wrestler,
               const CFederation& federation) {
    // For the singles kinds both sides are wrestler indexes and compare directly. For the tag
    // kinds the participants are team indexes, so the wrestler has to be matched by name against
    // the members.
    if (!IsTagKind(kind)) {
        for (int participant : participants)
            if (participant == wrestler)
                return true;
        return false;
    }
    if (wrestler < 0 || wrestler >= federation.m_wrestlerCount)
        return false;
    const std::string name = federation.m_wrestlers[wrestler]->FirstName();
    for (int index : participants) {
        // A team index outside the roster is skipped, not treated as an error; BookMatch has
        // already refused such indexes by the time it calls this.
        if (index < 0 || index >= federation.m_teamCount)
            continue;
        for (const std::string& member : federation.m_teams[index]->m_members)
            if (member == name)
                return true;
    }
    return false;
}

std::optional<std::string> BookMatch(const SMatchChoice& choice, const CGimmick& gimmick,
                                     CFederation& federation, CCardEntry& entry, CRandom& random,
                                     const CRosterIndex* roster) {
    const EEntryKind kind = entry.m_kind;
    const int count = ParticipantCount(kind);
    const bool tag = IsTagKind(kind);
    // This has to come first: everything below indexes the federation's lists with these values
    // without checking them again. The same numbers mean teams for tag kinds and wrestlers
    // otherwise, hence the two limits.
    if (count == 0 || static_cast<int>(choice.participants.size()) != count ||
        !ValidIndexes(choice.participants,
                      tag ? federation.m_teamCount : federation.m_wrestlerCount))
        return "The match needs " + std::to_string(count) + (tag ? " teams" : " wrestlers");
    if (choice.winner < -1 || choice.winner >= count)
        return std::string("The winner must be one of the participants");

    if (HasDuplicates(choice.participants))
        return std::string(kDuplicateParticipants);

    for (const SRunIn& runIn : choice.runIns) {
        if (runIn.wrestler < 0 || runIn.wrestler >= federation.m_wrestlerCount)
            return std::string("A run-in must be a wrestler of the roster");
        bool attacks = false;
        // Only the flags of real participants count. In a singles match count is 2, so a row with
        // just attacks[2] set is no run-in at all: it is accepted even for a participant and
        // stores nothing below.
        for (int j = 0; j < count; ++j)
            attacks = attacks || runIn.attacks[j];
        if (attacks && TakesPart(kind, choice.participants, runIn.wrestler, federation))
            return FormatS(kRunInTakesPart, federation.m_wrestlers[runIn.wrestler]->FirstName());
    }

    if (tag)
        for (int index : choice.participants) {
            const CTeam& team = *federation.m_teams[index];
            if (!TeamHasRosterWrestler(team, federation, roster))
                return FormatS(kTeamWithoutWrestlers, team.m_name);
        }

    // Options are numbered from 1 and 0 leaves the finish to the program, so the upper bound is
    // inclusive: with 5 options, 0 to 5 pass and 6 is refused.
    const int optionCount = CountWayOptions(gimmick);
    if (choice.wayOption < 0 || choice.wayOption > optionCount)
        return std::string("The finish must be one of the gimmick's way options");
    // Checked before filling because DrawOption needs at least one option to draw from. Kinds that
    // do not draw at booking may still be left to the program with a gimmick that offers none.
    if (DrawsFinishAtBooking(kind, choice.wayOption) && optionCount == 0)
        return std::string(kNoWayToFinish);

    // Every check passed: fill a copy and hand it over whole.
    auto booked = std::make_unique<CCardEntry>(entry);
    booked->m_gimmickPath = ClipText(choice.gimmickPath, CCardEntry::kGimmickPathWidth);
    std::vector<std::string> names;
    if (tag) {
        for (int i = 0; i < count; ++i) {
            CTeam* team = federation.m_teams[choice.participants[i]].get();
            booked->m_teams[i] = team;
            names.push_back(team->m_name);
        }
        booked->m_teamCount = count;
    } else {
        for (int i = 0; i < count; ++i) {
            CWrestler* wrestler = federation.m_wrestlers[choice.participants[i]].get();
            booked->m_wrestlers[i] = wrestler;
            names.push_back(FirstName(*wrestler));
        }
        booked->m_wrestlerCount = count;
    }
    booked->m_forcedWinner = choice.winner;

    // The copy still carries the run-ins of an earlier booking of this entry, so the rows are
    // emptied before the chosen ones are set. Flags are only ever switched on afterwards, which is
    // how several rows for one wrestler merge.
    for (auto& row : booked->m_interference)
        row = {};
    for (const SRunIn& runIn : choice.runIns)
        for (int j = 0; j < count; ++j)
            if (runIn.attacks[j])
                booked->m_interference[runIn.wrestler][j] = 1;

    // Must precede the finish: both the chosen option and the draw are read from the options
    // stored in the entry.
    BuildWayOptions(gimmick, *booked);
    if (choice.wayOption > 0) {
        booked->m_forcedLocation = booked->m_wayOptions[choice.wayOption].location;
        booked->m_forcedWay = booked->m_wayOptions[choice.wayOption].way;
    } else if (DrawsFinishAtBooking(kind, choice.wayOption)) {
        DrawOption(*booked, random);
    } else {
        booked->m_forcedWay = kWayAuto;
    }

    // Clipped before the list text is built, so the list shows the title exactly as the entry
    // keeps it.
    booked->m_title = ClipText(choice.title, CCardEntry::kTitleWidth);
    const std::string& title = booked->m_title;
    // The first check leaves only 2, 3 or 4 here, so the default case is the four-way match and
    // names holds four elements. Tag matches of three and four teams share the wrestlers' formats,
    // with team names in their place.
    switch (count) {
    case 2:
        booked->m_listText = tag ? ListTextTeams(names[0], names[1], title)
                                 : ListTextTwo(names[0], names[1], title, gimmick.m_name);
        break;
    case 3:
        booked->m_listText = ListTextThree(names[0], names[1], names[2], title, gimmick.m_name);
        break;
    default:
        booked->m_listText =
            ListTextFour(names[0], names[1], names[2], names[3], title, gimmick.m_name);
        break;
    }
    Clip(booked->m_listText, CCardEntry::kListTextWidth);
    // The only write to the caller's entry, after the last step that could refuse.
    entry = std::move(*booked);
    return std::nullopt;
}

SMatchChoice ChoiceOfEntry(const CCardEntry& entry, const CFederation& federation) {
    SMatchChoice choice;
    const bool tag = IsTagKind(entry.m_kind);
    const int count = tag ? entry.m_teamCount : entry.m_wrestlerCount;
    for (int i = 0; i < count && i < kMaxEntryWrestlers; ++i) {
        // Found by record identity, not by name, so a renamed wrestler or team is still
        // recognised.
        int found = -1;
        if (tag) {
            // The bound on i keeps m_teams[i] within its array, which is separate from the
            // wrestlers' and has its own size.
            for (int t = 0; t < federation.m_teamCount && i < kMaxEntryTeams; ++t)
                if (federation.m_teams[t].get() == entry.m_teams[i])
                    found = t;
        } else {
            for (int w = 0; w < federation.m_wrestlerCount; ++w)
                if (federation.m_wrestlers[w].get() == entry.m_wrestlers[i])
                    found = w;
        }
        if (found >= 0)
            choice.participants.push_back(found);
    }
    choice.gimmickPath = entry.m_gimmickPath;
    choice.title = entry.m_title.empty() ? std::string(kNonTitleMatch) : entry.m_title;
    choice.winner =
        entry.m_forcedWinner >= 0 && entry.m_forcedWinner < count ? entry.m_forcedWinner : -1;
    // A battle royal's finish is drawn anew at each booking and its run-ins are unused, so both
    // keep their defaults.
    if (entry.m_kind == kBattleRoyal)
        return choice;
    // Looks for the stored place and way among the entry's own options, from 1 as BookMatch stored
    // them; the first match wins. If none matches, the choice stays 0.
    if (entry.m_forcedWay >= kWayPin)
        for (int k = 1; k <= entry.m_wayOptionCount && k <= kMaxWayOptions; ++k)
            if (entry.m_wayOptions[k].location == entry.m_forcedLocation &&
                entry.m_wayOptions[k].way == entry.m_forcedWay) {
                choice.wayOption = k;
                break;
            }
    // Limited by the roster and by the table, whichever is smaller, since row r stands for
    // wrestler r. Rows without a flag produce no run-in.
    const int rows = std::min(federation.m_wrestlerCount, kInterferenceRows);
    for (int r = 0; r < rows; ++r) {
        SRunIn runIn{r, {}};
        bool any = false;
        for (int j = 0; j < count && j < 4; ++j)
            if (entry.m_interference[r][j]) {
                runIn.attacks[j] = true;
                any = true;
            }
        if (any)
            choice.runIns.push_back(runIn);
    }
    return choice;
}

std::optional<std::string> BookBattleRoyal(const SMatchChoice& choice, const CGimmick& gimmick,
                                           CFederation& federation, CCardEntry& entry,
                                           CRandom& random) {
    // From 4 to kMaxEntryWrestlers inclusive. The size is settled before the indexes, so a short
    // list gets the message about its length even when it also holds a bad index.
    const int count = static_cast<int>(choice.participants.size());
    if (count < 4)
        return std::string(kTooFewForBattleRoyal);
    if (count > kMaxEntryWrestlers)
        return std::string(kBattleRoyalFull);
    if (!ValidIndexes(choice.participants, federation.m_wrestlerCount))
        return std::string("A participant must be a wrestler of the roster");
    if (choice.winner < -1 || choice.winner >= count)
        return std::string("The winner must be one of the participants");
    if (HasDuplicates(choice.participants))
        return std::string(kDuplicateParticipants);
    if (CountWayOptions(gimmick) == 0)
        return std::string(kNoWayToFinish);

    auto booked = std::make_unique<CCardEntry>(entry);
    booked->m_gimmickPath = ClipText(choice.gimmickPath, CCardEntry::kGimmickPathWidth);
    // Fills the options that DrawOption picks from further down.
    BuildWayOptions(gimmick, *booked);
    for (int i = 0; i < count; ++i)
        booked->m_wrestlers[i] = federation.m_wrestlers[choice.participants[i]].get();
    booked->m_wrestlerCount = count;
    booked->m_forcedWinner = choice.winner;
    booked->m_title = ClipText(choice.title, CCardEntry::kTitleWidth);
    DrawOption(*booked, random);
    booked->m_listText = ClipText(ListTextBattleRoyal(count, gimmick.m_name, booked->m_title),
                                  CCardEntry::kListTextWidth);
    entry = std::move(*booked);
    return std::nullopt;
}

void BookTournament(const std::array<std::string, 8>& slots,
                    const std::optional<std::string>& winner, CFederation& federation,
                    CCardEntry& entry) {
    CGimmick gimmick;
    // The path is clipped just as the overload below clips the one it stores, so the file read
    // here is the one the entry names.
    const bool read =
        gimmick.Load(ClipText(DefaultGimmickPath(kTournament), CCardEntry::kGimmickPathWidth));
    BookTournament(slots, winner, federation, entry, read ? &gimmick : nullptr, ProgramDir());
}

void BookTournament(const std::array<std::string, 8>& slots,
                    const std::optional<std::string>& winner, CFederation& federation,
                    CCardEntry& entry, const CGimmick* standard, const std::string& programDir,
                    const CRosterIndex* roster) {
    const auto find = [&](const std::string& name) {
        return roster ? roster->Wrestler(name) : federation.FindWrestler(name);
    };
    entry.m_gimmickPath =
        ClipText(DefaultGimmickPath(kTournament, programDir), CCardEntry::kGimmickPathWidth);
    if (standard)
        BuildWayOptions(*standard, entry);
    else
        entry.m_wayOptionCount = 0;

    entry.m_listText = kListTextTournament;
    // Clears the whole array, not just the eight bracket places, so nobody from an earlier booking
    // remains. Slots keep their positions: if only slots 0 and 2 are filled, m_wrestlers[1] stays
    // null and nobody moves up.
    for (int i = 0; i < kMaxEntryWrestlers; ++i)
        entry.m_wrestlers[i] = nullptr;
    for (int i = 0; i < 8; ++i) {
        if (EqualNoCase(slots[i], "none"))
            continue;
        const int index = find(slots[i]);
        if (index >= 0)
            entry.m_wrestlers[i] = federation.m_wrestlers[index].get();
    }
    // A winner whose name is not found ends up null, the same as leaving the decision to the
    // program.
    entry.m_tournamentWinner = nullptr;
    if (winner) {
        const int index = find(*winner);
        if (index >= 0)
            entry.m_tournamentWinner = federation.m_wrestlers[index].get();
    }
}

std::optional<std::string> BookTextBlock(const std::string& description, const std::string& body,
                                         CCardEntry& entry) {
    // Tested before either field is written, so a refused block keeps its old text. Only the
    // description is clipped; the body is stored whole.
    if (description.empty())
        return std::string(kNoDescription);
    entry.m_listText = ClipText(description, CCardEntry::kDescriptionWidth);
    entry.m_textBody = body;
    return std::nullopt;
}

std::optional<std::string> BookCrewChange(const std::array<int, 4>& commentators, int referee,
                                          int announcer, CCardEntry& entry) {
    // Once an empty slot is seen, a later filled one is refused: {2, 0, -1, -1} passes, while {2,
    // -1, 5, -1} fails at the 5.
    bool ended = false;
    for (int slot : commentators) {
        if (slot < 0)
            ended = true;
        else if (ended)
            return std::string(kCommentatorSlotsOrder);
    }
    // Four empty slots pass the loop, since nothing follows the gap, so the need for a first
    // commentator is checked on its own.
    if (commentators[0] < 0)
        return std::string(kCommentatorSlotsOrder);
    entry.m_commentatorIndex = commentators;
    entry.m_refereeIndex = referee;
    entry.m_announcerIndex = announcer;
    entry.m_listText = kListTextCrew;
    return std::nullopt;
}

void BookCommercialBreak(CCardEntry& entry) {
    entry.m_listText = kListTextCommercial;
}

// The wrestler shortage is reported first when both apply. A missing announcer does not prevent
// booking.
std::optional<std::string> BookEventRefusal(const CFederation& federation) {
    if (federation.m_wrestlerCount < 2)
        return kTwoWrestlersToBook;
    if (federation.m_commentatorCount < 1 || federation.m_refereeCount < 1)
        return kCrewToBook;
    return std::nullopt;
}

} // namespace qorv
