// Move sets, the moves library and wrestler interchange files.

#include "roster/MoveLibrary.h"
#include "platform/Program.h"
#include "roster/Federation.h"
#include "roster/TextLines.h"
#include "support/ScriptedDesktop.h"

#include "roster/CoreTestSupport.h"

#include <gtest/gtest.h>

namespace qorv {
namespace {

// Tests move-set files, the in-memory move library and one-wrestler interchange files, mostly by
// writing small files into a temporary directory and comparing the outcome with exact bytes or
// messages. A helper builds a move whose first text follows from its name, and Names flattens a
// library so that content and order compare in one step. The move-set fixture points the program
// directory at the temporary one, so bare file names resolve there; the interchange fixture passes
// full paths and starts each test with an empty federation. Load and import return std::nullopt on
// success and the refusal as text otherwise.
CMove NamedMove(const std::string& name, int damage = 5) {
    CMove move;
    move.m_name = name;
    move.m_texts[0] = name + " text";
    move.m_damage = damage;
    return move;
}

// Stays within 0 to Count() - 1, since At gives nullptr outside that range and the result is
// dereferenced here.
std::vector<std::string> Names(const CMoveLibrary& library) {
    std::vector<std::string> names;
    for (int i = 0; i < library.Count(); ++i)
        names.push_back(library.At(i)->m_name);
    return names;
}

// The program directory outlives a test, so the fixture swaps it in SetUp and puts the old one
// back in TearDown; otherwise later tests would resolve relative names against a deleted
// directory.
class MoveSetTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must be read before the next call, which replaces what ProgramDir returns.
        m_oldDir = ProgramDir();
        SetProgramDir(m_dir.Dir());
    }
    void TearDown() override { SetProgramDir(m_oldDir); }

    test::CTempDir m_dir;
    std::string m_oldDir;
    CScopedSeam m_seam;
};

TEST_F(MoveSetTest, CountZeroLoadsEmptyAndSavesBackAsOneLine) {
    test::WriteFile(m_dir.Path("empty.qms"), "0\r\n");
    CMoveLibrary library;
    ASSERT_EQ(library.Load("empty.qms"), std::nullopt); // relative: from the program directory
    EXPECT_EQ(library.Count(), 0);
    // The relative name goes to the program directory on saving too: the next check finds the file
    // by its full path in the temporary directory.
    ASSERT_TRUE(library.Save("empty.qms"));
    EXPECT_EQ(test::ReadFile(m_dir.Path("empty.qms")), "0\r\n");
    EXPECT_TRUE(m_seam.desktop.messages.empty());
}

TEST_F(MoveSetTest, SavedSetLoadsBackAndLoadingTwiceAppendsTwice) {
    CMoveLibrary library;
    library.Append(NamedMove("Slam", 7));
    library.Append(NamedMove("Drop"));
    ASSERT_TRUE(library.Save(m_dir.Path("set.qms")));
    // Each move takes six lines with its numbers line, where damage is the sixth number: 7 for
    // Slam, and the helper's default 5 for Drop. The two empty lines are the texts the helper
    // leaves unset.
    EXPECT_EQ(test::ReadFile(m_dir.Path("set.qms")),
              "2\r\nSlam\r\nSlam text\r\n\r\n\r\n0 0 0 0 0 7 0 0 0\r\n"
              "Drop\r\nDrop text\r\n\r\n\r\n0 0 0 0 0 5 0 0 0\r\n");
    CMoveLibrary back;
    // The same file is loaded by full path and then by bare name. Load appends and drops no
    // duplicates, so 2 + 2 moves give indexes 0 to 3, and At(4) is the first one past the end.
    ASSERT_EQ(back.Load(m_dir.Path("set.qms")), std::nullopt);
    ASSERT_EQ(back.Load("set.qms"), std::nullopt);
    EXPECT_EQ(Names(back), (std::vector<std::string>{"Slam", "Drop", "Slam", "Drop"}));
    EXPECT_EQ(back.At(2)->m_damage, 7);
    EXPECT_EQ(back.At(4), nullptr);
    EXPECT_EQ(back.At(-1), nullptr);
}

