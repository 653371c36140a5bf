// qorv-cli as a new user meets it: listing the names and finishes a card may use, hints
// for names it gets wrong, file errors that name the path and the reason, the status of a
// lost title-history line, and the help of each command.

#include "cli/CliFixture.h"
#include "cli/Commands.h"

#include <nlohmann/json.hpp>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sys/resource.h>

namespace qorv::test {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

// Runs the listing twice: as text on the federation as set up, then as JSON on a copy in which Sly
// holds the World title. The text part must come first, because it expects both titles to be
// vacant.
TEST_F(CCliFixture, ListShowsTheRosterAsACardNamesIt) {
    SProcessResult result = Cli({"list", "--fed", "fed.qfd"});
    ASSERT_EQ(result.status, 0) << result.err;
    const std::string& text = result.out;
    // The fragments are searched for one by one, so their order in the output is not checked. A
    // leading newline ties a fragment to the start of a line and a closing one to its end: "\n
    // Bob Smith\n" fails if an "also:" part follows the name.
    for (const char* line :
         {"Test Wrestling (fed.qfd)\n", "Wrestlers: 8 ", "\n  Korvan    also: The Gray Wall\n",
          "\n  Bob Smith\n",
          "\n  Ghosts    members: Casper (not in the roster); Nobody (not in "
          "the roster)\n",
          "\n  Bulldogs    members: Korvan; Bob Smith\n", "\n  World    singles title, vacant\n",
          "\n  Tag Titles    team title, vacant\n", "Commentators: 2\n  Jerry\n  Jim\n",
          "Referees: 1\n  Earl\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;

    // JSON parses back, with the title's holder once someone holds it.
    CFederation federation = MakeFederation();
    // The change is made in memory and reaches the command through the Save to the same path, so
    // the next listing reads it from the file.
    federation.m_wrestlers[federation.FindWrestler("Sly")]->AddTitle("World");
    ASSERT_TRUE(federation.Save(fedPath));
    result = Cli({"list", "--fed", "fed.qfd", "--json"});
    ASSERT_EQ(result.status, 0) << result.err;
    const json listing = json::parse(result.out);
    const json& roster = listing.at("federation");
    EXPECT_FALSE(listing.contains("gimmicks"));
    ASSERT_EQ(roster.at("wrestlers").size(), 8u);
    EXPECT_EQ(roster.at("wrestlers").at(1).at("names"), json({"Bob Smith"}));
    // The loop asserts nothing when no card_name matches, so this flag turns a missing Korvan into
    // a failure.
    bool found = false;
    for (const json& wrestler : roster.at("wrestlers"))
        if (wrestler.at("card_name") == "Korvan") {
            EXPECT_EQ(wrestler.at("names"), json({"Korvan", "The Gray Wall"}));
            found = true;
        }
    EXPECT_TRUE(found);
    // nlohmann's json builds an object from a list of pairs that start with a string. The whole
    // object is compared, so an added or missing key fails as well as a wrong value.
    EXPECT_EQ(roster.at("titles").at(1),
              json({{"name", "World"}, {"kind", "singles"}, {"holders", {"Sly"}}}));
    EXPECT_EQ(roster.at("teams").at(1).at("members").at(0),
              json({{"name", "Casper"}, {"in_roster", false}}));
    EXPECT_EQ(roster.at("commentators"), json({"Jerry", "Jim"}));
    EXPECT_EQ(roster.at("referees"), json({"Earl"}));
}

// Takes the finishes that the JSON listing offers and books a match with each, so a finish that is
// listed but refused by run fails here. The text form is checked first, on the standard gimmick
// alone.
TEST_F(CCliFixture, EveryFinishListedForAGimmickBooks) {
    SProcessResult result =
        Cli({"list", "--gimmick", "gimmicks/standard.q3g", "--program-dir", "prog"});
    ASSERT_EQ(result.status, 0) << result.err;
    // Three finishes at "Ring" and one at "Floor" make the four that the standard gimmick adds to
    // the total at the end of the test.
    EXPECT_NE(result.out.find("Standard (\"gimmick\": \"gimmicks/standard.q3g\")\n"
                              "  \"Ring\": pin, submission, dq\n  \"Floor\": countout\n"),
              std::string::npos)
        << result.out;

    result = Cli({"list", "--gimmicks", "--program-dir", "prog", "--json"});
    ASSERT_EQ(result.status, 0) << result.err;
    const json gimmicks = json::parse(result.out).at("gimmicks");
    // Asserted rather than expected, since the next check indexes into the array. The order is
    // fixed too: the gimmick without locations has to be at index 1.
    ASSERT_EQ(gimmicks.size(), 3u); // "Battle Royal", "empty", "standard"
    EXPECT_EQ(gimmicks.at(1).at("locations"), json::array());
    int booked = 0;
    for (const json& gimmick : gimmicks)
        for (const json& location : gimmick.at("locations"))
            for (const json& finish : location.at("finishes")) {
                // The gimmick path and the finish object go into the card just as the listing gave
                // them, so the listing has to use the form that a card accepts. The extra braces
                // around the entry make "entries" an array of one object.
                json card = {{"entries",
                              {{{"kind", "singles"},
                                {"wrestlers", {"Korvan", "Sly"}},
                                {"gimmick", gimmick.at("gimmick")},
                                {"finish", finish}}}}};
                WriteCard(card.dump());
                const SProcessResult run = Run("card.json", {"--quiet", "--out", "r.htm"});
                EXPECT_EQ(run.status, 0) << finish << run.err;
                ++booked;
            }
    // Without this total the test would pass on a listing with no finishes, as the loops would
    // then run no booking at all. The empty gimmick adds 0 to 4 + 4.
    EXPECT_EQ(booked, 8); // four in the standard gimmick and four in the battle royal's
}

// Books a one-entry card for each wrong name and compares the whole error output, so both the hint
// and its absence are checked.
TEST_F(CCliFixture, NamesNearTheOneGivenAreHinted) {
    // The rows cover misspelled names among wrestlers, teams, commentators and a bracket, an alias
    // in lower case, and a run-in by "Zorro", which is near no name and so gets no hint. The
    // "Bulldog" row also misspells its title, yet expects the team's error alone.
    const struct {
        const char* entry;
        const char* error;
    } cases[] = {
        {R"({ "kind": "singles", "wrestlers": ["Korvn", "Sly"] })",
         "no wrestler named \"Korvn\" in the federation: did you mean \"Korvan\"?"},
        {R"({ "kind": "singles", "wrestlers": ["the gray wall", "Sly"] })",
         "no wrestler named \"the gray wall\" in the federation: \"The Gray Wall\" is a name of "
         "Korvan; a card uses the first name, \"Korvan\""},
        {R"({ "kind": "singles", "wrestlers": ["Bob Smith", "Sly"],
              "runins": [ { "wrestler": "Zorro", "attacks": [1] } ] })",
         "no wrestler named \"Zorro\" in the federation"},
        {R"({ "kind": "tag", "teams": ["Bulldogs", "Steel Cty"] })",
         "no tag team named \"Steel Cty\" in the federation: did you mean \"Steel City\"?"},
        {R"({ "kind": "tag", "teams": ["Bulldog", "Riders"], "title": "Tag Title" })",
         "no tag team named \"Bulldog\" in the federation: did you mean \"Bulldogs\"?"},
        {R"({ "kind": "crew", "commentators": ["Jery"] })",
         "no commentator named \"Jery\" in the federation: did you mean \"Jerry\"?"},
        {R"({ "kind": "tournament", "bracket": ["Korvan", "Bob Smyth", null, null,
              null, null, null, null] })",
         "no wrestler named \"Bob Smyth\" in the federation: did you mean \"Bob Smith\"?"},
    };
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.entry);
        // The bad entry is the sole element of the array, which is why each expected message
        // starts with "entry 1".
        WriteCard(std::string(R"({ "entries": [ )") + bad.entry + " ] }");
        const SProcessResult result = Run("card.json");
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.err, std::string("card.json: entry 1: ") + bad.error + "\n");
    }
}

