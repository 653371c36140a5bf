// The undo stack's roster steps: undone and redone across a delete and a rename, the sample
// federation saves byte for byte as before; a roster changed outside the stack is refused.

#include "shell/RosterUndo.h"

#include "roster/Federation.h"
#include "roster/TextLines.h"
#include "support/ScriptedDesktop.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <variant>

namespace qorv {
namespace {

namespace fs = std::filesystem;

class RosterUndoTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = fs::temp_directory_path() / "qorv-roster-undo";
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        fs::copy_file(QORV_SOURCE_DIR "/data/samples/sample.qfd", m_dir / "sample.qfd");
        ASSERT_TRUE(fed.Load((m_dir / "sample.qfd").string()));
    }
    void TearDown() override { fs::remove_all(m_dir); }

    // The bytes a save of the federation writes (to a file of its own).
    std::string Saved(const std::string& name) {
        const std::string path = (m_dir / name).string();
        EXPECT_TRUE(fed.Save(path));
        std::string data;
        EXPECT_TRUE(ReadWholeFile(path, data));
        return data;
    }

    void Rename(const std::string& from, const std::string& to) {
        auto taken = TakeRecord(fed, ESection::Wrestlers, from);
        ASSERT_TRUE(taken);
        std::get<std::unique_ptr<CWrestler>>(taken->record)->m_name = to;
        PutBackRecord(fed, std::move(*taken), true);
    }

    CScopedSeam seam;
    CFederation fed;
    fs::path m_dir;
};

TEST_F(RosterUndoTest, UndoAndRedoAcrossADeleteAndARenameSaveByteForByte) {
    const std::string original = Saved("original.qfd");

    CRosterStep remove(fed);
    DeleteRecord(fed, ESection::Wrestlers, "Cole Ransom");
    ASSERT_TRUE(remove.Finish(fed, StepText(EStep::Delete, ESection::Wrestlers, "Cole Ransom")));
    // A save between the steps sorts the lists; the stack is kept.
    const std::string deleted = Saved("deleted.qfd");
    ASSERT_NE(deleted, original);

    // The renamed wrestler is named by a team: the team's slot follows the name.
    CRosterStep rename(fed);
    Rename("Rook Callahan", "Rook Callaway");
    ASSERT_TRUE(rename.Finish(fed, "rename"));
    const std::string renamed = Saved("renamed.qfd");
    ASSERT_NE(renamed, deleted);
    ASSERT_NE(renamed.find("Rook Callaway|Danny Quill|"), std::string::npos);

    EXPECT_FALSE(rename.Undo(fed));
    EXPECT_TRUE(fed.m_changed);
    EXPECT_EQ(Saved("undo1.qfd"), deleted);
    EXPECT_FALSE(remove.Undo(fed));
    EXPECT_EQ(Saved("undo2.qfd"), original);

    EXPECT_FALSE(remove.Redo(fed));
    EXPECT_EQ(Saved("redo1.qfd"), deleted);
    EXPECT_FALSE(rename.Redo(fed));
    EXPECT_EQ(Saved("redo2.qfd"), renamed);
}

TEST_F(RosterUndoTest, AnEditThatChangedNothingIsNoStep) {
    CRosterStep step(fed);
    Rename("Rook Callahan", "Rook Callahan");
    EXPECT_FALSE(step.Finish(fed, "nothing"));
}

TEST_F(RosterUndoTest, ARosterChangedOutsideTheStackIsNotOverwritten) {
    CRosterStep remove(fed);
    DeleteRecord(fed, ESection::Wrestlers, "Cole Ransom");
    ASSERT_TRUE(remove.Finish(fed, "Delete Wrestler 'Cole Ransom'"));
    // A show's result, which no step recorded.
    fed.m_wrestlers[0]->m_wins += 1;
    const std::string shown = Saved("shown.qfd");

    const auto refusal = remove.Undo(fed);
    ASSERT_TRUE(refusal);
    EXPECT_NE(refusal->find("\"Delete Wrestler 'Cole Ransom'\" cannot be undone"),
              std::string::npos);
    EXPECT_EQ(Saved("after.qfd"), shown);
}

TEST(RosterStepText, NamesTheStep) {
    EXPECT_EQ(StepText(EStep::Delete, ESection::Wrestlers, "Cole Ransom"),
              "Delete Wrestler 'Cole Ransom'");
    EXPECT_EQ(StepText(EStep::Edit, ESection::Titles, "Belt", "Belt"), "Edit Title 'Belt'");
    EXPECT_EQ(StepText(EStep::Edit, ESection::Wrestlers, "A", "B"), "Rename Wrestler 'A' to 'B'");
    EXPECT_EQ(StepText(EStep::AddRandom, ESection::Wrestlers, "X"), "Add Random Wrestler 'X'");
    std::vector<SRosterRow> rows(3);
    EXPECT_EQ(DeleteStepText(rows), "Delete 3 Records");
}

} // namespace
} // namespace qorv
