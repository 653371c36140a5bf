// qorv-cli run as a process on small card files and a fixture federation.

#include "cli/CliFixture.h"

#include "pages/ResultsLedger.h"
#include "platform/Version.h"
#include "roster/Federation.h"

#include <filesystem>
#include <set>

namespace qorv::test {
namespace {

namespace fs = std::filesystem;

// One entry of every kind; the battle royal and the tournament take their default gimmicks.
std::string EveryKindCard(const std::string& format) {
    // The mixed letter case is deliberate input: the teams "riders" and "KINGS" must still book,
    // and the report headings show "Riders" and "Kings", while wrestler names are written exactly
    // as in the roster. The bracket has eight places but six names; the null and the "none" both
    // stand for an empty place, and the heading is still that of an eight man tournament. The
    // format is spliced in unescaped, so it must be a plain word.
    return R"({ "event": "Night of Champions", "format": ")" + format + R"(", "entries": [
  { "kind": "singles", "wrestlers": ["Korvan", "Bob Smith"], "title": "World",
    "winner": "Korvan", "finish": { "way": "pin", "location": "Ring" },
    "runins": [ { "wrestler": "Sly", "attacks": [2] } ] },
  { "kind": "three-way", "wrestlers": ["Sly", "Ace", "Duke"] },
  { "kind": "four-way", "wrestlers": ["Sly", "Ace", "Duke", "Max"], "winner": "Max" },
  { "kind": "tag", "teams": ["Bulldogs", "Steel City"], "title": "Tag Titles" },
  { "kind": "three-way-tag", "teams": ["Bulldogs", "Steel City", "riders"] },
  { "kind": "four-way-tag", "teams": ["Bulldogs", "Steel City", "Riders", "Kings"],
    "finish": { "way": "countout", "location": "Floor" } },
  { "kind": "tag-elimination", "teams": ["Riders", "Kings"], "winner": "KINGS" },
  { "kind": "battle-royal", "wrestlers": ["Korvan", "Bob Smith", "Sly", "Ace", "Duke"],
    "winner": "Sly" },
  { "kind": "text", "description": "Backstage", "body": "Line one\n{Bold} line two" },
  { "kind": "commercial" },
  { "kind": "crew", "commentators": ["Jerry", null], "referee": "Earl", "announcer": "Jerry" },
  { "kind": "tournament", "bracket": ["Korvan", "Bob Smith", null, "Sly", "Ace", "Duke",
    "Max", "none"] }
] })";
}

// The results directory must already exist, since fs::is_empty throws on a missing path. An empty
// directory also rules out a ledger line, because shows.jsonl is kept there beside the reports;
// the history text sits next to the federation file and needs its own check.
bool NothingWritten(const std::string& dir, const std::string& root) {
    return fs::is_empty(dir + "results") && !fs::exists(root + "fed.qfd.txt");
}

