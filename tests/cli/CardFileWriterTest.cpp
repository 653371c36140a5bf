// The card file writer: what it writes books back into the same card.

#include "cli/BookingFixture.h"

#include "card/CardFile.h"
#include "roster/Random.h"

namespace qorv::test {
namespace {

// Checks that a card written out as text and booked again from that text gives the same entries. A
// test fills `card` through `Add` and the booking calls, turns it into text with `CardFileText`,
// and books that text into a second, empty card with the same federation. The two cards are then
// compared, as text or field by field. The second test also takes the trip through a file on disk,
// including a save that fails.
class CCardFileWriterTest : public CBookingFixture {
protected:
    // The reference is taken before the move, since `entry` no longer owns the object afterwards.
    // `Add` runs as an argument of the booking call, so the entry is already in `card`, holding
    // only its kind, when that call starts to fill it.
    CCardEntry& Add(int kind) {
        auto entry = std::make_unique<CCardEntry>();
        entry->m_kind = static_cast<EEntryKind>(kind);
        CCardEntry& added = *entry;
        EXPECT_TRUE(card.Append(std::move(entry)));
        return added;
    }

    // One entry of every kind, with every choice a dialog offers away from its default.
    void BookEveryKind() {
        // The quotes inside the name, like the quotes, braces and line breaks of the text block
        // below, must survive being written and read back.
        card.m_eventName = "Night of \"Champions\"";
        card.m_format = &kTextFormat;
        SMatchChoice singles = Choice({W("Korvan"), W("Bob Smith")});
        singles.title = "World";
        singles.winner = 1;
        singles.wayOption = 4; // count-out at Floor
        singles.runIns = {{W("Sly"), {false, true}}, {W("Zack"), {true, true}}};
        // ASSERT_EQ needs a function that returns void, and a failure leaves only this helper, not
        // the test that called it.
        ASSERT_EQ(BookMatch(singles, arena, federation, Add(kSingles), random), std::nullopt);
        ASSERT_EQ(BookMatch(Choice({W("Sly"), W("Ace"), W("Duke")}), arena, federation,
                            Add(kThreeWay), random),
                  std::nullopt);
        SMatchChoice tag = Choice({T("Kings"), T("Riders")});
        tag.title = "Tag Titles";
        tag.winner = 0;
        tag.runIns = {{W("Sly"), {false, true}}};
        ASSERT_EQ(BookMatch(tag, arena, federation, Add(kTag), random), std::nullopt);
        ASSERT_EQ(BookMatch(Choice({T("Kings"), T("Riders"), T("Bulldogs"), T("Steel City")}),
                            arena, federation, Add(kFourWayTag), random),
                  std::nullopt);
        SMatchChoice royal = Choice({W("Rex"), W("Max"), W("Ace"), W("Duke"), W("Sly")});
        royal.gimmickPath = dir + "gimmicks/Battle Royal.q3g";
        royal.winner = 2;
        CGimmick royalArena;
        // Loaded from the same path the choice records, so the arena used for booking and the
        // gimmick named in the card agree.
        ASSERT_TRUE(royalArena.Load(royal.gimmickPath));
        ASSERT_EQ(BookBattleRoyal(royal, royalArena, federation, Add(kBattleRoyal), random),
                  std::nullopt);
        ASSERT_EQ(BookTextBlock("Backstage", "Line one\n{Bold} \"two\"\n", Add(kTextBlock)),
                  std::nullopt);
        BookCommercialBreak(Add(kCommercialBreak));
        ASSERT_EQ(BookCrewChange({1, 0, -1, -1}, 0, 1, Add(kCrewChange)), std::nullopt);
        BookTournament({"Rex", "none", "Max", "Ace", "None", "Duke", "Sly", "Korvan"}, "Max",
                       federation, Add(kTournament));
    }

