#include "pages/TitleHistory.h"
#include "roster/Federation.h"
#include "roster/TextLines.h"
#include "support/ScriptedDesktop.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace qorv {
namespace {

class TitleHistoryTest : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "qorv-history-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
        m_federation.m_name = "QWF";
        m_federation.m_path = m_dir + "/fed.qfd";
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    std::string History() const {
        std::string content;
        ReadWholeFile(m_dir + "/fed.qfd.txt", content);
        return content;
    }
    void SetHistory(const std::string& content) const {
        ASSERT_TRUE(WriteFileSafely(m_dir + "/fed.qfd.txt", content));
    }

    std::string m_dir;
    CFederation m_federation;
    CScopedSeam m_seam{1, SDate{2000, 3, 5}};
};

TEST_F(TitleHistoryTest, AppendsOneDatedLinePerChangeKeepingTheOldOnes) {
    EXPECT_EQ(TitleHistoryPath(m_federation), m_dir + "/fed.qfd.txt");
    EXPECT_EQ(TitleHistoryPagePath(m_federation), m_dir + "/fed.qfd.htm");

    SDate date{2000, 3, 5};
    ASSERT_TRUE(AppendTitleHistory("Korvan", "World", date, m_federation));
    date = {2001, 12, 31};
    ASSERT_TRUE(AppendTitleHistory("The Bulldogs", "Tag Team", date, m_federation));
    EXPECT_EQ(History(), "Korvan wins World title on 3/5/2000\n"
                         "The Bulldogs wins Tag Team title on 12/31/2001\n");

    // A hand-edited file whose last line lacks its newline does not run into the new one.
    SetHistory("old line");
    ASSERT_TRUE(AppendTitleHistory("Sly", "World", date, m_federation));
    EXPECT_EQ(History(), "old line\nSly wins World title on 12/31/2001\n");
}

TEST_F(TitleHistoryTest, AppendThatCannotWriteSaysSoAndWhy) {
    std::string reason;
    m_federation.m_path = m_dir + "/missing/fed.qfd";
    EXPECT_FALSE(AppendTitleHistory("Korvan", "World", {2000, 3, 5}, m_federation, &reason));
    EXPECT_EQ(reason, "no such file or directory");
    // A history "file" that is a folder is neither read nor replaced.
    m_federation.m_path = m_dir + "/fed.qfd";
    std::filesystem::create_directory(m_dir + "/fed.qfd.txt");
    EXPECT_FALSE(AppendTitleHistory("Korvan", "World", {2000, 3, 5}, m_federation, &reason));
    EXPECT_EQ(reason, "is a directory");
}

TEST_F(TitleHistoryTest, WindowDeletesAndResetsOnlyWhenItCloses) {
    SetHistory("one\ntwo\r\nthree\nfour\n");
    CTitleHistoryList list(m_federation);
    EXPECT_EQ(list.Lines(), (std::vector<std::string>{"one", "two", "three", "four"}));

    list.Delete(1);
    list.Delete(2);
    list.Delete(7);
    EXPECT_EQ(History(), "one\ntwo\r\nthree\nfour\n");
    ASSERT_TRUE(list.Close());
    EXPECT_EQ(History(), "one\nthree\n");

    CTitleHistoryList again(m_federation);
    again.Reset();
    ASSERT_TRUE(again.Close());
    EXPECT_EQ(History(), "");
}

TEST_F(TitleHistoryTest, MissingFileShowsEmptyAndCloseCreatesIt) {
    CTitleHistoryList list(m_federation);
    EXPECT_TRUE(list.Lines().empty());
    ASSERT_TRUE(list.Close()); // nothing changed: nothing written
    EXPECT_FALSE(std::filesystem::exists(m_dir + "/fed.qfd.txt"));
    list.Reset();
    ASSERT_TRUE(list.Close());
    EXPECT_TRUE(std::filesystem::exists(m_dir + "/fed.qfd.txt"));
}

TEST_F(TitleHistoryTest, LastLineWithoutNewlineSurvivesOpenAndClose) {
    SetHistory("zero\none\ntwo");
    CTitleHistoryList list(m_federation);
    EXPECT_EQ(list.Lines(), (std::vector<std::string>{"zero", "one", "two"}));
    list.Delete(0);
    ASSERT_TRUE(list.Close());
    EXPECT_EQ(History(), "one\ntwo\n");
}

// Found by fuzzing: a line ending in extra carriage returns lost one on every close.
TEST_F(TitleHistoryTest, CarriageReturnsAtLineEndsAreDroppedOnceForGood) {
    SetHistory("zero\none\r\r\ntwo\r\n\r\r\n");
    CTitleHistoryList list(m_federation);
    EXPECT_EQ(list.Lines(), (std::vector<std::string>{"zero", "one", "two", ""}));
    list.Delete(0); // a change, so that the list is written back
    ASSERT_TRUE(list.Close());
    EXPECT_EQ(History(), "one\ntwo\n\n");
    EXPECT_EQ(CTitleHistoryList(m_federation).Lines(), list.Lines());
}

TEST_F(TitleHistoryTest, PageOfTheLinesInTheWindow) {
    m_federation.m_backgroundColor = "#000000";
    m_federation.m_fontColor = "yellow";
    SetHistory("A wins World title on 3/5/2000\nB wins World title on 3/6/2000\n");
    CTitleHistoryList list(m_federation);
    list.Delete(1);
    m_seam.desktop.answers = {EAnswer::Yes};
    ASSERT_TRUE(list.WriteHtml());

    std::string page;
    ASSERT_TRUE(ReadWholeFile(m_dir + "/fed.qfd.htm", page));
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

TEST_F(TitleHistoryTest, PageThatCannotBeCreatedIsReportedNotCalledSaved) {
    m_federation.m_path = m_dir + "/missing/fed.qfd";
    CTitleHistoryList list(m_federation);
    EXPECT_FALSE(list.WriteHtml());
    ASSERT_EQ(m_seam.desktop.messages.size(), 1u);
    EXPECT_EQ(m_seam.desktop.messages[0].text,
              "Could not save " + m_dir + "/missing/fed.qfd.htm: no such file or directory");
    EXPECT_TRUE(m_seam.desktop.opened.empty());
    list.Reset();
    EXPECT_FALSE(list.Close());
}

} // namespace
} // namespace qorv
