// The file kinds the desktop hands the program, and where a commentary bank may be edited.

#include "shell/FileKinds.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace qorv {
namespace {

// Only the part after the last dot of the file name counts. "a.b/c.Qcm" is therefore a commentary
// bank, while "dir.qfd/file" has its dot in the folder, "sample.qfd.bak" ends in another extension
// and "qfd" has no dot at all.
TEST(FileKindsTest, TheExtensionNamesTheKindInAnyLetterCase) {
    const std::pair<const char*, std::optional<EFileKind>> cases[] = {
        {"/f/sample.qfd", EFileKind::Federation},
        {"SAMPLE.QFD", EFileKind::Federation},
        {"gimmicks/ring.q3g", EFileKind::Gimmick},
        {"a.b/c.Qcm", EFileKind::Commentary},
        {"moves.qms", EFileKind::MoveSet},
        {"Cole Ransom.qim", EFileKind::Import},
        {"report.htm", std::nullopt},
        {"qfd", std::nullopt},
        {"dir.qfd/file", std::nullopt},
        {"", std::nullopt},
        {"sample.qfd.bak", std::nullopt},
    };
    for (const auto& [path, kind] : cases)
        EXPECT_EQ(FileKindOf(path), kind) << path;
    const std::string message = CannotOpenMessage("/tmp/report.htm");
    EXPECT_NE(message.find("/tmp/report.htm"), std::string::npos);
    EXPECT_NE(message.find(".q3g"), std::string::npos);
}

TEST(FileKindsTest, ACommentaryBankIsEditedOnlyInTheCommentaryFolder) {
    const auto dir = std::filesystem::temp_directory_path() / "qorv-filekinds";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "commentary");
    // The trailing slash is needed, since the paths below are made by plain joining.
    const std::string programDir = dir.string() + "/";
    // An empty result means that the bank may be edited. The file itself isn't there, so the
    // answer depends on its path alone.
    EXPECT_FALSE(CommentaryOutsideFolder(programDir + "commentary/main.qcm", programDir));
    // The same folder by another spelling.
    EXPECT_FALSE(CommentaryOutsideFolder(programDir + "x/../commentary/main.qcm", programDir));
    // A refusal is the text for the user, so it must name both the file and the folder where it
    // would have to be.
    const auto outside = CommentaryOutsideFolder("/home/me/Downloads/main.qcm", programDir);
    ASSERT_TRUE(outside);
    EXPECT_NE(outside->find("/home/me/Downloads/main.qcm"), std::string::npos);
    EXPECT_NE(outside->find((dir / "commentary").string()), std::string::npos);
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace qorv
