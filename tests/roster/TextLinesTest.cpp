// The shared line reader and writer, and safe file replacement.

#include "roster/TextLines.h"
#include "roster/Text.h"

#include "roster/CoreTestSupport.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <climits>
#include <cstring>

namespace qorv {
namespace {

TEST(LineReader, ReadsFieldsLinesAndNumbersLikeAStream) {
    CLineReader in("name|home\r\nrest of line\n 12 -3 x\nafter");
    EXPECT_EQ(in.ReadField(100), "name");
    EXPECT_EQ(in.ReadLine(100), "home"); // the CR before the line feed is dropped
    EXPECT_EQ(in.ReadLine(4), "rest");   // longer lines are cut, the rest is consumed
    int a = 0, b = 0, c = 77;
    EXPECT_TRUE(in.ReadInt(a));
    EXPECT_TRUE(in.ReadInt(b));
    EXPECT_FALSE(in.ReadInt(c)); // "x": the stream fails, c keeps its value
    EXPECT_EQ(a, 12);
    EXPECT_EQ(b, -3);
    EXPECT_EQ(c, 77);
    EXPECT_TRUE(in.Failed());
    EXPECT_EQ(in.ReadLine(100), ""); // everything after a failure reads empty
}

TEST(LineReader, NumbersHoldAnIntAndNothingPastIt) {
    const struct {
        const char* text;
        bool read;
        int value;
    } cases[] = {
        {"2147483647", true, 2147483647},
        {"-2147483648", true, INT_MIN},
        {"2147483648", false, 0},
        {"-2147483649", false, 0},
        {"99999999999999999999999", false, 0},
        {"+7|", true, 7},
        {"\t\v\f\r\n 007", true, 7},
        {"-", false, 0},
        {"", false, 0},
        {" +-1", false, 0},
        {"5", true, 5},
        {"5x", true, 5},
        {"3\r\n", true, 3},
    };
    for (const auto& c : cases) {
        CLineReader in(c.text);
        int value = 0;
        EXPECT_EQ(in.ReadInt(value), c.read) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
}

// The reads into a string and of several numbers at once are the federation reader's: they
// must give what the copying reads give, up to the line where the data fails.
TEST(LineReader, InPlaceReadsEqualTheCopyingReads) {
    const std::string text = "a name long enough to need memory of its own|x\r\n1 22 -3 y 4\nz";
    CLineReader copying(text, "f");
    CLineReader inPlace(text, "f");
    std::string into = "an old text, longer than the next one read into it";
    inPlace.ReadFieldInto(into, 100);
    EXPECT_EQ(into, copying.ReadField(100));
    inPlace.ReadLineInto(into, 100);
    EXPECT_EQ(into, copying.ReadLine(100));
    int a[5] = {0, 0, 0, 9, 9};
    int b[5] = {0, 0, 0, 9, 9};
    EXPECT_FALSE(inPlace.ReadInts({&a[0], &a[1], &a[2], &a[3], &a[4]}));
    for (int& value : b)
        copying.ReadInt(value);
    EXPECT_EQ(std::vector<int>(a, a + 5), std::vector<int>(b, b + 5));
    EXPECT_EQ(inPlace.FailedLine(), copying.FailedLine());
    inPlace.ReadLineInto(into, 100);
    EXPECT_EQ(into, "");
}

// A short text lives inside its string: a moved reader must read its own copy, not the
// string it was moved from.
TEST(LineReader, AMovedReaderReadsOnWhereItWas) {
    SFileBytes bytes{std::make_unique<char[]>(4), 4};
    std::memcpy(bytes.bytes.get(), "c\nd\n", 4);
    CLineReader fromText("a\nb\n", "text");
    CLineReader fromBytes(std::move(bytes), "bytes");
    for (CLineReader* in : {&fromText, &fromBytes}) {
        const std::string first = in->ReadLine(10);
        CLineReader moved(std::move(*in));
        CLineReader assigned("", "other");
        assigned = std::move(moved);
        EXPECT_EQ(first + assigned.ReadLine(10), in == &fromText ? "ab" : "cd");
        EXPECT_FALSE(assigned.Failed());
    }
}

TEST(LineReader, FieldsRunAcrossLineEndsAndTheEndFailsTheNextRead) {
    CLineReader in("a\r\nb|last");
    EXPECT_EQ(in.ReadField(100), "a\r\nb");
    EXPECT_EQ(in.ReadField(100), "last");
    EXPECT_FALSE(in.Failed());
    EXPECT_EQ(in.ReadLine(100), "");
    EXPECT_TRUE(in.Failed());
}

TEST(ClipText, NeverCutsInsideAUtf8Sequence) {
    EXPECT_EQ(ClipText("abc\xE2\x82\xAC", 5), "abc");
    EXPECT_EQ(ClipText("abc\xE2\x82\xAC", 6), "abc\xE2\x82\xAC");
    // Bytes that are not UTF-8 are cut at the width, never wiped out: a name of stray
    // continuation bytes clipped to nothing saved an empty line that shifted the file
    // (found by fuzzing).
    EXPECT_EQ(ClipText("\x80\x80\x80", 2), "\x80\x80");
    EXPECT_EQ(ClipText("J" + std::string(80, '\xA9'), 68), "J" + std::string(67, '\xA9'));
    EXPECT_EQ(ClipText("short", 68), "short");
}

TEST(WriteFileSafely, ReplacesWholeAndKeepsTheOldFileOnFailure) {
    test::CTempDir dir;
    const std::string path = dir.Path("fed.qfd");
    ASSERT_TRUE(WriteFileSafely(path, "first"));
    ::chmod(path.c_str(), 0600);
    ASSERT_TRUE(WriteFileSafely(path, "second"));
    EXPECT_EQ(test::ReadFile(path), "second");
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp-qorv"));

    // A directory in the way: the write fails and nothing is left behind.
    std::filesystem::create_directory(dir.Path("taken"));
    std::filesystem::create_directory(dir.Path("taken/inner"));
    std::string reason;
    EXPECT_FALSE(WriteFileSafely(dir.Path("taken"), "data", &reason));
    EXPECT_EQ(reason, "is a directory");
    EXPECT_TRUE(std::filesystem::is_directory(dir.Path("taken")));
    EXPECT_FALSE(std::filesystem::exists(dir.Path("taken.tmp-qorv")));
    EXPECT_FALSE(WriteFileSafely(dir.Path("missing/fed.qfd"), "data", &reason));
    EXPECT_EQ(reason, "no such file or directory");
    // A device is no file to append to (a full disk: ALostTitleHistoryLineIsSaidAndTheReportKept of
    // the command line's tests).
    EXPECT_FALSE(AppendToFile("/dev/full", "data", &reason));
    EXPECT_EQ(reason, "it is not a plain file");
}

TEST(ReadWholeFile, ADirectoryIsNotAFile) {
    test::CTempDir dir;
    std::string data;
    std::string reason;
    EXPECT_FALSE(ReadWholeFile(dir.Dir(), data, &reason));
    EXPECT_EQ(reason, "is a directory");
    EXPECT_FALSE(ReadWholeFile(dir.Path("missing"), data, &reason));
    EXPECT_EQ(reason, "no such file or directory");
}

} // namespace
} // namespace qorv
