/*
 * Checks the static site made from a federation, its title history and its ledger of shows, in two
 * layers. The first tests call the parsing functions directly: history lines and dates, then the
 * reigns built from them. The rest go through SiteFolderTest, which builds a small program
 * directory and ledger in a temporary folder, publishes, and then reads the pages back as text.
 * Much of that is about what a publish may touch: the manifest .qorv-site lists the pages of an
 * earlier publish, and files outside that list belong to the user.
 */
#include "pages/Site.h"

#include "roster/Federation.h"
#include "roster/TextLines.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include <sys/stat.h>
#include <unistd.h>

namespace qorv {
namespace {

TEST(Site, HistoryLinesAndDatesAreReadAsWritten) {
    const std::vector<std::string> titles = {"World", "Winner wins All"};
    // The title itself contains " wins ". Cutting at the last one would give the holder "Rex wins
    // Winner" and the title "All"; the list of known titles settles it.
    const auto line = ParseHistoryLine("Rex wins Winner wins All title on 5/6/2024", titles);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->holder, "Rex");
    EXPECT_EQ(line->title, "Winner wins All");
    // Dates are month/day/year, so 5/6 is the sixth of May.
    EXPECT_EQ(line->date.month, 5);
    EXPECT_EQ(line->date.day, 6);
    // A title the roster no longer has is read up to the first " wins ".
    const auto gone = ParseHistoryLine("Old Timer wins Lost Belt title on 12/31/1999\r", titles);
    // The carriage return at the end, as left by a file with Windows line ends, must not spoil the
    // date.
    ASSERT_TRUE(gone);
    EXPECT_EQ(gone->holder, "Old Timer");
    EXPECT_EQ(gone->title, "Lost Belt");
    // One mistake each: a day that does not exist, another date order, month 13, no year, another
    // verb, no holder, and an empty line.
    for (const char* bad :
         {"Rex wins World title on 2/30/2024", "Rex wins World title on 2024-01-01",
          "Rex wins World title on 13/1/2024", "Rex wins World title on 1/1/",
          "Rex won World title on 1/1/2024", " wins World title on 1/1/2024", ""})
        EXPECT_FALSE(ParseHistoryLine(bad, titles)) << bad;
    // February 29 exists in 2024 but not in 2023, so the day is checked against its year.
    EXPECT_TRUE(ParseHistoryDate("2/29/2024"));
    EXPECT_FALSE(ParseHistoryDate("2/29/2023"));
    // The first day is not counted and the last one is. The span crosses a year's end and a leap
    // day.
    EXPECT_EQ(DaysBetween({2023, 12, 31}, {2024, 4, 14}), 105); // 31 + 29 + 31 + 14
}

TEST(Site, LineageOfACraftedHistory) {
    // The order of the lines matters, but only within one title: the Bulldogs' date is before
    // Ace's line above it and is still accepted, because it belongs to another title.
    const std::vector<std::string> lines = {
        "Ace wins World title on 1/1/2024",
        "Bulldogs wins Tag Titles title on 12/31/2023",
        "Duke wins World title on 1/31/2024",  // Ace held it 30 days
        "Vacant wins World title on 3/1/2024", // Duke 30: Jan 31 to Feb 29 is 29, one more
        "Ace wins World title on 3/15/2024",   // vacant 14 days
        "Max wins World title on 3/15/2024",   // Ace again, 0 days: same-day change
        "the belt was stolen",                 // not a history line
        "Sly wins World title on 2/30/2024",   // no such day
        "Rex wins World title on 3/10/2024",   // before the change above it
    };
    // Today's date is passed in, so the length of a current reign does not depend on the clock.
    // The result has a lineage for each title given, in the order given, even for one without
    // history.
    const SLineages read = ReadLineages(lines, {"World", "Tag Titles", "Hardcore"}, {2024, 4, 14});
    // Lines that cannot be used come back word for word and in order. The last is well formed but
    // goes back in time: taken as it stands, it would end Max's reign of March 15 on March 10,
    // after -5 days.
    EXPECT_EQ(read.unread, (std::vector<std::string>{lines[6], lines[7], lines[8]}));
    ASSERT_EQ(read.titles.size(), 3u);
    EXPECT_EQ(read.titles[2].title, "Hardcore");
    EXPECT_TRUE(read.titles[2].reigns.empty());

    struct SExpected {
        const char* holder;
        int days;
        bool current;
        bool vacancy;
    };
    // Oldest reign first. A vacancy is a reign like the others, with days of its own, and Ace has
    // two entries because he won the title twice.
    const SExpected world[] = {{"Ace", 30, false, false},
                               {"Duke", 30, false, false},
                               {"Vacant", 14, false, true},
                               {"Ace", 0, false, false},
                               {"Max", 30, true, false}}; // Mar 15 to Apr 14
    const auto& reigns = read.titles[0].reigns;
    // Fatal, since the loop below indexes both lists by the same number.
    ASSERT_EQ(reigns.size(), std::size(world));
    for (std::size_t i = 0; i < reigns.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(reigns[i].holder, world[i].holder);
        EXPECT_EQ(reigns[i].days, world[i].days);
        EXPECT_EQ(reigns[i].current, world[i].current);
        EXPECT_EQ(reigns[i].vacancy, world[i].vacancy);
        // A reign has an end date exactly when it is not the current one.
        EXPECT_EQ(reigns[i].lost.has_value(), !world[i].current);
    }
    // Duke lost the title to a vacancy, which ends a reign just as a new champion does.
    EXPECT_EQ(reigns[1].lost->month, 3);
    ASSERT_EQ(read.titles[1].reigns.size(), 1u);
    EXPECT_EQ(read.titles[1].reigns[0].days, 105); // the current reign, to the site's date
    EXPECT_TRUE(read.titles[1].reigns[0].current);
}

namespace fs = std::filesystem;

// A federation of one wrestler and one title, a ledger of one show whose report lies in the
// program directory's results folder, and a site folder beside them in a temporary folder.
class SiteFolderTest : public testing::Test {
protected:
    // root ends in a slash, so tests can simply add a relative name to it. mkdtemp makes a fresh
    // folder, so runs side by side do not meet.
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "qorv-site-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern + "/";
        Reset();
    }
    void TearDown() override { fs::remove_all(root); }

