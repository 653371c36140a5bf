// A kept show written again from its stored copy: byte for byte what a run in that format
// writes (a run without --save writes that format straight, with no show to render),
// whatever the federation became since; a damaged or foreign copy is refused.
#include "CliFixture.h"

#include "formats/ReportFormats.h"
#include "pages/ResultsLedger.h"
#include "pages/StoredShow.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace qorv::test {
namespace {

namespace fs = std::filesystem;

// Each case is run once with --save, and then, for each format, run again without it and exported
// from the stored copy; the two files must be equal.
TEST_F(CCliFixture, AStoredShowExportsEveryFormatAsARunInThatFormat) {
    const std::string data = root + "data/";
    fs::copy(QORV_SOURCE_DIR "/data", data, fs::copy_options::recursive);
    // This file is only read. The runs work on kept.qfd, which is made anew from it each time.
    const std::string fresh = data + "samples/sample.qfd";
    struct SCase {
        const char* card;
        std::vector<std::string> options;
    };
    // Stars and debug traces go through the stream's markers too.
    const std::vector<SCase> cases = {
        {"harbor-havoc.json", {"--seed", "2", "--ratings"}},
        {"harbor-havoc.json", {"--seed", "9", "--debug"}},
        {"tuesday-tides.json", {"--seed", "2", "--debug", "--ratings"}},
        {"tuesday-tides.json", {"--seed", "9"}},
    };
    int shows = 0;
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::string(c.card) + " " + c.options[1]);
        auto run = [&](const std::string& format, const std::string& out, bool save) {
            std::vector<std::string> args = {"run",           data + "samples/cards/" + c.card,
                                             "--fed",         root + "kept.qfd",
                                             "--format",      format,
                                             "--out",         out,
                                             "--program-dir", data,
                                             "--date",        "2026-05-01",
                                             "--quiet"};
            args.insert(args.end(), c.options.begin(), c.options.end());
            if (save)
                args.push_back("--save");
            // A saved run may change the federation, so each run starts from a fresh copy;
            // otherwise the runs to compare with would begin from another roster than the stored
            // show did.
            fs::copy_file(fresh, root + "kept.qfd", fs::copy_options::overwrite_existing);
            const SProcessResult result = Cli(args);
            EXPECT_EQ(result.status, 0) << result.err;
        };
        // Saved in HTML for each case, so the exports in the other formats cannot just hand back
        // the report of this run.
        run("html", root + "kept.htm", true);
        // Counts saved runs, and so is the number that export takes: the third case is exported as
        // show 3. That holds only if the copied data brings no ledger lines of its own.
        ++shows;
        for (const SReportFormat* format : ReportFormats()) {
            SCOPED_TRACE(format->name);
            const std::string ran = root + "ran." + std::string(format->extension);
            const std::string exported = root + "exported." + std::string(format->extension);
            run(std::string(format->name), ran, false);
            const SProcessResult result =
                Cli({"export", std::to_string(shows), "--format", std::string(format->name),
                     "--out", exported, "--program-dir", data});
            ASSERT_EQ(result.status, 0) << result.err;
            EXPECT_EQ(result.out, exported + "\n");
            const std::string report = Read(ran);
            // Two empty or stunted files would be equal too, so the size is checked before the
            // comparison.
            EXPECT_GT(report.size(), 500u);
            EXPECT_TRUE(Read(exported) == report);
        }
    }
    // One copy a show, each smaller than its report.
    const SLedger ledger = ReadLedger(data + "results/shows.jsonl");
    // Four saved runs make four lines; the runs without --save in between must not have added one.
    ASSERT_EQ(ledger.shows.size(), cases.size());
    for (const SLedgerShow& show : ledger.shows) {
        const auto size = fs::file_size(data + "results/" + show.stored);
        EXPECT_LT(size, fs::file_size(root + "ran.txt"));
    }
}

