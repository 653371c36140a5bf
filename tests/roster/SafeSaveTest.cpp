// What a save may replace and how: links written through, permissions kept, read-only
// files and things that are not files refused, any target name, no temporary file left.

#include "roster/TextLines.h"

#include "roster/CoreTestSupport.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qorv {
namespace {

namespace fs = std::filesystem;

// The temporary files of saves in `dir`.
int Leftovers(const std::string& dir) {
    int count = 0;
    for (const auto& item : fs::directory_iterator(dir))
        count += item.path().filename().string().ends_with(".tmp-qorv");
    return count;
}

mode_t Mode(const std::string& path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info.st_mode & 07777;
}

TEST(SafeSave, WritesThroughALinkAndKeepsThePermissions) {
    test::CTempDir dir;
    fs::create_directory(dir.Path("synced"));
    test::WriteFile(dir.Path("synced/fed.qfd"), "old");
    ::chmod(dir.Path("synced/fed.qfd").c_str(), 0640);
    fs::create_symlink("synced/fed.qfd", dir.Path("fed.qfd"));
    fs::create_symlink("fed.qfd", dir.Path("chain.qfd")); // a link to a link

    ASSERT_TRUE(WriteFileSafely(dir.Path("chain.qfd"), "new"));
    EXPECT_TRUE(fs::is_symlink(dir.Path("fed.qfd")));
    EXPECT_TRUE(fs::is_symlink(dir.Path("chain.qfd")));
    EXPECT_EQ(test::ReadFile(dir.Path("synced/fed.qfd")), "new");
    EXPECT_EQ(Mode(dir.Path("synced/fed.qfd")), 0640u);
    EXPECT_EQ(Leftovers(dir.Dir()) + Leftovers(dir.Path("synced")), 0);

    // A link whose file is not there yet makes it there.
    fs::create_symlink("synced/new.qfd", dir.Path("dangling.qfd"));
    ASSERT_TRUE(WriteFileSafely(dir.Path("dangling.qfd"), "made"));
    EXPECT_EQ(test::ReadFile(dir.Path("synced/new.qfd")), "made");
    EXPECT_TRUE(fs::is_symlink(dir.Path("dangling.qfd")));
}

TEST(SafeSave, RefusesWhatIsNotAWritableFile) {
    test::CTempDir dir;
    test::WriteFile(dir.Path("locked.qfd"), "keep");
    ::chmod(dir.Path("locked.qfd").c_str(), 0444);
    fs::create_directory(dir.Path("folder"));
    ASSERT_EQ(::mkfifo(dir.Path("pipe").c_str(), 0644), 0);
    const struct {
        std::string path;
        const char* reason;
    } cases[] = {
        {dir.Path("locked.qfd"), "it is read-only"}, // also as root, who could write it
        {dir.Path("folder"), "is a directory"},
        {dir.Path("pipe"), "it is not a plain file"},
        {"/dev/null", "it is not a plain file"},
        {dir.Path("missing/fed.qfd"), "no such file or directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        std::string reason;
        EXPECT_FALSE(WriteFileSafely(c.path, "data", &reason));
        EXPECT_EQ(reason, c.reason);
    }
    EXPECT_EQ(test::ReadFile(dir.Path("locked.qfd")), "keep");
    EXPECT_EQ(Mode(dir.Path("locked.qfd")), 0444u);
    EXPECT_TRUE(fs::is_fifo(dir.Path("pipe")));
    EXPECT_EQ(Leftovers(dir.Dir()), 0);
}

TEST(SafeSave, TakesAnyLegalNameAndNeverAFileAtItsTemporaryName) {
    test::CTempDir dir;
    const std::string longest = dir.Path(std::string(251, 'n') + ".htm"); // 255 bytes
    ASSERT_TRUE(WriteFileSafely(longest, "page"));
    EXPECT_EQ(test::ReadFile(longest), "page");
    // A link planted where the old fixed temporary name was neither receives the data nor
    // has its target cut.
    test::WriteFile(dir.Path("victim"), "untouched");
    fs::create_symlink(dir.Path("victim"), dir.Path("fed.qfd.tmp-qorv"));
    ASSERT_TRUE(WriteFileSafely(dir.Path("fed.qfd"), "federation"));
    EXPECT_EQ(test::ReadFile(dir.Path("victim")), "untouched");
    EXPECT_EQ(test::ReadFile(dir.Path("fed.qfd")), "federation");
}

TEST(SafeSave, SigtermDuringASaveLeavesNoTemporaryFile) {
    test::CTempDir dir;
    const std::string big(8 << 20, 'x');
    for (int round = 0; round < 6; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (;;) {
                CSafeFileWriter file(dir.Path("fed.qfd"));
                for (int piece = 0; piece < 8; ++piece)
                    file.Write(big);
                file.Commit();
            }
        }
        ::usleep(20000 + 15000 * round);
        ::kill(child, SIGTERM);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM);
        EXPECT_EQ(Leftovers(dir.Dir()), 0) << "round " << round;
    }
    // A save killed outright leaves its named temporary file; the next save in the folder
    // removes it.
    test::WriteFile(dir.Path(".Ab3dE9.tmp-qorv"), "left by a killed save");
    ASSERT_TRUE(WriteFileSafely(dir.Path("other.qfd"), "data"));
    EXPECT_EQ(Leftovers(dir.Dir()), 0);
}

TEST(AppendLines, AppendsWholeLinesAfterALastLineWithoutItsNewline) {
    test::CTempDir dir;
    const std::string path = dir.Path("fed.qfd.txt");
    test::WriteFile(path, "first\nsecond");
    long long before = -1;
    ASSERT_TRUE(AppendLines(path, {"third", "fourth"}, nullptr, &before));
    EXPECT_EQ(before, 12);
    EXPECT_EQ(test::ReadFile(path), "first\nsecond\nthird\nfourth\n");
    ASSERT_TRUE(TruncateFile(path, before));
    EXPECT_EQ(test::ReadFile(path), "first\nsecond");
    std::string reason;
    ASSERT_EQ(::mkfifo(dir.Path("pipe").c_str(), 0644), 0);
    EXPECT_FALSE(AppendLines(dir.Path("pipe"), {"line"}, &reason)); // never waits for a reader
    EXPECT_EQ(reason, "it is not a plain file");
}

} // namespace
} // namespace qorv
