// The federation commands through the scripted seam: the "Save changes?" question,
// Save and Save As, Open, and Book Event's refusals.

#include "shell/FedCommands.h"

#include "platform/Program.h"
#include "roster/Federation.h"
#include "roster/MoveLibrary.h"
#include "roster/TextLines.h"
#include "support/ScriptedDesktop.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace qorv {
namespace {

// Gives each test an unsaved federation with one wrestler, and a folder of its own that also
// serves as the program directory. The seam stands in for the desktop: `answers` and `files`
// script the replies, while `messages` and `choices` record what was asked.
class FedCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the folder name, so tests of this fixture don't share files.
        m_dir = std::filesystem::temp_directory_path() /
                ("qorv-shell-" +
                 std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an interrupted earlier run may have left, since some tests depend on a file
        // or folder not being there.
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
        // The program directory outlives the fixture, so the old one is kept here and put back in
        // TearDown.
        m_oldDir = ProgramDir();
        SetProgramDir(m_dir.string());
        auto w = std::make_unique<CWrestler>();
        w->m_name = "Korvan";
        fed.AddWrestler(std::move(w));
        // Set by hand so that New, Open and Exit have changes to ask about.
        fed.m_changed = true;
    }
    void TearDown() override {
        SetProgramDir(m_oldDir);
        std::filesystem::remove_all(m_dir);
    }
    std::string Path(const std::string& name) const { return (m_dir / name).string(); }

    CScopedSeam seam;
    CFederation fed;
    std::filesystem::path m_dir;
    std::string m_oldDir;
};

TEST_F(FedCommandsTest, AskToSaveAnswers) {
    // No: go on, the changes are dropped by the command.
    seam.desktop.answers = {EAnswer::No};
    EXPECT_TRUE(NewFederation(fed));
    // The wrestler is gone although nothing was written: No lets the command go on and lose the
    // changes.
    EXPECT_EQ(fed.m_wrestlerCount, 0);
    ASSERT_EQ(seam.desktop.messages.size(), 1u);
    EXPECT_EQ(seam.desktop.messages[0].title, kMessageTitle);
    EXPECT_EQ(seam.desktop.messages[0].text, kSaveChangesQuestion);

    // Unchanged: no question.
    EXPECT_TRUE(ExitFederation(fed));
    // Messages pile up over the commands of a test, so a count still at one shows that Exit asked
    // nothing. New has left the federation unchanged.
    EXPECT_EQ(seam.desktop.messages.size(), 1u);
}

TEST_F(FedCommandsTest, CancelAndAnUnwrittenYesKeepEverything) {
    seam.desktop.answers = {EAnswer::Cancel};
    EXPECT_FALSE(ExitFederation(fed));
    EXPECT_EQ(fed.m_wrestlerCount, 1);
    EXPECT_TRUE(fed.m_changed);

    // Yes on a never-saved federation asks for a name; cancelling the chooser stops.
    seam.desktop.answers = {EAnswer::Yes};
    seam.desktop.files = {std::nullopt};
    EXPECT_FALSE(OpenFederation(fed));
    // The one chooser is the save's. Had Open gone on after the cancelled save, its own chooser
    // would make two.
    EXPECT_EQ(seam.desktop.choices.size(), 1u);
    EXPECT_EQ(seam.desktop.choices[0].defaultExt, "qfd");
    EXPECT_EQ(fed.m_wrestlerCount, 1);
    EXPECT_TRUE(fed.m_changed);

    // Yes with a name: written, then the command goes on.
    seam.desktop.answers = {EAnswer::Yes};
    seam.desktop.files = {Path("mine.qfd")};
    EXPECT_TRUE(NewFederation(fed));
    EXPECT_TRUE(std::filesystem::exists(Path("mine.qfd")));
    // The count of zero shows that New really ran after the save; the file alone would only prove
    // the first half.
    EXPECT_EQ(fed.m_wrestlerCount, 0);
}

