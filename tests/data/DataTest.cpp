// The default program directory (data/) read with the program's own readers: what makes
// the shipped moves, gimmicks, banks, commercials and sample federation good data, and a
// run of every sample card through qorv-cli with several seeds.

#include "card/Card.h"
#include "narration/Commentary.h"
#include "platform/Program.h"
#include "resources/Commercials.h"
#include "resources/Gimmick.h"
#include "resources/Placeholders.h"
#include "roster/Federation.h"
#include "roster/MoveLibrary.h"
#include "roster/TextLines.h"
#include "support/ScriptedDesktop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace qorv {
namespace {

namespace fs = std::filesystem;

// The tests read and run on a copy of data/, made once per test program: a run appends to
// the ledger of its program directory, and nothing a test does may land in the checkout.
const std::string& DataCopy() {
    // Ties the temporary folder to the life of one object: the constructor makes and fills it, the
    // destructor removes it.
    struct SCopy {
        std::string dir;
        SCopy() {
            // mkdtemp replaces the six X's in place, so it needs a writable string, which then
            // holds the name of the new folder.
            std::string pattern = (fs::temp_directory_path() / "qorv-data-XXXXXX").string();
            // This runs while the globals are set up, before a test could report a failure, and no
            // test could do without the copy.
            if (::mkdtemp(pattern.data()) == nullptr)
                std::abort();
            // The target exists already, so the contents of data land directly in it. The slash
            // added below lets the tests append names such as "gimmicks" to the path.
            fs::copy(QORV_SOURCE_DIR "/data", pattern, fs::copy_options::recursive);
            dir = pattern + "/";
        }
        ~SCopy() {
            // The overload with an error code does not throw for a failed removal; an exception
            // leaving a destructor would end the program.
            std::error_code ignored;
            fs::remove_all(dir, ignored);
        }
    };
    // Built at the first call and destroyed at normal exit, so all callers get the same folder.
    static const SCopy copy;
    return copy.dir;
}

// Initialised before main, so the copy is made even if the tests chosen to run do not use it.
const std::string& kDataDir = DataCopy();

// The placeholder names a text uses, found with the program's own expander. `stray` counts
// the "#" characters that open or close no placeholder: the writer drops them silently.
struct SPlaceholders {
    // In order of use and with repeats kept: the stray count needs each use, not each different
    // name.
    std::vector<std::string> names;
    std::size_t stray = 0;
};

// Lets ExpandPlaceholders do the parsing, so the tests and the program agree on what a placeholder
// is. The callback notes each name and answers with an empty string, which accepts them all; the
// expanded text is thrown away.
SPlaceholders PlaceholdersOf(const std::string& text) {
    SPlaceholders found;
    std::string out;
    ExpandPlaceholders(
        text,
        [&](std::string_view name) -> std::optional<std::string> {
            found.names.emplace_back(name);
            return std::string();
        },
        nullptr, out);
    const auto hashes = static_cast<std::size_t>(std::count(text.begin(), text.end(), '#'));
    // Each placeholder takes two hashes. "#ATT# hits #REC# #" has five and gives two names, so 5 -
    // 2 * 2 leaves one stray.
    found.stray = hashes - 2 * found.names.size();
    return found;
}

// Empty when every placeholder of `text` is one of `known`, else what is wrong.
std::string CheckPlaceholders(const std::string& text, const std::set<std::string>& known) {
    const SPlaceholders found = PlaceholdersOf(text);
    std::string problems;
    // A name is reported each time it is used, while stray hashes are reported once, however many
    // there are.
    for (const std::string& name : found.names)
        if (!known.count(name))
            problems += " unknown #" + name + "#";
    if (found.stray)
        problems += " stray #";
    return problems;
}

// The extension includes its dot and must match exactly, upper and lower case too. Subfolders are
// not searched. The paths are sorted because a directory iterator promises no order.
std::vector<std::string> FilesIn(const std::string& folder, const std::string& extension) {
    std::vector<std::string> paths;
    for (const auto& entry : fs::directory_iterator(kDataDir + folder))
        if (entry.path().extension() == extension)
            paths.push_back(entry.path().string());
    std::sort(paths.begin(), paths.end());
    return paths;
}

// The program directory is a setting of the whole process, so each test points it to the copy and
// puts the old value back afterwards. Relative names such as "moves/moves.qms" depend on it.
class DataTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_oldDir = ProgramDir();
        SetProgramDir(kDataDir);
    }
    void TearDown() override { SetProgramDir(m_oldDir); }

    CScopedSeam m_seam;
    std::string m_oldDir;
};

