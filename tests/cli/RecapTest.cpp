// The results recap as a run's format, a report written in parts, one run in several
// formats.

#include "cli/CliFixture.h"

#include "pages/ResultsLedger.h"

#include <filesystem>

namespace qorv::test {
namespace {

// All three tests run this card. It asks for the text format itself, so a run gets any other
// format from --format. The first match fixes winner, finish and location, which lets the tests
// spell out its result line and title change whatever the seed, while the other matches are left
// to the seed. The text entry has no result and must not turn up in the recap.
constexpr const char* kTitleCard = R"({ "event": "Recap Night", "format": "text", "entries": [
  { "kind": "singles", "wrestlers": ["Korvan", "Bob Smith"], "title": "World",
    "winner": "Korvan", "finish": { "way": "pin", "location": "Ring" } },
  { "kind": "text", "description": "Backstage", "body": "Words" },
  { "kind": "tag", "teams": ["Bulldogs", "Steel City"] },
  { "kind": "four-way", "wrestlers": ["Sly", "Ace", "Duke", "Max"] }
] })";

TEST_F(CCliFixture, TheRecapHasTheResultsOfTheSameRunInEveryOtherFormat) {
    WriteCard(kTitleCard);
    // --save changes the federation file, so its bytes are kept and put back before each run.
    // Otherwise the second run would start with the first one's title change already made.
    const std::string original = Read(fedPath);
    std::vector<SLedgerEntry> entries[2];
    int k = 0;
    for (const std::string format : {"text", "results"}) {
        ASSERT_TRUE(WriteFileSafely(fedPath, original));
        const SProcessResult run = Run("card.json", {"--format", format, "--seed", "8", "--date",
                                                     "2026-05-01", "--quiet", "--save"});
        ASSERT_EQ(run.status, 0) << run.err;
        // Both runs add to the same ledger, which is not put back, so back() picks the show this
        // run has just added.
        entries[k++] = ReadLedger(dir + "results/shows.jsonl").shows.back().entries;
    }
    // The loop below indexes both lists with one i, so a difference in length has to stop the test
    // here.
    ASSERT_EQ(entries[0].size(), entries[1].size());
    for (std::size_t i = 0; i < entries[0].size(); ++i) {
        EXPECT_EQ(entries[0][i].winner, entries[1][i].winner) << i;
        EXPECT_EQ(entries[0][i].way, entries[1][i].way) << i;
        EXPECT_EQ(entries[0][i].location, entries[1][i].location) << i;
    }
    const std::string recap = Read(dir + "results/Recap_Night.results.txt");
    // rfind with position 0 only tries the start of the text, so a result of 0 means "begins
    // with". The expected text ends at the first star, which leaves the match's rating open.
    EXPECT_EQ(recap.rfind("Recap Night\n2026-05-01\n\nKorvan def. Bob Smith by pin in Ring "
                          "\u2014 new World champion \u2014 *",
                          0),
              0u)
        << recap;
    // The stars in the text form, the show's rating and the match of the night at the end.
    EXPECT_EQ(recap.find("\u2605"), std::string::npos);
    EXPECT_NE(recap.find("\n\nShow rating: "), std::string::npos) << recap;
    EXPECT_NE(recap.find("\n\nMatch of the night: "), std::string::npos) << recap;
    EXPECT_EQ(recap.find("Backstage"), std::string::npos);
}

