// One writer at a time: the lock, its refusal, and the stamp of a file changed on disk.

#include "roster/FileLock.h"
#include "roster/TextLines.h"

#include "roster/CoreTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace qorv {
namespace {

using namespace std::chrono_literals;

TEST(FileLock, ASecondHolderWaitsThenIsRefused) {
    test::CTempDir dir;
    const std::string path = dir.Path("fed.qfd");
    test::WriteFile(path, "fed");
    CFileLock first;
    ASSERT_EQ(first.Acquire(path), std::nullopt);
    ASSERT_TRUE(first.Held());
    CFileLock second;
    EXPECT_EQ(second.Acquire(path, ELockWait::Briefly, 100ms), path + " is in use by another run");
    first.Release();
    EXPECT_EQ(second.Acquire(path, ELockWait::Briefly, 100ms), std::nullopt);
    EXPECT_TRUE(second.Held());
    // Nothing to lock is no refusal: the reader of the missing file says why.
    CFileLock none;
    EXPECT_EQ(none.Acquire(dir.Path("missing.qfd")), std::nullopt);
    EXPECT_FALSE(none.Held());
}

TEST(FileLock, AWaiterLocksTheFileASaveRenamedIntoPlace) {
    test::CTempDir dir;
    const std::string path = dir.Path("fed.qfd");
    test::WriteFile(path, "old");
    CFileLock holder;
    ASSERT_EQ(holder.Acquire(path), std::nullopt);
    std::thread saver([&] {
        std::this_thread::sleep_for(50ms);
        WriteFileSafely(path, "new"); // the holder's save: a new file under the name
        std::this_thread::sleep_for(50ms);
        holder.Release();
    });
    CFileLock waiter;
    EXPECT_EQ(waiter.Acquire(path, ELockWait::Forever), std::nullopt);
    saver.join();
    // The waiter holds the file now under the name, so a third party is held back.
    CFileLock third;
    EXPECT_TRUE(third.Acquire(path, ELockWait::Briefly, 50ms).has_value());
}

TEST(FileStamp, ChangesWithEveryWriteOfTheFile) {
    test::CTempDir dir;
    const std::string path = dir.Path("fed.qfd");
    EXPECT_FALSE(StampOf(path).exists);
    test::WriteFile(path, "one");
    const SFileStamp read = StampOf(path);
    EXPECT_TRUE(read.exists);
    EXPECT_EQ(StampOf(path), read);
    ASSERT_TRUE(WriteFileSafely(path, "two")); // same size, new file
    EXPECT_NE(StampOf(path), read);
    const SFileStamp saved = StampOf(path);
    ASSERT_TRUE(AppendToFile(path, "more"));
    EXPECT_NE(StampOf(path), saved);
    EXPECT_TRUE(SameFile(path, path));
    EXPECT_FALSE(SameFile(path, dir.Path("missing")));
}

} // namespace
} // namespace qorv
