// Every kept run (--save) appends its show to the results ledger of the program directory;
// odds does not.

#include "cli/CliFixture.h"

#include "pages/ResultsLedger.h"

namespace qorv::test {
namespace {

TEST_F(CCliFixture, EachKeptRunAppendsOneShowWithEveryEntryKind) {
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
    const std::string original = Read(fedPath);
    ASSERT_EQ(
        Run("card.json", {"--seed", "42", "--date", "2024-02-29", "--quiet", "--save"}).status, 0);
    ASSERT_TRUE(WriteFileSafely(fedPath, original)); // the World title vacant again
    ASSERT_EQ(Run("card.json", {"--format", "markdown", "--quiet", "--save"}).status, 0);
    ASSERT_EQ(Cli({"odds", "card.json", "--fed", "fed.qfd", "--program-dir", "prog", "--runs", "3",
                   "--jobs", "1", "--quiet"})
                  .status,
              0);

    const SLedger ledger = ReadLedger(dir + "results/shows.jsonl");
    EXPECT_TRUE(ledger.warnings.empty());
    ASSERT_EQ(ledger.shows.size(), 2u); // odds wrote nothing
    const SLedgerShow& show = ledger.shows[0];
    EXPECT_EQ(show.federation, "Test Wrestling");
    EXPECT_EQ(show.event, "Ledger Night");
    EXPECT_EQ(show.date, "2024-02-29");
    EXPECT_EQ(show.format, "text");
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
    EXPECT_EQ(show.entries[1].winner, "Max");
    EXPECT_EQ(show.entries[1].title, "");
    const SLedgerEntry& tag = show.entries[2];
    EXPECT_EQ(tag.participants, (std::vector<std::string>{"Bulldogs", "Steel City"}));
    EXPECT_EQ(tag.winner, "Steel City");
    EXPECT_EQ(tag.way, "countout");
    EXPECT_FALSE(tag.titleChanged); // a count-out does not move a title
    EXPECT_EQ(show.entries[3].winner, "Sly");
    EXPECT_EQ(show.entries[3].participants.size(), 5u);
    for (int segment : {4, 5, 6}) {
        EXPECT_TRUE(show.entries[segment].participants.empty());
        EXPECT_EQ(show.entries[segment].winner, "");
    }
    EXPECT_EQ(show.entries[7].participants.size(), 8u);
    EXPECT_FALSE(show.entries[7].winner.empty());
}

} // namespace
} // namespace qorv::test
