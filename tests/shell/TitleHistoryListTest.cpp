// The "Title History" window's rules through the scripted seam: deleting and resetting in
// memory, writing back on close, the page and its "view it?" question.

#include "shell/TitleHistoryList.h"

#include "pages/TitleHistoryFixture.h"

namespace qorv {
namespace {

using TitleHistoryListTest = test::CTitleHistoryFixture;

TEST_F(TitleHistoryListTest, WindowDeletesAndResetsOnlyWhenItCloses) {
    SetHistory("one\ntwo\r\nthree\nfour\n");
    CTitleHistoryList list(m_federation);
    EXPECT_EQ(list.Lines(), (std::vector<std::string>{"one", "two", "three", "four"}));

    // An index counts in the list as it stands at that moment. Delete(1) removes "two" and leaves
    // "one", "three", "four"; Delete(2) then removes "four". Index 7 is past the end and changes
    // nothing.
    list.Delete(1);
    list.Delete(2);
    list.Delete(7);
    EXPECT_EQ(History(), "one\ntwo\r\nthree\nfour\n");
    ASSERT_TRUE(list.Close());
    EXPECT_EQ(History(), "one\nthree\n");

    CTitleHistoryList again(m_federation);
    // Emptying the list leaves the file in place with no content after the close.
    again.Reset();
    ASSERT_TRUE(again.Close());
    EXPECT_EQ(History(), "");
}

TEST_F(TitleHistoryListTest, MissingFileShowsEmptyAndCloseCreatesIt) {
    CTitleHistoryList list(m_federation);
    EXPECT_TRUE(list.Lines().empty());
    ASSERT_TRUE(list.Close()); // nothing changed: nothing written
    EXPECT_FALSE(std::filesystem::exists(m_dir + "/fed.qfd.txt"));
    // A reset counts as a change even when the list is already empty, so this second close writes
    // and thereby creates the file.
    list.Reset();
    ASSERT_TRUE(list.Close());
    EXPECT_TRUE(std::filesystem::exists(m_dir + "/fed.qfd.txt"));
}

TEST_F(TitleHistoryListTest, LastLineWithoutNewlineSurvivesOpenAndClose) {
    SetHistory("zero\none\ntwo");
    CTitleHistoryList list(m_federation);
    EXPECT_EQ(list.Lines(), (std::vector<std::string>{"zero", "one", "two"}));
    list.Delete(0);
    ASSERT_TRUE(list.Close());
    // Written back, every line ends in a newline, including "two", which had none.
    EXPECT_EQ(History(), "one\ntwo\n");
}

// Found by fuzzing: a line ending in extra carriage returns lost one on every close.
TEST_F(TitleHistoryListTest, CarriageReturnsAtLineEndsAreDroppedOnceForGood) {
    SetHistory("zero\none\r\r\ntwo\r\n\r\r\n");
    CTitleHistoryList list(m_federation);
    // All carriage returns before a newline go: "one\r\r" becomes "one", and the last line, made
    // of nothing else, becomes an empty line that is kept.
    EXPECT_EQ(list.Lines(), (std::vector<std::string>{"zero", "one", "two", ""}));
    list.Delete(0); // a change, so that the list is written back
    ASSERT_TRUE(list.Close());
    EXPECT_EQ(History(), "one\ntwo\n\n");
    // A fresh list reads the same lines from the written file, so opening and closing again loses
    // nothing more.
    EXPECT_EQ(CTitleHistoryList(m_federation).Lines(), list.Lines());
}

TEST_F(TitleHistoryListTest, PageOfTheLinesInTheWindow) {
    m_federation.m_backgroundColor = "#000000";
    m_federation.m_fontColor = "yellow";
    SetHistory("A wins World title on 3/5/2000\nB wins World title on 3/6/2000\n");
    CTitleHistoryList list(m_federation);
    // Deleted in the window but not yet in the file: the page shows the first line only, since it
    // is made from the list in memory.
    list.Delete(1);
    m_seam.desktop.answers = {EAnswer::Yes};
    ASSERT_TRUE(list.WriteHtml());

    std::string page;
    ASSERT_TRUE(ReadWholeFile(m_dir + "/fed.qfd.htm", page));
    // The whole page is compared, so any change to its markup has to be made here too. The heading
    // row is followed by one row for each line left.
    EXPECT_EQ(page, "<html><meta charset=\"utf-8\"><title>QWF title history</title>\n<body "
                    "bgcolor=#000000>\n<center>\n"
                    "<table border=1>\n"
                    "<tr><td align=center><font face=\"verdana, arial, helvetica\" size=2 "
                    "color=yellow><b>QWF Title History</b></font></td></tr>\n"
                    "<tr><td><font face=\"verdana, arial, helvetica\" size=2 color=yellow>A wins "
                    "World title on 3/5/2000</font></td></tr>\n"
                    "</table>\n");
    ASSERT_EQ(m_seam.desktop.messages.size(), 1u);
    EXPECT_EQ(m_seam.desktop.messages[0].title, "Qorv Message");
    EXPECT_EQ(m_seam.desktop.messages[0].text,
              "Your File has been saved.\nWould you like to view it?");
    EXPECT_EQ(m_seam.desktop.opened, (std::vector<std::string>{m_dir + "/fed.qfd.htm"}));

    // Answering No opens nothing.
    ASSERT_TRUE(list.WriteHtml());
    EXPECT_EQ(m_seam.desktop.opened.size(), 1u);
}

TEST_F(TitleHistoryListTest, PageThatCannotBeCreatedIsReportedNotCalledSaved) {
    // The folder is missing, so neither the page nor the history file, both named after this path,
    // can be created.
    m_federation.m_path = m_dir + "/missing/fed.qfd";
    CTitleHistoryList list(m_federation);
    EXPECT_FALSE(list.WriteHtml());
    ASSERT_EQ(m_seam.desktop.messages.size(), 1u);
    EXPECT_EQ(m_seam.desktop.messages[0].text,
              "Could not save " + m_dir + "/missing/fed.qfd.htm: no such file or directory");
    EXPECT_TRUE(m_seam.desktop.opened.empty());
    // Without the reset there would be nothing to write and the close would succeed; the change
    // forces a write, whose failure the close reports.
    list.Reset();
    EXPECT_FALSE(list.Close());
}

} // namespace
} // namespace qorv
