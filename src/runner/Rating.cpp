/*
 * Rates a match by adding up named terms, each with its points and the words that explain them.
 * RatingInputOf gathers the facts from an entry and its outcome, RateMatch runs the term functions
 * group by group, and the sum becomes points and star quarters. The same list of terms then feeds
 * WhyWords for the short reason and TermTable for the full account, so the order in which terms
 * are added is also the order they are printed in. RateShow and RatingTables work on a whole card,
 * matching ratings, places and entries by index.
 */
#include "runner/Rating.h"

#include "card/Booking.h"
#include "card/Card.h"
#include "formats/ReportFormats.h"
#include "narration/RatingWeights.h"
#include "roster/Federation.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace qorv {

namespace {

using namespace rating;

// Words from "no" to "twelve", digits for anything else: 0 gives "no", 13 gives "13".
std::string Count(int n) {
    static const char* const kWords[] = {"no",   "one",    "two",   "three", "four",
                                         "five", "six",    "seven", "eight", "nine",
                                         "ten",  "eleven", "twelve"};
    return n >= 0 && n <= 12 ? kWords[n] : std::to_string(n);
}

// Zero takes the plural, as in "no near falls".
std::string Plural(int n, const std::string& one, const std::string& many) {
    return Count(n) + " " + (n == 1 ? one : many);
}

double Clamp01(double x) {
    return std::clamp(x, 0.0, 1.0);
}

// 1 + keep + keep^2 + ... for n terms, over the infinite sum: 0 for none, towards 1.
double Diminishing(int n, double keep) {
    // With keep 0.5, one gives 0.5, two 0.75 and three 0.875, so each further one adds less. The
    // test for n keeps a negative count from turning the result negative.
    return n <= 0 ? 0.0 : 1.0 - std::pow(keep, n);
}

// The stat is chosen by member pointer. Each value is held to 0-10 before it is added, so one wild
// stat cannot carry the mean; with nobody to measure the answer is the middle value, 5.
double Mean(const std::vector<SRatedWrestler>& wrestlers, int SRatedWrestler::*stat) {
    if (wrestlers.empty())
        return 5;
    double sum = 0;
    for (const SRatedWrestler& w : wrestlers)
        sum += std::clamp(w.*stat, 0, 10);
    return sum / static_cast<double>(wrestlers.size());
}

void Add(std::vector<SRatingTerm>& terms, ERatingGroup group, std::string name, std::string words,
         double points) {
    terms.push_back({group, std::move(name), std::move(words), points});
}

void WorkTerms(const SRatingInput& in, std::vector<SRatingTerm>& terms) {
    // Three means of 0-10 over 30 give a share from 0 to 1.
    const double skill = (Mean(in.wrestlers, &SRatedWrestler::strength) +
                          Mean(in.wrestlers, &SRatedWrestler::speed) +
                          Mean(in.wrestlers, &SRatedWrestler::vitality)) /
                         30.0;
    char text[64];
    std::snprintf(text, sizeof text, "ring skill %.1f of 10", skill * 10);
    // Skill at or below kSkillFloor earns nothing and skill 10 earns all of kSkill; halfway
    // between the two earns half.
    Add(terms, ERatingGroup::Work, "skill", text,
        kSkill * Clamp01((skill * 10 - kSkillFloor) / (10 - kSkillFloor)));

    // Points grow evenly with the number of different moves and stop at kVarietyFull, though the
    // words still give the real number.
    const int distinct = in.tally.distinctMoves;
    Add(terms, ERatingGroup::Work, "variety", Plural(distinct, "move", "different moves"),
        kVariety * Clamp01(distinct / static_cast<double>(kVarietyFull)));

    // Compares the side that landed least with the one that landed most. A side that tried nothing
    // is left out, and -1 in least means no side has been counted yet.
    int most = 0;
    int least = -1;
    for (int s = 0; s < SMatchTally::kSides; ++s) {
        if (in.tally.tried[s] == 0)
            continue;
        most = std::max(most, in.tally.landed[s]);
        least = least < 0 ? in.tally.landed[s] : std::min(least, in.tally.landed[s]);
    }
    // Landing 8 against 10 gives 0.8, "an even contest"; 5 against 10 gives 0.5, one-sided. If
    // nothing landed the share is 0, which also avoids dividing by zero.
    const double even = most > 0 && least >= 0 ? least / static_cast<double>(most) : 0;
    Add(terms, ERatingGroup::Work, "even", even >= 0.6 ? "an even contest" : "a one-sided contest",
        kEven * even);
}

void DramaTerms(const SRatingInput& in, std::vector<SRatingTerm>& terms) {
    const SMatchTally& t = in.tally;
    std::string words = Plural(t.nearFalls, "near fall", "near falls");
    if (t.nearFallsAfterFinisher > 0)
        words += ", " + Count(t.nearFallsAfterFinisher) + " after a finisher";
    // Near falls count for less the more there are, while those after a finisher add a fixed
    // amount each, up to kAfterFinisherMost.
    Add(terms, ERatingGroup::Drama, "near falls", words,
        kNearFalls * Diminishing(t.nearFalls, kNearFallKeep) +
            kAfterFinisher * std::min(t.nearFallsAfterFinisher, kAfterFinisherMost));
    Add(terms, ERatingGroup::Drama, "swings",
        "the advantage changed " +
            (t.advantageChanges == 1 ? std::string("once") : Count(t.advantageChanges) + " times"),
        kSwings * Diminishing(t.advantageChanges, kSwingKeep));
    // Left out of the list when there were none, unlike near falls and swings, which are listed
    // even at zero.
    if (t.submissionsEscaped > 0)
        Add(terms, ERatingGroup::Drama, "escapes",
            Plural(t.submissionsEscaped, "hold escaped", "holds escaped"),
            kEscape * std::min(t.submissionsEscaped, kEscapeMost));
}

void HeatTerms(const SRatingInput& in, std::vector<SRatingTerm>& terms) {
    const double charisma = Mean(in.wrestlers, &SRatedWrestler::charisma) / 10.0;
    Add(terms, ERatingGroup::Heat, "charisma",
        charisma >= 0.7 ? "charismatic workers" : "the workers' charisma", kCharisma * charisma);

    // Push counts relative to the roster, full effect being reached 25 points away from its mean.
    // Wrestlers averaging 60 in a roster of 50 get 10 / 25 = 0.4 of kPush, and those averaging 40
    // get -0.4. With no wrestlers the roster's own mean stands in, so the term is 0.
    double push = 0;
    for (const SRatedWrestler& w : in.wrestlers)
        push += std::clamp(w.push, 0, 100);
    push = in.wrestlers.empty() ? in.rosterPush : push / static_cast<double>(in.wrestlers.size());
    const double above = std::clamp((push - in.rosterPush) / 25.0, -1.0, 1.0);
    Add(terms, ERatingGroup::Heat, "push",
        above >= 0 ? "pushed above the roster" : "pushed below the roster", kPush * above);

    // One slot more than kSides: every side numbered kSides or higher shares the last one, which
    // keeps the index inside the arrays.
    bool face[SMatchTally::kSides + 1] = {};
    bool heel[SMatchTally::kSides + 1] = {};
    for (const SRatedWrestler& w : in.wrestlers) {
        const int side = std::clamp(w.side, 0, SMatchTally::kSides);
        face[side] = face[side] || w.alignment == EAlignment::Face;
        heel[side] = heel[side] || w.alignment == EAlignment::Heel;
    }
    // A face must meet a heel on a different side; a face and a heel teaming together do not
    // count.
    bool faceHeel = false;
    for (int a = 0; a <= SMatchTally::kSides; ++a)
        for (int b = 0; b <= SMatchTally::kSides; ++b)
            faceHeel = faceHeel || (a != b && face[a] && heel[b]);
    if (faceHeel)
        Add(terms, ERatingGroup::Heat, "face against heel", "face against heel", kFaceHeel);
}

void FinishTerms(const SRatingInput& in, std::vector<SRatingTerm>& terms) {
    // Adds exactly one finish term whatever the way, with -1 falling to the default. A finisher
    // changes the term for pins and submissions but not for the other ways.
    switch (in.way) {
    case kWayPin:
    case kWaySubmission:
        if (in.tally.byFinisher)
            Add(terms, ERatingGroup::Finish, "finish", "won with a finisher", kByFinisher);
        else
            Add(terms, ERatingGroup::Finish, "finish",
                in.way == kWayPin ? "a clean pin" : "a clean submission", kCleanFinish);
        break;
    case kWayGetsTo:
        Add(terms, ERatingGroup::Finish, "finish", "won by getting there", kGetsTo);
        break;
    case kWayCountOut:
        Add(terms, ERatingGroup::Finish, "finish", "count-out finish", kCountOutFinish);
        break;
    case kWayDq:
        Add(terms, ERatingGroup::Finish, "finish", "disqualification finish", kDisqualification);
        break;
    default:
        Add(terms, ERatingGroup::Finish, "finish", "no real finish", kNoFinish);
        break;
    }
    // One term however many run-ins there were, added on top of the finish term.
    if (in.tally.runIns > 0)
        Add(terms, ERatingGroup::Finish, "run-in", "a run-in decided it", kRunIn);
}

void ContextTerms(const SRatingInput& in, std::vector<SRatingTerm>& terms) {
    // A title lends nothing to a match too short to be a title match.
    if (in.titleAtStake && in.exchanges >= kStandardLength) {
        Add(terms, ERatingGroup::Context, "title", "title on the line", kTitle);
        // Nested in the title test, so a change of champion in a match shorter than
        // kStandardLength adds nothing either.
        if (in.titleChanged)
            Add(terms, ERatingGroup::Context, "title change", "a new champion", kTitleChange);
    }
    // The words give the full number of shots, while the points stop growing at kWeaponMost.
    if (in.tally.weaponsUsed > 0)
        Add(terms, ERatingGroup::Context, "weapons",
            Plural(in.tally.weaponsUsed, "weapon shot", "weapon shots"),
            kWeaponUse * std::min(in.tally.weaponsUsed, kWeaponMost));
    if (in.place == ECardPlace::MainEvent)
        Add(terms, ERatingGroup::Context, "main event", "the main event", kMainEvent);
}

} // namespace