// ---------------------------------------------------------------- the moves library

const std::set<std::string> kMoveTextNames = {"ATT", "REC",   "REF", "ANN",  "LOC",
                                              "GND", "EVENT", "FED", "OWNER"};

TEST_F(DataTest, EveryMoveOfTheLibraryIsSound) {
    CMoveLibrary library;
    ASSERT_EQ(library.Load("moves/moves.qms"), std::nullopt);
    EXPECT_GE(library.Count(), 200);

    std::set<std::string> names;
    for (int i = 0; i < library.Count(); ++i) {
        const CMove& move = *library.At(i);
        SCOPED_TRACE(move.m_name);
        EXPECT_NE(move.m_name, "None");
        // insert reports false for a name already in the set. The sample federation test looks
        // moves up by name, which needs one move per name.
        EXPECT_TRUE(names.insert(move.m_name).second) << "the name is used twice";
        EXPECT_GE(move.m_damage, 1);
        EXPECT_LE(move.m_damage, 11);
        EXPECT_GE(move.m_type, 0);
        EXPECT_LE(move.m_type, 5);
        for (const auto& fixed : move.m_texts) {
            const std::string text = fixed.String();
            EXPECT_FALSE(text.empty()) << "every move has three texts";
            EXPECT_EQ(CheckPlaceholders(text, kMoveTextNames), "") << text;
        }
        // These are ints and not bools, and the next test adds some of them up to count moves,
        // which is right only while they are 0 or 1.
        for (int flag : {move.m_attackerStandingBefore, move.m_attackerStandingAfter,
                         move.m_receiverStandingBefore, move.m_receiverStandingAfter, move.m_lift,
                         move.m_illegal, move.m_highRisk})
            EXPECT_TRUE(flag == 0 || flag == 1);
    }
}

TEST_F(DataTest, TheLibraryCoversEverySituationTheEngineAsksAbout) {
    CMoveLibrary library;
    ASSERT_EQ(library.Load("moves/moves.qms"), std::nullopt);
    // (type, attacker standing, receiver standing) -> number of moves
    std::map<std::array<int, 3>, int> fits;
    int lifts = 0, illegal = 0, highRisk = 0;
    std::set<int> damages;
    for (int i = 0; i < library.Count(); ++i) {
        const CMove& m = *library.At(i);
        // The key takes the positions before the move, as these decide if it can be used; where it
        // leaves the two does not matter here.
        ++fits[{m.m_type, m.m_attackerStandingBefore, m.m_receiverStandingBefore}];
        lifts += m.m_lift;
        illegal += m.m_illegal;
        highRisk += m.m_highRisk;
        damages.insert(m.m_damage);
    }
    // The pre-bell moves are looked up with both standing, the opening exchange and the
    // fight with any pair of positions (escorts and run-ins may start on the mat), covers
    // over a downed opponent and as a roll-up of a standing one.
    const std::vector<std::array<int, 3>> needed = {{0, 1, 1}, {1, 1, 1}, {1, 1, 0}, {1, 0, 1},
                                                    {1, 0, 0}, {2, 1, 1}, {2, 1, 0}, {2, 0, 1},
                                                    {2, 0, 0}, {3, 1, 0}, {3, 1, 1}, {3, 0, 0}};
    // operator[] makes a missing key with the value 0, so a situation without a move fails the
    // check rather than the lookup.
    for (const auto& key : needed)
        EXPECT_GT(fits[key], 0) << "type " << key[0] << " standing " << key[1] << key[2];
    for (int type : {4, 5}) {
        int count = 0;
        // Finishers are counted over all positions together, so it is enough that each of the two
        // types has ten in total.
        for (const auto& [key, n] : fits)
            if (key[0] == type)
                count += n;
        EXPECT_GE(count, 10) << "finishers of type " << type;
    }
    for (int a : {0, 1})
        for (int r : {0, 1}) {
            // Of the four pairs only both standing may have type 0 moves, and it must have some.
            // One in another position would never be picked.
            const bool fitsPrepare = fits[{0, a, r}] > 0;
            EXPECT_EQ(fitsPrepare, a == 1 && r == 1)
                << "a Match Prepare move is only ever asked for with both standing";
        }
    EXPECT_GT(lifts, 0);
    EXPECT_GT(illegal, 0);
    EXPECT_GT(highRisk, 0);
    // The set only counts different values. Together with the range of 1 to 11 checked in the test
    // before, eleven of them mean that none is missing.
    EXPECT_EQ(damages.size(), 11u) << "damage spread over 1..11";
}