TEST_F(MoveSetTest, MissingFileIsRefusedWithTheMovesMessage) {
    CMoveLibrary library;
    EXPECT_EQ(library.Load("moves/moves.qms"),
              "The moves file could not be found, make sure it is in the Qorv directory.");
    EXPECT_TRUE(m_seam.desktop.messages.empty());
}

TEST_F(MoveSetTest, CountBeyondTheRoomIsRefusedWithAMessage) {
    // The count is one more than the room, and just one move follows it. The refusal names the
    // count rather than a damaged line, so the count is judged before the moves are read.
    test::WriteFile(m_dir.Path("big.qms"), "301\r\nSlam\r\n\r\n\r\n\r\n0 0 0 0 0 5 0 0 0\r\n");
    CMoveLibrary library;
    library.Append(NamedMove("Kept"));
    EXPECT_EQ(library.Load("big.qms"), "The file lists 301 moves; a move set has room for 300.");
    EXPECT_EQ(Names(library), (std::vector<std::string>{"Kept"}));
}

// A refused load must be all or nothing. In cut.qms a whole Slam precedes the break, so a loader
// that appended moves as it read them would leave Slam behind "Kept".
TEST_F(MoveSetTest, DamagedFilesAreRefusedAndAddNothing) {
    const struct {
        const char* name;
        const char* text;
        int line;
    } cases[] = {
        {"text.qms", "moves\r\nSlam\r\n", 1},                                        // not a count
        {"cut.qms", "2\r\nSlam\r\na\r\nb\r\nc\r\n0 0 0 0 0 5 0 0 0\r\nDrop\r\n", 8}, // ends early
        {"bad.qms", "1\r\nSlam\r\na\r\nb\r\nc\r\n0 0 x 0 0 5 0 0 0\r\n", 6}, // a flag not a number
        {"empty.qms", "", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::WriteFile(m_dir.Path(c.name), c.text);
        CMoveLibrary library;
        library.Append(NamedMove("Kept"));
        EXPECT_EQ(library.Load(c.name), m_dir.Path(c.name) +
                                            " is not a move-set file, or is damaged (line " +
                                            std::to_string(c.line) + ")");
        EXPECT_EQ(Names(library), (std::vector<std::string>{"Kept"}));
    }
}

TEST(MoveLibrary, RemoveFoldsLetterCaseAndFindDoesNot) {
    CMoveLibrary library;
    for (const char* name : {"Slam", "Drop", "slam", "Kick"})
        library.Append(NamedMove(name));
    library.Remove("Missing");
    EXPECT_EQ(library.Count(), 4);
    // Takes out just the first match in list order: "Slam" at index 0 goes and "slam" stays, which
    // is why the exact-case Find of "Slam" then gives nullptr.
    library.Remove("SLAM");
    EXPECT_EQ(Names(library), (std::vector<std::string>{"Drop", "slam", "Kick"}));
    EXPECT_EQ(library.Find("Slam"), nullptr);
    ASSERT_NE(library.Find("slam"), nullptr);
    EXPECT_EQ(library.Find("slam"), library.At(1));
    library.Clear();
    EXPECT_EQ(library.Count(), 0);
    library.Remove("Drop");
    EXPECT_EQ(library.Count(), 0);
    // Both calls must return the same object, so that callers share one library.
    EXPECT_EQ(&MovesLibrary(), &MovesLibrary());
}

class InterchangeTest : public ::testing::Test {
protected:
    // Writes a wrestler with moves Move0, Move1 and so on, and returns the path. The running
    // number in the file name keeps a second export in one test from overwriting the first. EXPECT
    // is used because ASSERT cannot stand in a function that returns a value.
    std::string Export(const std::string& name, int moves) {
        CWrestler w;
        w.m_name = name;
        for (int i = 0; i < moves; ++i)
            w.AppendMove(NamedMove("Move" + std::to_string(i)));
        const std::string path = m_dir.Path("w" + std::to_string(m_files++) + ".qim");
        EXPECT_TRUE(ExportWrestler(w, path));
        return path;
    }

    test::CTempDir m_dir;
    CScopedSeam m_seam;
    CFederation m_fed;
    int m_files = 0;
};

TEST_F(InterchangeTest, ExportWritesExactlyOneWrestlerBlock) {
    const std::string path = Export("Korvan", 3);
    const std::string text = test::ReadFile(path);
    // The default height, the move count and the first move's name must be neighbouring lines.
    EXPECT_NE(text.find("\r\n6'3\"\r\n3\r\nMove0\r\n"), std::string::npos);
    CLineReader in(text);
    CWrestler back;
    ASSERT_TRUE(back.Read(in));
    EXPECT_EQ(back.m_moveCount, 3);
    EXPECT_EQ(back.m_moves[2]->m_name, "Move2");
    EXPECT_TRUE(in.AtEnd());
    EXPECT_FALSE(ExportWrestler(back, m_dir.Path("no/such/dir.qim")));
}

// Names clash on their first alternative, letter case included: "Korvan;Other" meets "Korvan;Gray"
// at "Korvan", while "KORVAN;Loud" gets in. Only the import that succeeds sets m_changed.
TEST_F(InterchangeTest, ImportAddsANewWrestlerAndRefusesAnExistingName) {
    auto own = std::make_unique<CWrestler>();
    own->m_name = "Korvan;Gray";
    m_fed.AddWrestler(std::move(own));

    EXPECT_EQ(ImportWrestler(Export("Korvan;Other", 1), m_fed), "Korvan already exists.");
    EXPECT_EQ(m_fed.m_wrestlerCount, 1);
    EXPECT_FALSE(m_fed.m_changed);

    EXPECT_EQ(ImportWrestler(Export("KORVAN;Loud", 2), m_fed), std::nullopt);
    ASSERT_EQ(m_fed.m_wrestlerCount, 2);
    EXPECT_EQ(m_fed.m_wrestlers[1]->m_name, "KORVAN;Loud");
    EXPECT_EQ(m_fed.m_wrestlers[1]->m_displayName, "KORVAN");
    EXPECT_EQ(m_fed.m_wrestlers[1]->m_moveCount, 2);
    EXPECT_TRUE(m_fed.m_changed);
    EXPECT_TRUE(m_seam.desktop.messages.empty());
}

TEST_F(InterchangeTest, FullRosterOrUnreadableFileLeavesTheRosterAlone) {
    EXPECT_EQ(ImportWrestler(m_dir.Path("missing.qim"), m_fed),
              "Could not read " + m_dir.Path("missing.qim"));

    test::WriteFile(m_dir.Path("big.qim"), "Big||||None\r\n0 1 1 1 1 0 0 0 1\r\n225\r\n6'3\"\r\n"
                                           "999\r\n");
    EXPECT_EQ(ImportWrestler(m_dir.Path("big.qim"), m_fed),
              "The file lists 999 moves for Big; a wrestler has room for 300.");

    // A block cut inside its moves, or a card file given by mistake, adds nothing.
    test::WriteFile(m_dir.Path("cut.qim"), "Cut||||None\r\n0 1 1 1 1 0 0 0 1\r\n225\r\n6'3\"\r\n"
                                           "2\r\nSlam\r\n");
    test::WriteFile(m_dir.Path("card.qim"), "{ \"event\": \"Night\", \"entries\": [] }\n");
    for (const auto& [name, line] : {std::pair{"cut.qim", 7}, std::pair{"card.qim", 2}}) {
        EXPECT_EQ(ImportWrestler(m_dir.Path(name), m_fed),
                  m_dir.Path(name) + " is not a wrestler interchange file, or is damaged (line " +
                      std::to_string(line) + ")");
    }
    EXPECT_EQ(m_fed.m_wrestlerCount, 0);

    // Fills the roster with distinct names, so the refusal below can come from the room alone and
    // not from a clash of names.
    for (int i = 0; i < kMaxWrestlers; ++i) {
        auto w = std::make_unique<CWrestler>();
        w->m_name = "W" + std::to_string(i);
        m_fed.AddWrestler(std::move(w));
    }
    EXPECT_EQ(ImportWrestler(Export("Newcomer", 0), m_fed),
              "The roster is full: a federation has room for 1000 wrestlers.");
    EXPECT_EQ(m_fed.m_wrestlerCount, kMaxWrestlers);
    EXPECT_FALSE(m_fed.m_changed);
}

} // namespace
} // namespace qorv
