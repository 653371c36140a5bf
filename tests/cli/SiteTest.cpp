// qorv-cli site over the sample federation after its two sample cards have run.

#include "cli/CliFixture.h"

#include <filesystem>
#include <map>
#include <regex>

#include <sys/stat.h>

namespace qorv::test {
namespace {

namespace fs = std::filesystem;

// Maps the path of each regular file below dir, relative to dir, to its whole content, so one map
// comparison shows if two publishes differ in names or bytes. Folders get no entry, and a file
// that cannot be read is left out instead of failing the test. The iterator throws when dir does
// not exist, so callers check the exit status of the command first.
std::map<std::string, std::string> Files(const std::string& dir) {
    std::map<std::string, std::string> files;
    for (const auto& item : fs::recursive_directory_iterator(dir)) {
        std::string text;
        if (item.is_regular_file() && ReadWholeFile(item.path().string(), text))
            files[fs::relative(item.path(), dir).string()] = text;
    }
    return files;
}

TEST_F(CCliFixture, SiteOfTheSampleFederationLinksWholeAndRepublishesTheSame) {
    const std::string data = root + "data/";
    fs::copy(QORV_SOURCE_DIR "/data", data, fs::copy_options::recursive);
    // The page names expected below, 0001 and 0002, count from an empty ledger. Removing a file
    // that is not there is no error for fs::remove.
    fs::remove(data + "results/shows.jsonl");
    fs::copy_file(data + "samples/sample.qfd", root + "sample.qfd");
    // The order matters: harbor-havoc is saved first and so becomes show 1. Both runs save into
    // the same federation file.
    for (const char* card : {"harbor-havoc.json", "tuesday-tides.json"}) {
        const SProcessResult run =
            Cli({"run", data + "samples/cards/" + card, "--fed", "sample.qfd", "--program-dir",
                 "data", "--seed", "7", "--date", "2026-05-01", "--save", "--quiet"});
        ASSERT_EQ(run.status, 0) << run.err;
    }
    // Both publishes take these same arguments, the date included, so the second can be held to
    // the bytes of the first.
    const std::vector<std::string> site = {"site",  "--fed",  "sample.qfd",
                                           "--out", "site",   "--program-dir",
                                           "data",  "--date", "2026-06-01"};
    const SProcessResult first = Cli(site);
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.out, "site/index.html\n");
    EXPECT_EQ(first.err, "");