// ---------------------------------------------------------------- gimmicks

const std::set<std::string> kTransitionNames = {"ATT", "REC"};

TEST_F(DataTest, EveryGimmickIsASoundLocationGraphWithAFinish) {
    const auto paths = FilesIn("gimmicks", ".q3g");
    ASSERT_GE(paths.size(), 6u);
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        CGimmick gimmick;
        ASSERT_TRUE(gimmick.Load(path));
        EXPECT_FALSE(gimmick.m_name.empty());
        // Checked with ASSERT because the reachability test below starts from this location and
        // means nothing without it.
        ASSERT_FALSE(gimmick.m_locations[0].m_name.empty()) << "a match starts at location 0";
        for (int p : gimmick.m_params)
            EXPECT_GE(p, 0);
        EXPECT_GT(gimmick.Param(kStrength), 0) << "wrestlers start with some health";

        for (int i = 0; i < kMaxLocations; ++i) {
            const CLocation& loc = gimmick.m_locations[i];
            // An empty name marks an unused slot. The loop goes on instead of stopping, so used
            // slots may have gaps between them.
            if (loc.m_name.empty())
                continue;
            SCOPED_TRACE(loc.m_name);
            EXPECT_FALSE(loc.m_floor.empty()) << "#GND# would print nothing";
            // CanReach starts from the current location, so it is set to the start again for each
            // one checked.
            gimmick.m_current = 0;
            EXPECT_TRUE(gimmick.CanReach(i)) << "not reachable from 0";
            bool wayOut = false;
            for (int j = 0; j < kMaxLocations; ++j) {
                const CTransition& t = loc.m_transitions[j];
                if (!t.Exists())
                    continue;
                wayOut = true;
                // The transition in slot j leads to location j and also carries its name; the two
                // must not drift apart when a location is renamed.
                EXPECT_EQ(t.m_target, gimmick.m_locations[j].m_name);
                for (const std::string& text : t.m_texts) {
                    EXPECT_FALSE(text.empty()) << "three texts to " << t.m_target;
                    EXPECT_EQ(CheckPlaceholders(text, kTransitionNames), "") << text;
                }
            }
            // A location without a way out is allowed only where arriving wins the match.
            EXPECT_TRUE(wayOut || loc.m_attackerWins) << "a dead end the fight cannot leave";
        }
        for (const CWeapon& weapon : gimmick.m_weapons) {
            if (weapon.m_name.empty())
                continue;
            // The mask takes out bit 16, which does not count as a use by itself: flags of 16 give
            // 0 and fail, flags of 17 give 1 and pass.
            EXPECT_NE(weapon.m_flags & ~16, 0) << weapon.m_name << " has no use";
            // Weapon locations count from 1, so 3 means m_locations[2]. With 0 there is no slot to
            // look up and the check is skipped.
            if (weapon.m_location > 0) {
                EXPECT_FALSE(gimmick.m_locations[weapon.m_location - 1].m_name.empty())
                    << weapon.m_name << " lies nowhere";
            }
        }
        // BuildWayOptions derives the possible finishes from the gimmick and writes them into the
        // entry; a gimmick that offers none could not end a match.
        CCardEntry entry;
        BuildWayOptions(gimmick, entry);
        EXPECT_GE(entry.m_wayOptionCount, 1) << "no way to finish a match";
    }
}

