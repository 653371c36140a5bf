/*
 * Fills a gimmicks folder with good, nameless, damaged and misplaced entries, then checks which
 * ones are listed, in what order, and how a path is matched to its place in the list.
 */
#include "resources/GimmickList.h"

#include "resources/ResourceFixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace qorv {
namespace {

using GimmickListTest = test::CProgramDirTest;

TEST_F(GimmickListTest, ListsTheGimmicksThatLoadByNameAndFindsAPathAnyWaySpelled) {
    const std::filesystem::path data = QORV_SOURCE_DIR "/data/gimmicks";
    std::filesystem::copy_file(data / "standard.q3g", Path("gimmicks/standard.q3g"));
    std::filesystem::copy_file(data / "Steel Cage.q3g", Path("gimmicks/Cage.Q3G"));
    // A gimmick without a name shows its file's name.
    std::string unnamed = Read("gimmicks/standard.q3g");
    // Erasing up to the first line end leaves that line empty, so the file still loads but has no
    // name.
    unnamed.erase(0, unnamed.find("\r\n"));
    Write("gimmicks/alley.q3g", unnamed);
    Write("gimmicks/broken.q3g", "Broken\r\nx y z\r\n");
    Write("gimmicks/notes.txt", Read("gimmicks/standard.q3g"));
    std::filesystem::create_directories(Path("gimmicks/folder.q3g"));

    const std::vector<SGimmickChoice> choices = ListGimmicks(m_dir.string() + "/");
    std::vector<std::string> names, files;
    for (const SGimmickChoice& choice : choices) {
        names.push_back(choice.name);
        files.push_back(std::filesystem::path(choice.path).filename().string());
    }
    // The order follows the shown names, not the file names: Cage.Q3G comes last because it is
    // listed as "Steel Cage Match". The index that FindGimmick returns is a place in this order.
    EXPECT_EQ(files, (std::vector<std::string>{"alley.q3g", "standard.q3g", "Cage.Q3G"}));
    EXPECT_EQ(names[0], "alley");
    EXPECT_EQ(names[2], "Steel Cage Match");

    EXPECT_EQ(FindGimmick(choices, Path("gimmicks/../gimmicks/standard.q3g")), 1);
    EXPECT_EQ(FindGimmick(choices, Path("gimmicks/missing.q3g")), -1);

    std::filesystem::remove_all(Path("gimmicks"));
    EXPECT_TRUE(ListGimmicks(m_dir.string()).empty());
}

} // namespace
} // namespace qorv
