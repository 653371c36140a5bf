#include "pages/TitleHistoryFixture.h"

namespace qorv {
namespace {

using TitleHistoryTest = test::CTitleHistoryFixture;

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

} // namespace
} // namespace qorv