TEST_F(CCliFixture, AnExportRefusesAMissingDamagedOrForeignCopy) {
    WriteCard(R"({ "event": "Week One", "format": "text", "entries": [
  { "kind": "singles", "wrestlers": ["Korvan", "Bob Smith"], "winner": "Korvan" }] })");
    ASSERT_EQ(Run("card.json", {"--seed", "3", "--date", "2024-03-01", "--quiet", "--save"}).status,
              0);
    // The same show twice in the ledger: one stored file, named twice.
    const std::string ledgerPath = dir + "results/shows.jsonl";
    // Both reads are done before the write, so the ledger becomes its one line twice, as shows 1
    // and 2 with the same stored name.
    ASSERT_TRUE(WriteFileSafely(ledgerPath, Read(ledgerPath) + Read(ledgerPath)));
    const SLedger ledger = ReadLedger(ledgerPath);
    ASSERT_EQ(ledger.shows.size(), 2u);
    ASSERT_TRUE(IsStoredShowName(ledger.shows[0].stored)) << ledger.shows[0].stored;
    EXPECT_EQ(ledger.shows[0].stored, ledger.shows[1].stored);
    const std::string stored = dir + "results/" + ledger.shows[0].stored;
    const std::string bytes = Read(stored);

    // With "-" the report goes to standard output, where the test can read it. Each call is a
    // process of its own and sees the ledger and the stored copy as they are at that moment.
    auto exported = [&](const std::string& number) {
        return Cli(
            {"export", number, "--format", "markdown", "--out", "-", "--program-dir", "prog"});
    };
    EXPECT_EQ(exported("1").status, 0);
    EXPECT_EQ(exported("1").out, exported("2").out);
    EXPECT_NE(exported("1").out.find("Korvan"), std::string::npos);

    // Damaged copies: each refused with why, nothing written.
    struct SDamage {
        std::string bytes;
        const char* why;
    };
    std::string flipped = bytes;
    // Changes a single bit and keeps the length, so the damage shows only in the content. What it
    // breaks depends on where it falls, hence the general "damaged: " expected for it.
    flipped[flipped.size() / 2] ^= 0x20;
    // The last two rows are a first line with nothing behind it: the size or the format number in
    // it must be enough for the refusal.
    const std::vector<SDamage> damages = {
        {flipped, "damaged: "},
        {bytes.substr(0, bytes.size() - 9), "damaged: its compressed text is cut short"},
        {"<html>a report</html>", "not a stored show"},
        {"QORV-SHOW 1 99999999999 00000000\n", "more than a show holds"},
        {"QORV-SHOW 7 10 00000000\n", "newer program"},
    };
    for (const SDamage& damage : damages) {
        SCOPED_TRACE(damage.why);
        ASSERT_TRUE(WriteFileSafely(stored, damage.bytes));
        const SProcessResult result = exported("1");
        EXPECT_EQ(result.status, 1);
        EXPECT_TRUE(result.out.empty());
        EXPECT_NE(result.err.find(damage.why), std::string::npos) << result.err;
    }
    // The good copy goes back, so the refusals that follow can only come from the ledger line.
    ASSERT_TRUE(WriteFileSafely(stored, bytes));

    // A ledger line that names anything but a copy of its own, or none (an older program).
    std::string lines = Read(ledgerPath);
    const std::string name = ledger.shows[0].stored;
    std::string foreign = lines;
    // Both lines hold the name and only the first is changed, which is the line that export 1
    // reads. The new name would lead out of the results folder to the federation.
    foreign.replace(foreign.find(name), name.size(), "../../fed.qfd");
    ASSERT_TRUE(WriteFileSafely(ledgerPath, foreign));
    EXPECT_NE(exported("1").err.find("is not a name the program gives"), std::string::npos);
    SLedgerShow older = ledger.shows[0];
    older.stored.clear();
    // substr drops the first line together with its newline, so the line without a stored name
    // takes its place and show 2 stays as it was.
    ASSERT_TRUE(
        WriteFileSafely(ledgerPath, LedgerLine(older) + lines.substr(lines.find('\n') + 1)));
    EXPECT_NE(exported("1").err.find("no stored copy"), std::string::npos);
    EXPECT_NE(exported("3").err.find("no show 3 in"), std::string::npos);
    // Neither an export nor a run replaces the ledger, a stored copy or a title history.
    for (const std::string& input : {ledgerPath, stored, fedPath + ".txt"}) {
        const SProcessResult result =
            Cli({"export", "2", "--format", "html", "--out", input, "--program-dir", "prog"});
        EXPECT_EQ(result.status, 1) << input;
    }
    EXPECT_NE(Run("card.json", {"--out", stored, "--quiet"}).err.find("the stored show"),
              std::string::npos);
    // Compared after all the refusals, to show that none of them wrote to the copy before giving
    // up.
    EXPECT_EQ(Read(stored), bytes);

    // Removing a show keeps a copy another show names, and takes it with the last one.
    ASSERT_TRUE(WriteFileSafely(ledgerPath, lines));
    // The shows are numbered by their place in the ledger: once the first is removed the second
    // becomes 1, which is why both commands name the same number.
    ASSERT_EQ(Cli({"ledger", "remove", "1", "--program-dir", "prog"}).status, 0);
    EXPECT_TRUE(fs::exists(stored));
    ASSERT_EQ(Cli({"ledger", "remove", "1", "--program-dir", "prog"}).status, 0);
    EXPECT_FALSE(fs::exists(stored));
}

TEST_F(CCliFixture, ARunWithoutSaveStoresNothing) {
    WriteCard(R"({ "event": "Week One", "format": "text", "entries": [
  { "kind": "singles", "wrestlers": ["Korvan", "Bob Smith"] }] })");
    ASSERT_EQ(Run("card.json", {"--seed", "3", "--quiet"}).status, 0);
    // Neither the folder of stored copies nor the ledger may appear, not even empty.
    EXPECT_FALSE(fs::exists(dir + "results/shows"));
    EXPECT_FALSE(fs::exists(dir + "results/shows.jsonl"));
}

} // namespace
} // namespace qorv::test