    const auto files = Files(root + "site");
    ASSERT_TRUE(files.count("index.html"));
    ASSERT_TRUE(files.count("style.css"));
    EXPECT_TRUE(files.count("shows/0001-harbor-havoc.html"));
    EXPECT_TRUE(files.count("shows/0002-tuesday-night-tides.html"));
    int pages = 0;
    // Group 1 is the value between the double quotes. The raw string needs its own delimiter
    // because the pattern itself contains a parenthesis followed by a quote, which would end a
    // plain one.
    const std::regex link(R"re((?:href|src)="([^"]*)")re");
    for (const auto& [path, content] : files) {
        // The length is tested first: for a shorter name size() - 5 would wrap round and compare
        // would throw.
        if (path.size() < 5 || path.compare(path.size() - 5, 5, ".html") != 0)
            continue;
        ++pages;
        SCOPED_TRACE(path);
        EXPECT_NE(content.find("<meta charset=\"utf-8\">"), std::string::npos);
        EXPECT_EQ(content.find("<script"), std::string::npos);
        // A link counts from the folder of its page: from shows/0001-harbor-havoc.html,
        // "../style.css" means site/style.css. The target is looked up whole, so an empty link or
        // one with a fragment fails here.
        const fs::path folder = fs::path(root + "site/" + path).parent_path();
        for (std::sregex_iterator it(content.begin(), content.end(), link), end; it != end; ++it) {
            const std::string target = (*it)[1];
            EXPECT_EQ(target.find("://"), std::string::npos) << target; // relative only
            EXPECT_TRUE(fs::is_regular_file(folder / target)) << target;
        }
    }
    // Without a floor the loop above would pass on a site that has hardly any pages to check.
    EXPECT_GT(pages, 40);
    // A title changed hands on the cards: its lineage names the holder and counts days.
    const std::string index = files.at("index.html");
    EXPECT_NE(index.find("<h2>Champions</h2>"), std::string::npos);
    // This is the date of the runs, not the 2026-06-01 of the publish, so it has to come from what
    // the runs saved.
    EXPECT_NE(index.find("2026-05-01"), std::string::npos);

    // Published again: the same bytes; a file of the user's is left alone, and a page the
    // new run does not write is removed.
    ASSERT_TRUE(WriteFileSafely(root + "site/notes.txt", "mine"));
    ASSERT_TRUE(WriteFileSafely(root + "site/titles/gone.html", "old"));
    // Adding the name to the site's own list makes gone.html pass for a page of an earlier
    // publish. notes.txt stays off the list, and that is the difference between the two files.
    ASSERT_TRUE(WriteFileSafely(root + "site/.qorv-site",
                                Read(root + "site/.qorv-site") + "titles/gone.html\n"));
    const SProcessResult second = Cli(site);
    ASSERT_EQ(second.status, 0) << second.err;
    auto again = Files(root + "site");
    EXPECT_EQ(again["notes.txt"], "mine");
    // With the user's file taken out, equality with the snapshot made before the edits also proves
    // that titles/gone.html is gone and that .qorv-site is back to its first content.
    again.erase("notes.txt");
    EXPECT_EQ(again, files);
}

TEST_F(CCliFixture, SiteUsageAndADamagedLedgerLine) {
    // Status 2 answers arguments that cannot be used, here a missing --out and then a date that is
    // none; status 1 answers a well-formed command whose federation file is missing.
    EXPECT_EQ(Cli({"site", "--fed", "fed.qfd"}).status, 2);
    EXPECT_EQ(Cli({"site", "--fed", "fed.qfd", "--out", "s", "--date", "soon"}).status, 2);
    EXPECT_EQ(Cli({"site", "--fed", "missing.qfd", "--out", "s"}).status, 1);
    // The ledger's one line is JSON cut off in the middle, hence the ":1:" in the message. The
    // publish still succeeds and tells of the line both on stderr and on the index page.
    ASSERT_TRUE(WriteFileSafely(dir + "results/shows.jsonl", "{\"cut\n"));
    const SProcessResult run =
        Cli({"site", "--fed", "fed.qfd", "--out", "s", "--program-dir", "prog"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("shows.jsonl:1: not a show; line skipped"), std::string::npos)
        << run.err;
    EXPECT_NE(Read(root + "s/index.html").find("Unread ledger lines"), std::string::npos);
}

TEST_F(CCliFixture, PublishesIntoOneFolderAtOnceWaitForEachOtherAndAllSucceed) {
    WriteCard(R"({ "entries": [ { "kind": "singles", "wrestlers": ["Korvan", "Ace"] } ] })");
    for (int show = 0; show < 3; ++show)
        ASSERT_EQ(Run("card.json", {"--quiet", "--seed", std::to_string(show + 1)}).status, 0);
    // The first round publishes into a folder that does not exist yet, the later ones over what
    // the round before left.
    for (int round = 0; round < 3; ++round) {
        // A date of its own for each: every publish writes every page anew.
        std::vector<pid_t> publishes;
        // All four are started before one is waited for, so they can overlap. With k = 2 in round
        // 1 the date is 2026-03-11, and no two of the twelve publishes share one.
        for (int k = 0; k < 4; ++k)
            publishes.push_back(
                Start({"site", "--fed", "fed.qfd", "--out", "s", "--program-dir", "prog", "--date",
                       "2026-0" + std::to_string(k + 1) + "-1" + std::to_string(round)},
                      false, std::to_string(k)));
        for (int k = 0; k < 4; ++k) {
            const SProcessResult result = Finish(publishes[k], std::to_string(k));
            EXPECT_EQ(result.status, 0) << result.err;
            EXPECT_EQ(result.err, "");
        }
        // The site is one publish whole: the pages its list names and nothing else, all of
        // one date.
        auto files = Files(root + "s");
        const std::string list = files[".qorv-site"];
        // The list does not name itself. The map walks its names in sorted order, so the
        // comparison below also fixes the order of the list and a newline after each name.
        files.erase(".qorv-site");
        std::string names;
        for (const auto& [name, content] : files)
            names += name + "\n";
        EXPECT_EQ(names, list);
        const std::string& index = files["index.html"];
        const std::size_t at = index.find("<footer>Published ");
        ASSERT_NE(at, std::string::npos);
        // 28 is the 18 characters of the marker and 10 for a date such as 2026-03-11. As each
        // publish has its own date, a page left by another one lacks this text.
        const std::string footer = index.substr(at, 28);
        for (const auto& [name, content] : files) {
            if (name.ends_with(".html")) {
                EXPECT_NE(content.find(footer), std::string::npos) << name;
            }
        }
        EXPECT_GT(files.size(), 15u);
    }
}

TEST_F(CCliFixture, SiteRefusesInOneLineWhatItMustNotReadOrTouch) {
    // Opening a pipe for reading blocks until someone writes to it, and /dev/zero never ends, so a
    // program that read either as a plain file would hang here instead of failing.
    ASSERT_EQ(::mkfifo((root + "pipe").c_str(), 0644), 0);
    const std::string ledger = dir + "results/shows.jsonl";
    const std::vector<std::string> site = {"site", "--fed",         "fed.qfd", "--out",
                                           "s",    "--program-dir", "prog"};
    // Each row sets up one obstacle. err is the whole of stderr, compared exactly, so an extra
    // line fails too.
    const struct {
        std::string ledger;  // a link's target, or empty
        std::string history; // the same
        bool userFile;       // a file of the user's in the site's folder
        std::string err;
    } cases[] = {
        {root + "pipe", "", false,
         "prog/results/shows.jsonl: the results ledger cannot be read: it is not a plain file\n"},
        {"/dev/zero", "", false,
         "prog/results/shows.jsonl: the results ledger cannot be read: it is not a plain file\n"},
        {"", root + "pipe", false,
         "fed.qfd.txt: the title history cannot be read: it is not a plain file\n"},
        {"", "", true,
         "Could not publish the site to s: it holds files that this site did not write (it has "
         "no .qorv-site) (--force publishes there all the same: files of the site's page names "
         "are replaced, nothing else is touched)\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.err);
        fs::remove_all(root + "s");
        // Removing a symlink leaves its target alone, so the pipe is still there for the third
        // row.
        fs::remove(ledger);
        fs::remove(root + "fed.qfd.txt");
        // An empty target leaves the ledger missing altogether, which is not refused: the last two
        // rows get past it to their own errors.
        if (!c.ledger.empty())
            fs::create_symlink(c.ledger, ledger);
        if (!c.history.empty())
            fs::create_symlink(c.history, root + "fed.qfd.txt");
        if (c.userFile) {
            fs::create_directory(root + "s");
            ASSERT_TRUE(WriteFileSafely(root + "s/mine.txt", "mine"));
        }
        const SProcessResult result = Cli(site);
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.err, c.err);
        EXPECT_FALSE(fs::exists(root + "s/index.html"));
    }
    // This goes on from what the last row left: mine.txt in the folder, no ledger and no history.
    // The row with the user's file therefore has to stay last.
    std::vector<std::string> forced = site;
    forced.push_back("--force");
    const SProcessResult result = Cli(forced);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(Read(root + "s/mine.txt"), "mine");
    EXPECT_TRUE(fs::exists(root + "s/index.html"));
}

// The lineage names each champion by his identity: a nickname the history wrote before the
// ledger resolves through the roster, and a line naming the holder again continues his reign.
TEST_F(CCliFixture, TheSampleLineageNamesEachChampionOnce) {
    const std::string data = root + "data/";
    fs::copy(QORV_SOURCE_DIR "/data", data, fs::copy_options::recursive);
    fs::remove(data + "results/shows.jsonl");
    fs::copy_file(data + "samples/sample.qfd", root + "sample.qfd");
    // The history lies beside the federation under its name with .txt added. Both lines predate
    // the first card and must come out under one name, as a single reign.
    ASSERT_TRUE(WriteFileSafely(root + "sample.qfd.txt",
                                "The Baron wins Tidewater Television title on 1/1/2026\n"
                                "Victor Sable wins Tidewater Television title on 2/1/2026\n"));
    // Six runs get the dates 2026-05-01 to 2026-05-06; the fixed "0" in front holds only while day
    // has one digit.
    int day = 1;
    for (const char* seed : {"1", "5", "9"})
        for (const char* card : {"harbor-havoc.json", "tuesday-tides.json"}) {
            const std::string date = "2026-05-0" + std::to_string(day++);
            const SProcessResult run =
                Cli({"run", data + "samples/cards/" + card, "--fed", "sample.qfd", "--program-dir",
                     "data", "--seed", seed, "--date", date, "--save", "--quiet"});
            ASSERT_EQ(run.status, 0) << run.err;
        }
    const SProcessResult site = Cli({"site", "--fed", "sample.qfd", "--out", "site",
                                     "--program-dir", "data", "--date", "2026-06-01"});
    ASSERT_EQ(site.status, 0) << site.err;

    // The lazy group ends at the first closing td, and since a dot does not match a line break,
    // the number and the holder must stand on one line.
    const std::regex holderCell(
        R"re(<tr(?: class="current")?><td class="number">\d+</td><td>(.*?)</td>)re");
    int reigns = 0;
    for (const auto& [path, content] : Files(root + "site")) {
        if (path.rfind("titles/", 0) != 0)
            continue;
        SCOPED_TRACE(path);
        EXPECT_EQ(content.find("The Baron"), std::string::npos);
        // Starts empty for each page, so a first row without a holder fails as well. Only
        // neighbouring rows are compared: a champion may win the title back after someone else
        // held it.
        std::string last;
        for (std::sregex_iterator it(content.begin(), content.end(), holderCell), end; it != end;
             ++it, ++reigns) {
            EXPECT_NE((*it)[1].str(), last);
            last = (*it)[1];
        }
    }
    // Counted over all title pages, this fails if holderCell stops matching the table and the loop
    // checks nothing.
    EXPECT_GT(reigns, 4);
}

} // namespace
} // namespace qorv::test
