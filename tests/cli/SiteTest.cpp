// qorv-cli site over the sample federation after its two sample cards have run.

#include "cli/CliFixture.h"

#include <filesystem>
#include <map>
#include <regex>

namespace qorv::test {
namespace {

namespace fs = std::filesystem;

// Maps each file's path relative to `dir` to its content, so two states of a whole site can be
// compared with ==. Directories and files that cannot be read are left out.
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
    // The shows must be numbered from 0001, so the ledger starts out absent. Removing a file that
    // does not exist is no error.
    fs::remove(data + "results/shows.jsonl");
    fs::copy_file(data + "samples/sample.qfd", root + "sample.qfd");
    // The order of the cards gives the page numbers expected below, and --save lets the second
    // show start from the federation the first one left.
    for (const char* card : {"harbor-havoc.json", "tuesday-tides.json"}) {
        const SProcessResult run =
            Cli({"run", data + "samples/cards/" + card, "--fed", "sample.qfd", "--program-dir",
                 "data", "--seed", "7", "--date", "2026-05-01", "--save", "--quiet"});
        ASSERT_EQ(run.status, 0) << run.err;
    }
    // The same arguments serve both runs. The fixed date keeps the pages from changing with the
    // day the test is run.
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
    // Captures the value between double quotes; a link written with single quotes would go
    // unchecked.
    const std::regex link(R"re((?:href|src)="([^"]*)")re");
    for (const auto& [path, content] : files) {
        // The length is tested first, because size() - 5 would wrap for a shorter path.
        if (path.size() < 5 || path.compare(path.size() - 5, 5, ".html") != 0)
            continue;
        ++pages;
        SCOPED_TRACE(path);
        EXPECT_NE(content.find("<meta charset=\"utf-8\">"), std::string::npos);
        EXPECT_EQ(content.find("<script"), std::string::npos);
        // Links are resolved from the page's own folder, as a browser does: "../style.css" in
        // shows/ leads to site/shows/../style.css.
        const fs::path folder = fs::path(root + "site/" + path).parent_path();
        for (std::sregex_iterator it(content.begin(), content.end(), link), end; it != end; ++it) {
            const std::string target = (*it)[1];
            EXPECT_EQ(target.find("://"), std::string::npos) << target; // relative only
            // The whole target is taken as a file name, so a link with a "#" fragment would fail
            // here.
            EXPECT_TRUE(fs::is_regular_file(folder / target)) << target;
        }
    }
    EXPECT_GT(pages, 40);
    // A title changed hands on the cards: its lineage names the holder and counts days.
    const std::string index = files.at("index.html");
    EXPECT_NE(index.find("<h2>Champions</h2>"), std::string::npos);
    EXPECT_NE(index.find("2026-05-01"), std::string::npos);

    // Published again: the same bytes; a file of the user's is left alone, and a page the
    // new run does not write is removed.
    ASSERT_TRUE(WriteFileSafely(root + "site/notes.txt", "mine"));
    ASSERT_TRUE(WriteFileSafely(root + "site/titles/gone.html", "old"));
    // Adding the page to this list makes it one the program counts as its own and may remove;
    // notes.txt is not listed and must stay.
    ASSERT_TRUE(WriteFileSafely(root + "site/.qorv-site",
                                Read(root + "site/.qorv-site") + "titles/gone.html\n"));
    const SProcessResult second = Cli(site);
    ASSERT_EQ(second.status, 0) << second.err;
    auto again = Files(root + "site");
    EXPECT_EQ(again["notes.txt"], "mine");
    again.erase("notes.txt");
    // Equality also shows that gone.html has disappeared and that the list is back to its first
    // content.
    EXPECT_EQ(again, files);
}

TEST_F(CCliFixture, SiteUsageAndADamagedLedgerLine) {
    // A missing --out or an unreadable date is a usage error, status 2; a federation file that is
    // not there is a failed run, status 1.
    EXPECT_EQ(Cli({"site", "--fed", "fed.qfd"}).status, 2);
    EXPECT_EQ(Cli({"site", "--fed", "fed.qfd", "--out", "s", "--date", "soon"}).status, 2);
    EXPECT_EQ(Cli({"site", "--fed", "missing.qfd", "--out", "s"}).status, 1);
    // The line is cut off inside a string. The run must still succeed, name the file and line on
    // stderr and mention it on the index page.
    ASSERT_TRUE(WriteFileSafely(dir + "results/shows.jsonl", "{\"cut\n"));
    const SProcessResult run =
        Cli({"site", "--fed", "fed.qfd", "--out", "s", "--program-dir", "prog"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("shows.jsonl:1: not a show; line skipped"), std::string::npos)
        << run.err;
    EXPECT_NE(Read(root + "s/index.html").find("Unread ledger lines"), std::string::npos);
}

} // namespace
} // namespace qorv::test