    // The fixture afresh, in the same folder.
    void Reset() {
        // Only the contents go and the folder stays, because the table of cases below builds its
        // expected messages from root once, before the first Reset. A planted link is removed as a
        // link; what it points to is left alone.
        for (const auto& entry : fs::directory_iterator(root))
            fs::remove_all(entry.path());
        // Cases add wrestlers and change options, so these start anew as well; otherwise one case
        // would leak into the next.
        federation = CFederation();
        ledger = SLedger();
        options = SSiteOptions();
        fs::create_directories(root + "prog/results");
        auto wrestler = std::make_unique<CWrestler>();
        wrestler->m_name = "Ace";
        ASSERT_TRUE(federation.AddWrestler(std::move(wrestler)));
        auto title = std::make_unique<CTitle>();
        title->m_name = "World";
        ASSERT_TRUE(federation.AddTitle(std::move(title)));
        federation.m_name = "Fed";
        Put("prog/results/night.htm", "<p>the report</p>");
        ledger.shows.push_back(Show("prog/results/night.htm"));
        options.outDir = root + "site";
        options.programDir = root + "prog/";
        // A set date keeps the reign lengths on the pages independent of the day the test runs.
        options.today = {2026, 1, 1};
    }

    SLedgerShow Show(const std::string& report) const {
        SLedgerShow show;
        show.federation = "Fed";
        show.event = "Night";
        show.date = "2026-01-01";
        show.format = "html";
        show.report = report;
        return show;
    }
    // Makes the folders on the way and replaces the file's text. It writes through a link, so a
    // case that plants a link must write its files with that in mind. Binary mode keeps line ends
    // as given.
    void Put(const std::string& name, const std::string& text) {
        fs::create_directories(fs::path(root + name).parent_path());
        std::ofstream(root + name, std::ios::binary) << text;
    }
    // The outcome of the read is dropped, so a missing page is no failure here. A test that only
    // looks for absent text should also check for some text that must be there.
    std::string Get(const std::string& name) const {
        std::string text;
        ReadWholeFile(root + name, text);
        return text;
    }
    // An empty result means published, hence the ASSERT_FALSE on it throughout. The history is
    // always the one line about Ace; a test that needs another calls PublishSite itself.
    std::optional<SSiteRefusal> Publish(std::vector<std::string>* warnings = nullptr) {
        return PublishSite(federation, {"Ace wins World title on 1/1/2026"}, ledger, options,
                           warnings);
    }