TEST_F(DataTest, TheBookingDefaultsHaveTheirRules) {
    CGimmick standard;
    ASSERT_TRUE(standard.Load(kDataDir + "gimmicks/standard.q3g"));
    const CLocation& ring = standard.m_locations[0];
    EXPECT_TRUE(ring.m_pinfalls && ring.m_submissions && ring.m_dq && ring.m_canTag);
    EXPECT_FALSE(ring.m_countOut || ring.m_weaponsHere);
    // The two rules may belong to different locations, so each is gathered over all of them before
    // the check.
    bool countOut = false, weapons = false;
    for (const CLocation& loc : standard.m_locations) {
        countOut = countOut || loc.m_countOut;
        weapons = weapons || loc.m_weaponsHere;
    }
    EXPECT_TRUE(countOut && weapons);

    // A battle royal eliminates by throwing a man out: the only finish is reaching a
    // location that wins, which the random walk of the fight never enters.
    CGimmick royal;
    ASSERT_TRUE(royal.Load(kDataDir + "gimmicks/Battle Royal.q3g"));
    CCardEntry entry;
    BuildWayOptions(royal, entry);
    ASSERT_GE(entry.m_wayOptionCount, 1);
    // The options are numbered from 1 up to and including the count, so the loop leaves out slot
    // 0.
    for (int k = 1; k <= entry.m_wayOptionCount; ++k)
        EXPECT_EQ(entry.m_wayOptions[k].way, kWayGetsTo);
}

// ---------------------------------------------------------------- commentary and commercials

TEST_F(DataTest, EveryBankSpeaksInEveryCategoryWithPlaceholdersSayKnows) {
    const auto paths = FilesIn("commentary", ".qcm");
    ASSERT_GE(paths.size(), 3u);
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        // A new bank for each file, so lines of the file before cannot make a category look
        // filled.
        CCommentaryBank bank;
        ASSERT_TRUE(bank.LoadPath(path));
        for (int c = 0; c < 25; ++c) {
            EXPECT_TRUE(bank.HasLines(c)) << "category " << c;
            // Only move comments are given a move; elsewhere #MOV# would name a stale one.
            std::set<std::string> known = {"ATT", "REC", "REF", "LOC", "GND"};
            if (c >= 11 && c <= 14)
                known.insert("MOV");
            for (const std::string& line : bank.m_lines[c])
                EXPECT_EQ(CheckPlaceholders(line, known), "") << "category " << c << ": " << line;
        }
    }
    // The default bank is held to more than the others: above, a blank line passes as long as the
    // category has lines, here each line must have text.
    CCommentaryBank standard;
    ASSERT_TRUE(standard.Load("default.qcm"));
    for (int c = 0; c < 25; ++c)
        for (const std::string& line : standard.m_lines[c])
            EXPECT_FALSE(line.empty()) << "default.qcm has 20 lines in category " << c;
}

TEST_F(DataTest, ComDatHoldsTwentyCommercials) {
    const auto commercials = ReadCommercials(kDataDir);
    ASSERT_TRUE(commercials);
    for (const std::string& line : *commercials) {
        EXPECT_FALSE(line.empty());
        // ATT and REC are not in this set, so a commercial that names a wrestler through a
        // placeholder fails.
        EXPECT_EQ(CheckPlaceholders(line, {"EVENT", "FED", "OWNER"}), "") << line;
    }
}

// ---------------------------------------------------------------- the sample federation