// The fixed seed and date make a run repeatable, so the first report can serve as the reference
// for the later ones. The order of the runs matters: each default file name depends on which names
// the earlier runs have already taken.
TEST_F(CCliFixture, EveryKindRunsInBothFormatsAndTheSameSeedGivesTheSameReport) {
    for (const std::string format : {"html", "text"}) {
        SCOPED_TRACE(format);
        WriteCard(EveryKindCard(format));
        // The extension keeps the two passes apart in the same results directory.
        // Night_of_Champions.htm from the first pass does not occupy Night_of_Champions.txt, so
        // the text pass starts again with the undated name.
        const std::string ext = format == "html" ? ".htm" : ".txt";
        const std::string expectedPath = "prog/results/Night_of_Champions" + ext;

        // Without --quiet the progress goes to standard error and the report path alone to
        // standard output. The percentages are whole numbers rounded down: after 2 of 12 entries
        // 200 / 12 gives 16, and after 11 entries 1100 / 12 gives 91. Adding an entry to
        // EveryKindCard changes this whole list.
        const SProcessResult first = Run("card.json", {"--seed", "42", "--date", "2024-02-29"});
        ASSERT_EQ(first.status, 0) << first.err;
        EXPECT_EQ(first.out, expectedPath + "\n");
        // Twelve entries: the runner's caption before each, then the end.
        EXPECT_EQ(first.err, "0% done\n8% done\n16% done\n25% done\n33% done\n41% done\n"
                             "50% done\n58% done\n66% done\n75% done\n83% done\n91% done\n"
                             "100% done\n");
        // The printed path is relative, so root goes in front of it before reading. The bytes are
        // kept to compare with the repeated runs below.
        const std::string report = Read(root + expectedPath);

        // Every entry ran under its list text, as the booking wrote it.
        for (const char* heading :
             {"Korvan vs. Bob Smith (World) gimmick (Standard)",
              "Sly vs. Ace vs. Duke (Non-Title Match) gimmick (Standard)",
              "Sly vs. Ace vs. Duke vs. Max (Non-Title Match) gimmick (Standard)",
              "Bulldogs vs. Steel City (Tag Titles)",
              "Bulldogs vs. Steel City vs. Riders (Non-Title Match) gimmick (Standard)",
              "Riders vs. Kings (Non-Title Match)",
              "5 Man Battle Royal (Over the Top) (Non-Title Match)", "Backstage",
              "Commercial Break", "Commentary Team Change", "8 Man Standard Tournament",
              "[COMMERCIAL: "})
            EXPECT_NE(report.find(heading), std::string::npos) << heading;
        // The text entry's body shows how markup is carried over: {Bold} becomes a <b> element in
        // HTML and loses its braces in plain text, and a line break gains a <br> in HTML. Calling
        // rfind with position 0 can match at the very start and nowhere else, so it tests a
        // prefix.
        if (format == "html") {
            EXPECT_EQ(report.rfind(
                          "<html><meta charset=\"utf-8\">\n<title>Night of Champions</title>", 0),
                      0u);
            EXPECT_NE(report.find("Line one<br>\n<b>Bold</b> line two"), std::string::npos);
        } else {
            EXPECT_EQ(report.find("<html>"), std::string::npos);
            EXPECT_NE(report.find("Line one\nBold line two"), std::string::npos);
        }

        // The same show again: the earlier report stays, the new one takes the date, then a
        // number; the bytes are the same.
        const std::string dated = "prog/results/Night_of_Champions_2024-02-29";
        // The order of the two paths is the order in which names are given out. The second run
        // finds the plain name taken and adds the date; the third finds the dated name taken as
        // well and adds "_2".
        for (const std::string& path : {dated + ext, dated + "_2" + ext}) {
            const SProcessResult again =
                Run("card.json", {"--seed", "42", "--date", "2024-02-29", "--quiet"});
            ASSERT_EQ(again.status, 0) << again.err;
            // With --quiet a successful run leaves standard error empty, while the path is still
            // printed for a calling script.
            EXPECT_EQ(again.err, "");
            EXPECT_EQ(again.out, path + "\n");
            EXPECT_EQ(Read(root + path), report);
        }
        // Checked again after the repeats, so a run that wrote over the first report and also
        // printed a new name would be caught here.
        EXPECT_EQ(Read(root + expectedPath), report);

        // Another seed must give another report, which shows that the equal bytes above are not
        // simply a fixed text. A path given with --out is taken as it stands, relative to root,
        // with no results directory and no date added.
        const SProcessResult other =
            Run("card.json", {"--seed", "43", "--out", "other" + ext, "--quiet"});
        ASSERT_EQ(other.status, 0) << other.err;
        EXPECT_EQ(other.out, "other" + ext + "\n");
        EXPECT_NE(Read(root + "other" + ext), report);
    }
}

// The test covers 16 option sets in 2 formats, 32 runs in all, with one seed throughout. It looks
// for marks that an option leaves in the report rather than comparing whole texts.
TEST_F(CCliFixture, EveryKindRunsWithEveryFederationOption) {
    // Each of the four report options on and off, in both formats: the run ends and the
    // report shows what the options ask for.
    for (int options = 0; options < 16; ++options) {
        // A fresh federation for each option set, so no setting is carried over from the pass
        // before.
        CFederation federation = MakeFederation();
        // Each bit of the counter is one option, lowest bit first. For options = 10, binary 1010,
        // commentary is off, block format on, only endings off and match headings on.
        federation.m_includeCommentary = options & 1;
        federation.m_blockFormat = (options >> 1) & 1;
        federation.m_onlyEndings = (options >> 2) & 1;
        federation.m_matchHeadings = (options >> 3) & 1;
        // The four settings as 0 or 1, in the order of the bits. The checks below use these
        // indexes: 0 is commentary, 1 is block format and 3 is match headings.
        const int saved[4] = {federation.m_includeCommentary, federation.m_blockFormat,
                              federation.m_onlyEndings, federation.m_matchHeadings};
        // The federation must be on disk before the runs, because the program takes the options
        // from the file and not from this object.
        ASSERT_TRUE(federation.Save(fedPath));
        for (const std::string format : {"html", "text"}) {
            SCOPED_TRACE(std::to_string(options) + " " + format);
            WriteCard(EveryKindCard(format));
            // The runs share one output name, so each report has to be read before the next run
            // starts.
            const SProcessResult run =
                Run("card.json", {"--seed", "9", "--out", "r.out", "--quiet"});
            ASSERT_EQ(run.status, 0) << run.err;
            const std::string report = Read(root + "r.out");
            // The exit status does not show what was written into the report, so the text itself
            // is searched for the error mark.
            EXPECT_EQ(report.find("Qorv Error"), std::string::npos);
            // Comparing two truth values tests both directions at once: the heading must be there
            // when match headings are on and must be missing when they are off.
            EXPECT_EQ(report.find("8 Man Standard Tournament") != std::string::npos, saved[3] == 1);
            // The announcer speaks the results only with commentary on.
            EXPECT_EQ(report.find("Jerry") != std::string::npos, saved[0] == 1);
            // With block format off, a plain text report has sentences that end in a full stop, a
            // space and a line break. HTML is left out because its line breaks are written with
            // tags.
            if (format == "text" && saved[1] == 0) {
                EXPECT_NE(report.find(". \n"), std::string::npos);
            }
        }
    }
}

