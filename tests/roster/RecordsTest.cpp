// Roster records: their blocks, the title slots and the move list.

#include "roster/Records.h"
#include "roster/TextLines.h"

#include <gtest/gtest.h>

namespace qorv {
namespace {

// Tests the text blocks in which roster records are stored, and the rules of their title slots,
// move lists and copies. Written turns a record into its block and ReadBack parses a block into a
// new record, so most tests compare text with text or go once around through both. The sample
// wrestler and the sample block are the same record in two forms and have to be changed together.
// Odd input is covered as well: fields that are too long, separators inside fields, bad counts and
// blocks that end early.
std::string Written(const auto& record) {
    CLineWriter out;
    record.Write(out);
    return out.Data();
}

// Drops the result of Read, so a block that is cut short can still be examined for what the record
// holds afterwards.
template <class T> T ReadBack(const std::string& text) {
    CLineReader in(text);
    T record;
    record.Read(in);
    return record;
}

// The numbers not set here stay 0 and show in the fourth and eighth places of the sample block's
// line "1 1 1 0 1 7 2 0 1". The seventh is the type, where kWithAdvantage is written as 2.
CMove SampleMove() {
    CMove move;
    move.m_name = "Slam";
    move.m_texts = {"#ATT# slams #REC#.", "", ""};
    move.m_attackerStandingBefore = 1;
    move.m_attackerStandingAfter = 1;
    move.m_receiverStandingBefore = 1;
    move.m_lift = 1;
    move.m_damage = 7;
    move.m_type = kWithAdvantage;
    move.m_highRisk = 1;
    return move;
}

// The stable is left unset on purpose: it is the empty third field in the block's first line. The
// second line runs from the escort flag through four statistics, wins, losses and alignment to
// push: 1, 7 6 8 9, 3, 2, 2, 75.
CWrestler SampleWrestler() {
    CWrestler w;
    w.m_name = "Korvan;The Gray Wall";
    w.m_hometown = "Oslo";
    w.m_ringIntro = "Here he comes";
    w.m_escort = "None";
    w.m_escortInterferes = 1;
    w.m_strength = 7;
    w.m_speed = 6;
    w.m_vitality = 8;
    w.m_charisma = 9;
    w.m_wins = 3;
    w.m_losses = 2;
    w.m_alignment = EAlignment::Heel;
    w.m_push = 75;
    w.m_weight = "250";
    w.m_height = "6'5\"";
    w.AppendMove(SampleMove());
    w.m_titles[0] = "World";
    return w;
}

// Each of the ten title slots is followed by a separator, used or not, so the last line has ten of
// them after "World".
const char* const kSampleBlock = "Korvan;The Gray Wall|Oslo||Here he comes|None\r\n"
                                 "1 7 6 8 9 3 2 2 75\r\n"
                                 "250\r\n"
                                 "6'5\"\r\n"
                                 "1\r\n"
                                 "Slam\r\n#ATT# slams #REC#.\r\n\r\n\r\n1 1 1 0 1 7 2 0 1\r\n"
                                 "World||||||||||\r\n";

TEST(WrestlerBlock, IsWrittenLineByLineAndReadsBack) {
    const CWrestler w = SampleWrestler();
    // Comparing with a fixed block first keeps a mistake made alike in Write and Read from
    // cancelling itself out in the round trip.
    EXPECT_EQ(Written(w), kSampleBlock);
    const auto back = ReadBack<CWrestler>(kSampleBlock);
    EXPECT_EQ(Written(back), kSampleBlock);
    ASSERT_EQ(back.m_moveCount, 1);
    EXPECT_EQ(back.m_moves[0]->m_damage, 7);
    EXPECT_EQ(back.m_titles[0], "World");
    EXPECT_EQ(back.m_escort, "None");
}

TEST(WrestlerBlock, BareLineFeedsReadLikeCrLf) {
    std::string text = kSampleBlock;
    std::erase(text, '\r');
    // The writer puts CR LF back, so the result must equal the original block and not the stripped
    // text.
    EXPECT_EQ(Written(ReadBack<CWrestler>(text)), kSampleBlock);
}

// A weight as held in memory, as written to the file, and as it is after reading that file.
struct WeightCase {
    const char* stored;
    const char* line;
    const char* readBack;
};

// Two steps act here. Writing keeps the leading number, so "180lb" becomes 180 and "abc" becomes
// 0, while an empty weight is written as 225. Reading then turns 0 into the default 225, so "abc"
// and "0" do not come back as they were.
TEST(WrestlerBlock, WeightIsWrittenAsItsLeadingNumber) {
    const WeightCase cases[] = {{"abc", "0", "225"},
                                {"", "225", "225"},
                                {"180lb", "180", "180"},
                                {"0", "0", "225"},
                                {" 99", "99", "99"}};
    for (const auto& c : cases) {
        CWrestler w;
        w.m_weight = c.stored;
        const std::string text = Written(w);
        // The default height line is part of the search, so the match can only be the weight line
        // and not some other number.
        EXPECT_NE(text.find(std::string("\r\n") + c.line + "\r\n6'3\"\r\n"), std::string::npos)
            << c.stored;
        EXPECT_EQ(ReadBack<CWrestler>(text).m_weight, c.readBack) << c.stored;
    }
}

TEST(WrestlerBlock, EmptyHeightIsWrittenAndReadAsDefault) {
    CWrestler w;
    w.m_height = "";
    EXPECT_EQ(ReadBack<CWrestler>(Written(w)).m_height, "6'3\"");
    // Here the file itself has an empty height line, so the default must come from reading and not
    // from writing.
    EXPECT_EQ(ReadBack<CWrestler>("a||||\r\n1 1 1 1 1 1 1 1 1\r\n\r\n\r\n0\r\n").m_height, "6'3\"");
}

// The name and the escort hold 298 bytes; the hometown, the stable and a title hold 68.
TEST(WrestlerBlock, FieldsOfExactWidthStayAndLongerOnesAreClipped) {
    CWrestler w;
    w.m_name = std::string(298, 'n');
    w.m_hometown = std::string(68, 'h');
    w.m_stable = std::string(68, 's');
    w.m_escort = std::string(298, 'e');
    w.m_titles[9] = std::string(68, 't');
    auto back = ReadBack<CWrestler>(Written(w));
    EXPECT_EQ(back.m_name, w.m_name);
    EXPECT_EQ(back.m_hometown, w.m_hometown);
    EXPECT_EQ(back.m_stable, w.m_stable);
    EXPECT_EQ(back.m_escort, w.m_escort);
    EXPECT_EQ(back.m_titles[9], w.m_titles[9]);
    EXPECT_EQ(back.m_push, 50);

    // Over-long fields in a file are cut on reading; the fields after them stay in place.
    const std::string text = std::string(400, 'n') + "|" + std::string(100, 'h') + "|S|I|E\r\n" +
                             "0 1 2 3 4 5 6 1 7\r\n200\r\n5'11\"x\r\n0\r\nA|B|\r\n";
    back = ReadBack<CWrestler>(text);
    EXPECT_EQ(back.m_name, std::string(298, 'n'));
    EXPECT_EQ(back.m_hometown, std::string(68, 'h'));
    EXPECT_EQ(back.m_stable, "S");
    EXPECT_EQ(back.m_escort, "E");
    EXPECT_EQ(back.m_push, 7);
    EXPECT_EQ(back.m_height, "5'11\"");
    EXPECT_EQ(back.m_titles[0], "A");
    EXPECT_EQ(back.m_titles[1], "B");
}

TEST(WrestlerBlock, ClippingNeverSplitsAUtf8Sequence) {
    CWrestler w;
    // A plain cut at 68 bytes would keep the first byte of the two-byte letter, so the whole
    // letter goes and 67 bytes remain.
    w.m_hometown = std::string(67, 'a') + "\xC3\xA9"; // 69 bytes, the last letter two bytes
    const std::string text = Written(w);
    EXPECT_NE(text.find("|" + std::string(67, 'a') + "|"), std::string::npos);
    // The same rule on reading, with a three-byte letter: 70 bytes come in and 67 stay.
    const std::string file = "X|" + std::string(67, 'a') + "\xE2\x82\xAC|||\r\n";
    EXPECT_EQ(ReadBack<CWrestler>(file).m_hometown, std::string(67, 'a'));
}

TEST(WrestlerBlock, ZeroMovesGiveCountLineThenTitles) {
    CWrestler w;
    w.m_name = "Bob";
    // With no moves the title line follows the count line directly, without an empty line between
    // them.
    EXPECT_NE(Written(w).find("\r\n0\r\n||||||||||\r\n"), std::string::npos);
}

TEST(WrestlerBlock, DelimitersInsideFieldsCannotShiftTheFile) {
    CWrestler w;
    w.m_name = "Bob|Smith";
    // On writing, the CR LF inside the text becomes two blanks, one for each character, and the
    // separator in the name becomes a slash. The last CR stands right before the line's own CR LF,
    // so the reader may strip just one CR there.
    w.m_escort = "Line\r\nbreak\rend\r"; // a lone CR, as a file may hold, reads back as it was
    const auto back = ReadBack<CWrestler>(Written(w));
    EXPECT_EQ(back.m_name, "Bob/Smith");
    EXPECT_EQ(back.m_escort, "Line  break\rend\r");
    EXPECT_EQ(back.m_push, 50);
}

TEST(WrestlerBlock, MoveCountBeyondRoomIsRefused) {
    const std::string text = "Big Man||||None\r\n0 5 5 5 5 0 0 0 50\r\n225\r\n6'3\"\r\n301\r\n";
    CLineReader in(text);
    CWrestler w;
    std::string error;
    // The count alone causes the refusal, before a move is looked for: the text ends right after
    // it. The name in the message comes from the block's first line.
    EXPECT_FALSE(w.Read(in, &error));
    EXPECT_EQ(w.m_moveCount, 0);
    EXPECT_EQ(error, "The file lists 301 moves for Big Man; a wrestler has room for 300.");

    // A negative count is read as no moves and is not refused. Reading goes on with the titles, in
    // the same record that has just refused a block.
    CLineReader negative("X||||\r\n0 5 5 5 5 0 0 0 50\r\n225\r\n6'3\"\r\n-4\r\nT|\r\n");
    EXPECT_TRUE(w.Read(negative));
    EXPECT_EQ(w.m_moveCount, 0);
    EXPECT_EQ(w.m_titles[0], "T");
}

TEST(WrestlerBlock, TruncatedBlockLeavesDefaults) {
    // The text ends inside the first line, at the third field. Fields already read are kept, and
    // the rest hold the defaults of a new record.
    const auto w = ReadBack<CWrestler>("Half||Stable");
    EXPECT_EQ(w.m_name, "Half");
    EXPECT_EQ(w.m_stable, "Stable");
    EXPECT_EQ(w.m_ringIntro, "");
    EXPECT_EQ(w.m_strength, 5);
    EXPECT_EQ(w.m_push, 50);
    EXPECT_EQ(w.m_weight, "225");
    EXPECT_EQ(w.m_height, "6'3\"");
    EXPECT_EQ(w.m_moveCount, 0);
}

// Copies must be deep: were the moves shared, renaming one in the copy would rename it in the
// original too. Both copy construction and assignment are checked, the latter also by comparing
// the addresses of the moves.
TEST(WrestlerRecord, CopyOwnsItsOwnMoves) {
    const CWrestler original = SampleWrestler();
    CWrestler copy = original;
    copy.m_moves[0]->m_name = "Changed";
    copy.AppendMove(SampleMove());
    EXPECT_EQ(original.m_moves[0]->m_name, "Slam");
    EXPECT_EQ(original.m_moveCount, 1);
    CWrestler assigned;
    assigned = copy;
    EXPECT_EQ(Written(assigned), Written(copy));
    EXPECT_NE(assigned.m_moves[0].get(), copy.m_moves[0].get());
}

TEST(WrestlerRecord, MoveListHasRoomForThreeHundred) {
    CWrestler w;
    for (int i = 0; i < kMaxMoves; ++i)
        ASSERT_TRUE(w.AppendMove(SampleMove()));
    // A refused move must leave the count alone, or the count would run past the last slot.
    EXPECT_FALSE(w.AppendMove(SampleMove()));
    EXPECT_EQ(w.m_moveCount, kMaxMoves);
    w.ClearMoves();
    EXPECT_EQ(w.m_moveCount, 0);
    // Clearing empties the slots as well as the count.
    EXPECT_EQ(w.m_moves[0], nullptr);
}

TEST(TitleSlots, AddAndHoldFollowTheSlotRules) {
    CWrestler w;
    EXPECT_TRUE(w.HoldsTitle("")); // a free slot equals the empty text
    w.AddTitle("World");
    EXPECT_TRUE(w.HoldsTitle("World"));
    EXPECT_FALSE(w.HoldsTitle("world"));
    // Starts at 1 because "World" already has slot 0; the loop fills the rest, so no free slot is
    // left for the empty text to match.
    for (int i = 1; i < kMaxTitleSlots; ++i)
        w.AddTitle("T" + std::to_string(i));
    EXPECT_FALSE(w.HoldsTitle(""));
    const auto before = w.m_titles;
    w.AddTitle("Extra");
    // With all slots taken, another title is dropped and nothing held is pushed out.
    EXPECT_EQ(w.m_titles, before);

    // Slots need not be packed: AddTitle takes the first free one.
    w.m_titles[3].clear();
    w.AddTitle("Tag");
    EXPECT_EQ(w.m_titles[3], "Tag");

    CTeam team;
    team.AddTitle("Tag Titles");
    EXPECT_TRUE(team.HoldsTitle("Tag Titles"));
    EXPECT_FALSE(team.HoldsTitle("TAG TITLES"));
}

// The copy leaves empty texts alone: every field still comes over, an empty text over a
// full one and a full one over an empty one included.
TEST(TeamCopy, EveryFieldComesOver) {
    CWrestler member;
    CTeam from;
    from.m_name = "The Pike Brothers";
    from.m_escort = "Ma Pike";
    from.m_escortInterferes = 1;
    from.m_wins = 4;
    from.m_losses = 2;
    from.m_members[0] = "Jed Pike";
    from.m_members[2] = "Zeke Pike";
    from.m_titles[1] = "Tag Titles";
    from.m_memberPtrs[0] = &member;
    from.m_memberPtrCount = 1;
    from.m_activeMember = 1;
    CTeam to;
    to.m_finisher = "Double Drop";
    to.m_introduction = "Here they come";
    to.m_members[0] = "Someone Else";
    to.m_members[1] = "Left Over";
    to.m_titles[0] = "Old Title";
    // A pointer beyond the count in the target, which is still 0. The source has nothing in this
    // slot, so the copy must clear it for the arrays to be equal.
    to.m_memberPtrs[3] = &member;
    to = from;
    // The text does not show the member pointers, their count or the active member, so these get
    // checks of their own below. The pointers are compared as addresses: both teams refer to the
    // same wrestler.
    EXPECT_EQ(Written(to), Written(from));
    EXPECT_EQ(to.m_members, from.m_members);
    EXPECT_EQ(to.m_titles, from.m_titles);
    EXPECT_EQ(to.m_memberPtrs, from.m_memberPtrs);
    EXPECT_EQ(to.m_memberPtrCount, 1);
    EXPECT_EQ(to.m_activeMember, 1);
}

// Finisher types are counted by type alone, with standing and use ignored: the used knock-out
// finisher at 0, 0 counts for a query at 1, 1. Other types need the same standing and an unused
// move. Type -1 takes any type but keeps those two conditions: at 1, 1 it finds the unused
// advantage move, the match-prepare move and the submission finisher, so 3.
TEST(CountMoves, CountsUnusedMovesOfTheStandingAndTypeAndEveryFinisher) {
    CWrestler w;
    auto add = [&](int attacker, int receiver, int type, int used) {
        CMove m;
        m.m_attackerStandingBefore = attacker;
        m.m_receiverStandingBefore = receiver;
        m.m_type = type;
        m.m_used = used;
        w.AppendMove(m);
    };
    add(1, 1, kWithAdvantage, 0);
    add(1, 1, kWithAdvantage, 1);
    add(1, 0, kWithAdvantage, 0);
    add(1, 1, kMatchPrepare, 0);
    add(0, 0, kKnockOutFinisher, 1);
    add(1, 1, kSubmissionFinisher, 0);
    struct {
        int attacker, receiver, type, expected;
    } cases[] = {{1, 1, kWithAdvantage, 1},
                 {1, 1, -1, 3},
                 {1, 0, -1, 1},
                 {1, 1, kKnockOutFinisher, 1},
                 {0, 1, kSubmissionFinisher, 1},
                 {1, 1, kCover, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(w.CountMoves(c.attacker, c.receiver, c.type), c.expected)
            << c.attacker << c.receiver << " type " << c.type;
}

TEST(MoveBlock, EmptyNameReadsAsNone) {
    // The empty first line is the name and is not skipped, so t1 to t3 still land in the texts. In
    // the numbers line, damage is sixth, type seventh and the illegal flag eighth.
    const auto move = ReadBack<CMove>("\r\nt1\r\nt2\r\nt3\r\n1 0 1 0 0 9 4 1 0\r\n");
    EXPECT_EQ(move.m_name, "None");
    EXPECT_EQ(move.m_texts[1], "t2");
    EXPECT_EQ(move.m_damage, 9);
    EXPECT_EQ(move.m_type, 4);
    EXPECT_EQ(move.m_illegal, 1);
    const auto empty = ReadBack<CMove>("");
    EXPECT_EQ(empty.m_name, "None");
    EXPECT_EQ(empty.m_damage, 5);
}

// A move's texts are held in place: a longer one, read or assigned, keeps its first 99
// bytes and never a cut UTF-8 sequence; one of 99 stays whole.
TEST(MoveBlock, TextsKeepTheirWidth) {
    const std::string whole(CMove::kTextWidth, 'a');
    // 98 letters and a two-byte one make 100 bytes before the "c". The cut at 99 would fall inside
    // that letter, so 98 bytes are kept.
    const std::string cutInSequence = std::string(CMove::kTextWidth - 1, 'b') + "\xC3\xA9" + "c";
    const auto read = ReadBack<CMove>("M\r\n" + whole + "x\r\n" + cutInSequence + "\r\n" + whole +
                                      "\r\n1 0 1 0 0 9 4 1 0\r\n");
    EXPECT_EQ(read.m_texts[0], whole);
    EXPECT_EQ(read.m_texts[1], std::string(CMove::kTextWidth - 1, 'b'));
    EXPECT_EQ(read.m_texts[2], whole);
    // The numbers line is still found after texts that were too long, so their surplus does not
    // spill into the next line.
    EXPECT_EQ(read.m_damage, 9);
    CMove assigned;
    // Assigning to a text clips it by the same rule as reading does.
    assigned.m_texts[0] = whole + whole;
    assigned.m_texts[1] = cutInSequence;
    EXPECT_EQ(assigned.m_texts[0], whole);
    EXPECT_EQ(assigned.m_texts[1], read.m_texts[1]);
}

TEST(TeamBlock, TwoMembersWriteNinetyEightEmptyFields) {
    CTeam team;
    team.m_name = "Steel City";
    team.m_finisher = "Double Drop";
    team.m_escort = "None";
    team.m_introduction = "From the mills";
    team.m_wins = 4;
    team.m_losses = 1;
    team.m_members[0] = "Korvan";
    team.m_members[1] = "Bob";
    team.m_titles[0] = "Tag";
    const std::string text = Written(team);
    // The member line has 100 slots, each followed by a separator: two names and 98 empty ones.
    // MemberCount below counts the filled names and not the slots.
    EXPECT_EQ(text, "Steel City|Double Drop|From the mills|None\r\n4 1 0\r\nKorvan|Bob|" +
                        std::string(98, '|') + "\r\nTag|" + std::string(9, '|') + "\r\n");
    const auto back = ReadBack<CTeam>(text);
    EXPECT_EQ(back.MemberCount(), 2);
    EXPECT_EQ(back.m_members[1], "Bob");
    EXPECT_EQ(back.m_members[2], "");
    EXPECT_EQ(back.m_titles[0], "Tag");
    EXPECT_EQ(Written(back), text);
}

TEST(SmallBlocks, TitleCommentatorAndRefereeReadAsWritten) {
    CTitle title;
    title.m_name = "World";
    title.m_isTeamTitle = 1;
    EXPECT_EQ(Written(title), "World\r\n1\r\n");
    // Empty lines before a title's name are passed over, unlike the referee's name further down.
    EXPECT_EQ(ReadBack<CTitle>("\r\n\r\nWorld\r\n1\r\n").m_name, "World");

    CCommentator c;
    c.m_name = "Jim";
    EXPECT_EQ(Written(c), "Jim\r\n1\r\ndefault.qcm\r\n");
    // The file name loses its leading blanks; an empty line stays an empty name.
    auto back = ReadBack<CCommentator>("Jim\n2 extra\n   loud.qcm\n");
    EXPECT_EQ(back.m_alignment, EAlignment::Heel);
    EXPECT_EQ(back.m_commentaryFile, "loud.qcm");
    // Were the empty line skipped, "Next" would be taken as the file name, though it belongs to
    // whatever follows this block.
    back = ReadBack<CCommentator>("Jim\n2\n\nNext\n");
    EXPECT_EQ(back.m_commentaryFile, "");

    CReferee r;
    r.m_name = " Earl";
    r.m_countSpeed = 3;
    r.m_stringency = 9;
    // The leading blank is written out as it is and is lost only on reading, so this name does not
    // survive the round trip unchanged.
    EXPECT_EQ(Written(r), " Earl\r\n3 9\r\n");
    const auto ref = ReadBack<CReferee>(Written(r));
    EXPECT_EQ(ref.m_name, "Earl"); // blanks before the name are dropped
    EXPECT_EQ(ref.m_countSpeed, 3);
    EXPECT_EQ(ref.m_stringency, 9);
    // but no line is passed over: an empty line is an empty name
    EXPECT_EQ(ReadBack<CReferee>("\r\n3 9\r\n").m_name, "");
}

} // namespace
} // namespace qorv