TEST_F(CCliFixture, FileErrorsNameThePathAndTheReason) {
    // Without --program-dir the default gimmick is looked for in the current directory,
    // and the message says where the program directory came from.
    WriteCard(R"({ "entries": [ { "kind": "commercial" },
                                { "kind": "singles", "wrestlers": ["Korvan", "Sly"] } ] })");
    // The commercial comes first and counts, so the match is reported as entry 2. The expected
    // text also needs an environment in which neither $QORV_DIR nor the configuration file names a
    // directory.
    SProcessResult result = Cli({"run", "card.json", "--fed", "fed.qfd"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err,
              "card.json: entry 2: Gimmick file not found: ./gimmicks/standard.q3g (no such file "
              "or directory); the program directory is the current directory, as neither "
              "--program-dir, $QORV_DIR nor ~/.config/Hollrane/qorv.conf names one\n");

    // Here "prog" exists as a directory, so the report cannot take that name, and the error gives
    // the path as it was typed.
    result = Run("card.json", {"--out", "prog"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "Could not save prog: is a directory\n");
    result = Cli({"run", "missing.json", "--fed", "fed.qfd"});
    EXPECT_EQ(result.err, "missing.json: the card file cannot be read: no such file or "
                          "directory\n");

    // The directory can be entered and listed by everyone but written by nobody, so creating the
    // report in it fails while the is_empty check below can still read it. Root's rights override
    // these bits, so the expected error needs an ordinary user.
    fs::create_directory(root + "locked");
    fs::permissions(root + "locked", fs::perms::owner_read | fs::perms::owner_exec |
                                         fs::perms::group_read | fs::perms::group_exec |
                                         fs::perms::others_read | fs::perms::others_exec);
    result = Cli(
        {"run", "card.json", "--fed", "fed.qfd", "--program-dir", "prog", "--out", "locked/r.htm"},
        true);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "Could not save locked/r.htm: permission denied\n");
    // Also catches a temporary file left beside the intended report.
    EXPECT_TRUE(fs::is_empty(root + "locked"));
}