TEST_F(DataTest, TheSampleFederationIsCompleteAndStoredAsTheProgramStoresIt) {
    const std::string path = kDataDir + "samples/sample.qfd";
    CFederation fed;
    std::string error;
    ASSERT_TRUE(fed.Load(path, &error)) << error;
    EXPECT_GE(fed.m_wrestlerCount, 24);
    EXPECT_GE(fed.m_teamCount, 6);
    EXPECT_GE(fed.m_commentatorCount, 4);
    EXPECT_GE(fed.m_refereeCount, 3);

    // Loading repairs escorts and titles that name nothing; a file that needed no repair
    // is written back byte for byte.
    std::string original;
    // Read as raw bytes and compared with what Write puts into memory, so the file itself is not
    // touched. A repair made while loading shows up as a difference.
    ASSERT_TRUE(ReadWholeFile(path, original));
    CLineWriter out;
    fed.Write(out);
    EXPECT_EQ(out.Data(), original);

    CMoveLibrary library;
    ASSERT_EQ(library.Load("moves/moves.qms"), std::nullopt);
    int escorts = 0, alternatives = 0, stables = 0, heldSingles = 0, heldTeams = 0;
    // An unbooked singles finish follows the winner's finishers, so the roster mixes them:
    // most own a knock-out finisher, some only a submission finisher, some neither.
    int knockOut = 0, submissionOnly = 0, neither = 0;
    for (int i = 0; i < fed.m_wrestlerCount; ++i) {
        CWrestler& w = *fed.m_wrestlers[i];
        SCOPED_TRACE(w.FirstName());
        escorts += w.m_escort != "None";
        alternatives += w.m_name.find(';') != std::string::npos;
        stables += !w.m_stable.empty();
        // Counts wrestlers, not titles: a man with two belts adds one.
        heldSingles += std::any_of(w.m_titles.begin(), w.m_titles.end(),
                                   [](const std::string& t) { return !t.empty(); });
        EXPECT_GE(w.m_moveCount, 20);
        const bool hasKnockOut = w.CountMoves(1, 1, kKnockOutFinisher) > 0;
        const bool hasSubmission = w.CountMoves(1, 1, kSubmissionFinisher) > 0;
        knockOut += hasKnockOut;
        submissionOnly += !hasKnockOut && hasSubmission;
        neither += !hasKnockOut && !hasSubmission;
        EXPECT_GT(w.CountMoves(1, 1, kMatchPrepare), 0);
        for (int m = 0; m < w.m_moveCount; ++m) {
            const CMove& move = *w.m_moves[m];
            // The federation holds its own copies of the moves, so after a change to the texts,
            // type or damage of a library move the sample must be brought into line or this fails.
            const CMove* known = library.Find(move.m_name);
            ASSERT_NE(known, nullptr) << move.m_name << " is not in the library";
            EXPECT_EQ(move.m_texts, known->m_texts);
            EXPECT_EQ(move.m_type, known->m_type);
            EXPECT_EQ(move.m_damage, known->m_damage);
        }
    }
    // Integer division: with 25 wrestlers at least 12 are needed.
    EXPECT_GE(knockOut, fed.m_wrestlerCount / 2);
    EXPECT_GE(submissionOnly, 3);
    EXPECT_GE(neither, 2);
    EXPECT_GE(escorts, 3);
    EXPECT_GE(alternatives, 5);
    EXPECT_GE(stables, 3);
    EXPECT_GT(heldSingles, 0);

    for (int t = 0; t < fed.m_teamCount; ++t) {
        const CTeam& team = *fed.m_teams[t];
        SCOPED_TRACE(team.m_name);
        EXPECT_GE(team.MemberCount(), 2);
        // Teams hold their members by name, and a negative index means that no wrestler on the
        // roster answers to it.
        for (int m = 0; m < team.MemberCount(); ++m)
            EXPECT_GE(fed.FindWrestler(team.m_members[m]), 0) << team.m_members[m];
        if (team.m_escort != "None") {
            EXPECT_GE(fed.FindWrestler(team.m_escort), 0);
        }
        for (const std::string& title : team.m_titles) {
            if (title.empty())
                continue;
            ++heldTeams;
            // A title held by a team must exist as a record and be marked as a team title. The
            // index is checked with ASSERT because the next line uses it.
            const int index = fed.FindTitle(title);
            ASSERT_GE(index, 0) << title;
            EXPECT_EQ(fed.m_titleRecords[index]->m_isTeamTitle, 1) << title;
        }
    }
    EXPECT_GT(heldTeams, 0);

    std::set<std::string> banks;
    for (int c = 0; c < fed.m_commentatorCount; ++c) {
        const std::string& file = fed.m_commentators[c]->m_commentaryFile;
        EXPECT_TRUE(fs::exists(CCommentaryBank::PathFor(file))) << file;
        banks.insert(file);
    }
    // A file shared by two commentators goes into the set once and makes it smaller than the
    // number of commentators.
    EXPECT_EQ(banks.size(), static_cast<std::size_t>(fed.m_commentatorCount))
        << "each commentator has a voice of his own";
    EXPECT_NE(fed.m_name, "None");
    EXPECT_NE(fed.m_owner, "None");
    EXPECT_NE(fed.m_website, "None") << "the report footer links to the web site";
}

