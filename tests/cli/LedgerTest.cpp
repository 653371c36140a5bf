// Every kept run (--save) appends its show to the results ledger of the program directory;
// odds does not.

#include "cli/CliFixture.h"

#include "narration/RatingWeights.h"
#include "pages/ResultsLedger.h"

namespace qorv::test {
namespace {

// Runs the command line through the fixture and then checks what it left in results/shows.jsonl,
// first through ReadLedger and then through the ledger command. The first test keeps two runs of
// one card and reads each field back. The second keeps two shows, damages the ledger between them,
// removes one and publishes the site before and after. Both depend on the order of steps, since a
// kept run also changes the federation file that the next command loads.
TEST_F(CCliFixture, EachKeptRunAppendsOneShowWithEveryEntryKind) {
    // The winners and finishes that are checked later are fixed here, so the seed cannot change
    // them. The tournament is left open, which is why its winner is only required to be non-empty.
    WriteCard(R"({ "event": "Ledger Night", "format": "text", "entries": [
  { "kind": "singles", "wrestlers": ["Korvan", "Bob Smith"], "title": "World",
    "winner": "Korvan", "finish": { "way": "pin", "location": "Ring" } },
  { "kind": "four-way", "wrestlers": ["Sly", "Ace", "Duke", "Max"], "winner": "Max" },
  { "kind": "tag", "teams": ["Bulldogs", "Steel City"], "title": "Tag Titles",
    "winner": "Steel City", "finish": { "way": "countout", "location": "Floor" } },
  { "kind": "battle-royal", "wrestlers": ["Korvan", "Bob Smith", "Sly", "Ace", "Duke"],
    "winner": "Sly" },
  { "kind": "text", "description": "Backstage", "body": "Words" },
  { "kind": "commercial" },
  { "kind": "crew", "commentators": ["Jerry", null], "referee": "Earl", "announcer": "Jerry" },
  { "kind": "tournament", "bracket": ["Korvan", "Bob Smith", "Rex", "Sly", "Ace", "Duke",
    "Max", "Zack"] }
] })");
    // Taken before the first kept run, because that run crowns Korvan and the second one should
    // start from the same vacant title.
    const std::string original = Read(fedPath);
    ASSERT_EQ(
        Run("card.json", {"--seed", "42", "--date", "2024-02-29", "--quiet", "--save"}).status, 0);
    ASSERT_TRUE(WriteFileSafely(fedPath, original)); // the World title vacant again
    // No --seed is given, so the second show must come back with its seed unset, and --format must
    // win over the "text" in the card.
    ASSERT_EQ(Run("card.json", {"--format", "markdown", "--quiet", "--save"}).status, 0);
    ASSERT_EQ(Cli({"odds", "card.json", "--fed", "fed.qfd", "--program-dir", "prog", "--runs", "3",
                   "--jobs", "1", "--quiet"})
                  .status,
              0);

    const SLedger ledger = ReadLedger(dir + "results/shows.jsonl");
    EXPECT_TRUE(ledger.warnings.empty());
    // Asserted, not just expected, because shows[0] and shows[1] are indexed below.
    ASSERT_EQ(ledger.shows.size(), 2u); // odds wrote nothing
    const SLedgerShow& show = ledger.shows[0];
    EXPECT_EQ(show.federation, "Test Wrestling");
    EXPECT_EQ(show.event, "Ledger Night");
    EXPECT_EQ(show.date, "2024-02-29");
    EXPECT_EQ(show.format, "text");
    // The path is stored as the command line led to it, relative to prog, with the space of
    // "Ledger Night" turned into an underscore.
    EXPECT_EQ(show.report, "prog/results/Ledger_Night.txt");
    EXPECT_EQ(show.seed, 42u);
    EXPECT_FALSE(ledger.shows[1].seed);
    EXPECT_EQ(ledger.shows[1].format, "markdown");

    ASSERT_EQ(show.entries.size(), 8u);
    const std::vector<std::string> kinds = {"singles", "four-way",   "tag",  "battle-royal",
                                            "text",    "commercial", "crew", "tournament"};
    for (std::size_t i = 0; i < kinds.size(); ++i)
        EXPECT_EQ(show.entries[i].kind, kinds[i]);
    const SLedgerEntry& singles = show.entries[0];
    EXPECT_EQ(singles.participants, (std::vector<std::string>{"Korvan", "Bob Smith"}));
    EXPECT_EQ(singles.title, "World");
    EXPECT_EQ(singles.winner, "Korvan");
    EXPECT_EQ(singles.way, "pin");
    EXPECT_EQ(singles.location, "Ring");
    EXPECT_TRUE(singles.titleChanged); // the World title was vacant
    // The identity beside the name the report used, and the new champion by identity.
    ASSERT_EQ(singles.shownNames.size(), 2u);
    // The report may call Korvan by either of these names, so the test accepts both and then
    // requires the same choice in shownNames and in the report text.
    EXPECT_TRUE(singles.shownWinner == "Korvan" || singles.shownWinner == "The Gray Wall")
        << singles.shownWinner;
    EXPECT_EQ(singles.shownNames[0], singles.shownWinner);
    EXPECT_EQ(singles.champion, "Korvan");
    EXPECT_NE(Read(dir + "results/Ledger_Night.txt").find(singles.shownWinner), std::string::npos);
    // Every match is rated, with the formula it was rated by; segments and the bracket not.
    for (int match : {0, 1, 2, 3}) {
        // The rating is optional; the assertion keeps the next three lines from reading through an
        // empty one.
        ASSERT_TRUE(show.entries[match].rating) << match;
        EXPECT_EQ(show.entries[match].rating->version, rating::kFormulaVersion);
        EXPECT_FALSE(show.entries[match].rating->terms.empty());
        EXPECT_FALSE(show.entries[match].rating->why.empty());
    }
    for (int unrated : {4, 5, 6, 7})
        EXPECT_FALSE(show.entries[unrated].rating) << unrated;
    EXPECT_EQ(show.entries[1].winner, "Max");
    EXPECT_EQ(show.entries[1].title, "");
    const SLedgerEntry& tag = show.entries[2];
    EXPECT_EQ(tag.participants, (std::vector<std::string>{"Bulldogs", "Steel City"}));
    EXPECT_EQ(tag.winner, "Steel City");
    EXPECT_EQ(tag.way, "countout");
    EXPECT_FALSE(tag.titleChanged); // a count-out does not move a title
    EXPECT_EQ(show.entries[3].winner, "Sly");
    EXPECT_EQ(show.entries[3].participants.size(), 5u);
    // The crew entry names people, but they are not participants: only its kind marks it as
    // different from the other segments.
    for (int segment : {4, 5, 6}) {
        EXPECT_TRUE(show.entries[segment].participants.empty());
        EXPECT_EQ(show.entries[segment].winner, "");
    }
    EXPECT_EQ(show.entries[7].participants.size(), 8u);
    EXPECT_FALSE(show.entries[7].winner.empty());
}