    // Googletest builds a new fixture object for each test, so every test starts with its own
    // card.
    CCard card;
};

TEST_F(CCardFileWriterTest, EveryKindBooksBackIntoTheSameEntries) {
    BookEveryKind();
    const std::string text = CardFileText(card, federation);
    // Booking back draws the battle royal's finish only.
    random.Seed(3);
    CCard back;
    ASSERT_EQ(BookCardText(text, "card.json", federation, back, random), std::nullopt) << text;
    EXPECT_EQ(CardFileText(back, federation), text);
    EXPECT_EQ(back.m_eventName, card.m_eventName);
    EXPECT_EQ(back.m_format->id, EReportFormat::Text);
    // Fatal on purpose: the loop below indexes both cards by the first one's count.
    ASSERT_EQ(back.m_entryCount, card.m_entryCount);
    for (int i = 0; i < card.m_entryCount; ++i) {
        const CCardEntry& a = *card.m_entries[i];
        const CCardEntry& b = *back.m_entries[i];
        SCOPED_TRACE(a.m_listText);
        EXPECT_EQ(b.m_kind, a.m_kind);
        EXPECT_EQ(b.m_listText, a.m_listText);
        EXPECT_EQ(b.m_textBody, a.m_textBody);
        EXPECT_EQ(b.m_gimmickPath, a.m_gimmickPath);
        EXPECT_EQ(b.m_title, a.m_title);
        EXPECT_EQ(b.m_wrestlers, a.m_wrestlers);
        EXPECT_EQ(b.m_wrestlerCount, a.m_wrestlerCount);
        EXPECT_EQ(b.m_teams, a.m_teams);
        EXPECT_EQ(b.m_forcedWinner, a.m_forcedWinner);
        EXPECT_EQ(b.m_wayOptionCount, a.m_wayOptionCount);
        // The royal's finish is drawn again when the text is booked, after a reseed, so its way
        // and location may differ. Its winner was chosen, not drawn, and is still compared above.
        if (a.m_kind != kBattleRoyal) {
            EXPECT_EQ(b.m_forcedWay, a.m_forcedWay);
            EXPECT_EQ(b.m_forcedLocation, a.m_forcedLocation);
        }
        EXPECT_EQ(b.m_interference, a.m_interference);
        EXPECT_EQ(b.m_commentatorIndex, a.m_commentatorIndex);
        EXPECT_EQ(b.m_refereeIndex, a.m_refereeIndex);
        EXPECT_EQ(b.m_announcerIndex, a.m_announcerIndex);
        EXPECT_EQ(b.m_tournamentWinner, a.m_tournamentWinner);
    }
}

TEST_F(CCardFileWriterTest, GimmickOutsideTheProgramDirectoryKeepsItsWholePathAndSaveFailsLoudly) {
    // The gimmick is saved first so that a real file stands behind the path when the card is
    // booked back.
    ASSERT_TRUE(arena.Save(root + "elsewhere.q3g"));
    SMatchChoice singles = Choice({W("Sly"), W("Ace")});
    singles.gimmickPath = root + "elsewhere.q3g";
    ASSERT_EQ(BookMatch(singles, arena, federation, Add(kSingles), random), std::nullopt);
    CCard back;
    ASSERT_EQ(BookCardText(CardFileText(card, federation), "card.json", federation, back, random),
              std::nullopt);
    EXPECT_EQ(back.m_entries[0]->m_gimmickPath, root + "elsewhere.q3g");

    // A failed save returns its message, with the path and the reason; `std::nullopt` means
    // success, as in the next call.
    EXPECT_EQ(SaveCardFile(root + "missing/card.json", card, federation),
              "Could not save " + root + "missing/card.json" + ": no such file or directory");
    ASSERT_EQ(SaveCardFile(root + "card.json", card, federation), std::nullopt);
    CCard fromFile;
    EXPECT_EQ(BookCardFile(root + "card.json", federation, fromFile, random), std::nullopt);
    EXPECT_EQ(fromFile.m_entryCount, 1);
}

} // namespace
} // namespace qorv::test