const char* RatingGroupName(ERatingGroup group) {
    switch (group) {
    case ERatingGroup::Work:
        return "work";
    case ERatingGroup::Drama:
        return "drama";
    case ERatingGroup::Heat:
        return "heat";
    case ERatingGroup::Finish:
        return "finish";
    case ERatingGroup::Context:
        return "context";
    case ERatingGroup::Length:
        return "length";
    }
    // Reached just by a value outside the enum, since each group returns above.
    return "";
}

SMatchRating RateMatch(const SRatingInput& input) {
    SMatchRating rated;
    rated.version = kFormulaVersion;
    Add(rated.terms, ERatingGroup::Work, "base", "a match", kBase);
    WorkTerms(input, rated.terms);
    DramaTerms(input, rated.terms);
    HeatTerms(input, rated.terms);
    FinishTerms(input, rated.terms);
    ContextTerms(input, rated.terms);
    double total = 0;
    for (const SRatingTerm& term : rated.terms)
        total += term.points;
    // A short match cannot pass a cap that rises with each exchange. What is cut off becomes a
    // negative term, so the list still adds up to the total: a sum of 62 under a cap of 40 gets a
    // "length" term of -22. This must come after all other terms, as it needs their sum.
    if (input.exchanges < kShortMatch) {
        const double cap = kCapBase + kCapPerExchange * std::max(input.exchanges, 0);
        if (total > cap) {
            Add(rated.terms, ERatingGroup::Length, "length",
                "only " + Plural(input.exchanges, "exchange", "exchanges"), cap - total);
            total = cap;
        }
    }
    // Held to 0-100 and rounded here, so the terms in the table can add up to slightly or, beyond
    // either limit, clearly more or less than the points shown.
    rated.points = static_cast<int>(std::lround(std::clamp(total, 0.0, 100.0)));
    rated.quarters = QuartersOf(rated.points);
    return rated;
}