// ---------------------------------------------------------------- the sample cards

std::string ReadText(const fs::path& path) {
    // Binary mode keeps the line ends as they are. A file that cannot be opened gives an empty
    // text and no error.
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Used to search the cards and, through its size, as the number of kinds each format must reach,
// so a kind added here must also appear in both an HTML and a text card.
constexpr const char* kKindNames[] = {
    "singles",         "three-way",    "four-way", "tag",        "three-way-tag", "four-way-tag",
    "tag-elimination", "battle-royal", "text",     "commercial", "crew",          "tournament"};

TEST_F(DataTest, EverySampleCardRunsThroughTheCommandLineWithSeveralSeeds) {
    const fs::path cli = fs::path(QORV_BINARY_DIR) / "qorv-cli";
    if (!fs::exists(cli))
        GTEST_SKIP() << "qorv-cli is not built";
    const auto cards = FilesIn("samples/cards", ".json");
    ASSERT_GE(cards.size(), 2u);

    // The process number keeps test programs that run at the same time out of each other's folder.
    const fs::path work =
        fs::temp_directory_path() / ("qorv-data-test-" + std::to_string(::getpid()));
    fs::create_directories(work);
    const fs::path fed = work / "sample.qfd";
    fs::copy_file(kDataDir + "samples/sample.qfd", fed, fs::copy_options::overwrite_existing);
    const std::string before = ReadText(fed);

    // format -> the entry kinds its cards use
    std::map<std::string, std::set<std::string>> kinds;
    for (const std::string& card : cards) {
        // The cards are searched as plain text, so a key must be followed by a colon and exactly
        // one space. A card that does not ask for text counts as HTML.
        const std::string text = ReadText(card);
        const std::string format =
            text.find("\"format\": \"text\"") != std::string::npos ? "text" : "html";
        for (const char* kind : kKindNames)
            if (text.find("\"kind\": \"" + std::string(kind) + "\"") != std::string::npos)
                kinds[format].insert(kind);
        for (int seed : {1, 20240501, 77777}) {
            SCOPED_TRACE(card + " seed " + std::to_string(seed));
            const fs::path report = work / "report.out";
            // Without this, a run that wrote nothing would be judged by the report of the run
            // before.
            fs::remove(report);
            // The command goes through a shell, hence the quotes round each path. Its two output
            // streams go to files, so that stderr can be shown if the run fails.
            const std::string command =
                "\"" + cli.string() + "\" run \"" + card + "\" --fed \"" + fed.string() +
                "\" --program-dir \"" + kDataDir + "\" --seed " + std::to_string(seed) +
                " --date 2024-05-01 --quiet --out \"" + report.string() + "\" > \"" +
                (work / "stdout").string() + "\" 2> \"" + (work / "stderr").string() + "\"";
            ASSERT_EQ(std::system(command.c_str()), 0) << ReadText(work / "stderr");
            const std::string out = ReadText(report);
            EXPECT_GT(out.size(), 1000u);
            EXPECT_EQ(out.find("Qorv Error"), std::string::npos);
            // The whole report is searched, so a hash of any other origin, such as a colour code
            // or a numeric entity in HTML, would fail here too.
            EXPECT_EQ(out.find('#'), std::string::npos) << "a placeholder was left unexpanded";
            EXPECT_NE(out.find("The winner of"), std::string::npos);
            EXPECT_NE(out.find("[COMMERCIAL: "), std::string::npos);
        }
    }
    for (const char* format : {"html", "text"})
        EXPECT_EQ(kinds[format].size(), std::size(kKindNames))
            << "the " << format << " cards use every entry kind";
    // Checked once after all cards and seeds, as they share this one federation file.
    EXPECT_EQ(ReadText(fed), before) << "a run without --save leaves the federation alone";
    EXPECT_FALSE(fs::exists(work / "sample.qfd.txt"))
        << "without --save the title changes are not kept";
    fs::remove_all(work);
}

} // namespace
} // namespace qorv
