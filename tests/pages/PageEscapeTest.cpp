/*
 * Builds one federation whose names contain markup, renders its profile, rankings and title
 * history pages, and checks that the names come out escaped while the pages' own tags stay intact.
 */
#include "pages/ProfilePage.h"
#include "pages/Rankings.h"
#include "pages/TitleHistory.h"
#include "roster/Federation.h"

#include <gtest/gtest.h>

#include <memory>

namespace qorv {
namespace {

// A name a member sent in, meant to run in whoever opens the published page.
const std::string kHostile = "<script>x()</script> & Co";
const std::string kEscaped = "&lt;script&gt;x()&lt;/script&gt; &amp; Co";

TEST(PageEscape, EveryPageSaysItsCharsetAndEscapesNamesButNotItsOwnMarkup) {
    CFederation federation;
    federation.m_name = kHostile;
    auto wrestler = std::make_unique<CWrestler>();
    wrestler->m_name = kHostile;
    wrestler->m_hometown = "<b>";
    wrestler->m_titles[0] = "<i>World</i>";
    wrestler->m_escort = "None";
    // The reference is taken before the pointer moves into the roster; the wrestler itself stays
    // where it is, so it remains valid.
    CWrestler& ace = *wrestler;
    federation.m_wrestlers[0] = std::move(wrestler);
    // The slot is filled directly, so the count has to be set by hand.
    federation.m_wrestlerCount = 1;
    auto team = std::make_unique<CTeam>();
    team->m_name = "A&B";
    federation.m_teams[0] = std::move(team);
    federation.m_teamCount = 1;

    ace.PickFirstAlternative();
    const std::string profile = ProfilePage(ace, federation);
    const std::string rankings = RankingsPage(federation);
    const std::string history =
        TitleHistoryPage(federation, {kHostile + " wins World title on 3/5/2000"});

    EXPECT_TRUE(profile.starts_with("<html><meta charset=\"utf-8\">\n<title>" + kEscaped));
    EXPECT_NE(profile.find("&lt;b&gt;&nbsp;"), std::string::npos);
    EXPECT_NE(profile.find("&lt;i&gt;World&lt;/i&gt;<br>"), std::string::npos);
    EXPECT_TRUE(rankings.starts_with("<html><meta charset=\"utf-8\">\n<title>Rankings"));
    EXPECT_NE(rankings.find(kEscaped + "</font>"), std::string::npos);
    EXPECT_NE(rankings.find("A&amp;B</font>"), std::string::npos);
    EXPECT_TRUE(history.starts_with("<html><meta charset=\"utf-8\"><title>" + kEscaped));
    EXPECT_NE(history.find(kEscaped + " wins World title"), std::string::npos);
    // Both checks are needed: a page escaped as a whole after it was built would pass the first
    // and fail the second.
    for (const std::string* page : {&profile, &rankings, &history}) {
        EXPECT_EQ(page->find("<script>"), std::string::npos) << *page;
        EXPECT_NE(page->find("<table border="), std::string::npos); // our markup stays
    }
}

} // namespace
} // namespace qorv