// ledger list numbers the shows as remove takes them; remove keeps every other line as it was,
// says what it cannot undo, and the site drops the show at its next publish.
TEST_F(CCliFixture, ARemovedShowLeavesTheLedgerAndTheSiteButNotTheFederation) {
    // Both shows share seed, date and result, so only the event name tells them apart in the
    // listings below.
    for (const char* event : {"Week One", "Week Two"}) {
        WriteCard(std::string(R"({ "event": ")") + event + R"(", "format": "text", "entries": [
  { "kind": "singles", "wrestlers": ["Korvan", "Bob Smith"], "winner": "Korvan" }] })");
        ASSERT_EQ(
            Run("card.json", {"--seed", "3", "--date", "2024-03-01", "--quiet", "--save"}).status,
            0);
    }
    const std::string ledger = dir + "results/shows.jsonl";
    std::string lines = Read(ledger);
    // Start of the second line. With the bad line inserted here, the file holds Week One, the bad
    // line, then Week Two, and substr(second) is what must remain once show 1 is gone.
    const std::size_t second = lines.find('\n') + 1;
    lines.insert(second, "not a show\n"); // a damaged line stays as it is
    ASSERT_TRUE(WriteFileSafely(ledger, lines));
    // Read after both kept runs, so an equal file later proves that removing a show takes back no
    // win or title.
    const std::string fedBefore = Read(fedPath);
    const std::vector<std::string> site = {"site",          "--fed", "fed.qfd", "--out",     "site",
                                           "--program-dir", "prog",  "--date",  "2024-03-02"};
    ASSERT_EQ(Cli(site).status, 0);
    ASSERT_TRUE(std::filesystem::exists(root + "site/shows/0002-week-two.html"));

    const auto listed = Cli({"ledger", "list", "--program-dir", "prog"});
    ASSERT_EQ(listed.status, 0) << listed.err;
    // Numbers count shows, not lines: Week Two stands on the third line of the file but is number
    // 2, while the warning names the bad line by its line, 2.
    EXPECT_EQ(listed.out, "1\t2024-03-01\tWeek One\ttext\tTest Wrestling\n"
                          "2\t2024-03-01\tWeek Two\ttext\tTest Wrestling\n");
    EXPECT_NE(listed.err.find(":2: not a show"), std::string::npos);

    const auto removed = Cli({"ledger", "remove", "1", "--program-dir", "prog"});
    ASSERT_EQ(removed.status, 0) << removed.err;
    EXPECT_NE(removed.out.find("Removed show 1, Week One of 2024-03-01"), std::string::npos);
    EXPECT_NE(removed.out.find("Not undone: the records and title changes"), std::string::npos);
    EXPECT_EQ(Read(ledger), lines.substr(second)); // the damaged line and show 2, byte for byte
    EXPECT_EQ(Read(fedPath), fedBefore);
    // The numbers close up after a removal, so Week Two is now 1 and an earlier listing no longer
    // applies.
    EXPECT_EQ(Cli({"ledger", "list", "--program-dir", "prog"}).out,
              "1\t2024-03-01\tWeek Two\ttext\tTest Wrestling\n");

    ASSERT_EQ(Cli(site).status, 0);
    // The page name carries the show number, so publishing again has to write the 0001 page and
    // also delete the stale 0002 page.
    EXPECT_TRUE(std::filesystem::exists(root + "site/shows/0001-week-two.html"));
    EXPECT_FALSE(std::filesystem::exists(root + "site/shows/0002-week-two.html"));
    EXPECT_EQ(Read(root + "site/shows.html").find("Week One"), std::string::npos);

    const auto missing = Cli({"ledger", "remove", "5", "--program-dir", "prog"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("no show 5 in prog/results/shows.jsonl (it holds 1)"),
              std::string::npos)
        << missing.err;
    // A number that is well formed but has no show gives status 1, as above; an argument that
    // cannot be a show number gives the usage status 2.
    for (const char* bad : {"0", "x", "-1"})
        EXPECT_EQ(Cli({"ledger", "remove", bad, "--program-dir", "prog"}).status, 2) << bad;
    EXPECT_EQ(Cli({"ledger", "drop", "1", "--program-dir", "prog"}).status, 2);
    EXPECT_EQ(Read(ledger), lines.substr(second));
}

} // namespace
} // namespace qorv::test