std::vector<ECardPlace> CardPlacesOf(const CCard& card) {
    std::vector<int> kinds;
    const int count = std::clamp(card.m_entryCount, 0, kMaxEntries);
    for (int i = 0; i < count; ++i) {
        const CCardEntry* entry = card.m_entries[i].get();
        // An empty slot still gets a kind, -1, so that the places keep the same indexes as the
        // card's entries.
        kinds.push_back(entry ? entry->m_kind : -1);
    }
    return CardPlaces(kinds);
}

std::optional<SRatingInput> RatingInputOf(const CCardEntry& entry, const SMatchOutcome& outcome,
                                          const CFederation& federation, ECardPlace place,
                                          std::optional<double> rosterPush) {
    // An outcome with neither a winner nor a winning team counts as not held.
    if (!IsRatedKind(entry.m_kind) || (!outcome.winner && !outcome.winningTeam))
        return std::nullopt;
    SRatingInput input;
    input.tally = outcome.tally;
    input.exchanges = outcome.exchanges;
    input.way = outcome.way;
    input.titleChanged = outcome.titleChanged;
    input.kind = entry.m_kind;
    // The entry may carry kNonTitleMatch in place of a title, which puts nothing at stake.
    input.titleAtStake = !entry.m_title.empty() && entry.m_title != kNonTitleMatch;
    input.place = place;
    // Empty slots are skipped, so input.wrestlers can be shorter than the entry's counts.
    auto add = [&](const CWrestler* w, int side) {
        if (w)
            input.wrestlers.push_back({side, w->m_strength, w->m_speed, w->m_vitality,
                                       w->m_charisma, w->m_push, w->m_alignment});
    };
    if (IsTagKind(entry.m_kind)) {
        // The counts here and below are held to the array sizes before they serve as loop bounds.
        // The team's index is the side of all its members.
        for (int t = 0; t < std::clamp(entry.m_teamCount, 0, kMaxEntryTeams); ++t) {
            const CTeam* team = entry.m_teams[t];
            if (!team)
                continue;
            for (int m = 0; m < std::clamp(team->m_memberPtrCount, 0, kMaxMembers); ++m)
                add(team->m_memberPtrs[m], t);
        }
    } else {
        // Outside tag matches each wrestler is a side of his own, up to index kSides, which the
        // later ones share.
        for (int i = 0; i < std::clamp(entry.m_wrestlerCount, 0, kMaxEntryWrestlers); ++i)
            add(entry.m_wrestlers[i], std::min(i, SMatchTally::kSides));
    }
    // Finding the mean walks the whole roster, so a caller that rates many runs can pass in the
    // one it found before.
    input.rosterPush = rosterPush ? *rosterPush : RosterPush(federation);
    return input;
}

