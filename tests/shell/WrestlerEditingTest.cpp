// The wrestler editor's rules without a window: checks in order, what is stored, the changes
// that reach the roster at once, the move picker and the interchange export.

#include "shell/WrestlerEditing.h"
#include "platform/Program.h"
#include "roster/Federation.h"
#include "roster/MoveLibrary.h"
#include "roster/Random.h"
#include "roster/TextLines.h"
#include "shell/EditorText.h"
#include "support/ScriptedDesktop.h"

#include "roster/CoreTestSupport.h"

#include <gtest/gtest.h>

namespace qorv {
namespace {

// Only the name and the first text are set, and the other fields keep their CMove defaults, so
// tests can tell moves apart by name alone.
CMove NamedMove(const std::string& name) {
    CMove move;
    move.m_name = name;
    move.m_texts[0] = "#ATT# hits #REC#";
    return move;
}

// The reference is taken before the pointer is moved into the federation. Moving a unique_ptr does
// not move the object it owns, so the reference stays good for as long as the federation keeps the
// wrestler.
CWrestler& AddWrestler(CFederation& federation, const std::string& names) {
    auto wrestler = std::make_unique<CWrestler>();
    wrestler->m_name = names;
    CWrestler& added = *wrestler;
    federation.AddWrestler(std::move(wrestler));
    return added;
}

// A team value of 1 puts the title in the team list, and the default 0 puts it in the singles
// list.
void AddTitle(CFederation& federation, const std::string& name, int team = 0) {
    auto title = std::make_unique<CTitle>();
    title->m_name = name;
    title->m_isTeamTitle = team;
    federation.AddTitle(std::move(title));
}

// The program directory is shared by the whole process, so SetUp saves it before pointing it at
// the temporary one and TearDown puts it back. Without that, later tests would run with a
// directory that is gone. The edited wrestler starts with one move, Suplex, in slot 0, and the
// move tests count on that.
class WrestlerEditingTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_oldDir = ProgramDir();
        SetProgramDir(m_dir.Dir());
        m_edited.m_name = "Edited";
        m_edited.AppendMove(NamedMove("Suplex"));
    }
    void TearDown() override { SetProgramDir(m_oldDir); }

    SWrestlerForm ValidForm() {
        SWrestlerForm form = OpenWrestlerForm(m_edited, m_federation);
        form.names = "Edited";
        return form;
    }
    // Titles are left out. The list grows over the whole test, so a test that checks several cases
    // has to clear it in between.
    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        for (const auto& message : m_seam.desktop.messages)
            texts.push_back(message.text);
        return texts;
    }

    test::CTempDir m_dir;
    std::string m_oldDir;
    CScopedSeam m_seam;
    CFederation m_federation;
    CWrestler m_edited; // out of the federation, as while its editor is open
};

// ConfirmWrestler reports one failure at a time, so each refused row must yield exactly one
// message, even when several things are wrong with the form.
TEST_F(WrestlerEditingTest, OkChecksInOrderAndTheFirstFailingOneStops) {
    AddWrestler(m_federation, "Rock;Rocky");
    struct SCase {
        std::string names;
        bool moves;
        std::string weight;
        std::string height;
        std::string message; // empty: accepted
    };
    // The rows pin the order by failing more than one check. "Rock;The Rock" without moves is also
    // a duplicate, yet the message is about moves. Only the part before the first semicolon is
    // compared, so it clashes with "Rock;Rocky". "rock" passes because this test heeds letter
    // case.
    const SCase cases[] = {
        {"", false, "", "", kWrestlerNameRequired},
        {"   ", true, "", "", kWrestlerNameRequired},
        {"Rock;The Rock", false, "", "", kWrestlerMovesRequired},
        {"Rock;The Rock", true, "", "", kWrestlerExists},
        {"  Rock", true, "", "", kWrestlerExists}, // the file would drop the blanks
        {"rock", true, "", "", kWrestlerWeightRequired},
        {"rock", true, "250", "", kWrestlerHeightRequired},
        {"rock", true, "250", "6'1\"", ""},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.names + "/" + c.weight);
        // A new wrestler for each row starts with an empty name, so a name left by an earlier row
        // cannot hide a store that should not have happened.
        CWrestler wrestler;
        if (c.moves)
            wrestler.AppendMove(NamedMove("Slam"));
        SWrestlerForm form;
        form.names = c.names;
        form.weight = c.weight;
        form.height = c.height;
        m_seam.desktop.messages.clear();
        const int count = m_federation.m_wrestlerCount;
        EXPECT_EQ(ConfirmWrestler(form, wrestler, m_federation), c.message.empty());
        if (c.message.empty()) {
            EXPECT_TRUE(Messages().empty());
            EXPECT_EQ(wrestler.m_name, "rock");
            EXPECT_TRUE(m_federation.m_changed);
        } else {
            EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
            EXPECT_EQ(wrestler.m_name, ""); // nothing stored
        }
        // Confirming stores into the wrestler it was given and never adds it to the roster, so the
        // count stays the same for accepted rows too.
        EXPECT_EQ(m_federation.m_wrestlerCount, count);
    }
}

