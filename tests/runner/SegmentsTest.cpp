/*
 * Runs text block, commercial break and crew change entries through their segment functions,
 * without a whole card, and checks what each leaves in the report and the run's context. A test
 * first puts any com.dat or crew in place, then PrepareContext chooses web or plain output, the
 * segment runs, and Text() gives the result. The fixture's context, federation and report are
 * shared by these steps, so what one call leaves there is what the checks and any later call see.
 */
#include "FlowFixture.h"

#include "resources/Commercials.h"
#include "runner/CardRunner.h"
#include "runner/Segments.h"

namespace qorv::test {
namespace {

class SegmentsTest : public CFlowFixture {
protected:
    // The position in `lines` is the slot in the file, and slots past the end stay empty. The loop
    // has no bound of its own, so pass no more lines than Commercials has slots.
    void WriteComDat(const std::vector<std::string>& lines) {
        Commercials commercials{};
        for (std::size_t i = 0; i < lines.size(); ++i)
            commercials[i] = lines[i];
        ASSERT_TRUE(WriteCommercials(dir, commercials));
    }
    std::string Break(bool forWeb) {
        PrepareContext(forWeb);
        CCardEntry entry;
        entry.m_kind = kCommercialBreak;
        RunCommercialBreak(entry, context, federation, report);
        return Text();
    }
};

// A brace pair becomes a bold tag for the web and vanishes in plain text. The web form puts "<br>"
// before each newline and keeps the newline, while a lone "\r" passes through in both.
TEST_F(SegmentsTest, TextBlockTurnsBracesIntoBoldAndNewlinesIntoLineBreaks) {
    struct SCase {
        bool forWeb;
        const char* expected;
    };
    for (const SCase& c :
         {SCase{true, "Line one<br>\n<b>Bold</b> two\r"}, SCase{false, "Line one\nBold two\r"}}) {
        PrepareContext(c.forWeb);
        CCardEntry entry;
        entry.m_kind = kTextBlock;
        entry.m_textBody = "Line one\n{Bold} two\r";
        RunTextBlock(entry, context, federation, report);
        EXPECT_EQ(Text(), c.expected);
    }
}

TEST_F(SegmentsTest, MissingComDatIsToldAfterTheRunAndWritesNothing) {
    EXPECT_EQ(Break(true), "");
    EXPECT_TRUE(seam.desktop.messages.empty()); // no box in the middle of a run
    EXPECT_EQ(context.m_messages, std::vector<std::string>{"com.dat file could not be found"});
}

TEST_F(SegmentsTest, EmptyComDatGivesTheBroughtToYouByForm) {
    WriteComDat({"", "", ""});
    EXPECT_EQ(Break(true), std::string("[COMMERCIAL: Test Night brought to you by ") +
                               kHomePageLink + "Qorv from Hollrane.</a>]<br>\n<br>\n");
    // Drops the web text, so that the comparison sees the plain break alone.
    report.Clear();
    EXPECT_EQ(Break(false), "[COMMERCIAL: Test Night brought to you by Qorv from Hollrane.]\n\n");
    EXPECT_TRUE(seam.desktop.messages.empty());
}

TEST_F(SegmentsTest, TwoCommercialsAreBothWrittenOnceInEitherOrder) {
    // Slots 2 and 10 are filled, counting from zero; the empty ones between them must add nothing
    // to the break, not even a space.
    WriteComDat({"", "", "Drink Fizz.", "", "", "", "", "", "", "", "Eat Crunch."});
    for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
        report.Clear();
        context.m_random.Seed(seed);
        const std::string text = Break(false);
        EXPECT_TRUE(text == "[COMMERCIAL: Drink Fizz. Eat Crunch. ]\n\n" ||
                    text == "[COMMERCIAL: Eat Crunch. Drink Fizz. ]\n\n")
            << text;
    }
}

TEST_F(SegmentsTest, AtMostFourCommercialsWithoutRepeats) {
    WriteComDat({"A1", "B2", "C3", "D4", "E5", "F6"});
    const std::string text = Break(false);
    int total = 0;
    // Each commercial is written with a space after it, so the space is part of the search. At
    // most one hit for each and four in total means four different commercials out of six.
    for (const char* line : {"A1 ", "B2 ", "C3 ", "D4 ", "E5 ", "F6 "}) {
        EXPECT_LE(CountOf(text, line), 1) << line;
        total += CountOf(text, line);
    }
    EXPECT_EQ(total, 4);
}

TEST_F(SegmentsTest, CommercialPlaceholders) {
    // Known names, an unknown one, and a "#" that no "#" closes within ten characters.
    WriteComDat({"#EVENT# on #FED# by #OWNER##XYZ#! #abcdefghijk# end"});
    // The unknown "#XYZ#" disappears whole, which joins "Owner" to "!". After the next "#" come
    // eleven letters, one too many for a name, so both of those signs are dropped and the letters
    // stay.
    EXPECT_EQ(Break(false),
              "[COMMERCIAL: Test Night on Test Federation by Owner! abcdefghijk end ]\n\n");
}

TEST_F(SegmentsTest, CrewChangeServesTheRestOfTheRun) {
    for (const char* name : {"Ann", "Dan"}) {
        auto commentator = std::make_unique<CCommentator>();
        commentator->m_name = name;
        federation.AddCommentator(std::move(commentator));
    }
    auto referee = std::make_unique<CReferee>();
    referee->m_name = "Mills";
    federation.AddReferee(std::move(referee));
    PrepareContext(true);

    CCardEntry entry;
    entry.m_kind = kCrewChange;
    // -1 leaves a slot without a commentator, so slots 1 and 3 end up null. Indexes 3 and 1 give
    // Dan and Bob; Bob comes from the fixture, ahead of the two added here. The announcer's index
    // 2 picks Ann from the same commentators.
    entry.m_commentatorIndex = {3, -1, 1, -1};
    entry.m_announcerIndex = 2;
    entry.m_refereeIndex = 1;
    RunCrewChange(entry, context, federation);

    EXPECT_EQ(context.m_commentators[0]->m_name, "Dan");
    EXPECT_EQ(context.m_commentators[1], nullptr);
    EXPECT_EQ(context.m_commentators[2]->m_name, "Bob");
    EXPECT_EQ(context.m_commentators[3], nullptr);
    // Both speaker pointers move to the new first commentator, so neither still points at someone
    // from the former crew.
    EXPECT_EQ(context.m_speaker, context.m_commentators[0]);
    EXPECT_EQ(context.m_lastSpeaker, context.m_commentators[0]);
    EXPECT_EQ(context.m_announcer->m_name, "Ann");
    EXPECT_EQ(context.m_referee->m_name, "Mills");
    EXPECT_EQ(Text(), "");
}

} // namespace
} // namespace qorv::test