double RosterPush(const CFederation& federation) {
    double push = 0;
    int counted = 0;
    for (int i = 0; i < std::clamp(federation.m_wrestlerCount, 0, kMaxWrestlers); ++i) {
        if (const CWrestler* w = federation.m_wrestlers[i].get()) {
            // Held to 0-100 just as HeatTerms holds the wrestlers' pushes, so the two means can be
            // compared.
            push += std::clamp(w->m_push, 0, 100);
            ++counted;
        }
    }
    // With no wrestlers on the roster the default of SRatingInput is used, which avoids dividing
    // by zero.
    return counted > 0 ? push / counted : SRatingInput{}.rosterPush;
}

std::string WhyWords(const SMatchRating& rating) {
    std::vector<const SRatingTerm*> good;
    const SRatingTerm* worst = nullptr;
    for (const SRatingTerm& term : rating.terms) {
        // The base is the same for every match and so explains nothing.
        if (term.name == "base")
            continue;
        // A term of 0 points is named on neither side, and a cost has to reach kLeastNamedCost to
        // be named. The strict comparison keeps the first listed of two equal costs.
        if (term.points > 0)
            good.push_back(&term);
        else if (term.points <= -kLeastNamedCost && (!worst || term.points < worst->points))
            worst = &term;
    }
    // The largest first; of equals the one listed first.
    std::stable_sort(good.begin(), good.end(), [](const SRatingTerm* a, const SRatingTerm* b) {
        return a->points > b->points;
    });
    std::string text;
    for (std::size_t i = 0; i < std::min<std::size_t>(good.size(), 2); ++i)
        text += (i ? "; " : "") + good[i]->words;
    // Follows the good terms after a semicolon, or opens the text when there are none.
    if (worst)
        text += (text.empty() ? "cost: " : "; cost: ") + worst->words;
    return text;
}