TEST_F(FedCommandsTest, ASaveThatCannotWriteIsReportedAndKeepsTheChanges) {
    // The folder is never created, so the write fails whatever rights the test runs with.
    fed.m_path = Path("missing-folder/fed.qfd");
    EXPECT_FALSE(SaveFederation(fed));
    ASSERT_EQ(seam.desktop.messages.size(), 1u);
    EXPECT_EQ(seam.desktop.messages[0].text,
              "Could not save " + fed.m_path + ": no such file or directory");
    EXPECT_TRUE(fed.m_changed);

    // Answering Yes to the question with such a path stops New.
    seam.desktop.answers = {EAnswer::Yes};
    // The question's Yes leads to the same failing save. New has to stop there, or the wrestler
    // would be lost with no copy on disk.
    EXPECT_FALSE(NewFederation(fed));
    EXPECT_EQ(fed.m_wrestlerCount, 1);

    // Save As to a good path: written, path taken, unchanged afterwards.
    seam.desktop.files = {Path("good.qfd")};
    EXPECT_TRUE(SaveFederationAs(fed));
    EXPECT_EQ(fed.m_path, Path("good.qfd"));
    EXPECT_FALSE(fed.m_changed);
}

TEST_F(FedCommandsTest, SaveAsOffersTheFederationsNameOrItsFile) {
    EXPECT_EQ(SaveAsChoice(fed).initialName, "*.qfd"); // still "None"
    fed.m_name = "Tidewater/Championship Wrestling";
    SFileChoice choice = SaveAsChoice(fed);
    // The slash would divide the name into folder and file, so it becomes "_"; the space may stay.
    // Without a path the chooser starts in the program directory.
    EXPECT_EQ(choice.initialName, "Tidewater_Championship Wrestling.qfd");
    EXPECT_EQ(choice.directory, ProgramDir());
    // Once there is a path it wins over the federation's name: it is split after the last slash
    // into "/srv/feds/" and "tcw.qfd". The file needn't exist, as only the chooser's settings are
    // built.
    fed.m_path = "/srv/feds/tcw.qfd";
    choice = SaveAsChoice(fed);
    EXPECT_EQ(choice.initialName, "tcw.qfd");
    EXPECT_EQ(choice.directory, "/srv/feds/");
}

TEST_F(FedCommandsTest, OpenReadsTheChosenFileAndARefusedFileChangesNothing) {
    fed.m_changed = false;
    ASSERT_TRUE(fed.Save(Path("one.qfd")));
    // A second federation does the opening, so its one wrestler can only have come from the file.
    CFederation other;
    seam.desktop.files = {Path("one.qfd")};
    EXPECT_TRUE(OpenFederation(other));
    EXPECT_EQ(other.m_wrestlerCount, 1);
    EXPECT_EQ(other.m_path, Path("one.qfd"));
    EXPECT_EQ(seam.desktop.choices[0].directory, ProgramDir());
    EXPECT_EQ(seam.desktop.choices[0].filter,
              "QORV Federation files (*.qfd)|*.qfd|All files (*.*)|*.*||");

    // A file whose counts are beyond the room: the message, and the open roster stays.
    ASSERT_TRUE(WriteFileSafely(
        Path("big.qfd"), "Fed\r\nOwner\r\nSite\r\nblack\r\nwhite\r\n5000 0 0 0 0 1 1 10 1 0\r\n"));
    seam.desktop.files = {Path("big.qfd")};
    EXPECT_FALSE(OpenFederation(other));
    // The count and the path are both checked, because a load that failed halfway could leave the
    // old roster under the new file's name, and the next save would then overwrite the wrong file.
    EXPECT_EQ(other.m_wrestlerCount, 1);
    EXPECT_EQ(other.m_path, Path("one.qfd"));
    EXPECT_FALSE(seam.desktop.messages.empty());

    seam.desktop.files = {Path("nothing-here.qfd")};
    EXPECT_FALSE(OpenFederation(other));
    // The refusal of big.qfd is still in the list, so the newest message is the one to compare.
    EXPECT_EQ(seam.desktop.messages.back().text, "Could not open " + Path("nothing-here.qfd"));
    EXPECT_EQ(other.m_wrestlerCount, 1);
}