// Two runs of one card, first without --save and then with it. The order is needed: the first must
// leave no trace besides its report, so that the counts after the second can be exactly one.
TEST_F(CCliFixture, SaveWritesTheRunsRecordsBackAndWithoutItTheFederationStays) {
    WriteCard(R"({ "event": "Title Night", "entries": [
        { "kind": "singles", "wrestlers": ["Korvan", "Bob Smith"], "title": "World",
          "winner": "Korvan" } ] })");
    // The bytes of the federation before any run, to show later that a run without --save does not
    // touch the file.
    const std::string before = Read(fedPath);
    const std::string report = root + "prog/results/Title_Night.htm";
    const std::string ledger = root + "prog/results/shows.jsonl";
    // Walks the whole tree under root anew at each call, so two calls compare the disk at two
    // moments. Full paths in a set make the comparison independent of the order in which the
    // directory is read.
    auto files = [&] {
        std::set<std::string> names;
        for (const auto& item : fs::recursive_directory_iterator(root))
            names.insert(item.path().string());
        return names;
    };
    // Taken after WriteCard, so the card file is already counted. The report is then added by
    // hand, and any other new file, such as a temporary one left behind, makes the two sets
    // differ.
    std::set<std::string> expected = files();
    expected.insert(report);

    // Without --save the report is all the run writes: no history, no ledger line.
    SProcessResult result = Run("card.json", {"--seed", "7", "--quiet"});
    ASSERT_EQ(result.status, 0) << result.err;
    // Unchanged bytes mean that neither the win nor the title change of this run reached the
    // federation file.
    EXPECT_EQ(Read(fedPath), before);
    EXPECT_EQ(files(), expected);

    // With it the records, the history line and the ledger line are kept together.
    result = Run("card.json", {"--seed", "7", "--date", "2024-02-29", "--quiet", "--save"});
    ASSERT_EQ(result.status, 0) << result.err;
    // The history lies beside the federation file under its name plus ".txt". The date comes from
    // --date but is written month first and without leading zeros: 2024-02-29 becomes 2/29/2024.
    EXPECT_EQ(Read(root + "fed.qfd.txt"), "Korvan wins World title on 2/29/2024\n");
    // One show and not two, since the earlier run without --save added no line.
    EXPECT_EQ(ReadLedger(ledger).shows.size(), 1u);
    // The records are read back from disk into a new object, so the test sees what was saved. The
    // two references below point into this object and are valid as long as it lives.
    CFederation saved;
    ASSERT_TRUE(saved.Load(fedPath));
    const CWrestler& korvan = *saved.m_wrestlers[saved.FindWrestler("Korvan")];
    const CWrestler& bob = *saved.m_wrestlers[saved.FindWrestler("Bob Smith")];
    // Exactly 1 although Korvan won this match in both runs: the second run started from the
    // unchanged file, so the first result is not counted.
    EXPECT_EQ(korvan.m_wins, 1);
    EXPECT_EQ(bob.m_losses, 1);
    EXPECT_TRUE(korvan.HoldsTitle("World"));
}

