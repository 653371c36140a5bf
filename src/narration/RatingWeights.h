#pragma once
// Every weight of the match rating. A change to any of them is a new formula version, so
// that a rating kept with a show can say which formula made it.

namespace qorv::rating {

inline constexpr int kFormulaVersion = 1;

// Work: the participants' ring skill (strength, speed, vitality out of 10; nothing at
// kSkillFloor or below), the variety of moves, and how even the exchange of landed moves was.
inline constexpr double kSkill = 16;
inline constexpr double kSkillFloor = 4;
inline constexpr double kVariety = 8;
inline constexpr int kVarietyFull = 60; // distinct moves for the whole variety term
inline constexpr double kEven = 8;

// Drama: near falls with diminishing returns, kick-outs after a finisher-weight move, changes
// of advantage and escaped holds.
inline constexpr double kNearFalls = 16;
inline constexpr double kNearFallKeep = 0.7; // each further near fall adds this much of the last
inline constexpr double kAfterFinisher = 4;  // each, up to kAfterFinisherMost
inline constexpr int kAfterFinisherMost = 3;
inline constexpr double kSwings = 6;
inline constexpr double kSwingKeep = 0.96;
inline constexpr double kEscape = 1.5; // each escaped hold, up to kEscapeMost
inline constexpr int kEscapeMost = 3;

// Heat: charisma out of 10, push above the roster's average, face against heel.
inline constexpr double kCharisma = 10;
inline constexpr double kPush = 6; // per 25 points of push above the roster's mean, at most once
inline constexpr double kFaceHeel = 5;

// Finish.
inline constexpr double kByFinisher = 12;
inline constexpr double kCleanFinish = 6; // a pin or a submission without a finisher
inline constexpr double kGetsTo = 3;
inline constexpr double kCountOutFinish = -8;
inline constexpr double kDisqualification = -12;
inline constexpr double kNoFinish = -15;
inline constexpr double kRunIn = -5; // the booking sent someone in before the finish

// Context.
inline constexpr int kStandardLength = 12; // exchanges a title match needs for its bonus
inline constexpr double kTitle = 6;
inline constexpr double kTitleChange = 4;
inline constexpr double kWeaponUse = 1.5; // each weapon used, up to kWeaponMost
inline constexpr int kWeaponMost = 4;
inline constexpr double kMainEvent = 3;

// The cap by length: a match shorter than kShortMatch exchanges scores at most
// kCapBase + kCapPerExchange per exchange.
inline constexpr int kShortMatch = 10;
inline constexpr double kCapBase = 20;
inline constexpr double kCapPerExchange = 4;

// The show: each match's weight in the mean by its place on the card.
inline constexpr double kMainEventWeight = 3;
inline constexpr double kOpenerWeight = 1.5;
inline constexpr double kMiddleWeight = 1;

// Every rating starts here.
inline constexpr double kBase = 4;

// A cost smaller than this is not worth naming in the why-line.
inline constexpr double kLeastNamedCost = 1;

} // namespace qorv::rating