// Makes the append to the title history fail while the other writes succeed, then checks that the
// report and the federation are kept and that status 3 tells of the lost line.
TEST_F(CCliFixture, ALostTitleHistoryLineIsSaidAndTheReportKept) {
    WriteCard(R"({ "entries": [
        { "kind": "singles", "wrestlers": ["Korvan", "Bob Smith"], "title": "World",
          "winner": "Bob Smith", "finish": { "way": "pin", "location": "Ring" } } ] })");
    // The history has no room left for a line: the file system's limit is at its end.
    constexpr std::size_t kRoom = 256 * 1024;
    // The file is 262136 bytes long, 8 short of the limit. The history line needs 39 bytes with
    // its newline, so it cannot fit, but its first 8 bytes could, which is how a partly written
    // line would show up. The report and the federation have to stay below the same 256 KiB.
    const std::string history(kRoom - 8, '\n');
    ASSERT_TRUE(WriteFileSafely(root + "fed.qfd.txt", history));
    // The size limit and the ignored signal apply to a whole process, so a child takes them on and
    // the test process can still write freely.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // By default SIGXFSZ ends a process that writes past its limit. When it is ignored, the
        // write fails with an error instead, and the command can report it as "file too large".
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{kRoom, kRoom};
        // The command is given relative paths, so the child must be in the root directory first.
        // Status 99 tells a failed set-up from the codes of the command itself, and _exit keeps
        // the child from running the test program's own clean-up.
        if (::chdir(root.c_str()) != 0 || setrlimit(RLIMIT_FSIZE, &limit) != 0)
            _exit(99);
        std::ofstream out(root + "child-out.txt");
        std::ofstream err(root + "child-err.txt");
        const int code =
            RunCommandLine({"run", "card.json", "--fed", "fed.qfd", "--program-dir", "prog",
                            "--quiet", "--date", "2024-03-05", "--out", "r.htm", "--save"},
                           out, err);
        out.flush();
        err.flush(); // _exit flushes nothing
        _exit(code);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // WEXITSTATUS has a meaning only after a normal exit, so a child ended by a signal has to stop
    // the test here.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 3);
    // The date given as 2024-03-05 appears in the history line as 3/5/2024, without leading zeros.
    EXPECT_EQ(Read(root + "child-err.txt"),
              "fed.qfd.txt: the title-history line \"Bob Smith wins World title on "
              "3/5/2024\" could not be written: file too large\n");
    EXPECT_EQ(Read(root + "child-out.txt"), "r.htm\n");
    EXPECT_NE(Read(root + "r.htm").find("Bob Smith"), std::string::npos);
    EXPECT_EQ(Read(root + "fed.qfd.txt"), history); // no part of a line
    CFederation saved;
    ASSERT_TRUE(saved.Load(fedPath));
    // The title change is in the saved federation although its history line was lost, so the
    // failed append does not undo the save.
    EXPECT_TRUE(saved.m_wrestlers[saved.FindWrestler("Bob Smith")]->HoldsTitle("World"));
}

// Asks for help in the three accepted ways, then for the pages of the other commands, and ends
// with two calls that are usage errors.
TEST_F(CCliFixture, EachCommandHasItsHelp) {
    // The second form puts -h after a complete set of arguments: help must be given instead of a
    // run.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"run", "--help"}, {"run", "card.json", "--fed", "x.qfd", "-h"}, {"help", "run"}}) {
        const SProcessResult result = Cli(args);
        EXPECT_EQ(result.status, 0);
        // Calling rfind with position 0 can match only at the very start, so a result of 0 means
        // that the output begins with this usage line.
        EXPECT_EQ(result.out.rfind("Usage: qorv-cli run CARD.json --fed FED.qfd [options]\n", 0),
                  0u);
        EXPECT_NE(result.out.find("3 the report is written but a title-history line"),
                  std::string::npos);
    }
    for (const char* command : {"list", "rank", "tidy"}) {
        const SProcessResult result = Cli({command, "--help"});
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.out.rfind(std::string("Usage: qorv-cli ") + command, 0), 0u);
    }
    const SProcessResult result = Cli({"list"});
    // A list command with nothing to list and help for an unknown command both end with status 2,
    // apart from the 1 that bad files and cards give.
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(Cli({"help", "play"}).status, 2);
}

} // namespace
} // namespace qorv::test