// WrestlerRefusal returns the message instead of showing it, and nullopt means the action may go
// ahead. Which checks run depends on the action passed in.
TEST_F(WrestlerEditingTest, ProfilePageAndExportRunTheirOwnChecks) {
    AddWrestler(m_federation, "Rock");
    SWrestlerForm form;
    form.names = "Rock;The Rock";
    // No weight or height needed for the page, but the duplicate test stands.
    EXPECT_EQ(WrestlerRefusal(form, m_edited, m_federation, EWrestlerAction::ProfilePage),
              std::optional<std::string>(kWrestlerExists));
    form.names = "Rocky";
    EXPECT_EQ(WrestlerRefusal(form, m_edited, m_federation, EWrestlerAction::ProfilePage),
              std::nullopt);
    // The export has no duplicate test but needs weight and height.
    form.names = "Rock";
    EXPECT_EQ(WrestlerRefusal(form, m_edited, m_federation, EWrestlerAction::Export),
              std::optional<std::string>(kWrestlerWeightRequired));
}

TEST_F(WrestlerEditingTest, StoresTheFormWithTheWeightRule) {
    AddTitle(m_federation, "World");
    SWrestlerForm form = ValidForm();
    form.names = "  Ace;The Ace";
    form.hometown = "Port|land\r\n";
    form.alignment = EAlignment::Heel;
    form.escort = "None";
    // Numbers are read from the front: the blank is skipped and reading stops at the x, which
    // leaves -12. Empty text, as in the losses, becomes 0.
    form.push = " -12x";
    form.wins = "1234";
    form.losses = "";
    form.height = "5'9\"";
    // "A Title" is not among the federation's titles. StoreWrestlerForm gets no federation to
    // check against, so it stores the names as they come, from slot 0 on, and leaves the remaining
    // slots empty.
    form.titles = {"A Title", "World"};
    // With the flag false, a weight that does not begin with a nonzero number becomes 225, as for
    // "abc" and "0". One that does is kept as typed, so "250lb" keeps its letters. With the flag
    // true, the typed text is stored unchanged.
    const std::pair<std::string, std::string> weights[] = {
        {"abc", "225"}, {"0", "225"}, {"250lb", "250lb"}, {"+7", "+7"}};
    for (const auto& [typed, stored] : weights) {
        form.weight = typed;
        StoreWrestlerForm(form, m_edited, false);
        EXPECT_EQ(m_edited.m_weight, stored) << typed;
        StoreWrestlerForm(form, m_edited, true);
        EXPECT_EQ(m_edited.m_weight, typed);
    }
    // These values come from the last store in the loop, the one with the flag true.
    EXPECT_EQ(m_edited.m_name, "Ace;The Ace");
    EXPECT_EQ(m_edited.m_hometown, "Portland");
    EXPECT_EQ(m_edited.m_alignment, EAlignment::Heel);
    EXPECT_EQ(m_edited.m_push, -12);
    EXPECT_EQ(m_edited.m_wins, 1234);
    EXPECT_EQ(m_edited.m_losses, 0);
    EXPECT_EQ(m_edited.m_titles[0], "A Title");
    EXPECT_EQ(m_edited.m_titles[1], "World");
    EXPECT_EQ(m_edited.m_titles[2], "");
}

