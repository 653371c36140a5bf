/*
 * Checks that a wrestler or a move survives being written and read again. CompareWrestler goes
 * through a wrestler's fields and calls SameMove for each of his moves, while WeightAfterSave
 * allows for the one field a save changes. Differences in a wrestler stop the run through Require,
 * but SameMove only returns a result, so its caller must act on it.
 */
#pragma once
// Record comparisons of the roster fuzz targets: a record written and read back must equal
// the one written.

#include "FuzzSupport.h"

#include "roster/Records.h"
#include "roster/Text.h"

#include <string>

namespace qorv::fuzz {

// The weight a written and re-read wrestler has: the leading number, "225" for 0.
inline std::string WeightAfterSave(const std::string& weight) {
    // "250 lbs" becomes "250", and a text whose number is 0 becomes "225".
    const int number = AtoI(weight);
    return number == 0 ? std::string("225") : std::to_string(number);
}

// A field added to CMove must be added here too, or its loss in a save goes unnoticed.
inline bool SameMove(const CMove& a, const CMove& b) {
    return a.m_name == b.m_name && a.m_texts == b.m_texts &&
           a.m_attackerStandingBefore == b.m_attackerStandingBefore &&
           a.m_attackerStandingAfter == b.m_attackerStandingAfter &&
           a.m_receiverStandingBefore == b.m_receiverStandingBefore &&
           a.m_receiverStandingAfter == b.m_receiverStandingAfter && a.m_lift == b.m_lift &&
           a.m_damage == b.m_damage && a.m_type == b.m_type && a.m_illegal == b.m_illegal &&
           a.m_highRisk == b.m_highRisk;
}

// Pass the record before the save as a and the one read back as b.
inline void CompareWrestler(const CWrestler& a, const CWrestler& b) {
    Require(a.m_name == b.m_name, "wrestler name");
    Require(a.m_hometown == b.m_hometown, "wrestler hometown");
    Require(a.m_stable == b.m_stable, "wrestler stable");
    Require(a.m_ringIntro == b.m_ringIntro, "wrestler ring intro");
    Require(a.m_escort == b.m_escort, "wrestler escort");
    Require(a.m_escortInterferes == b.m_escortInterferes && a.m_strength == b.m_strength &&
                a.m_speed == b.m_speed && a.m_vitality == b.m_vitality &&
                a.m_charisma == b.m_charisma && a.m_wins == b.m_wins && a.m_losses == b.m_losses &&
                a.m_alignment == b.m_alignment && a.m_push == b.m_push,
            "wrestler numbers");
    // Only a's weight is converted; b's must already be in the saved form.
    Require(WeightAfterSave(a.m_weight) == b.m_weight, "wrestler weight");
    Require(a.m_height == b.m_height, "wrestler height");
    Require(a.m_moveCount == b.m_moveCount, "wrestler move count");
    // The equal move counts checked above keep the index valid for b.
    for (int i = 0; i < a.m_moveCount; ++i)
        Require(SameMove(*a.m_moves[i], *b.m_moves[i]), "wrestler move");
    Require(a.m_titles == b.m_titles, "wrestler titles");
}

} // namespace qorv::fuzz