TEST_F(CCliFixture, DebugTracesAndOpeningTheReport) {
    // A card needs neither "event" nor "format"; both are left out here and the run still
    // succeeds.
    WriteCard(R"({ "entries": [
        { "kind": "singles", "wrestlers": ["Korvan", "Bob Smith"] } ] })");
    // Both runs use the same card and seed and differ in --debug and the output name, so the trace
    // mark can be tied to that switch.
    SProcessResult result = Run("card.json", {"--seed", "7", "--quiet", "--out", "plain.htm"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(Read(root + "plain.htm").find("[DEBUG"), std::string::npos);
    result = Run("card.json", {"--seed", "7", "--quiet", "--debug", "--out", "debug.htm"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_NE(Read(root + "debug.htm").find("[DEBUG"), std::string::npos);

    // --open hands the path, as one argument, to the desktop's opener; what the opener
    // prints does not reach standard output.
    fs::create_directories(root + "bin");
    ASSERT_TRUE(WriteFileSafely(root + "bin/xdg-open",
                                "#!/bin/sh\nprintf '%s|' \"$@\" > \"$(dirname \"$0\")/opened\"\n"
                                "echo opened\n"));
    // The script must be executable to be started as a command; writing the file does not by
    // itself give it that permission.
    fs::permissions(root + "bin/xdg-open", fs::perms::owner_all);
    // The name holds a space on purpose, to tell a path handed over as one argument from one that
    // a shell has split.
    result = Run("card.json", {"--quiet", "--open", "--out", "my report.htm"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "my report.htm\n");
    // Read straight after the run, so the test relies on the opener having finished by the time
    // the program returns.
    EXPECT_EQ(Read(root + "bin/opened"), "my report.htm|");
}

// One row of the table of refusals. The card may hold the word VALID where a correct entry
// belongs; the error is the whole text expected on standard error, without its final line break.
struct SBadCard {
    const char* card;
    const char* error;
};

// Each refusal must be the single line on standard error, with status 1, no output and no change
// on disk. All rows run in the same directory, so the results directory has to stay empty from the
// first row to the last.
TEST_F(CCliFixture, BadCardsAreRefusedWithTheirLineAndNothingIsWritten) {
    // Put in place of VALID in a row, to show that entries are numbered from 1 and that correct
    // entries before a bad one do not hide it or get run.
    const std::string valid = R"({ "kind": "singles", "wrestlers": ["Korvan", "Bob Smith"] })";
    // Some rows hold more than one mistake and so fix the order of the checks: an empty "entries"
    // beside an unknown "venue" reports the key, not the lack of events. Positions count from 1:
    // the first card is 15 characters long and breaks off at its end, hence column 16. Titles are
    // found whatever their letter case, as "world" is answered with "World", whereas the wrestler
    // "korvan" is refused. A change of wording in the program must be repeated here exactly.
    const SBadCard cases[] = {
        {R"({ "entries": [ )", "card.json: not a JSON file (line 1, column 16)"},
        {R"([1, 2])", "card.json: the card must be a JSON object"},
        // Found by fuzzing: a number beyond any range ended the program.
        {R"({ "entries": [ { "kind": "commercial", "x": 4e99999 } ] })",
         "card.json: not a JSON file (a number out of range)"},
        {R"({ "entries": [], "venue": "Arena" })", "card.json: unknown key \"venue\""},
        {R"({ "event": 5, "entries": [] })", "card.json: \"event\" must be a text"},
        {R"({ "format": "pdf", "entries": [] })",
         "card.json: \"format\" must be \"html\", \"text\", \"bbcode\", \"markdown\" or "
         "\"results\""},
        {R"({ "entries": [ { "kind": "singles", "kind": "tag" } ] })",
         "card.json: the key \"kind\" appears twice in an object"},
        {R"({ "entries": [] })", "card.json: You must have at least one event."},
        {R"({ "event": "x" })", "card.json: You must have at least one event."},
        {R"({ "entries": [ VALID, { "kind": "cage" } ] })",
         "card.json: entry 2: unknown kind \"cage\""},
        // Found by fuzzing: a text of the card is quoted as JSON writes it, so the error
        // stays one line.
        {R"({ "entries": [ { "kind": "ca\"ge\n\u0001" } ] })",
         R"(card.json: entry 1: unknown kind "ca\"ge\n\u0001")"},
        {R"({ "entries": [ { "wrestlers": [] } ] })", "card.json: entry 1: \"kind\" is missing"},
        {R"({ "entries": [ 7 ] })", "card.json: entry 1: an entry must be a JSON object"},
        {R"({ "entries": [ { "kind": "battle-royal", "finish": "auto",
              "wrestlers": ["Korvan", "Bob Smith", "Sly", "Ace"] } ] })",
         "card.json: entry 1: unknown key \"finish\" for a battle-royal entry"},
        {R"({ "entries": [ { "kind": "singles", "wrestlers": "Korvan" } ] })",
         "card.json: entry 1: \"wrestlers\" must be a list of wrestler names"},
        {R"({ "entries": [ { "kind": "singles", "wrestlers": ["Korvan", 3] } ] })",
         "card.json: entry 1: \"wrestlers\" must hold wrestler names"},
        {R"({ "entries": [ { "kind": "singles", "wrestlers": ["Korvan", "Sly", "Ace"] } ] })",
         "card.json: entry 1: \"wrestlers\" must hold 2 names"},
        {R"({ "entries": [ { "kind": "tag", "teams": ["Bulldogs"] } ] })",
         "card.json: entry 1: \"teams\" must hold 2 names"},
        {R"({ "entries": [ VALID, VALID, { "kind": "singles", "wrestlers": ["korvan", "Sly"] } ] })",
         "card.json: entry 3: no wrestler named \"korvan\" in the federation: did you mean "
         "\"Korvan\"? (a card writes a wrestler's name with its letter case)"},
        {R"({ "entries": [ { "kind": "singles", "wrestlers": ["The Gray Wall", "Sly"] } ] })",
         "card.json: entry 1: no wrestler named \"The Gray Wall\" in the federation: \"The Gray "
         "Wall\" is a name of Korvan; a card uses the first name, \"Korvan\""},
        {R"({ "entries": [ { "kind": "tag", "teams": ["Bulldogs", "Hurricanes"] } ] })",
         "card.json: entry 1: no tag team named \"Hurricanes\" in the federation"},
        {R"({ "entries": [ { "kind": "three-way", "wrestlers": ["Sly", "Ace", "Sly"] } ] })",
         "card.json: entry 1: You have duplicate wrestlers/teams in the match"},
        {R"({ "entries": [ { "kind": "tag", "teams": ["Riders", "riders"] } ] })",
         "card.json: entry 1: You have duplicate wrestlers/teams in the match"},
        // The participants are checked whole before the gimmick and the keys after them.
        {R"({ "entries": [ { "kind": "singles", "wrestlers": ["Sly", "Sly"],
              "gimmick": "gimmicks/Cage.q3g", "title": "Tag Titles" } ] })",
         "card.json: entry 1: You have duplicate wrestlers/teams in the match"},
        {R"({ "entries": [ { "kind": "battle-royal", "wrestlers": ["Sly", "Ace", "Max", "Sly"],
              "gimmick": "gimmicks/Cage.q3g" } ] })",
         "card.json: entry 1: You have duplicate wrestlers/teams in the match"},
        {R"({ "entries": [ { "kind": "singles", "wrestlers": ["Korvan", "Sly"],
              "gimmick": "gimmicks/Cage.q3g" } ] })",
         "card.json: entry 1: Gimmick file not found: prog/gimmicks/Cage.q3g (no such file or "
         "directory)"},
        {R"({ "entries": [ { "kind": "singles", "wrestlers": ["Korvan", "Sly"],
              "title": "Tag Titles" } ] })",
         "card.json: entry 1: the title \"Tag Titles\" is a team title"},
        {R"({ "entries": [ { "kind": "tag", "teams": ["Riders", "Kings"], "title": "world" } ] })",
         "card.json: entry 1: the title \"World\" is not a team title"},
        {R"({ "entries": [ { "kind": "singles", "wrestlers": ["Korvan", "Sly"],
              "title": "Intercontinental" } ] })",
         "card.json: entry 1: no title named \"Intercontinental\" in the federation"},
        {R"({ "entries": [ { "kind": "singles", "wrestlers": ["Korvan", "Sly"],
              "winner": "Ace" } ] })",
         "card.json: entry 1: the winner \"Ace\" does not take part in the match; the "
         "participants are \"Korvan\" and \"Sly\""},
        {R"({ "entries": [ { "kind": "singles", "wrestlers": ["Korvan", "Sly"],
              "finish": { "way": "countout", "location": "Ring" } } ] })",
         "card.json: entry 1: \"finish\": the gimmick offers no countout at \"Ring\"; it offers "
         "pin at \"Ring\", submission at \"Ring\", dq at \"Ring\", countout at \"Floor\""},
        {R"({ "entries": [ { "kind": "singles", "wrestlers": ["Korvan", "Sly"],
              "finish": { "way": "pin", "location": "ring" } } ] })",
         "card.json: entry 1: \"finish\": the gimmick offers no pin at \"ring\"; it offers pin "
         "at \"Ring\", submission at \"Ring\", dq at \"Ring\", countout at \"Floor\""},
        {R"({ "entries": [ { "kind": "singles", "wrestlers": ["Korvan", "Sly"],
              "finish": { "way": "pin" } } ] })",
         "card.json: entry 1: \"finish\": \"location\" must be a location name"},
        {R"({ "entries": [ { "kind": "singles", "wrestlers": ["Korvan", "Sly"],
              "runins": [ { "wrestler": "Ace", "attacks": [3] } ] } ] })",
         "card.json: entry 1: \"runins\": the positions attacked must be numbers from 1 to 2"},
        {R"({ "entries": [ { "kind": "singles", "wrestlers": ["Korvan", "Sly"],
              "runins": [ { "wrestler": "Korvan", "attacks": [2] } ] } ] })",
         "card.json: entry 1: Korvan takes part in the match and cannot run in"},
        {R"({ "entries": [ { "kind": "tag", "teams": ["Bulldogs", "Steel City"],
              "runins": [ { "wrestler": "Ace", "attacks": [1] } ] } ] })",
         "card.json: entry 1: Ace takes part in the match and cannot run in"},
        {R"({ "entries": [ { "kind": "three-way", "wrestlers": ["Korvan", "Sly", "Ace"],
              "gimmick": "gimmicks/empty.q3g" } ] })",
         "card.json: entry 1: The gimmick offers no way to finish this match"},
        {R"({ "entries": [ { "kind": "battle-royal", "wrestlers": ["Korvan", "Sly", "Ace", "Max"],
              "gimmick": "gimmicks/empty.q3g" } ] })",
         "card.json: entry 1: The gimmick offers no way to finish this match"},
        {R"({ "entries": [ { "kind": "tag", "teams": ["Bulldogs", "Ghosts"] } ] })",
         "card.json: entry 1: Ghosts has no wrestlers in the roster"},
        {R"({ "entries": [ { "kind": "battle-royal", "wrestlers": ["Korvan", "Sly", "Ace"] } ] })",
         "card.json: entry 1: There must be at least four wrestlers in a Battle Royal"},
        {R"({ "entries": [ { "kind": "text", "description": "" } ] })",
         "card.json: entry 1: Please provide a discription"},
        {R"({ "entries": [ { "kind": "crew", "commentators": ["Jim", null, "Jerry"] } ] })",
         "card.json: entry 1: The Commentator slots must be used in order."},
        {R"({ "entries": [ { "kind": "crew", "commentators": ["Jim"], "referee": "Mills" } ] })",
         "card.json: entry 1: no referee named \"Mills\" in the federation"},
        {R"({ "entries": [ { "kind": "tournament", "bracket": ["Korvan", null] } ] })",
         "card.json: entry 1: \"bracket\" must be a list of eight wrestler names or nulls"},
        {R"({ "entries": [ { "kind": "commercial", "body": "" } ] })",
         "card.json: entry 1: unknown key \"body\" for a commercial entry"},
    };
    const std::string before = Read(fedPath);
    for (const SBadCard& bad : cases) {
        // A copy, because the row points to a literal that cannot be changed.
        std::string card = bad.card;
        // The search starts from the beginning after each replacement, so a row may use VALID
        // several times. The loop ends because the entry put in does not contain that word itself.
        for (auto at = card.find("VALID"); at != std::string::npos; at = card.find("VALID"))
            card.replace(at, 5, valid);
        SCOPED_TRACE(card);
        WriteCard(card);
        // Run without --quiet on purpose. Standard error must then equal the error line exactly,
        // so not even "0% done" may come before it: the card is refused before its first entry
        // runs.
        const SProcessResult result = Run("card.json", {"--seed", "3"});
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.err, std::string(bad.error) + "\n");
        EXPECT_EQ(result.out, "");
        EXPECT_TRUE(NothingWritten(dir, root));
        EXPECT_EQ(Read(fedPath), before);
    }
}

