#pragma once
// The rating of a match: a pure function of what happened in it (the tally), the entry and
// who took part, as points 0-100 and stars in quarter steps, with the terms that made it.

#include "formats/ReportFormats.h"
#include "narration/MatchContext.h"
#include "narration/ShowRating.h"
#include "roster/Records.h"

#include <optional>
#include <string>
#include <vector>

namespace qorv {

class CCard;
class CFederation;
struct CCardEntry;
struct SReportFormat;

struct SRatedWrestler {
    int side = 0; // the wrestler's side (team) in the match
    int strength = 5;
    int speed = 5;
    int vitality = 5;
    int charisma = 5;
    int push = 50;
    EAlignment alignment = EAlignment::Neutral;
};

struct SRatingInput {
    SMatchTally tally;
    int exchanges = 0;
    int way = -1; // the finish's way code, -1 for none
    bool titleChanged = false;
    int kind = 0; // the entry's kind
    bool titleAtStake = false;
    ECardPlace place = ECardPlace::Middle;
    std::vector<SRatedWrestler> wrestlers;
    double rosterPush = 50; // the roster's mean push
};

enum class ERatingGroup { Work, Drama, Heat, Finish, Context, Length };
// Its word in the term table and the ledger ("work", "drama", ...).
const char* RatingGroupName(ERatingGroup group);

// One term of a rating: its points (negative for a cost) and what it stands for in words.
struct SRatingTerm {
    ERatingGroup group;
    std::string name;  // "near falls"
    std::string words; // "four near falls, one after a finisher"
    double points = 0;
};

struct SMatchRating {
    int version = 0;  // the formula's
    int points = 0;   // 0..100
    int quarters = 0; // stars in quarter steps, 0..20; 0 is a dud
    std::vector<SRatingTerm> terms;
};

SMatchRating RateMatch(const SRatingInput& input);

// The entry's rating input, after it has run to `outcome`; nullopt for an entry that is not
// rated (segments, tournaments) or a match that was not held. `rosterPush`, when given, is
// RosterPush(federation) found before (a run changes no push).
std::optional<SRatingInput> RatingInputOf(const CCardEntry& entry, const SMatchOutcome& outcome,
                                          const CFederation& federation, ECardPlace place,
                                          std::optional<double> rosterPush = std::nullopt);
// The mean push of the roster.
double RosterPush(const CFederation& federation);
// The place of every entry of `card` among its rated entries (CardPlaces), by index.
std::vector<ECardPlace> CardPlacesOf(const CCard& card);

// "four near falls, one after a finisher; face against heel; cost: count-out finish": the two
// largest terms for and the largest against.
std::string WhyWords(const SMatchRating& rating);
// The stars and the why: "★★★½ — four near falls, ...".
std::string WhyLine(const SReportFormat& format, const SMatchRating& rating);
// The whole term table, one line a term, then the total.
std::string TermTable(const SMatchRating& rating);

// The show's rating of its matches' ratings, by card entry (RateShowPoints).
SShowRating RateShow(const std::vector<std::optional<SMatchRating>>& ratings,
                     const std::vector<ECardPlace>& places);

// Every rated match of the card with its whole term table, then the show's rating and its
// match of the night, in plain text (stars as "***1/2").
std::string RatingTables(const CCard& card, const std::vector<std::optional<SMatchRating>>& ratings,
                         const std::vector<ECardPlace>& places);

} // namespace qorv