// The same card and seed run twice, once into one file and once with --split. The second run
// prints the names of its parts, and those files, read in the printed order and joined, must equal
// the whole report byte for byte.
TEST_F(CCliFixture, SplitWritesNumberedPartsThatMakeTheWholeReport) {
    WriteCard(kTitleCard);
    SProcessResult run = Run("card.json", {"--seed", "8", "--quiet", "--out", "whole.txt"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string whole = Read(root + "whole.txt");
    run = Run("card.json", {"--seed", "8", "--quiet", "--out", "show.txt", "--split", "3000"});
    ASSERT_EQ(run.status, 0) << run.err;
    std::string joined;
    int parts = 0;
    // Each printed name ends in a newline, and end + 1 steps past it to the next name. The counter
    // goes up after the body, so the first pass expects show_part1.txt.
    for (std::size_t at = 0; at < run.out.size(); ++parts) {
        const std::size_t end = run.out.find('\n', at);
        const std::string path = run.out.substr(at, end - at);
        EXPECT_EQ(path, "show_part" + std::to_string(parts + 1) + ".txt");
        const std::string part = Read(root + path);
        // size() counts bytes, not characters, so a multi-byte character such as a dash uses up
        // more than one of the 3000.
        EXPECT_LE(part.size(), 3000u);
        joined += part;
        at = end + 1;
    }
    // If the report fitted into one part, the joined text would match without any splitting having
    // been tried.
    EXPECT_GT(parts, 1);
    EXPECT_EQ(joined, whole);
    EXPECT_FALSE(std::filesystem::exists(root + "show.txt"));

    // A paragraph longer than a part refuses the run before anything is written; --out -
    // has no parts to name.
    run = Run("card.json", {"--seed", "8", "--quiet", "--out", "tiny.txt", "--split", "5"});
    // Status 1 is a run that failed on this report's paragraphs. The two below get 2, as their
    // options are refused whatever the card holds.
    EXPECT_EQ(run.status, 1);
    EXPECT_FALSE(std::filesystem::exists(root + "tiny_part1.txt"));
    EXPECT_EQ(Run("card.json", {"--out", "-", "--split", "2000"}).status, 2);
    EXPECT_EQ(Run("card.json", {"--split", "0"}).status, 2);
}

// Each format is first run alone to get a reference report. One run with all three formats must
// then write the same bytes, which holds only if every run has the same seed, date and starting
// federation.
TEST_F(CCliFixture, OneRunInThreeFormatsIsThreeRunsOfOneShow) {
    WriteCard(kTitleCard);
    const std::string original = Read(fedPath);
    const std::vector<std::string> formats = {"html", "bbcode", "results"};
    std::vector<std::string> alone;
    for (const std::string& format : formats) {
        ASSERT_TRUE(WriteFileSafely(fedPath, original));
        const SProcessResult run =
            Run("card.json", {"--format", format, "--seed", "4", "--date", "2026-05-01", "--quiet",
                              "--out", "alone-" + format});
        ASSERT_EQ(run.status, 0) << run.err;
        alone.push_back(Read(root + "alone-" + format));
    }
    ASSERT_TRUE(WriteFileSafely(fedPath, original));
    SProcessResult run = Run("card.json", {"--format", "html,bbcode,results", "--seed", "4",
                                           "--date", "2026-05-01", "--quiet", "--save"});
    ASSERT_EQ(run.status, 0) << run.err;
    // The files are printed in the order the formats were given. Their default names are the
    // event's name with the space as an underscore, plus the format's extension.
    EXPECT_EQ(run.out, "prog/results/Recap_Night.htm\nprog/results/Recap_Night.bbcode.txt\n"
                       "prog/results/Recap_Night.results.txt\n");
    EXPECT_EQ(Read(root + "prog/results/Recap_Night.htm"), alone[0]);
    EXPECT_EQ(Read(root + "prog/results/Recap_Night.bbcode.txt"), alone[1]);
    EXPECT_EQ(Read(root + "prog/results/Recap_Night.results.txt"), alone[2]);
    // The results are kept once: one history line, one show in the ledger.
    EXPECT_EQ(Read(fedPath + ".txt"), "Korvan wins World title on 5/1/2026\n");
    // The runs alone had no --save and left no show here, so the one show comes from the run in
    // three formats.
    EXPECT_EQ(ReadLedger(dir + "results/shows.jsonl").shows.size(), 1u);

    // --out once per format, in their order; else refused before anything runs.
    ASSERT_TRUE(WriteFileSafely(fedPath, original));
    run = Run("card.json", {"--format", "html,bbcode", "--seed", "4", "--date", "2026-05-01",
                            "--quiet", "--out", "a.htm", "--out", "b.txt"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Read(root + "a.htm"), alone[0]);
    EXPECT_EQ(Read(root + "b.txt"), alone[1]);
    // In turn: one --out for two formats, a format given twice, an unknown format, standard output
    // for two formats, and two --out for a single format. The first list spells out its type so
    // that the loop can deduce the type of the rest.
    for (const std::vector<std::string>& bad :
         {std::vector<std::string>{"--format", "html,text", "--out", "one.htm"},
          {"--format", "html,html"},
          {"--format", "html,pdf"},
          {"--format", "html,text", "--out", "-"},
          {"--out", "a", "--out", "b"}})
        EXPECT_EQ(Run("card.json", bad).status, 2) << bad[1];
    EXPECT_EQ(Run("card.json", {"--format", "html,text", "--out", "same", "--out", "same"}).status,
              1);
}

} // namespace
} // namespace qorv::test