// The cases go from a full card through an output path and a federation that cannot be opened to
// rosters that are too small. Where several things are wrong at once, the expected message shows
// which check comes first.
TEST_F(CCliFixture, RefusalsBeforeTheCardInTheirOrder) {
    // A card of 101 valid entries: the 101st meets the full card.
    std::string full = R"({ "entries": [)";
    // The comma goes before each entry except the first, which keeps the list valid JSON. The
    // counter runs from 0 to 100, which makes 101 entries, one more than the limit of 100.
    for (int i = 0; i < 101; ++i)
        full += std::string(i ? "," : "") + R"({ "kind": "commercial" })";
    WriteCard(full + "] }");
    SProcessResult result = Run("card.json");
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "card.json: entry 101: This event has reached the maximum of 100 "
                          "matches.\n");

    WriteCard(R"({ "entries": [ { "kind": "commercial" } ] })");
    // The card is correct, so the output path is the sole reason to refuse. The missing directory
    // is not created, and the report does not end up in the results directory instead.
    result = Run("card.json", {"--out", "missing/report.htm"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "Could not save missing/report.htm: no such file or directory\n");
    EXPECT_TRUE(NothingWritten(dir, root));

    // Cli takes the complete argument list, which lets this call name a federation file of its
    // own.
    result = Cli({"run", "card.json", "--fed", "none.qfd", "--program-dir", "prog"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err,
              "none.qfd: the federation file cannot be read: no such file or directory\n");

    // Rosters below what booking needs, each refused before the card is read.
    auto small = [&](int wrestlers, int commentators, int referees) {
        // Starts from the full fixture and deletes the first item until each count is down to its
        // limit, so the limits can lower a count but never raise it. The loops end because each
        // deletion makes the count smaller.
        CFederation federation = MakeFederation();
        while (federation.m_wrestlerCount > wrestlers)
            federation.DeleteWrestler(federation.m_wrestlers[0]->FirstName());
        while (federation.m_commentatorCount > commentators)
            federation.DeleteCommentator(federation.m_commentators[0]->m_name);
        while (federation.m_refereeCount > referees)
            federation.DeleteReferee(federation.m_referees[0]->m_name);
        // One team is left at most, whatever the row asks, so that a tag match always lacks an
        // opponent.
        while (federation.m_teamCount > 1)
            federation.DeleteTeam(federation.m_teams[0]->m_name);
        EXPECT_TRUE(federation.Save(root + "small.qfd"));
    };
    // In the first three rows the card is not JSON at all, yet the message names small.qfd: the
    // roster is checked first. The last three rosters are large enough to book a card and get as
    // far as entry 1. There the size of the roster is checked before the names, so the unknown
    // teams "A" and "B", the empty list and the missing "wrestlers" key are not what is reported.
    const struct {
        int wrestlers, commentators, referees;
        const char* card;
        const char* error;
    } rosters[] = {
        {1, 1, 1, "not even read", "small.qfd: There must be two wrestlers to book a card"},
        {2, 0, 1, "not even read",
         "small.qfd: You must have a commentator and a referee to book a card"},
        {2, 1, 0, "not even read",
         "small.qfd: You must have a commentator and a referee to book a card"},
        {3, 1, 1, R"({ "entries": [ { "kind": "tag", "teams": ["A", "B"] } ] })",
         "card.json: entry 1: Insufficient Teams to add this match"},
        {3, 1, 1, R"({ "entries": [ { "kind": "four-way", "wrestlers": [] } ] })",
         "card.json: entry 1: Insufficient Wrestlers to add this match"},
        {3, 1, 1, R"({ "entries": [ { "kind": "battle-royal" } ] })",
         "card.json: entry 1: Insufficient Wrestlers to add match"},
    };
    for (const auto& roster : rosters) {
        SCOPED_TRACE(roster.error);
        // Writes small.qfd again for each row, so it must come before the call that reads the
        // file.
        small(roster.wrestlers, roster.commentators, roster.referees);
        WriteCard(roster.card);
        result = Cli({"run", "card.json", "--fed", "small.qfd", "--program-dir", "prog"});
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.err, std::string(roster.error) + "\n");
        EXPECT_TRUE(fs::is_empty(dir + "results"));
    }
}

