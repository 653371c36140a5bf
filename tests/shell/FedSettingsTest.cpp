// The key of a federation file's desktop settings: one per file, whatever path names it.

#include "shell/FedSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace qorv {
namespace {

TEST(FedSettingsTest, OneKeyPerFileWithoutGroupsInside) {
    const auto dir = std::filesystem::temp_directory_path() / "qorv-fedsettings";
    std::filesystem::create_directories(dir / "sub");
    const std::string file = (dir / "a.qfd").string();
    std::ofstream(file) << "x";
    const auto key = FedRatingsKey(file);
    ASSERT_TRUE(key);
    // The path is one key part: only the prefix and the name divide it.
    EXPECT_EQ(key->rfind("federations/", 0), 0u);
    EXPECT_EQ(std::count(key->begin(), key->end(), '/'), 2);
    EXPECT_EQ(std::count(key->begin(), key->end(), '\\'), 0);
    EXPECT_NE(key->find("a.qfd"), std::string::npos);

    // The same file through another spelling of its path, relative or through a link.
    EXPECT_EQ(FedRatingsKey((dir / "sub/../a.qfd").string()), key);
    EXPECT_EQ(FedRatingsKey((dir / "./a.qfd").string()), key);
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(dir);
    EXPECT_EQ(FedRatingsKey("a.qfd"), key);
    std::filesystem::current_path(previous);
    std::filesystem::remove(dir / "link.qfd");
    std::filesystem::create_symlink(file, dir / "link.qfd");
    EXPECT_EQ(FedRatingsKey((dir / "link.qfd").string()), key);

    // Other files, a file not written yet and names that differ only by an escape.
    EXPECT_NE(FedRatingsKey((dir / "b.qfd").string()), key);
    EXPECT_NE(FedRatingsKey((dir / "x%2Fy.qfd").string()),
              FedRatingsKey((dir / "x/y.qfd").string()));
    EXPECT_NE(FedRatingsKey((dir / "x\\y.qfd").string()),
              FedRatingsKey((dir / "x/y.qfd").string()));
    std::filesystem::remove_all(dir);
}

TEST(FedSettingsTest, AFederationNotSavedHasNoKey) {
    EXPECT_FALSE(FedRatingsKey(""));
}

} // namespace
} // namespace qorv
