// The results recap in every markup, and parts cut for a chat or a forum.

#include "pages/Recap.h"

#include <gtest/gtest.h>

namespace qorv {
namespace {

// The place of each entry matters: the star lists further down are matched to it by index, so an
// entry put in earlier would hand every later star to the wrong match. Segments stand first,
// between matches and last, and must leave neither a line nor a gap in the recap.
SLedgerShow HarborHavoc() {
    SLedgerShow show;
    // The angle brackets give HTML and Markdown something to escape; the asterisk in "A*Team" does
    // the same for Markdown alone.
    show.event = "Harbor <Havoc>";
    show.date = "2026-05-01";
    show.entries = {
        {"text", {}, "", "", "", "", false},
        {"singles",
         {"Cole Ransom", "Victor Sable"},
         "Tidewater Heavyweight",
         "Victor Sable",
         "pin",
         "the ring",
         true},
        {"commercial", {}, "", "", "", "", false},
        {"four-way-tag",
         {"A*Team", "B", "C", "D"},
         "Riverfront Tag Team",
         "A*Team",
         "dq",
         "the ring",
         false},
        {"three-way",
         {"Mateo Sol", "Lark", "Nico"},
         "",
         "Nico",
         "gets-to",
         "the hanging prize",
         false},
        {"battle-royal", {"A", "B", "C", "D"}, "", "C", "gets-to", "the arena floor", false},
        {"singles", {"Jax", "Ansel"}, "", "", "", "", false},
        {"crew", {}, "", "", "", "", false},
    };
    return show;
}

TEST(Recap, AMatchALineSegmentsLeftOutInEveryMarkup) {
    const SLedgerShow show = HarborHavoc();
    const SReportFacts facts{show.event, "Tidewater", "", "white", "black"};
    // The winner comes first and the losers are joined in card order, with "and" before the last.
    // With a title at stake, titleChanged chooses between "new ... champion" and "title stays".
    // The battle royal counts its participants, 4 names giving "4-man", instead of listing the
    // beaten.
    EXPECT_EQ(RecapText(show, facts, kTextFormat),
              "Harbor <Havoc>\n2026-05-01\n\n"
              "Victor Sable def. Cole Ransom by pin in the ring \u2014 new Tidewater Heavyweight "
              "champion\n\n"
              "A*Team def. B, C and D by disqualification in the ring \u2014 the Riverfront Tag "
              "Team title stays\n\n"
              "Nico def. Mateo Sol and Lark by reaching the hanging prize\n\n"
              "C won the 4-man battle royal by reaching the arena floor\n\n"
              "Jax and Ansel: no winner\n\n");
    // Addresses are compared, so the results format must refer to kTextFormat itself and not to an
    // equal copy.
    EXPECT_EQ(&*kResultsFormat.recapMarkup, &kTextFormat);

    // The other markups: their header, their bold, their escape of every name.
    const std::string html = RecapText(show, facts, kHtmlFormat);
    // A rfind from position 0 can match only at the very start, so this checks a prefix.
    EXPECT_EQ(html.rfind("<html><meta charset=\"utf-8\">\n<title>Harbor &lt;Havoc&gt;</title>", 0),
              0u);
    EXPECT_NE(html.find("<b>Victor Sable</b> def. Cole Ransom by pin in the ring"),
              std::string::npos);
    const std::string markdown = RecapText(show, facts, kMarkdownFormat);
    EXPECT_EQ(markdown.rfind("# Harbor \\<Havoc\\>\n\n2026-05-01", 0), 0u);
    // The bold marks go around the name after it is escaped; escaping afterwards would spoil the
    // marks themselves.
    EXPECT_NE(markdown.find("**A\\*Team** def. B, C and D"), std::string::npos);
    const std::string bbcode = RecapText(show, facts, kBbcodeFormat);
    EXPECT_NE(bbcode.find("[b]Victor Sable[/b] def. Cole Ransom"), std::string::npos);
    for (const std::string& text : {html, markdown, bbcode})
        EXPECT_EQ(text.find("Backstage"), std::string::npos);
}

TEST(Recap, RatedMatchesEndInTheirStarsAndTheShowsRatingCloses) {
    const SLedgerShow show = HarborHavoc();
    const SReportFacts facts{show.event, "Tidewater", "", "white", "black"};
    // Stars as the runner gives them, by entry of the show: segments and the match without a
    // winner unrated; the battle royal the match of the night.
    const SRecapStars stars{{"", "***1/2", "", "**", "DUD", "****", ""}, "**3/4", 5};
    // Seven stars serve eight entries: the closing crew segment has no slot and prints nothing.
    // Index 4, "DUD", belongs to the three-way, and index 5, the match of the night, to the battle
    // royal.
    const std::string text = RecapText(show, facts, kTextFormat, stars);
    EXPECT_NE(text.find("new Tidewater Heavyweight champion \u2014 ***1/2\n\n"), std::string::npos);
    EXPECT_NE(text.find("the hanging prize \u2014 DUD\n\n"), std::string::npos);
    EXPECT_NE(text.find("Jax and Ansel: no winner\n\n"), std::string::npos);
    EXPECT_TRUE(text.ends_with("Show rating: **3/4\n\n"
                               "Match of the night: the 4-man battle royal (****)\n\n"))
        << text;
    // A singles match of the night goes by its names, escaped as the markup does; no stars,
    // no closing lines.
    const SRecapStars markdownStars{{"", "★★★½", "", "★★", "", "", ""}, "★★", 3};
    // Markdown breaks a line with two spaces before the newline, so a paragraph ends in that pair
    // twice and not in two bare newlines.
    EXPECT_TRUE(RecapText(show, facts, kMarkdownFormat, markdownStars)
                    .ends_with("**Match of the night:** A\\*Team vs. B vs. C vs. D (★★)  \n  \n"))
        << RecapText(show, facts, kMarkdownFormat, markdownStars);
    EXPECT_EQ(RecapText(show, facts, kTextFormat, {}), RecapText(show, facts, kTextFormat));
}

TEST(Recap, PartsAreCutOnlyBetweenParagraphs) {
    SLedgerShow show = HarborHavoc();
    // Sixty lines of 42 characters, breaks included, make 2,520 in plain text, enough to pass the
    // limit of 2,000 and force a second part. The accented names make bytes and characters differ.
    for (int i = 0; i < 60; ++i)
        show.entries.push_back(
            {"singles", {"Zoë Ångström", "Bob"}, "", "Zoë Ångström", "pin", "the ring", false});
    const SReportFacts facts{show.event, "Tidewater", "", "white", "black"};
    for (const SReportFormat* markup : {&kTextFormat, &kMarkdownFormat, &kHtmlFormat}) {
        SCOPED_TRACE(markup->name);
        const std::string recap = RecapText(show, facts, *markup);
        // The separator is built from the markup's own line break, since a plain "\n\n" would not
        // be found in the Markdown recap.
        const std::string paragraph = markup->fragments.m_lineBreak + markup->fragments.m_lineBreak;
        const auto parts = SplitIntoParts(recap, paragraph, 2000);
        ASSERT_TRUE(parts);
        ASSERT_GT(parts->size(), 1u);
        std::string whole;
        for (const std::string& part : *parts) {
            std::size_t characters = 0;
            // UTF-8 continuation bytes have the form 10xxxxxx and are not counted. "é" is C3 A9:
            // C3 & C0 is C0 and counts, A9 & C0 is 80 and does not.
            for (const char c : part)
                characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
            EXPECT_LE(characters, 2000u);
            EXPECT_TRUE(part.ends_with(paragraph)) << "cut inside an entry";
            whole += part;
        }
        // Each part keeps its closing separator, so joining them must give back the recap with
        // nothing lost, doubled or added.
        EXPECT_EQ(whole, recap);
    }
    // Characters, not bytes: 2,000 two-byte letters fit in a part of 2,000.
    EXPECT_EQ(SplitIntoParts(std::string(2000, 'a'), "\n\n", 2000)->size(), 1u);
    const std::string letters = [] {
        std::string text;
        for (int i = 0; i < 2000; ++i)
            text += "é";
        return text;
    }();
    // The first paragraph with its break is exactly 2,002 characters, though 4,002 bytes, so it
    // just fits. The second is a part of its own without a closing break.
    EXPECT_EQ(SplitIntoParts(letters + "\n\n" + letters, "\n\n", 2002)->size(), 2u);
    // A paragraph of 30 cannot fit in 20 and may not be cut, so there is no result at all, not
    // even the short first part.
    EXPECT_FALSE(SplitIntoParts("short\n\n" + std::string(30, 'x'), "\n\n", 20));

    // The part number goes before the whole known ending, even one with a dot inside; cutting at
    // the last dot would give "Harbor_Havoc.results_part2.txt".
    EXPECT_EQ(PartPath("r/Harbor_Havoc.results.txt", "results.txt", 2),
              "r/Harbor_Havoc_part2.results.txt");
    // The path does not end in the given "md", so the number goes before whatever ending it has.
    EXPECT_EQ(PartPath("show.post", "md", 1), "show_part1.post");
    // A dot in a folder's name is no file ending: the number goes at the end of the path.
    EXPECT_EQ(PartPath("dir.d/show", "md", 3), "dir.d/show_part3");
}

} // namespace
} // namespace qorv