std::string WhyLine(const SReportFormat& format, const SMatchRating& rating) {
    const std::string words = WhyWords(rating);
    std::string line = StarsText(format, rating.quarters);
    // The dash is written together with the words, so a rating with no reason to name shows its
    // stars alone.
    if (!words.empty())
        line.append(StarsDash(format)).append(words);
    return line;
}

std::string TermTable(const SMatchRating& rating) {
    std::string table;
    char line[160];
    for (const SRatingTerm& term : rating.terms) {
        // The words are added outside the buffer, so their length is not bound by its 160
        // characters. The sign is always printed, which sets costs apart from gains.
        std::snprintf(line, sizeof line, "  %-8s %-18s %+6.1f  ", RatingGroupName(term.group),
                      term.name.c_str(), term.points);
        table += line + term.words + "\n";
    }
    std::snprintf(line, sizeof line, "  %-8s %-18s %6d  formula %d\n", "total", "points",
                  rating.points, rating.version);
    table += line;
    return table;
}

SShowRating RateShow(const std::vector<std::optional<SMatchRating>>& ratings,
                     const std::vector<ECardPlace>& places) {
    // Unrated entries stay in the list as nullopt, so that points and places still line up by
    // index.
    std::vector<std::optional<int>> points;
    for (const std::optional<SMatchRating>& rating : ratings)
        points.push_back(rating ? std::optional(rating->points) : std::nullopt);
    return RateShowPoints(points, places);
}

std::string RatingTables(const CCard& card, const std::vector<std::optional<SMatchRating>>& ratings,
                         const std::vector<ECardPlace>& places) {
    // Numbers entries from 1, and leaves out the list text when the card has no entry at that
    // index.
    auto heading = [&](std::size_t i) {
        const CCardEntry* entry =
            static_cast<int>(i) < card.m_entryCount ? card.m_entries[i].get() : nullptr;
        return "entry " + std::to_string(i + 1) + (entry ? " (" + entry->m_listText + ")" : "");
    };
    std::string text;
    for (std::size_t i = 0; i < ratings.size(); ++i) {
        if (!ratings[i])
            continue;
        // An entry beyond the end of places is treated as a middle one, which prints no place.
        const ECardPlace place = i < places.size() ? places[i] : ECardPlace::Middle;
        text += heading(i) + ": " + StarsText(kTextFormat, ratings[i]->quarters) + ", " +
                std::to_string(ratings[i]->points) + " points" +
                (place == ECardPlace::MainEvent ? ", main event"
                 : place == ECardPlace::Opener  ? ", opener"
                                                : "") +
                "\n" + TermTable(*ratings[i]);
    }
    const SShowRating show = RateShow(ratings, places);
    // A negative index means there is no match of the night, and the show's line is then left out.
    if (show.matchOfTheNight >= 0)
        text += "show: " + StarsText(kTextFormat, show.quarters) + ", " +
                std::to_string(show.points) + " points; match of the night: " +
                heading(static_cast<std::size_t>(show.matchOfTheNight)) + "\n";
    return text;
}

} // namespace qorv
