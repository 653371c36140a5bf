// The move editor's and the move library editor's rules.

#include "shell/MoveEditing.h"
#include "platform/Program.h"
#include "roster/MoveLibrary.h"
#include "support/ScriptedDesktop.h"

#include "roster/CoreTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace qorv {
namespace {

// Each test works in a temporary program directory with an empty "moves" folder, so there is no
// moves.qms until a test puts one there. m_move is a ready move whose only text stands in slot 1.
class MoveEditingTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_oldDir = ProgramDir();
        SetProgramDir(m_dir.Dir());
        std::filesystem::create_directory(m_dir.Path("moves"));
        m_move.m_name = "Slam";
        m_move.m_texts[1] = "#ATT# slams #REC#";
    }
    void TearDown() override { SetProgramDir(m_oldDir); }

    test::CTempDir m_dir;
    std::string m_oldDir;
    CScopedSeam m_seam;
    CMove m_move;
};

// The name is checked before the texts, and the first failure is the only one reported. The move
// is written only when both checks pass.
TEST_F(MoveEditingTest, OkNeedsAUniqueNameThenOneText) {
    const std::vector<std::string> others{"Suplex", "Armbar"};
    SMoveForm form = MoveFormOf(m_move);
    struct SCase {
        std::string name;
        std::string text;
        const char* message;
    };
    // "SUPLEX" clashes with "Suplex" because letter case is ignored, and it gets the same message
    // as an empty name. Its text is empty too, which proves the order of the checks. "Slam" is the
    // move's own name and not among the others, so it may stay.
    const SCase cases[] = {{"", "t", kMoveNameRequired},
                           {"SUPLEX", "", kMoveNameRequired},
                           {"Slam", "", kMoveTextRequired},
                           {"Slam", "t", nullptr}};
    for (const SCase& c : cases) {
        m_seam.desktop.messages.clear();
        form.name = c.name;
        form.texts = {"", "", c.text};
        form.damage = 8;
        // A fresh copy for each case, so that an accepted form can't hide a refused one that wrote
        // to the move.
        CMove move = m_move;
        EXPECT_EQ(ConfirmMove(form, others, move), c.message == nullptr) << c.name;
        if (c.message) {
            ASSERT_EQ(m_seam.desktop.messages.size(), 1u);
            EXPECT_EQ(m_seam.desktop.messages[0].text, c.message);
            EXPECT_EQ(move.m_texts[1], "#ATT# slams #REC#"); // unchanged
        } else {
            // The form replaces the texts as a whole: slot 1 is emptied and the new text lands in
            // slot 2, where the form had it.
            EXPECT_EQ(move.m_texts[1], "");
            EXPECT_EQ(move.m_texts[2], "t");
            EXPECT_EQ(move.m_damage, 8);
        }
    }
}

// Damage runs from 1 to 11. A step inside the range moves by one, as 5 to 4, and a step at either
// end gives the same value back.
TEST_F(MoveEditingTest, DamageButtonsStopAtOneAndEleven) {
    EXPECT_EQ(LowerDamage(1), 1);
    EXPECT_EQ(LowerDamage(5), 4);
    EXPECT_EQ(RaiseDamage(11), 11);
    EXPECT_EQ(RaiseDamage(10), 11);
}

TEST_F(MoveEditingTest, MoveSetOpensEmptyWhenMissingAndSavesInLibraryOrder) {
    CMoveLibrary library;
    // A missing file is no error: the set opens empty, and the first save creates it.
    ASSERT_TRUE(OpenMoveSet(library, m_dir.Path("moves/new.qms")));
    EXPECT_EQ(library.Count(), 0);
    library.Append(m_move);
    CMove armbar = m_move;
    armbar.m_name = "Armbar";
    library.Append(armbar);
    ASSERT_TRUE(SaveMoveSet(library, m_dir.Path("moves/new.qms")));
    EXPECT_TRUE(m_seam.desktop.messages.empty());
    // The folder "gone" doesn't exist, so this save fails and gives the only message so far.
    EXPECT_FALSE(SaveMoveSet(library, m_dir.Path("gone/new.qms")));
    ASSERT_EQ(m_seam.desktop.messages.size(), 1u);
    EXPECT_EQ(m_seam.desktop.messages[0].text,
              "Could not save " + m_dir.Path("gone/new.qms") + ": no such file or directory");
    m_seam.desktop.messages.clear();
    CMoveLibrary back;
    ASSERT_TRUE(OpenMoveSet(back, m_dir.Path("moves/new.qms")));
    ASSERT_EQ(back.Count(), 2);
    // "Slam" was appended before "Armbar" and still comes first, so saving doesn't sort by name.
    EXPECT_EQ(back.At(0)->m_name, "Slam");

    // Afterwards the library holds moves/moves.qms again, or nothing with the message.
    ReloadMovesLibrary(back);
    // moves.qms is missing here, and the two moves of the edited set must not stay behind as if
    // they were the library.
    EXPECT_EQ(back.Count(), 0);
    ASSERT_EQ(m_seam.desktop.messages.size(), 1u);
    EXPECT_EQ(m_seam.desktop.messages[0].title, kAppTitle);
    EXPECT_EQ(m_seam.desktop.messages[0].text,
              "The moves file could not be found, make sure it is in the Qorv directory.");
    std::filesystem::copy_file(m_dir.Path("moves/new.qms"), m_dir.Path("moves/moves.qms"));
    ReloadMovesLibrary(back);
    EXPECT_EQ(back.Count(), 2);
}

TEST_F(MoveEditingTest, ASetTooLargeToLoadIsNotOpenedAndTheRoomIsKept) {
    CMoveLibrary library;
    // Fills the library to its limit; the numbered names keep the moves distinct.
    for (int i = 0; i < kMaxMoves; ++i) {
        m_move.m_name = "M" + std::to_string(i);
        library.Append(m_move);
    }
    EXPECT_FALSE(CanAddLibraryMove(library));
    EXPECT_EQ(m_seam.desktop.messages.back().text, kMoveSetFull);
    // The first line of a move set is its count. 301 is one more than the room of 300, so the
    // count alone is enough to refuse the file.
    test::WriteFile(m_dir.Path("moves/big.qms"), "301\r\n");
    EXPECT_FALSE(OpenMoveSet(library, m_dir.Path("moves/big.qms")));
    EXPECT_EQ(test::ReadFile(m_dir.Path("moves/big.qms")), "301\r\n");
    // Said whether the moves library comes back or not (here it is missing: said too).
    const auto& said = m_seam.desktop.messages;
    // The first message is the full set's from above, so the refusal is the second. Anything after
    // it comes from reloading the moves library.
    ASSERT_GE(said.size(), 2u);
    EXPECT_EQ(said[1].title, kMessageTitle);
    EXPECT_EQ(said[1].text, "The file lists 301 moves; a move set has room for 300.");
}

} // namespace
} // namespace qorv