TEST_F(WrestlerEditingTest, OpeningListsKnownTitlesAndFindsTheEscortIgnoringCase) {
    AddTitle(m_federation, "World");
    AddWrestler(m_federation, "zed");
    AddWrestler(m_federation, "Bob;Bobby");
    // The titles sit in slots 3 and 5 with gaps around them. The form closes the gaps and drops
    // "Gone", which the federation does not know.
    m_edited.m_titles[3] = "World";
    m_edited.m_titles[5] = "Gone";
    // "BOB" is matched against the first name of "Bob;Bobby", and the form takes the roster's
    // spelling, so it equals an entry of EscortItems. An escort who is not in the roster falls
    // back to "None".
    m_edited.m_escort = "BOB";
    const SWrestlerForm form = OpenWrestlerForm(m_edited, m_federation);
    EXPECT_EQ(form.titles, std::vector<std::string>{"World"});
    EXPECT_EQ(form.escort, "Bob");
    EXPECT_EQ(EscortItems(m_federation), (std::vector<std::string>{"None", "Bob", "zed"}));
    m_edited.m_escort = "Nobody";
    EXPECT_EQ(OpenWrestlerForm(m_edited, m_federation).escort, "None");
}

TEST_F(WrestlerEditingTest, StatisticButtonsStopAtZeroAndAtStatMax) {
    struct SCase {
        int stat, statMax;
        int raised, lowered;
    };
    // The last two rows start above the maximum. Raising 8 of 5 leaves 8 and does not cut it down
    // to 5, while lowering still takes one off and gives 7.
    const SCase cases[] = {{0, 10, 1, 0}, {10, 10, 10, 9}, {8, 5, 8, 7}, {3, 0, 3, 2}};
    for (const SCase& c : cases) {
        int stat = c.stat;
        RaiseStat(stat, c.statMax);
        EXPECT_EQ(stat, c.raised) << c.stat << " of " << c.statMax;
        stat = c.stat;
        LowerStat(stat);
        EXPECT_EQ(stat, c.lowered) << c.stat << " of " << c.statMax;
    }

    // The editor's buttons mark the federation only when the statistic moved.
    m_federation.m_statMax = 5;
    int stat = 5;
    ChangeWrestlerStat(stat, true, m_federation);
    EXPECT_EQ(stat, 5);
    EXPECT_FALSE(m_federation.m_changed);
    ChangeWrestlerStat(stat, false, m_federation);
    EXPECT_EQ(stat, 4);
    EXPECT_TRUE(m_federation.m_changed);
}

TEST_F(WrestlerEditingTest, AddMoveCopiesUnlessTheNameIsThereOrTheListIsFull) {
    CMove library = NamedMove("Suplex");
    EXPECT_FALSE(AddWrestlerMove(m_edited, library)); // same name
    library.m_name = "SUPLEX";
    EXPECT_FALSE(AddWrestlerMove(m_edited, library)); // letter case ignored
    CMove slam = NamedMove("Slam");
    slam.m_damage = 9;
    slam.m_type = kCover;
    slam.m_highRisk = 1;
    // The copy must not take over the used mark, so this 1 has to come back as 0 while damage,
    // type and high risk are carried over.
    slam.m_used = 1;
    ASSERT_TRUE(AddWrestlerMove(m_edited, slam));
    const CMove& copy = *m_edited.m_moves[1];
    EXPECT_EQ(copy.m_damage, 9);
    EXPECT_EQ(copy.m_type, kCover);
    EXPECT_EQ(copy.m_highRisk, 1);
    EXPECT_EQ(copy.m_used, 0);
    // The names are numbered from the current count, so no two are alike and the refusal that
    // follows can only come from the full list.
    while (m_edited.m_moveCount < kMaxMoves)
        m_edited.AppendMove(NamedMove("M" + std::to_string(m_edited.m_moveCount)));
    EXPECT_FALSE(AddWrestlerMove(m_edited, NamedMove("One more")));
    EXPECT_EQ(m_edited.m_moveCount, kMaxMoves);

    // AddWrestlerMove has no federation parameter, so the adds above left the flag alone. Removing
    // does take the federation and marks it at once.
    EXPECT_FALSE(m_federation.m_changed);
    RemoveWrestlerMove(m_edited, 0, m_federation);
    EXPECT_TRUE(m_federation.m_changed);
    EXPECT_EQ(m_edited.m_moveCount, kMaxMoves - 1);
    // Removing slot 0 moves the later moves down by one, so Slam goes from slot 1 to 0 and the
    // freed last slot becomes null.
    EXPECT_EQ(m_edited.m_moves[0]->m_name, "Slam");
    EXPECT_EQ(m_edited.m_moves[kMaxMoves - 1], nullptr);
}

