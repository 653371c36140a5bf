// The recent federations: newest first, each once, eight at most; the one reopened.

#include "shell/RecentFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace qorv {
namespace {

TEST(RecentFilesTest, NewestFirstEachOnceEightAtMost) {
    std::vector<std::string> files;
    for (int i = 1; i <= 10; ++i)
        files = AddRecentFile(files, "/f/" + std::to_string(i) + ".qfd");
    ASSERT_EQ(files.size(), kRecentFileCount);
    EXPECT_EQ(files.front(), "/f/10.qfd");
    EXPECT_EQ(files.back(), "/f/3.qfd");
    // Opened again, a file moves to the top instead of showing twice.
    files = AddRecentFile(files, "/f/5.qfd");
    EXPECT_EQ(files.size(), kRecentFileCount);
    EXPECT_EQ(files[0], "/f/5.qfd");
    EXPECT_EQ(std::count(files.begin(), files.end(), "/f/5.qfd"), 1);
    files = RemoveRecentFile(files, "/f/5.qfd");
    EXPECT_EQ(files.size(), kRecentFileCount - 1);
    EXPECT_EQ(files[0], "/f/10.qfd");
}

TEST(RecentFilesTest, OnlyAnExistingNewestFileIsReopenedAndOnlyWhenAsked) {
    const auto dir = std::filesystem::temp_directory_path() / "qorv-recent";
    std::filesystem::create_directories(dir);
    const std::string there = (dir / "there.qfd").string();
    std::ofstream(there) << "x";
    const std::string gone = (dir / "gone.qfd").string();
    EXPECT_EQ(FederationToReopen({there, gone}, true), there);
    EXPECT_FALSE(FederationToReopen({there}, false));
    EXPECT_FALSE(FederationToReopen({gone, there}, true)); // not an older one in its place
    EXPECT_FALSE(FederationToReopen({dir.string()}, true));
    EXPECT_FALSE(FederationToReopen({}, true));
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace qorv