// Status 2 is for a command line that cannot be understood, as against status 1 for a card,
// federation or output that is refused.
TEST_F(CCliFixture, UsageErrorsExitTwo) {
    WriteCard(R"({ "entries": [ { "kind": "commercial" } ] })");
    // The first row is an empty argument list. The seed rows lie just outside the range on both
    // sides: -1 is below 0, and 4294967296 is 2 to the power of 32, one above the largest 32-bit
    // number. The date 2023-02-29 has the right form but does not exist, since 2023 is not a leap
    // year. Other rows lack a value, a needed option or a file, or have one argument too many.
    const std::vector<std::vector<std::string>> usages = {
        {},
        {"play", "card.json"},
        {"run", "card.json"},
        {"run", "--fed", "fed.qfd"},
        {"run", "card.json", "other.json", "--fed", "fed.qfd"},
        {"run", "card.json", "--fed", "fed.qfd", "--seed", "-1"},
        {"run", "card.json", "--fed", "fed.qfd", "--seed", "4294967296"},
        {"run", "card.json", "--fed", "fed.qfd", "--date", "2023-02-29"},
        {"run", "card.json", "--fed", "fed.qfd", "--fast"},
        {"run", "card.json", "--fed", "fed.qfd", "--out"},
        {"rank", "--fed", "fed.qfd", "--by", "height", "--out", "r.htm"},
        {"rank", "--fed", "fed.qfd", "--by", "wins"},
        {"tidy"},
        {"--version", "extra"},
    };
    for (const auto& args : usages) {
        const SProcessResult result = Cli(args);
        // The first row has no args[0], so the message must test for an empty list before it names
        // the command.
        EXPECT_EQ(result.status, 2) << (args.empty() ? "" : args[0]);
        EXPECT_EQ(result.out, "");
        EXPECT_NE(result.err.find("qorv-cli: "), std::string::npos);
        // Exactly one line break: a usage error is one line and does not print the help text after
        // it.
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1);
    }
    EXPECT_TRUE(fs::is_empty(dir + "results"));
    // The program itself exits with the statuses the commands return.
    EXPECT_EQ(CliProcess({"play", "card.json"}).status, 2);
    EXPECT_EQ(CliProcess({"--version"}).status, 0);

    SProcessResult result = Cli({"--help"});
    EXPECT_EQ(result.status, 0);
    EXPECT_NE(result.out.find("qorv-cli run CARD.json --fed FED.qfd"), std::string::npos);
    result = Cli({"--version"});
    EXPECT_EQ(result.status, 0);
    // The version comes from the same constant the program is built with, so a new version needs
    // no change here. The std::string in front makes the plus signs join texts.
    EXPECT_EQ(result.out, std::string("qorv-cli ") + kVersion + "\n");
    // 4294967295 is the largest seed.
    result = Run("card.json", {"--seed", "4294967295", "--quiet", "--out", "r.htm"});
    EXPECT_EQ(result.status, 0) << result.err;
}