    std::string root;
    CFederation federation;
    SLedger ledger;
    SSiteOptions options;
};

TEST_F(SiteFolderTest, APublishWritesAndRemovesOnlyItsOwnFilesAndFollowsNoLink) {
    // Each case plants files in the folder of an earlier publish (or in a folder of the
    // user's), publishes, and says what must have become of them.
    const struct {
        const char* name;
        // Runs after Reset and before the publish. The lambdas hold the fixture by reference, so
        // they see the state of their own case.
        std::function<void()> plant;
        // Like the --force option, this lets a publish into a folder that holds foreign files;
        // several cases show what it does not allow.
        bool force;
        std::string refusal; // empty: published
        bool foreign;        // the refusal is the caller's to overrule (it may ask)
        std::function<void()> check;
    } cases[] = {
        {"a manifest naming files of the user's and beyond the folder",
         [&] {
             for (const char* file : {"site/fed.qfd", "site/fed.qfd.txt", "site/notes.txt",
                                      "outside.txt", "elsewhere/thesis.odt"})
                 Put(file, "mine");
             fs::create_directory_symlink(root + "elsewhere", root + "site/old-pages");
             // The listed names reach the user's files in four ways: directly in the folder,
             // through a linked folder, through ".." and by absolute path. The refusal names the
             // first of them.
             Put("site/.qorv-site", "fed.qfd\nfed.qfd.txt\nnotes.txt\nold-pages/thesis.odt\n"
                                    "../outside.txt\n" +
                                        root + "outside.txt\n");
         },
         false,
         "Could not publish the site to " + root + "site: " + root +
             "site/.qorv-site lists \"fed.qfd\", which is no page of the site",
         true,
         [&] {
             for (const char* file : {"site/fed.qfd", "site/fed.qfd.txt", "site/notes.txt",
                                      "outside.txt", "elsewhere/thesis.odt"})
                 EXPECT_EQ(Get(file), "mine") << file;
             // The manifest is checked before any page is written, so a refusal leaves no
             // half-made site.
             EXPECT_FALSE(fs::exists(root + "site/index.html"));
         }},
        {"the same with --force: published, still nothing of his removed",
         [&] {
             for (const char* file : {"site/fed.qfd", "site/notes.txt", "elsewhere/thesis.odt"})
                 Put(file, "mine");
             fs::create_directory_symlink(root + "elsewhere", root + "site/old-pages");
             Put("site/.qorv-site", "fed.qfd\nnotes.txt\nold-pages/thesis.odt\n");
         },
         true, "", false,
         [&] {
             for (const char* file : {"site/fed.qfd", "site/notes.txt", "elsewhere/thesis.odt"})
                 EXPECT_EQ(Get(file), "mine") << file;
             // The new manifest lists only what this publish wrote; a foreign name carried over
             // would be up for removal next time.
             EXPECT_EQ(Get("site/.qorv-site").find("fed.qfd"), std::string::npos);
         }},
        {"links planted at a page and at a page's old temporary name",
         [&] {
             // An earlier real publish is needed here, so that the folder has a manifest and the
             // second publish accepts it as the site's own.
             ASSERT_FALSE(Publish());
             Put("victim.txt", "mine");
             // The page has to go first, as a link cannot be made where a file exists.
             fs::remove(root + "site/index.html");
             fs::create_symlink(root + "victim.txt", root + "site/index.html");
             // A temporary file opened under a name known beforehand would write through this link
             // into the victim.
             fs::create_symlink(root + "victim.txt", root + "site/roster.html.tmp-qorv");
         },
         false, "", false,
         [&] {
             EXPECT_EQ(Get("victim.txt"), "mine");
             // The link itself must be replaced by a real page, not written through and not left
             // in place.
             EXPECT_FALSE(fs::is_symlink(root + "site/index.html"));
             EXPECT_NE(Get("site/index.html").find("<h1>Fed</h1>"), std::string::npos);
         }},
        {"a stale page that is now a link",
         [&] {
             ASSERT_FALSE(Publish());
             Put("victim.txt", "mine");
             fs::create_symlink(root + "victim.txt", root + "site/wrestlers/gone.html");
             // Added to the list by hand, the page looks like one of an earlier publish that is no
             // longer made, which is the kind a publish clears away.
             Put("site/.qorv-site", Get("site/.qorv-site") + "wrestlers/gone.html\n");
         },
         false, "", false,
         [&] {
             EXPECT_EQ(Get("victim.txt"), "mine");
             EXPECT_TRUE(fs::is_symlink(root + "site/wrestlers/gone.html")); // not ours
             // The link stays, but its name leaves the manifest, so later publishes treat it as
             // the user's.
             EXPECT_EQ(Get("site/.qorv-site").find("gone"), std::string::npos);
         }},
        {"a site folder that is a link to elsewhere",
         [&] {
             ASSERT_FALSE(Publish());
             fs::remove_all(root + "site/wrestlers");
             fs::create_directories(root + "elsewhere");
             // Pages written under wrestlers/ would now land in the other folder. Even force does
             // not permit that, and foreignFolder is false, so there is no point in asking the
             // user.
             fs::create_directory_symlink(root + "elsewhere", root + "site/wrestlers");
         },
         true,
         "Could not publish the site to " + root + "site: " + root +
             "site/wrestlers is not a folder (a link or a file)",
         false, [&] { EXPECT_TRUE(fs::is_empty(root + "elsewhere")); }},
        {"a manifest that is a FIFO",
         [&] {
             fs::create_directories(root + "site");
             // Opening a FIFO that has no writer would wait forever, so the kind of file must be
             // found out before reading.
             ASSERT_EQ(::mkfifo((root + "site/.qorv-site").c_str(), 0644), 0);
         },
         true,
         "Could not publish the site to " + root + "site: " + root +
             "site/.qorv-site, the list of the site's pages, cannot be read: it is not a plain "
             "file",
         false, [] {}},
        {"a manifest that is a link",
         [&] {
             Put("list.txt", "index.html\n");
             fs::create_directories(root + "site");
             // The list would be readable through the link, and still it is refused: rewriting it
             // could change a file elsewhere.
             fs::create_symlink(root + "list.txt", root + "site/.qorv-site");
         },
         true,
         "Could not publish the site to " + root + "site: " + root +
             "site/.qorv-site, the list of the site's pages, cannot be read: it is a symbolic "
             "link",
         false, [&] { EXPECT_EQ(Get("list.txt"), "index.html\n"); }},
        {"files of the user's in a folder without a manifest",
         [&] {
             // index.html is also a name the site uses, but without a manifest nothing shows that
             // the site wrote it.
             Put("site/index.html", "my page");
             Put("site/style.css", "my style");
         },
         false,
         "Could not publish the site to " + root +
             "site: it holds files that this site did not write (it has no .qorv-site)",
         true,
         [&] {
             EXPECT_EQ(Get("site/index.html"), "my page");
             EXPECT_EQ(Get("site/style.css"), "my style");
             // A manifest left behind by a refusal would make the next publish take the user's
             // folder for its own.
             EXPECT_FALSE(fs::exists(root + "site/.qorv-site"));
         }},
        {"the same with --force: the pages replace his, his other files stay",
         [&] {
             // One file has the name of a page and one does not: force gives up the first and must
             // leave the second.
             Put("site/index.html", "my page");
             Put("site/mine.txt", "mine");
         },
         true, "", false,
         [&] {
             EXPECT_NE(Get("site/index.html"), "my page");
             EXPECT_EQ(Get("site/mine.txt"), "mine");
         }},
        {"a file of the user's where a new page goes, beside an earlier publish",
         [&] {
             ASSERT_FALSE(Publish());
             // Bo joined after the first publish, so his page is new and not on the manifest, and
             // the file lying in its place must be the user's.
             auto wrestler = std::make_unique<CWrestler>();
             wrestler->m_name = "Bo";
             ASSERT_TRUE(federation.AddWrestler(std::move(wrestler)));
             Put("site/wrestlers/bo.html", "my page on Bo");
         },
         false,
         "Could not publish the site to " + root + "site: " + root +
             "site/wrestlers/bo.html is not a page this site wrote",
         true, [&] { EXPECT_EQ(Get("site/wrestlers/bo.html"), "my page on Bo"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        // A fatal assertion inside plant only leaves the lambda; the loop still goes on to
        // publish, so read the first failure of a case first.
        c.plant();
        // Taken after the planting, to compare with after a refusal. It also runs on the FIFO, so
        // ReadWholeFile itself must not wait on one.
        const std::string manifest = Get("site/.qorv-site");
        // Set after plant, so that a publish made inside plant runs with the default options.
        options.force = c.force;
        const auto refusal = Publish();
        if (c.refusal.empty()) {
            EXPECT_FALSE(refusal) << refusal->message;
            EXPECT_NE(Get("site/index.html").find("<h1>Fed</h1>"), std::string::npos);
        } else {
            // Fatal, because the next lines look into the refusal.
            ASSERT_TRUE(refusal);
            EXPECT_EQ(refusal->message, c.refusal);
            EXPECT_EQ(refusal->foreignFolder, c.foreign);
            // Leaves out the cases with no manifest and the FIFO; a link to a plain file passes,
            // since is_regular_file follows it.
            if (fs::is_regular_file(root + "site/.qorv-site")) {
                EXPECT_EQ(Get("site/.qorv-site"), manifest) << "a refusal writes nothing";
            }
        }
        c.check();
    }
}

TEST_F(SiteFolderTest, AShowPageListsItsMatchesInWords) {
    SLedgerShow show = Show(root + "prog/results/night.htm");
    // Segments and matches are mixed, and the battle royal has the way "gets-to", a key that must
    // be turned into words on the page.
    show.entries = {{"crew", {}, "", "", "", "", false},
                    {"battle-royal",
                     {"Ace", "Bolt", "Cruz", "Dax"},
                     "",
                     "Cruz",
                     "gets-to",
                     "the arena floor",
                     false},
                    {"text", {}, "", "", "", "", false},
                    {"singles", {"Ace", "Bolt"}, "", "Bolt", "pin", "the ring", false}};
    ledger.shows = {show};
    const auto refusal = Publish();
    ASSERT_FALSE(refusal) << refusal->message;
    // The page's name is the show's place in the ledger, in four digits, followed by the event's
    // name in lower case.
    const std::string page = Get("site/shows/0001-night.html");
    EXPECT_NE(page.find("Cruz won by reaching the arena floor"), std::string::npos) << page;
    EXPECT_NE(page.find("Bolt won by pin in the ring"), std::string::npos);
    // Neither a segment's kind in a table cell nor the raw key may reach the page.
    for (const char* segment : {">crew<", ">text<", "gets-to"})
        EXPECT_EQ(page.find(segment), std::string::npos) << segment;
}

// A show rated by an older formula keeps the stars its line holds: the site reads them, it
// does not rate the match again.
TEST_F(SiteFolderTest, AShowPageGivesTheStarsItsLedgerLineHolds) {
    const std::string line =
        R"({"federation":"Fed","event":"Night","date":"2026-01-02","format":"html",)"
        R"("report":"night.htm","entries":[{"kind":"singles","participants":["Ace","Bolt"],)"
        R"("winner":"Bolt","way":"pin","location":"the ring","titleChanged":false,)"
        R"("rating":{"version":0,"points":3,"quarters":14,"why":"old words","terms":[]}},)"
        R"({"kind":"singles","participants":["Cruz","Dax"],"winner":"Dax","titleChanged":false}]})";
    // The second match has no way, location or rating, as in a line from before those were kept,
    // and it must still be read.
    const auto show = ParseLedgerLine(line);
    ASSERT_TRUE(show);
    ledger.shows = {*show};
    const auto refusal = Publish();
    ASSERT_FALSE(refusal) << refusal->message;
    const std::string page = Get("site/shows/0001-night.html");
    // 14 quarters, though 3 points would be less than one star now.
    EXPECT_NE(page.find("Bolt won by pin in the ring \u2014 \u2605\u2605\u2605\u00BD"),
              std::string::npos)
        << page;
    // The dash after the result introduces the stars, so an unrated match must have none.
    EXPECT_EQ(page.find("Dax won \u2014"), std::string::npos); // a line without a rating
}

// The show's rating weighs its matches by their places, which come from the entries' kinds in
// order: segments before the opener and after the main event take no place. A wrestler's
// average and best match come from his rated lines; an older line without a rating counts
// for nothing.
TEST_F(SiteFolderTest, RatingsGiveTheShowItsMatchOfTheNightAndAWrestlerHisAverage) {
    // Only wrestlers on the roster get a page and a link. Ace comes from the fixture; Bolt and
    // Cruz are left out and stay plain names.
    for (const char* name : {"Dax", "Eve"}) {
        auto wrestler = std::make_unique<CWrestler>();
        wrestler->m_name = name;
        ASSERT_TRUE(federation.AddWrestler(std::move(wrestler)));
    }
    // Five points make a quarter star: 70 points give 14 quarters, three and a half stars, and 20
    // give 4, one star.
    auto rated = [](int points) {
        SLedgerRating rating;
        rating.version = 1;
        rating.points = points;
        rating.quarters = points / 5;
        return std::optional(rating);
    };
    // The second name is always the winner.
    auto match = [](std::vector<std::string> who, std::optional<SLedgerRating> rating) {
        SLedgerEntry entry{"singles", who, "", who[1], "pin", "the ring", false};
        entry.rating = rating;
        return entry;
    };
    SLedgerShow older = Show("prog/results/night.htm");
    older.entries = {match({"Ace", "Eve"}, std::nullopt)};
    SLedgerShow gala = Show("prog/results/night.htm");
    gala.event = "Gala";
    gala.date = "2026-01-02";
    gala.entries = {
        {"crew", {}, "", "", "", "", false},      match({"Ace", "Bolt"}, rated(20)), // the opener
        {"text", {}, "", "", "", "", false},      match({"Cruz", "Dax"}, rated(70)),
        match({"Ace", "Dax"}, rated(70)), // the main event, and the later of a tie
        {"commercial", {}, "", "", "", "", false}};
    // The order sets the numbers of the pages: the older show becomes 0001 and the gala 0002.
    ledger.shows = {older, gala};
    const auto refusal = Publish();
    ASSERT_FALSE(refusal) << refusal->message;

    // Pages of shows and of wrestlers both lie one folder deep, so the same relative links hold on
    // either and the text can be looked for in both.
    const std::string aceVsDax =
        R"(<a href="../wrestlers/ace.html">Ace</a> vs. <a href="../wrestlers/dax.html">Dax</a>)";
    const std::string page = Get("site/shows/0002-gala.html");
    // (1.5 * 20 + 70 + 3 * 70) / 5.5 = 56 points; with the segments' places it would be 60.
    EXPECT_NE(page.find("<strong>Show rating:</strong> \u2605\u2605\u00BE</p>"), std::string::npos)
        << page;
    EXPECT_NE(page.find("<strong>Match of the night:</strong> " + aceVsDax +
                        " (\u2605\u2605\u2605\u00BD)</p>"),
              std::string::npos);
    EXPECT_EQ(Get("site/shows/0001-night.html").find("Show rating"), std::string::npos);

    const std::string bestAtGala =
        "<p>Best match: \u2605\u2605\u2605\u00BD \u2014 " + aceVsDax +
        R"( at <a href="../shows/0002-gala.html">Gala</a> (2026-01-02).</p>)";
    const std::string ace = Get("site/wrestlers/ace.html");
    // Ace's rated matches have 20 and 70 points, 45 on average, which is 9 quarters or two and a
    // quarter stars. His unrated match is left out of the count as well, hence 2 and not 3.
    EXPECT_NE(ace.find("<p>Average match: \u2605\u2605\u00BC over 2 rated matches.</p>"),
              std::string::npos)
        << ace;
    EXPECT_NE(ace.find(bestAtGala), std::string::npos);
    // Dax's two matches tie: the later is his best.
    EXPECT_NE(Get("site/wrestlers/dax.html").find(bestAtGala), std::string::npos);
    // Eve has one match and no rating for it, so both lines are left out instead of showing zero
    // stars.
    const std::string eve = Get("site/wrestlers/eve.html");
    EXPECT_EQ(eve.find("Average match"), std::string::npos) << eve;
    EXPECT_EQ(eve.find("Best match"), std::string::npos);
}

TEST_F(SiteFolderTest, OnlyOurReportsAreCopiedAndWithTheSitesPermissions) {
    Put("private.txt", "secret");
    fs::permissions(root + "private.txt", fs::perms::owner_read | fs::perms::owner_write);
    // The source is readable by its owner only, so a copy that took over its permissions would
    // fail the check below, and a web server might not be able to read it.
    fs::permissions(root + "prog/results/night.htm",
                    fs::perms::owner_read | fs::perms::owner_write);
    // The link lies in the results folder but leads out of it; its location alone must not get the
    // private file published.
    fs::create_symlink(root + "private.txt", root + "prog/results/link.txt");
    // Its name and folder pass for a report, so it is refused one step later, for not being a
    // plain file, and must not be waited on.
    ASSERT_EQ(::mkfifo((root + "prog/results/pipe.md").c_str(), 0644), 0);
    // The ledger lies among the reports but is none itself, and it must not be published.
    Put("prog/results/shows.jsonl", "{}\n");
    const struct {
        std::string report;
        std::string refusal;
    } cases[] = {
        {root + "private.txt", "it is not a report in " + root + "prog/results/"},
        {"/dev/zero", "it is not a report in " + root + "prog/results/"},
        {root + "prog/results/link.txt", "it is not a report in " + root + "prog/results/"},
        {root + "prog/results/shows.jsonl", "it is not a report in " + root + "prog/results/"},
        {root + "prog/results/pipe.md", "it is not a plain file"},
    };
    // These follow the fixture's own show, so case i is show i + 2 in file names and warnings.
    for (const auto& c : cases)
        ledger.shows.push_back(Show(c.report));
    std::vector<std::string> warnings;
    const auto refusal = Publish(&warnings);
    ASSERT_FALSE(refusal) << refusal->message;

    // The report of our results folder is copied with the permissions a new file gets.
    EXPECT_EQ(Get("site/shows/0001-night-report.htm"), "<p>the report</p>");
    // The mask can only be read by setting another, so it is put back at once. With a mask of 022
    // the expected mode is 0666 & ~022 = 0644.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    EXPECT_EQ(
        static_cast<mode_t>(fs::status(root + "site/shows/0001-night-report.htm").permissions()),
        0666 & ~mask);
    std::vector<std::string> expected;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].report);
        // Three zeros are enough padding because the numbers run only from 2 to 6; from the ninth
        // case on, this would give five digits.
        const std::string number = "000" + std::to_string(i + 2);
        for (const char* ending : {".htm", ".txt", ".md"})
            EXPECT_FALSE(fs::exists(root + "site/shows/" + number + "-night-report" + ending));
        // A refused report does not cost the show its page: the page is written and says why the
        // report is missing.
        EXPECT_NE(Get("site/shows/" + number + "-night.html").find(" was not copied: "),
                  std::string::npos);
        expected.push_back("The report " + cases[i].report + " of show " + std::to_string(i + 2) +
                           " (Night) was not copied: " + cases[i].refusal);
    }
    // The whole list is compared, so there is one warning per refused report, in the order of the
    // shows, and none for the fixture's good one.
    EXPECT_EQ(warnings, expected);
    for (const auto& entry : fs::recursive_directory_iterator(root + "site"))
        EXPECT_EQ(entry.path().string().find("secret"), std::string::npos);
}