TEST_F(WrestlerEditingTest, RandomSetAddsAtMostTheLibraryAndStopsAtThreeHundred) {
    CMoveLibrary library;
    for (int i = 0; i < 10; ++i)
        library.Append(NamedMove("Move " + std::to_string(i)));
    const std::vector<std::string> lines = MovePickerLines(library);
    // The fixed clock supplies the seed, so each run draws the same numbers. The checks still only
    // set bounds, which keeps them from depending on a particular draw.
    CRandom random(m_seam.clock.seconds);
    CWrestler fresh;
    const int added = AddRandomMoveSet(fresh, lines, library, random);
    EXPECT_EQ(added, fresh.m_moveCount);
    EXPECT_GT(added, 0);
    EXPECT_LE(added, 10);

    CMoveLibrary big;
    for (int i = 0; i < 200; ++i)
        big.Append(NamedMove("Big " + std::to_string(i)));
    CWrestler full;
    // At 290 moves there is room for ten more, so even a library of 200 may add at most ten.
    while (full.m_moveCount < 290)
        full.AppendMove(NamedMove("Own " + std::to_string(full.m_moveCount)));
    EXPECT_LE(AddRandomMoveSet(full, MovePickerLines(big), big, random), 10);
    EXPECT_LE(full.m_moveCount, kMaxMoves);
    EXPECT_EQ(AddRandomMoveSet(fresh, {}, library, random),
              0); // an empty library draws nothing useful
}

TEST_F(WrestlerEditingTest, AddFileCopiesItsMovesAndAMissingFileSaysSo) {
    CMoveLibrary file;
    // The name is already in his list, so only Slam counts: AddMoveFile returns 1 and the move
    // count goes from 1 to 2.
    file.Append(NamedMove("Suplex")); // already his
    file.Append(NamedMove("Slam"));
    ASSERT_TRUE(file.Save(m_dir.Path("set.qms")));
    EXPECT_EQ(AddMoveFile(m_edited, m_dir.Path("set.qms")), 1);
    EXPECT_EQ(m_edited.m_moveCount, 2);
    EXPECT_EQ(AddMoveFile(m_edited, m_dir.Path("missing.qms")), 0);
    EXPECT_EQ(Messages(), std::vector<std::string>{"The moves file could not be found, make sure "
                                                   "it is in the Qorv directory."});
}

TEST_F(WrestlerEditingTest, AddingATitleTakesItFromOtherWrestlersAtOnce) {
    AddTitle(m_federation, "World");
    CWrestler& holder = AddWrestler(m_federation, "Holder");
    // The title goes straight into slot 4, which shows that the search for a holder does not stop
    // at the first, empty slot.
    holder.m_titles[4] = "World";
    SWrestlerForm form = ValidForm();
    // The holder loses the title as soon as it is picked, before the form is confirmed, so the
    // federation is marked as changed here.
    EXPECT_TRUE(AddWrestlerTitle(form, "World", m_federation));
    EXPECT_FALSE(holder.HoldsTitle("World"));
    EXPECT_TRUE(m_federation.m_changed);
    EXPECT_FALSE(AddWrestlerTitle(form, "WORLD", m_federation));

    // Picks beyond the tenth are ignored and leave their holders alone.
    for (int i = 0; i < 9; ++i)
        EXPECT_TRUE(AddWrestlerTitle(form, "T" + std::to_string(i), m_federation));
    holder.m_titles[0] = "Eleventh";
    EXPECT_FALSE(AddWrestlerTitle(form, "Eleventh", m_federation));
    EXPECT_TRUE(holder.HoldsTitle("Eleventh"));
    EXPECT_EQ(form.titles.size(), 10u);
    // World was added first, yet T0 leads, so the list does not keep the order of adding.
    EXPECT_EQ(form.titles.front(), "T0");
}

