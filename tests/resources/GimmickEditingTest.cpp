/*
 * Tests the logic behind the gimmick editor's windows, with fields passed in as plain values. What
 * the user typed is checked in a fixed order, stripped of characters the gimmick file cannot hold
 * and stored in a CGimmick, which SaveEditedGimmick finally writes. Location editing carries state
 * between calls: the transition on show decides where the typed texts go, so SelectTransition and
 * Ok must be called in the order the user acts.
 */
#include "resources/GimmickEditing.h"

#include "resources/ResourceFixture.h"

#include <gtest/gtest.h>

namespace qorv {
namespace {

using GimmickEditingFile = test::CProgramDirTest;

TEST_F(GimmickEditingFile, SaveRefusesInOrderThenWritesWhatReadsBack) {
    CGimmick g;
    g.m_locations[1].m_name = "Floor";
    // Name and first location are both missing here, and only the name is reported: it is checked
    // first.
    EXPECT_EQ(SaveEditedGimmick(g, "", Path("gimmicks/g.q3g")), kGimmickNameRequired);
    // A named second location does not stand in for the first.
    EXPECT_EQ(SaveEditedGimmick(g, "Cage", Path("gimmicks/g.q3g")), kLocationOneRequired);
    EXPECT_FALSE(std::filesystem::exists(Path("gimmicks/g.q3g")));

    g.m_locations[0].m_name = "Ring";
    EXPECT_EQ(SaveEditedGimmick(g, "Cage", Path("missing/g.q3g")),
              "Could not save " + Path("missing/g.q3g") + ": no such file or directory");
    // The name takes a single line in the file, so the line break is removed and the file reads
    // back as "CageMatch".
    EXPECT_EQ(SaveEditedGimmick(g, "Cage\nMatch", Path("gimmicks/g.q3g")), std::nullopt);

    CGimmick back;
    ASSERT_TRUE(back.Load(Path("gimmicks/g.q3g")));
    EXPECT_EQ(back.m_name, "CageMatch");
    // The unreachable floor got its way in from the ring.
    EXPECT_EQ(back.m_locations[0].m_transitions[1].m_texts[0],
              "#ATT# and #REC# move from Ring to Floor");
    // No location could end the match, so saving gave the first one pinfalls.
    EXPECT_EQ(back.m_locations[0].m_pinfalls, 1);
}

TEST(GimmickEditing, SlotTexts) {
    CGimmick g;
    g.m_locations[3].m_name = "Crowd";
    g.m_weapons[9].m_name = "Chair";
    // Labels count from 1 although the index counts from 0, and an unnamed slot still shows its
    // brackets.
    EXPECT_EQ(LocationSlotText(g.m_locations[2]), "loc3 ()");
    EXPECT_EQ(LocationSlotText(g.m_locations[3]), "loc4 (Crowd)");
    EXPECT_EQ(WeaponSlotText(g.m_weapons[9]), "weapon10 (Chair)");
    const auto places = WeaponPlaces(g);
    EXPECT_EQ(places[0], "All Locations");
    // Entry 0 stands for all locations, so location i is entry i + 1: Crowd has index 3 and is
    // found at 4.
    EXPECT_EQ(places[4], "loc4 (Crowd)");
}

TEST(GimmickEditing, ResetEmptiesTheLocationAndEveryWayIntoIt) {
    CGimmick g;
    for (int i = 0; i < 5; ++i) {
        g.m_locations[i].m_name = "L" + std::to_string(i);
        // Every pair is linked in both directions, so the test can tell the ways out of location
        // 3, the ways into it and the links that do not touch it.
        for (int j = 0; j < 5; ++j)
            if (i != j)
                g.m_locations[i].m_transitions[j] = {"L" + std::to_string(j), {"go", "", ""}};
    }
    g.m_locations[3].m_countOut = 1;
    g.m_locations[3].m_canFight = 0;
    // Clears both directions, unlike CGimmick::ResetLocation, which leaves the ways in. Otherwise
    // other locations would still point at the emptied slot.
    ResetLocationAndWaysIn(g, 3);
    const CLocation& reset = g.m_locations[3];
    EXPECT_EQ(reset.m_name, "");
    EXPECT_EQ(reset.m_countOut, 0);
    // An emptied location goes back to its defaults, and fighting is allowed by default, so this
    // is 1 while the other flag is 0.
    EXPECT_EQ(reset.m_canFight, 1);
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(reset.m_transitions[i].Exists());
        EXPECT_FALSE(g.m_locations[i].m_transitions[3].Exists()) << i;
        EXPECT_EQ(g.m_locations[i].m_transitions[3].m_target, "") << i;
    }
    EXPECT_TRUE(g.m_locations[0].m_transitions[1].Exists());
    EXPECT_TRUE(g.m_locations[4].m_transitions[2].Exists());
}

// Fills in the two required fields and leaves the rest at their defaults, so a case sets only what
// it is about.
SLocationFields Named(std::string name, std::string floor) {
    SLocationFields f;
    f.name = std::move(name);
    f.floor = std::move(floor);
    return f;
}

TEST(LocationEditing, OkChecksInOrderAndStoresNothingWhenRefused) {
    struct Case {
        int location;
        SLocationFields fields;
        TransitionTexts typed;
        std::optional<std::string> message;
    };
    SLocationFields wins = Named("Top", "steel");
    // A location where the attacker wins ends the match, so it is accepted with no way out.
    wins.attackerWins = true;
    const Case cases[] = {
        {1, Named("", ""), {"go", "", ""}, kLocationNameRequired},
        {1, Named("Floor", ""), {"go", "", ""}, kLocationFloorRequired},
        {1, Named("Floor", "mats"), {"", "", ""}, kTransitionRequired},
        {1, wins, {"", "", ""}, std::nullopt},
        {0, Named("Ring", "canvas"), {"", "", ""}, std::nullopt}, // loc1 needs no way out
        {1, Named("Floor", "mats"), {"", "", "go"}, std::nullopt},
    };
    for (const Case& c : cases) {
        CGimmick g;
        CLocationEditing editing(g, c.location);
        editing.SelectTransition(0, {}); // nothing typed yet: shown stays loc1
        EXPECT_EQ(editing.Ok(c.fields, c.typed), c.message) << c.fields.name;
        const CLocation& l = g.m_locations[c.location];
        // A refused Ok must leave the new gimmick's location with no name and no win flag; an
        // accepted one has both stored.
        EXPECT_EQ(l.m_name, c.message ? "" : c.fields.name);
        EXPECT_EQ(l.m_attackerWins, c.message ? 0 : int(c.fields.attackerWins));
    }
}

TEST(LocationEditing, TextsAreStoredWhenAnotherTransitionIsSelected) {
    CGimmick g;
    g.m_locations[0].m_name = "Ring";
    g.m_locations[2].m_name = "Ramp";
    CLocationEditing editing(g, 2);
    EXPECT_EQ(editing.Shown(), 0);
    EXPECT_TRUE(editing.TextsEditable());
    // The texts belong to the transition shown until now, the one to location 0, and are stored
    // there before slot 2 is shown. The bar separates fields in the file and a line break ends a
    // record, so both are stripped. The target takes the other location's name.
    editing.SelectTransition(2, {"#ATT# rolls| out", "line\r\nbreak", ""});
    const CTransition& toRing = g.m_locations[2].m_transitions[0];
    EXPECT_EQ(toRing.m_texts[0], "#ATT# rolls out");
    EXPECT_EQ(toRing.m_texts[1], "linebreak");
    EXPECT_EQ(toRing.m_target, "Ring");
    EXPECT_EQ(editing.Shown(), 2);
    EXPECT_FALSE(editing.TextsEditable()); // the way to itself

    // Refused before the texts are taken: the ones stored earlier stay.
    editing.SelectTransition(0, {"", "", ""});
    EXPECT_EQ(editing.Ok(Named("Ramp", ""), {"", "", ""}), kLocationFloorRequired);
    EXPECT_EQ(toRing.m_texts[0], "#ATT# rolls out");
    // The floor is now given, so Ok takes the empty texts first and only then finds no way out.
    // The way to the Ring has therefore lost its texts and its target, even though Ok refuses.
    EXPECT_EQ(editing.Ok(Named("Ramp", "wood"), {"", "", ""}), kTransitionRequired);
    EXPECT_FALSE(toRing.Exists());
    EXPECT_EQ(toRing.m_target, "");
    EXPECT_EQ(editing.Ok(Named("Ramp", "wood"), {std::string(120, 'a'), "", ""}), std::nullopt);
    EXPECT_EQ(toRing.m_texts[0], std::string(98, 'a'));
}

TEST(WeaponEditing, FlagsPlaceAndWeaponsAtThePlace) {
    CGimmick g;
    // A weapon broken during a match holds 2. The form shows that as a ticked box, and applying
    // the form writes back 1.
    g.m_weapons[4].m_willBreak = 2;
    SWeaponFields f = WeaponFields(g.m_weapons[4]);
    EXPECT_TRUE(f.willBreak);
    f.name = "Ladder|";
    f.slammedOn = true;
    // Places count from 1 here because 0 means all locations, so place 2 marks the location at
    // index 1.
    f.location = 2;
    ApplyWeapon(g, 4, f);
    const CWeapon& w = g.m_weapons[4];
    EXPECT_EQ(w.m_name, "Ladder");
    EXPECT_EQ(w.m_willBreak, 1);
    EXPECT_EQ(w.m_slammedOn, 1);
    EXPECT_EQ(w.m_location, 2);
    EXPECT_EQ(g.m_locations[1].m_weaponsHere, 1);

    f.location = 0; // all locations: no location changes
    ApplyWeapon(g, 5, f);
    // Only the mark from the first weapon is left: a weapon for all locations sets none.
    for (int i = 0; i < kMaxLocations; ++i)
        EXPECT_EQ(g.m_locations[i].m_weaponsHere, i == 1 ? 1 : 0);
}

TEST(TweakEditing, TypedNumbersAreReadLikeANumberBox) {
    CGimmick g;
    std::array<std::string, kParamCount> typed;
    for (int i = 0; i < kParamCount; ++i)
        typed[i] = std::to_string(i + 10);
    // Reading skips leading blanks and stops at the first character that is not part of the
    // number: " 7z" gives 7, and "x", with no digits, gives 0. The other boxes hold their index
    // plus 10, so a value stored in the wrong place would show.
    typed[kCallMove] = "-1";
    typed[kTryPin] = "x";
    typed[kStrength] = " 7z";
    ApplyTweaks(g, typed);
    EXPECT_EQ(g.m_params[kCallMove], -1);
    EXPECT_EQ(g.m_params[kTryPin], 0);
    EXPECT_EQ(g.m_params[kStrength], 7);
    EXPECT_EQ(g.m_params[kCountOut], 20);
}

} // namespace
} // namespace qorv