// The rank part must leave the federation as it was; the tidy part then works on a separate file
// made to hold a broken reference, first writing to another file and then in place.
TEST_F(CCliFixture, RankWritesThePageAndTidyRepairsTheFile) {
    const std::string before = Read(fedPath);
    SProcessResult result = Cli({"rank", "--fed", "fed.qfd", "--by", "name", "--out", "rank.htm"});
    ASSERT_EQ(result.status, 0) << result.err;
    const std::string page = Read(root + "rank.htm");
    EXPECT_EQ(page.rfind("<html><meta charset=\"utf-8\">\n<title>Rankings</title>", 0), 0u);
    // The marks around the name belong to the search, so a name that is merely part of a longer
    // text is not taken for the table's entry.
    const auto ace = page.find(">Ace</font>");
    const auto bob = page.find(">Bob Smith</font>");
    const auto zack = page.find(">Zack</font>");
    ASSERT_NE(ace, std::string::npos);
    // A smaller position means further up the page, so these two lines check the order by name:
    // Ace, then Bob Smith, then Zack.
    EXPECT_LT(ace, bob);
    EXPECT_LT(bob, zack);
    EXPECT_EQ(Read(fedPath), before);

    result = Cli({"rank", "--fed", "fed.qfd", "--by", "push", "--out", "missing/rank.htm"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "Could not save missing/rank.htm: no such file or directory\n");

    // A file whose escort names nobody of the roster: tidy writes "None" in its place.
    CFederation federation = MakeFederation();
    // The escort is first set to a real wrestler so that a well-formed file can be saved; the bad
    // name is then written into its text directly.
    federation.m_wrestlers[federation.FindWrestler("Sly")]->m_escort = "Bob Smith";
    ASSERT_TRUE(federation.Save(root + "untidy.qfd"));
    std::string text = Read(root + "untidy.qfd");
    // The escort is the last field of its line, so the search takes in the separator before it and
    // the line end after it. A bare "Bob Smith" would also match his own roster entry.
    const auto escort = text.find("|Bob Smith\r\n");
    ASSERT_NE(escort, std::string::npos);
    // The 12 is the length of the text found: 1 for the bar, 9 for "Bob Smith" and 2 for the line
    // end. Both line end characters are put back so that the file keeps its form.
    text.replace(escort, 12, "|Nobody Here\r\n");
    ASSERT_TRUE(WriteFileSafely(root + "untidy.qfd", text));

    // Team members that name nobody are kept and listed (Ghosts has nobody of the roster).
    result = Cli({"tidy", "untidy.qfd", "--out", "tidy.qfd"});
    ASSERT_EQ(result.status, 0) << result.err;
    // The names that remain unresolved go to standard output and do not make the command fail:
    // tidy has still done its work and returns 0.
    EXPECT_EQ(result.out, "untidy.qfd: team \"Ghosts\": member \"Casper\" names no wrestler\n"
                          "untidy.qfd: team \"Ghosts\": member \"Nobody\" names no wrestler\n");
    // With --out the repaired text goes to the other file and the input keeps its bytes, which the
    // run in place below needs as its starting point.
    EXPECT_EQ(Read(root + "untidy.qfd"), text);
    const std::string tidy = Read(root + "tidy.qfd");
    EXPECT_EQ(tidy.find("Nobody Here"), std::string::npos);
    // "Nobody Here" has 11 characters and "None" has 4, so the file must be exactly 7 bytes
    // shorter. Any other size means that tidy changed more than the escort.
    EXPECT_EQ(tidy.size(), text.size() - std::string("Nobody Here").size() + 4);

    // Without --out the file is repaired in place, and the result must match the bytes written to
    // tidy.qfd.
    result = Cli({"tidy", "untidy.qfd"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(Read(root + "untidy.qfd"), tidy);

    result = Cli({"tidy", "none.qfd"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err,
              "none.qfd: the federation file cannot be read: no such file or directory\n");
}

// Tidy writes over its input by default, so a file it cannot read whole must be refused before
// anything is written; otherwise the damaged part would be lost for good.
TEST_F(CCliFixture, DamagedFilesAreRefusedAndLeftAsTheyWere) {
    // A card file given to tidy by mistake, and a federation cut short, are refused whole
    // and left on disk as they were.
    const std::string card = R"({ "entries": [ { "kind": "commercial" } ] })";
    WriteCard(card);
    SProcessResult result = Cli({"tidy", "card.json"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "card.json is not a federation file, or is damaged (line 1)\n");
    EXPECT_EQ(Read(root + "card.json"), card);

    // Kept for the cut below, which works on a copy in memory and leaves the fixture's own file
    // whole.
    const std::string whole = Read(fedPath);
    // Looks for the first line end past the middle and keeps it, adding 2 for its two characters.
    // The rest is then made of complete lines, and the damage is purely that the later lines are
    // gone.
    const std::string cut = whole.substr(0, whole.find("\r\n", whole.size() / 2) + 2);
    ASSERT_TRUE(WriteFileSafely(root + "cut.qfd", cut));
    const int lines = static_cast<int>(std::count(cut.begin(), cut.end(), '\n'));
    result = Cli({"tidy", "cut.qfd"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "cut.qfd is not a federation file, or is damaged (line " +
                              std::to_string(lines + 1) + ")\n");
    EXPECT_EQ(Read(root + "cut.qfd"), cut);
    // A run must refuse the same cut federation, although the card is correct, and leave it
    // unchanged.
    result = Cli({"run", "card.json", "--fed", "cut.qfd", "--program-dir", "prog"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(Read(root + "cut.qfd"), cut);

    // A gimmick cut short refuses the entry that books it.
    const std::string standard = Read(dir + "gimmicks/standard.q3g");
    // The cut is made at a fixed number of bytes, wherever that falls in a line.
    ASSERT_TRUE(WriteFileSafely(dir + "gimmicks/cut.q3g", standard.substr(0, 100)));
    WriteCard(R"({ "entries": [ { "kind": "singles", "wrestlers": ["Korvan", "Sly"],
                   "gimmick": "gimmicks/cut.q3g" } ] })");
    result = Run("card.json");
    EXPECT_EQ(result.status, 1);
    // Compared as a prefix, because the line number of the fault depends on the contents of the
    // standard gimmick. The message gives the path with the program directory in front, not as the
    // card wrote it.
    EXPECT_EQ(result.err.rfind("card.json: entry 1: prog/gimmicks/cut.q3g is not a gimmick file, "
                               "or is damaged (line ",
                               0),
              0u)
        << result.err;
}

} // namespace
} // namespace qorv::test
