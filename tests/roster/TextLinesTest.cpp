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

// The short ways of the in-place reads (an empty field or line, a number of one or two
// digits) against the copying reads and a plain number reader, on every mix of numbers,
// blanks and endings near the end of the data.
TEST(LineReader, ShortWaysReadAsTheCarefulReads) {
    // A number after any blanks; false where none reads (`at` is then left at it).
    const auto reference = [](const std::string& text, std::size_t& at, int& value) {
        while (at < text.size() &&
               std::string_view(" \t\n\v\f\r").find(text[at]) != std::string_view::npos)
            ++at;
        std::size_t p = at;
        const bool negative = p < text.size() && text[p] == '-';
        if (p < text.size() && (text[p] == '-' || text[p] == '+'))
            ++p;
        const std::size_t digits = p;
        long long v = 0;
        for (; p < text.size() && text[p] >= '0' && text[p] <= '9'; ++p)
            v = std::min(v * 10 + (text[p] - '0'), 1LL << 40);
        if (p == digits || (negative ? -v < INT_MIN : v > INT_MAX))
            return false;
        value = static_cast<int>(negative ? -v : v);
        at = p;
        return true;
    };
    // ReadInts of `count` numbers against the reference, and where each leaves the reader.
    const auto check = [&](const std::string& text, int count) {
        SCOPED_TRACE(text);
        std::vector<int> want(static_cast<std::size_t>(count), -1);
        std::size_t at = 0;
        bool read = true;
        for (int& value : want)
            read = read && reference(text, at, value);
        std::vector<int> got(want.size(), -1);
        std::vector<int*> fields;
        for (int& value : got)
            fields.push_back(&value);
        CLineReader in(text);
        bool gotRead = false;
        switch (count) {
        case 3:
            gotRead = in.ReadInts({fields[0], fields[1], fields[2]});
            break;
        default:
            gotRead = in.ReadInts({fields[0], fields[1], fields[2], fields[3], fields[4], fields[5],
                                   fields[6], fields[7], fields[8]});
            break;
        }
        EXPECT_EQ(gotRead, read);
        EXPECT_EQ(got, want);
        CLineReader rest(text.substr(at));
        if (read) {
            EXPECT_EQ(in.ReadLine(100), rest.ReadLine(100));
        }
    };
    const char* const numbers[] = {"0", "7", "10", "99", "100", "-5", "+3", "2147483648", "x", ""};
    const char* const blanks[] = {" ", "  ", "\t", "\r\n", "\n"};
    const char* const endings[] = {"", "\r\n", "|y"};
    for (const char* a : numbers)
        for (const char* b : numbers)
            for (const char* gap : blanks)
                for (const char* ending : endings)
                    check(std::string(a) + gap + b + " " + a + ending, 3);
    // A move's nine numbers are read four at once: every byte of the line in turn is one
    // that must stop that (or not), and the line is cut at every length.
    const std::string line = "1 2 3 4 5 6 7 8 9\r\n";
    for (std::size_t i = 0; i < line.size(); ++i) {
        for (const char c : {':', '/', '!', '\t', '\x80', '\xB0', '\xF9', '0', ' ', '-', '\0'}) {
            std::string changed = line;
            changed[i] = c;
            check(changed, 9);
        }
        check(line.substr(0, i), 9);
    }
    for (const std::string text : {"||a|", "|", "\r\n\r\nb\n", "\n\n", "\r", "a|\r\n|", ""}) {
        SCOPED_TRACE(text);
        CLineReader copying(text);
        CLineReader inPlace(text);
        std::string into = "a text of its own, long enough to need memory";
        for (int i = 0; i < 3; ++i) {
            inPlace.ReadLineInto(into, 100);
            EXPECT_EQ(into, copying.ReadLine(100));
            inPlace.ReadFieldInto(into, 100);
            EXPECT_EQ(into, copying.ReadField(100));
            EXPECT_EQ(inPlace.FailedLine(), copying.FailedLine());
        }
    }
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