TEST_F(WrestlerEditingTest, PickerListsAreAlphabetical) {
    CMoveLibrary library;
    for (const char* name : {"suplex", "Armbar", "Slam", "armbar"})
        library.Append(NamedMove(name));
    // Letter case is ignored when sorting. A plain byte comparison would put "Slam" before
    // "armbar".
    EXPECT_EQ(MovePickerLines(library),
              (std::vector<std::string>{"Armbar", "armbar", "Slam", "suplex"}));
    AddTitle(m_federation, "World");
    AddTitle(m_federation, "Tag", 1);
    AddTitle(m_federation, "Cruiser");
    EXPECT_EQ(TitlePickerLines(m_federation, false),
              (std::vector<std::string>{"Cruiser", "World"}));
    EXPECT_EQ(TitlePickerLines(m_federation, true), std::vector<std::string>{"Tag"});
}

TEST_F(WrestlerEditingTest, ExportWritesTheFormAndLeavesTheRecordAlone) {
    AddWrestler(m_federation, "Edited"); // no duplicate test for the export
    m_edited.m_strength = 9;
    SWrestlerForm form = ValidForm();
    form.hometown = "Elsewhere";
    form.weight = "abc";
    // This path answers the save chooser. Each export uses up one entry, so the failing export
    // below needs its own.
    m_seam.desktop.files.push_back(m_dir.Path("out.qim"));
    ASSERT_TRUE(ExportWrestlerForm(form, m_edited, m_federation));
    EXPECT_EQ(m_seam.desktop.choices.back().filter,
              "QORV Import files (*.qim)|*.qim|All files (*.*)|*.*||");
    // The form's hometown goes to the file only, and the wrestler being edited keeps his empty
    // one.
    EXPECT_EQ(m_edited.m_hometown, "");
    EXPECT_FALSE(m_federation.m_changed);

    // Reading the file back with the wrestler's own reader shows what was written: "abc" became
    // 225 by the weight rule, and strength 9 came from the record.
    auto in = CLineReader::FromFile(m_dir.Path("out.qim"));
    ASSERT_TRUE(in);
    CWrestler back;
    ASSERT_TRUE(back.Read(*in));
    EXPECT_EQ(back.m_hometown, "Elsewhere");
    EXPECT_EQ(back.m_weight, "225");
    EXPECT_EQ(back.m_strength, 9);
    EXPECT_EQ(back.m_moveCount, 1);

    m_seam.desktop.files.push_back(m_dir.Path("no/such/folder/out.qim"));
    EXPECT_FALSE(ExportWrestlerForm(form, m_edited, m_federation));
    EXPECT_EQ(Messages().back(), "Could not save " + m_dir.Path("no/such/folder/out.qim") +
                                     ": no such file or directory");
}

TEST(EditorText, DropsFieldAndLineEndsAndClipsWithoutSplittingACharacter) {
    EXPECT_EQ(EditorText("a|b\r\nc", 10), "abc");
    EXPECT_EQ(EditorText("abcdef", 4), "abcd");
    // The é takes two bytes, C3 and A9. A plain cut at three bytes would leave C3 alone as broken
    // text, so the result ends after "ab".
    EXPECT_EQ(EditorText("ab\xC3\xA9", 3), "ab"); // an é does not fit in one byte
    // Only blanks and tabs at the front are dropped, and the trailing blank stays.
    EXPECT_EQ(StoredName("  \tName "), "Name ");
    EXPECT_EQ(StoredName("   "), "");
}

} // namespace
} // namespace qorv
