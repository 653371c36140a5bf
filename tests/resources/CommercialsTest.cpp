/*
 * Checks the commercial lines from disk to finished text. The file fills a fixed number of slots,
 * and writing puts out all of them, so a line keeps its slot through a round trip. A separate step
 * replaces the event, federation and owner names in one line.
 */
#include "resources/Commercials.h"

#include "resources/ResourceFixture.h"

#include <gtest/gtest.h>

namespace qorv {
namespace {

using CommercialsFile = test::CProgramDirTest;

TEST_F(CommercialsFile, ReadsTwentySlotsAndWritesThemBack) {
    // The line ends are mixed on purpose: both kinds are read, and writing turns them all into
    // carriage return and newline.
    Write("com.dat", "Buy #FED# shirts\r\n\nTickets for #EVENT#\n");
    auto commercials = ReadCommercials(ProgramDir());
    ASSERT_TRUE(commercials);
    EXPECT_EQ((*commercials)[0], "Buy #FED# shirts");
    EXPECT_EQ((*commercials)[1], "");
    EXPECT_EQ((*commercials)[2], "Tickets for #EVENT#");
    for (int i = 3; i < kCommercialSlots; ++i)
        EXPECT_EQ((*commercials)[i], "") << i;

    ASSERT_TRUE(WriteCommercials(ProgramDir(), *commercials));
    std::string expected = "Buy #FED# shirts\r\n\r\nTickets for #EVENT#\r\n";
    for (int i = 3; i < kCommercialSlots; ++i)
        expected += "\r\n";
    EXPECT_EQ(Read("com.dat"), expected);
}

TEST_F(CommercialsFile, LongLinesAreCutAndAMissingFileIsAFailure) {
    // 250 characters go in and 198 are kept.
    Write("com.dat", std::string(250, 'a') + "\r\n");
    auto commercials = ReadCommercials(ProgramDir());
    ASSERT_TRUE(commercials);
    EXPECT_EQ((*commercials)[0], std::string(198, 'a'));

    std::filesystem::remove(Path("com.dat"));
    EXPECT_FALSE(ReadCommercials(ProgramDir()));
    EXPECT_FALSE(WriteCommercials(Path("missing/"), Commercials{}));
}

TEST(CommercialLines, KnowTheEventTheFederationAndItsOwner) {
    struct SCase {
        const char* line;
        const char* expected;
    };
    const SCase cases[] = {
        {"#EVENT# by #FED#, owned by #OWNER#.", "Night by QWF, owned by Dana."},
        {"Try #COLA# now", "Try  now"},
        {"Call #1-800-555-0199 today", "Call 1-800-555-0199 today"},
        {"#EVENTS# #ATT# #FED", "  FED"},
        {"#SPONSORSHIP# #FED#", "SPONSORSHIPFED"}, // "# #" closes a name of one blank
    };
    for (const SCase& c : cases)
        EXPECT_EQ(ExpandCommercialLine(c.line, "Night", "QWF", "Dana"), c.expected) << c.line;
}

} // namespace
} // namespace qorv
