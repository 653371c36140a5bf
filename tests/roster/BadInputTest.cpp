// Whatever bytes a .qfd, .qms or .qim file holds, the readers neither crash nor hang, and
// what they keep respects the lists' room and the fields' widths. Run under the sanitizers.

#include "roster/Federation.h"
#include "roster/MoveLibrary.h"
#include "roster/TextLines.h"
#include "support/ScriptedDesktop.h"

#include "roster/CoreTestSupport.h"

#include <gtest/gtest.h>

#include <random>

namespace qorv {
namespace {

// Gives the text of a small, well-formed federation with entries in all five lists and names that
// refer to each other. Mutate damages copies of it, which gets further into the readers than
// random bytes, as most of the structure stays whole.
std::string ValidFederationText() {
    CFederation fed;
    for (int i = 0; i < 3; ++i) {
        auto w = std::make_unique<CWrestler>();
        w->m_name = "Wrestler " + std::to_string(i) + ";Alias";
        w->m_escort = "Wrestler 0";
        w->m_titles[0] = "World";
        for (int m = 0; m < 2; ++m) {
            CMove move;
            move.m_name = "Move";
            move.m_texts = {"#ATT# hits #REC#", "b", "c"};
            w->AppendMove(move);
        }
        fed.AddWrestler(std::move(w));
    }
    auto team = std::make_unique<CTeam>();
    team->m_name = "Team";
    team->m_members[0] = "Wrestler 0";
    team->m_members[1] = "Wrestler 1";
    fed.AddTeam(std::move(team));
    auto title = std::make_unique<CTitle>();
    title->m_name = "World";
    fed.AddTitle(std::move(title));
    auto commentator = std::make_unique<CCommentator>();
    commentator->m_name = "Caller";
    fed.AddCommentator(std::move(commentator));
    auto referee = std::make_unique<CReferee>();
    referee->m_name = "Earl";
    fed.AddReferee(std::move(referee));
    fed.TidyAndSort();
    CLineWriter out;
    fed.Write(out);
    return out.Data();
}

// Random bytes, weighted towards the characters that steer the readers.
std::string RandomBytes(std::mt19937& rng) {
    // Three characters in four come from this set, and the fourth is any byte at all. The upper
    // bound of sizeof - 2 leaves out the terminating zero, because the distribution includes both
    // of its ends.
    static const char kSteering[] = "|\r\n \t0123456789-+;";
    std::uniform_int_distribution<int> length(0, 3000);
    std::uniform_int_distribution<int> pick(0, 3);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> steer(0, sizeof(kSteering) - 2);
    std::string data(static_cast<std::size_t>(length(rng)), '\0');
    for (char& c : data)
        c = pick(rng) == 0 ? static_cast<char>(byte(rng)) : kSteering[steer(rng)];
    return data;
}

// Applies one to eight edits, each at a random place: overwrite a byte, erase up to 40, insert a
// troublesome piece, cut off the rest, or repeat an earlier stretch. The data comes in by value,
// so the caller's text stays whole for the next round.
std::string Mutate(std::string data, std::mt19937& rng) {
    // The pieces include separators, a negative number, the largest 32-bit int and a number beyond
    // it, a UTF-8 lead byte without its follower, and a complete three-byte character.
    static const char* const kInserts[] = {"|",          "\n",          "\r\n",        "-1",
                                           "2147483647", "99999999999", "301",         "1001",
                                           " ",          "\xC3",        "\xE2\x82\xAC"};
    std::uniform_int_distribution<int> kind(0, 4);
    std::uniform_int_distribution<int> count(1, 8);
    const int edits = count(rng);
    // An erase or a cut at position 0 can leave nothing. The loop must then stop, as size() - 1
    // would wrap round to a huge upper bound.
    for (int e = 0; e < edits && !data.empty(); ++e) {
        std::uniform_int_distribution<std::size_t> at(0, data.size() - 1);
        const std::size_t pos = at(rng);
        switch (kind(rng)) {
        case 0:
            data[pos] = static_cast<char>(rng() & 0xFF);
            break;
        case 1:
            data.erase(pos, 1 + rng() % 40);
            break;
        case 2:
            data.insert(pos, kInserts[rng() % std::size(kInserts)]);
            break;
        case 3:
            data.resize(pos);
            break;
        default:
            // The inserted stretch starts at half the position and so comes from earlier text,
            // which can repeat whole records or parts of them. substr makes a separate string, so
            // inserting into its own source does no harm.
            data.insert(pos, data.substr(pos / 2, 1 + rng() % 200));
            break;
        }
    }
    return data;
}

void ExpectSound(const CWrestler& w) {
    EXPECT_LE(w.m_name.size(), CWrestler::kNameWidth);
    EXPECT_LE(w.m_hometown.size(), CWrestler::kHometownWidth);
    EXPECT_LE(w.m_stable.size(), CWrestler::kStableWidth);
    EXPECT_LE(w.m_ringIntro.size(), CWrestler::kRingIntroWidth);
    EXPECT_LE(w.m_escort.size(), CWrestler::kEscortWidth);
    EXPECT_LE(w.m_weight.size(), CWrestler::kWeightWidth);
    EXPECT_LE(w.m_height.size(), CWrestler::kHeightWidth);
    // Weight and height must hold something after any read, even one that found no text for them.
    EXPECT_FALSE(w.m_weight.empty());
    EXPECT_FALSE(w.m_height.empty());
    // The count is checked before the loop relies on it. Moves must be packed: with a count of 2,
    // slots 0 and 1 are set and all later ones are null.
    ASSERT_GE(w.m_moveCount, 0);
    ASSERT_LE(w.m_moveCount, kMaxMoves);
    for (int i = 0; i < kMaxMoves; ++i) {
        ASSERT_EQ(w.m_moves[i] != nullptr, i < w.m_moveCount);
        if (i < w.m_moveCount) {
            EXPECT_FALSE(w.m_moves[i]->m_name.empty());
            EXPECT_LE(w.m_moves[i]->m_name.size(), CMove::kNameWidth);
            for (const auto& text : w.m_moves[i]->m_texts)
                EXPECT_LE(text.size(), CMove::kTextWidth);
        }
    }
    for (const auto& slot : w.m_titles)
        EXPECT_LE(slot.size(), CWrestler::kTitleWidth);
}

// Checks that a list has no gaps: the first count slots are filled and the rest are null. A record
// dropped while reading must therefore not leave a hole or still be counted. The ASSERT macros
// need a function that returns void and leave only this one.
template <class T, std::size_t N>
void ExpectPacked(const std::array<std::unique_ptr<T>, N>& list, int count) {
    ASSERT_GE(count, 0);
    ASSERT_LE(count, static_cast<int>(N));
    for (int i = 0; i < static_cast<int>(N); ++i)
        ASSERT_EQ(list[i] != nullptr, i < count);
}

void ExpectSound(const CFederation& fed) {
    EXPECT_LE(fed.m_name.size(), CFederation::kNameWidth);
    EXPECT_LE(fed.m_website.size(), CFederation::kWebsiteWidth);
    EXPECT_LE(fed.m_fontColor.size(), CFederation::kColorWidth);
    EXPECT_LE(fed.m_backgroundColor.size(), CFederation::kColorWidth);
    ExpectPacked(fed.m_wrestlers, fed.m_wrestlerCount);
    ExpectPacked(fed.m_teams, fed.m_teamCount);
    ExpectPacked(fed.m_titleRecords, fed.m_titleCount);
    ExpectPacked(fed.m_commentators, fed.m_commentatorCount);
    ExpectPacked(fed.m_referees, fed.m_refereeCount);
    for (int i = 0; i < fed.m_wrestlerCount; ++i)
        ExpectSound(*fed.m_wrestlers[i]);
    for (int i = 0; i < fed.m_teamCount; ++i)
        for (const auto& member : fed.m_teams[i]->m_members)
            EXPECT_LE(member.size(), CTeam::kMemberWidth);
    for (int i = 0; i < fed.m_commentatorCount; ++i)
        EXPECT_LE(fed.m_commentators[i]->m_commentaryFile.size(), CCommentator::kFileWidth);
}

// Feeds one text to every reader.
void FeedEveryReader(const std::string& data, const test::CTempDir& dir) {
    {
        CFederation fed;
        CLineReader in(data);
        std::string error;
        // The result is not checked, as most of these texts are bad and may be refused. What
        // counts is that whatever the federation holds afterwards is within its limits.
        fed.Read(in, &error);
        ExpectSound(fed);
        fed.TidyAndSort();
        CLineWriter out;
        fed.Write(out); // whatever was read can be saved
        CFederation again;
        CLineReader back(out.Data());
        // Unlike the first read, this one has to succeed: anything that was accepted must be
        // written in a form the reader takes back.
        EXPECT_TRUE(again.Read(back));
        ExpectSound(again);
    }
    {
        // One reader serves all the records in turn, so each starts wherever the one before it
        // stopped, often in the middle of other data or at the end of the input.
        CLineReader in(data);
        CWrestler w;
        w.Read(in);
        ExpectSound(w);
        CTeam team;
        team.Read(in);
        CMove move;
        move.Read(in);
        CTitle title;
        title.Read(in);
        CCommentator commentator;
        commentator.Read(in);
        CReferee referee;
        referee.Read(in);
    }
    // A fresh file each time: rewriting a truncated file waits for the disk on some systems.
    const std::string path = dir.Path("input");
    std::filesystem::remove(path);
    test::WriteFile(path, data);
    // The remaining readers take a path, so the same text goes through a file. The library must
    // stay within the room for moves, and the import starts from an empty federation.
    CMoveLibrary library;
    library.Load(path);
    EXPECT_LE(library.Count(), kMaxMoves);
    CFederation fed;
    ImportWrestler(path, fed);
    ExpectSound(fed);
}

TEST(BadInput, RandomAndMutatedFilesNeverBreakTheReaders) {
    CScopedSeam seam;
    test::CTempDir dir;
    // The fixed seed makes the run repeatable, but each round continues from the state the last
    // one left. To reproduce round 200, the rounds before it have to run too.
    std::mt19937 rng(20260101);
    const std::string valid = ValidFederationText();
    for (int round = 0; round < 250; ++round) {
        SCOPED_TRACE(round);
        FeedEveryReader(RandomBytes(rng), dir);
        FeedEveryReader(Mutate(valid, rng), dir);
        // A failed ASSERT in a helper ends that helper only, so the loop has to ask for it here to
        // stop at the first broken round.
        if (HasFatalFailure())
            return;
    }
}

TEST(BadInput, EdgeFilesReadWithoutHarm) {
    CScopedSeam seam;
    test::CTempDir dir;
    const std::string header = "F\nO\nW\nc\nb\n";
    // After the five header lines come numbers that promise more records than follow, or negative
    // ones, and the extremes of a 32-bit int after a wrestler's height. Others have a line of
    // 1,048,576 letters without an end, 500 separators in a row, or bytes that are not valid
    // UTF-8.
    const std::string cases[] = {
        "",
        "\n\n\n\n\n\n\n",
        "|||||||||||||||||||||||||||||||||",
        header + "1 0 0 0 0 1 1 10 1 0\n" + std::string(1 << 20, 'x'),
        header + "1 0 0 0 0\nW||||\n0 5 5 5 5 0 0 0 50\n225\n6'3\"\n2147483647\n",
        header + "1 0 0 0 0\nW||||\n0 5 5 5 5 0 0 0 50\n225\n6'3\"\n-2147483648\n",
        header + "-2147483648 -1 -1 -1 -1 1 1 10 1 0\n",
        header + "0 1 0 0 0\nT|F|I|E\n1 2 3\n" + std::string(500, '|'),
        header + "0 0 0 3 0\n\n\n",
        header + "0 0 0 0 3\n\n\n",
        header + "1000 0 0 0 0 1 1 10 1 0\n",
        std::string(64, '\xFF') + "\n" + std::string(300, '\x80') + "|" + "\xC3",
    };
    for (const auto& data : cases) {
        // Only the first 80 characters go into the trace, so a failure on the million-letter case
        // stays readable.
        SCOPED_TRACE(data.substr(0, 80));
        FeedEveryReader(data, dir);
    }
}

} // namespace
} // namespace qorv