// A history name two wrestlers share names neither: it stays as written, on the title's page
// as ambiguous and on neither wrestler's; a name of one wrestler becomes his first one.
TEST_F(SiteFolderTest, AnOlderHistoryNameResolvesThroughTheRosterOrStaysAmbiguous) {
    // The semicolons separate the names one wrestler has used, the first being the one he is shown
    // by. "Iron Duke" stands in both lists, "The Baron" in only one.
    for (const char* name : {"Victor Sable;The Baron;Iron Duke", "Cole Ransom;Iron Duke"}) {
        auto wrestler = std::make_unique<CWrestler>();
        wrestler->m_name = name;
        ASSERT_TRUE(federation.AddWrestler(std::move(wrestler)));
    }
    ledger.shows.clear();
    // PublishSite is called directly, since the fixture's Publish always passes its own history
    // line.
    ASSERT_FALSE(PublishSite(federation,
                             {"The Baron wins World title on 1/1/2025",
                              "Victor Sable wins World title on 2/1/2025",
                              "Iron Duke wins World title on 3/1/2025"},
                             ledger, options));
    const std::string title = Get("site/titles/world.html");
    EXPECT_EQ(title.find("The Baron"), std::string::npos);
    // The Baron and Victor Sable are the same man, so his two wins in a row become one reign, from
    // the first win on January 1 to the loss on March 1, and not two rows split on February 1.
    EXPECT_NE(title.find(">Victor Sable</a></td><td>2025-01-01</td><td>2025-03-01<"),
              std::string::npos)
        << title;
    EXPECT_NE(title.find("<li>Iron Duke</li>"), std::string::npos);
    // Iron Duke's reign began on March 1 and is the current one; a row with that date and
    // "current" on either page would mean that the site had picked one of the two.
    for (const char* page : {"site/wrestlers/victor-sable.html", "site/wrestlers/cole-ransom.html"})
        EXPECT_EQ(Get(page).find("2025-03-01</td><td>current"), std::string::npos) << page;
}

} // namespace
} // namespace qorv
