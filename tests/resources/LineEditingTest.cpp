/*
 * Drives the two line editors, one for a commentary bank and one for the commercials, and checks
 * the files they write. Selecting a line hands over the text typed so far, which belongs to the
 * line being left. Save takes the text of the line still shown, so the last edit needs no further
 * selection.
 */
#include "resources/LineEditing.h"

#include "resources/ResourceFixture.h"

#include <gtest/gtest.h>

namespace qorv {
namespace {

using LineEditingFile = test::CProgramDirTest;

TEST_F(LineEditingFile, BankKeepsAnEditOnALineChangeAndLosesItOnACategoryChange) {
    CBankEditing editing("new.qcm");
    editing.Lines().Select(2, "");
    editing.Lines().Select(3, "kept");
    EXPECT_EQ(editing.Bank().m_lines[0][2], "kept");
    editing.SelectCategory(5); // "lost" typed into line 4 of category 0
    EXPECT_EQ(editing.Bank().m_lines[0][3], "");
    EXPECT_EQ(editing.Lines().Shown(), 0);
    editing.Lines().Select(4, "");
    EXPECT_EQ(editing.Save("#ATT# bleeds"), std::nullopt);

    const std::string file = Read("commentary/new.qcm");
    std::size_t lines = 0;
    for (std::size_t at = file.find("\r\n"); at != std::string::npos;
         at = file.find("\r\n", at + 2))
        ++lines;
    EXPECT_EQ(lines, 520u);
    CCommentaryBank back;
    ASSERT_TRUE(back.Load("new.qcm"));
    EXPECT_EQ(back.m_lines[0][2], "kept");
    EXPECT_EQ(back.m_lines[5][4], "#ATT# bleeds");
}

TEST_F(LineEditingFile, BankThatCannotBeWrittenIsReported) {
    std::filesystem::remove_all(Path("commentary"));
    CBankEditing editing("x.qcm");
    EXPECT_EQ(editing.Save("text"), "Could not save " + CCommentaryBank::PathFor("x.qcm") +
                                        ": no such file or directory");
    // The edit stays in memory although the write failed.
    EXPECT_EQ(editing.Bank().m_lines[0][0], "text");
}

TEST_F(LineEditingFile, CommercialsKeep198CharactersAndReportAFailedWrite) {
    CCommercialEditing editing(Commercials{});
    // 199 characters go to slot 0 and lose one.
    editing.Slots().Select(1, std::string(199, 'c'));
    EXPECT_EQ(editing.Lines()[0], std::string(198, 'c'));
    EXPECT_EQ(editing.Save("two", ProgramDir()), std::nullopt);
    const auto back = ReadCommercials(ProgramDir());
    ASSERT_TRUE(back);
    EXPECT_EQ((*back)[1], "two");
    EXPECT_EQ(editing.Save("two", Path("missing/")),
              "Could not save " + Path("missing/") + "com.dat" + ": no such file or directory");
}

TEST(LineEditing, ListTexts) {
    EXPECT_EQ(BankLineText(0, "Ouch"), "1 - Ouch");
    EXPECT_EQ(CommercialSlotText(19, ""), "20 - \"\"");
}

} // namespace
} // namespace qorv