TEST_F(FedCommandsTest, AFederationReadAsWindows1252SaysOnceThatItIsNowUtf8) {
    fed.m_wrestlers[0]->m_name = "Jos\xC3\xA9";
    ASSERT_TRUE(fed.Save(Path("fed.qfd")));
    std::string text;
    ASSERT_TRUE(ReadWholeFile(Path("fed.qfd"), text));
    // Save writes UTF-8, so the older encoding has to be made by hand. The five bytes of the name
    // become four: "\xC3\xA9" turns into the single "\xE9", which is "é" in Windows-1252 but not
    // valid UTF-8 at this place.
    text.replace(text.find("Jos\xC3\xA9"), 5, "Jos\xE9");
    ASSERT_TRUE(WriteFileSafely(Path("fed.qfd"), text));
    CFederation old;
    ASSERT_TRUE(old.Load(Path("fed.qfd")));
    ASSERT_TRUE(SaveFederation(old));
    // The second save must add no message, which the count of one below confirms: the notice
    // belongs to the save that changes the encoding.
    ASSERT_TRUE(SaveFederation(old));
    ASSERT_EQ(seam.desktop.messages.size(), 1u);
    EXPECT_EQ(seam.desktop.messages[0].text,
              Path("fed.qfd") + " was written in the Windows-1252 code page; it is now saved in "
                                "UTF-8.");
}

// The refusals come in a fixed order, wrestlers before crew. An empty federation lacks both and
// hears only about the wrestlers; a commentator without a referee still gets the crew message, and
// nullopt means that the event can be booked.
TEST(BookEvent, TwoWrestlersComeFirstThenTheCrew) {
    CFederation f;
    EXPECT_EQ(BookEventRefusal(f), kTwoWrestlersToBook);
    for (const char* name : {"A", "B"}) {
        auto w = std::make_unique<CWrestler>();
        w->m_name = name;
        f.AddWrestler(std::move(w));
    }
    EXPECT_EQ(BookEventRefusal(f), kCrewToBook);
    f.AddCommentator(std::make_unique<CCommentator>());
    EXPECT_EQ(BookEventRefusal(f), kCrewToBook);
    f.AddReferee(std::make_unique<CReferee>());
    EXPECT_EQ(BookEventRefusal(f), std::nullopt);
}

TEST_F(FedCommandsTest, ImportSaysWhyAWrestlerWasNotAdded) {
    CWrestler wrestler;
    // Names are parted by a semicolon. The first, "Korvan", is enough to clash with the roster's
    // wrestler, and the message shows that name alone.
    wrestler.m_name = "Korvan;Other";
    ASSERT_TRUE(ExportWrestler(wrestler, Path("same.qim")));
    seam.desktop.files = {Path("same.qim")};
    EXPECT_FALSE(ImportFederationWrestler(fed));
    ASSERT_EQ(seam.desktop.messages.size(), 1u);
    EXPECT_EQ(seam.desktop.messages[0].title, kMessageTitle);
    EXPECT_EQ(seam.desktop.messages[0].text, "Korvan already exists.");
    EXPECT_EQ(fed.m_wrestlerCount, 1);

    wrestler.m_name = "Newcomer";
    ASSERT_TRUE(ExportWrestler(wrestler, Path("new.qim")));
    seam.desktop.files = {Path("new.qim")};
    EXPECT_TRUE(ImportFederationWrestler(fed));
    EXPECT_EQ(fed.m_wrestlerCount, 2);
    // Still the one message from the refused import: a wrestler who is added is not announced.
    EXPECT_EQ(seam.desktop.messages.size(), 1u);
}

} // namespace
} // namespace qorv
