// The four report formats tell the same show: the sample cards run in each with one seed,
// the markup taken off, give the same words; a Markdown report rendered by cmark keeps
// names full of markup characters as they are.

#include "cli/CliFixture.h"

#include "formats/ReportFormats.h"
#include "roster/Federation.h"

#include <cstdio>
#include <filesystem>
#include <map>
#include <regex>

namespace qorv::test {
namespace {

namespace fs = std::filesystem;

// The search goes on after the inserted text, so a replacement that contains `from` is not
// replaced again: "aaa" with "aa" to "a" gives "aa". `from` must not be empty, since an empty
// string is found everywhere and the loop would not end.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// "&amp;" has to come last. A typed "&lt;" is written "&amp;lt;" in HTML, and decoding the
// ampersand first would turn it into "<" instead of "&lt;".
std::string DecodeEntities(std::string text) {
    text = Replace(text, "&lt;", "<");
    text = Replace(text, "&gt;", ">");
    text = Replace(text, "&quot;", "\"");
    return Replace(text, "&amp;", "&");
}

// Tags go before entities are decoded. The other way round, a typed "<b>", written as "&lt;b&gt;",
// would become a tag and be lost from the words.
std::string WithoutHtml(const std::string& text) {
    return DecodeEntities(std::regex_replace(text, std::regex("<[^>]*>"), ""));
}

// The sentences of a report with its markup taken off; whitespace runs become one space.
std::string Words(EReportFormat format, const std::string& text) {
    // Each case takes off its own format's markup only. The whitespace is evened out once for all
    // of them at the end, so that the results can be compared with ==.
    std::string plain;
    switch (format) {
    case EReportFormat::Html:
        plain = WithoutHtml(text);
        break;
    case EReportFormat::Text:
    case EReportFormat::Results:
        plain = text;
        break;
    case EReportFormat::Bbcode:
        // A link loses its tags and its target but keeps the text between them. Only these tags
        // are matched, so other text in square brackets stays.
        plain = std::regex_replace(text, std::regex(R"(\[/?(b|center|url)\]|\[url=[^\]]*\])"), "");
        // The break is taken out after the tags. If it went first, bracketed text that it splits
        // could close up into a tag and be removed with the real ones.
        plain = Replace(plain, kBbcodeTagBreak, "");
        break;
    case EReportFormat::Markdown: {
        // Quote marks count only at the start of the text or of a line. $1 puts back the newline
        // that the match took, so the words on either side do not run together.
        const std::string quoted = std::regex_replace(text, std::regex("(^|\n)> "), "$1");
        for (std::size_t i = 0; i < quoted.size(); ++i) {
            // A backslash makes the next punctuation character plain text, and this is tested
            // before the bold mark. So "\*\*" gives "**", while a bare "**" is skipped as bold.
            // The cast is needed because ispunct is undefined for negative values, which the bytes
            // of non-ASCII characters can have.
            if (quoted[i] == '\\' && i + 1 < quoted.size() &&
                std::ispunct(static_cast<unsigned char>(quoted[i + 1])))
                plain += quoted[++i];
            else if (quoted.compare(i, 2, "**") == 0)
                ++i;
            else
                plain += quoted[i];
        }
        // This link is reduced to its text, just as the expressions for HTML and BBCode leave the
        // text of a link.
        plain = Replace(plain, "[Qorv from Hollrane.](http://www.hollrane.example/qorv/)",
                        "Qorv from Hollrane.");
        break;
    }
    }
    std::string words;
    // A space is added only after a word, so leading whitespace disappears and a run becomes one
    // space: "  a \n b " ends as "a b" once the last space is dropped below.
    for (const char c : plain) {
        if (std::isspace(static_cast<unsigned char>(c))) {
            if (!words.empty() && words.back() != ' ')
                words += ' ';
        } else {
            words += c;
        }
    }
    // Runs have already been reduced, so there is at most one space to drop.
    if (!words.empty() && words.back() == ' ')
        words.pop_back();
    return words;
}

// The report without the format's header and footer, which must stand at its ends.
std::string Body(const SReportFormat& format, const SReportFacts& facts, std::string report) {
    // The header is built again from the facts, so these must be the event and federation that the
    // run used. The checks are EXPECT because GoogleTest's ASSERT macros return without a value
    // and cannot be used in a function that returns a string.
    const std::string header = format.header(facts);
    EXPECT_EQ(report.rfind(header, 0), 0u) << format.name;
    report.erase(0, header.size());
    // Without a website nothing is checked or taken off the end of the report.
    if (!facts.website.empty()) {
        const std::string footer = format.footer(facts);
        EXPECT_TRUE(report.size() >= footer.size() &&
                    report.compare(report.size() - footer.size(), footer.size(), footer) == 0)
            << format.name;
        // The check above does not stop the function. The min keeps the unsigned subtraction from
        // wrapping round when the report is shorter than the footer.
        report.resize(report.size() - std::min(footer.size(), report.size()));
    }
    return report;
}

// cmark's HTML of the file; `unsafe` lets raw HTML and any link through, as some chats do.
std::string Cmark(const std::string& path, bool unsafe = false) {
    // The command goes through the shell with the path in single quotes, so the path may hold
    // spaces but no single quote. The result is empty when the pipe does not open or the command
    // prints nothing, so callers have to treat an empty string as a failure.
    std::string html;
    FILE* pipe = ::popen(((unsafe ? "cmark --unsafe '" : "cmark '") + path + "'").c_str(), "r");
    if (!pipe)
        return html;
    char buffer[4096];
    // fread gives the number of bytes read, and 0 at the end. Only these n bytes are appended,
    // since the buffer has no closing zero.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        html.append(buffer, n);
    ::pclose(pipe);
    return html;
}

TEST_F(CCliFixture, SampleCardsTellTheSameShowInEveryFormat) {
    // A copy of the bundled program directory: the runs add to its results ledger.
    const std::string data = root + "data/";
    fs::copy(QORV_SOURCE_DIR "/data", data, fs::copy_options::recursive);
    fs::copy_file(data + "samples/sample.qfd", root + "sample.qfd");
    // The test loads the federation only for its name, website and colours, from which Body builds
    // the header and footer it expects. The runs read the file for themselves.
    CFederation federation;
    ASSERT_TRUE(federation.Load(root + "sample.qfd"));
    for (const char* card : {"harbor-havoc.json", "tuesday-tides.json"}) {
        SCOPED_TRACE(card);
        std::map<EReportFormat, std::string> words;
        for (const SReportFormat* format : ReportFormats()) {
            SCOPED_TRACE(format->name);
            const std::string out = root + "show." + std::string(format->extension);
            // The run does not save the federation, so every format starts from the same one.
            const SProcessResult run =
                Cli({"run", data + "samples/cards/" + card, "--fed", "sample.qfd", "--program-dir",
                     data, "--format", std::string(format->name), "--out", out, "--seed", "7",
                     "--date", "2026-05-01", "--quiet"});
            ASSERT_EQ(run.status, 0) << run.err;
            const std::string report = Read(out);
            // The event's name repeats what each card says, because the header is built from it. A
            // card added to the loop needs its event here as well.
            const std::string event =
                card == std::string("harbor-havoc.json") ? "Harbor Havoc" : "Tuesday Night Tides";
            const SReportFacts facts{event, federation.m_name, federation.m_website,
                                     federation.m_backgroundColor, federation.m_fontColor};
            words[format->id] = Words(format->id, Body(*format, facts, report));
        }
        const std::string& text = words[EReportFormat::Text];
        // Reports that were all nearly empty would also agree with each other, so the text must
        // have some length first.
        EXPECT_GT(text.size(), 2000u);
        EXPECT_EQ(words[EReportFormat::Html], text);
        EXPECT_EQ(words[EReportFormat::Bbcode], text);
        // The sentences' own "**" (a crowd's "****") cannot be told from bold here; the cmark
        // test below renders them.
        EXPECT_EQ(words[EReportFormat::Markdown], Replace(text, "**", ""));
    }
}

// The card asks for HTML, and each run asks for something else. With no --out, the option also
// decides the extension, and the file goes to the program's results directory.
TEST_F(CCliFixture, FormatOptionOverridesTheCardAndNamesTheDefaultFile) {
    WriteCard(R"({ "event": "Gold Rush", "format": "html", "entries": [
  { "kind": "singles", "wrestlers": ["Sly", "Ace"] } ] })");
    for (const auto& [name, file] :
         {std::pair{"bbcode", "Gold_Rush.bbcode.txt"}, std::pair{"markdown", "Gold_Rush.md"},
          std::pair{"text", "Gold_Rush.txt"}}) {
        const SProcessResult run = Run("card.json", {"--format", name, "--quiet"});
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, std::string("prog/results/") + file + "\n");
    }
    // The opening of each file shows that its content follows the option too, not just its name.
    EXPECT_EQ(Read(dir + "results/Gold_Rush.md").rfind("# Gold Rush\n\n", 0), 0u);
    EXPECT_EQ(Read(dir + "results/Gold_Rush.bbcode.txt").rfind("[center][b]Gold Rush[/b]", 0), 0u);

    const SProcessResult wrong = Run("card.json", {"--format", "pdf"});
    EXPECT_EQ(wrong.status, 2);
    EXPECT_NE(wrong.err.find("--format must be \"html\", \"text\", \"bbcode\", \"markdown\" or "
                             "\"results\""),
              std::string::npos)
        << wrong.err;
}

// The search moves on by one character, so overlapping matches count: "aa" is found twice in
// "aaa". Replace, in contrast, steps over what it has put in.
std::size_t Count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

// What a stranger may type into any text of a shared file (move, gimmick, commentary bank,
// com.dat, card): a handler and a forum link, and a chat link and a picture. Each fits the
// narrowest field it is put in.
const std::string kTagAndForum = "<svg onload=a()>[url=javascript:b]x[/url]";
const std::string kChatAndPicture = "[x](javascript:c)<img src=y onerror=d()>";

// The two strings above go into every kind of text the run reads: gimmicks, commentary,
// commercials, moves, the federation and the card. The plain text report then proves that they
// came through, and only after that does their absence as live markup in the other formats mean
// anything.
TEST_F(CCliFixture, TextsFromFilesRunNothingInAnyFormat) {
    if (std::system("cmark --version > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "cmark is not installed (.ci/install-deps installs it)";
    const std::string both = kTagAndForum + kChatAndPicture;
    for (const char* name : {"standard.q3g", "Battle Royal.q3g"}) {
        CGimmick gimmick = MakeRingAndFloor(
            both, {kTagAndForum, kChatAndPicture, "#ATT# " + both, "#REC# " + both});
        gimmick.m_locations[1].m_floor = kTagAndForum;
        gimmick.m_locations[1].m_weaponsHere = 1;
        gimmick.m_params[kWeapon] = 1;
        gimmick.m_weapons[0].m_name = kChatAndPicture;
        gimmick.m_weapons[0].m_swing = 1;
        gimmick.m_weapons[0].m_willBreak = 1;
        ASSERT_TRUE(gimmick.Save(dir + "gimmicks/" + name));
    }
    CCommentaryBank bank;
    // Every category gets both strings in its first two lines, so no category that a match draws
    // on is left out of the test.
    for (int c = 0; c < kCategoryCount; ++c) {
        bank.m_lines[c][0] = "#MOV# at #LOC# on #GND# " + kTagAndForum;
        bank.m_lines[c][1] = "#ATT#: " + kChatAndPicture;
    }
    ASSERT_TRUE(bank.SavePath(dir + "commentary/default.qcm"));
    Commercials commercials;
    commercials[0] = "#EVENT# " + both;
    ASSERT_TRUE(WriteCommercials(dir, commercials));
    CFederation federation = MakeFederation();
    for (int w = 0; w < federation.m_wrestlerCount; ++w)
        for (int m = 0; m < federation.m_wrestlers[w]->m_moveCount; ++m) {
            // Odd moves are named with one string and even moves with the other, as a name takes
            // only one of them. The move's first text has both.
            CMove& move = *federation.m_wrestlers[w]->m_moves[m];
            move.m_name = m % 2 ? kTagAndForum : kChatAndPicture;
            // A text's own "(" may follow a debug trace's "]".
            move.m_texts = {"#ATT# " + kTagAndForum + " #REC# " + kChatAndPicture,
                            "(javascript:e) #ATT#", ""};
        }
    // Each of the three tries to leave its place in the markup: the quote would close the link's
    // address, the space would end an unquoted colour and start a new attribute, and the ">" would
    // close the tag itself. What the first two must turn into is checked below.
    federation.m_website = "x.example/\" onmouseover=\"a()";
    federation.m_backgroundColor = "w onload=";
    federation.m_fontColor = "r><svg>";
    ASSERT_TRUE(federation.Save(fedPath));
    // The event's line break would start a list in a chat message.
    WriteCard(R"({ "event": "Night\n- <svg onload=a()>", "entries": [
  { "kind": "singles", "wrestlers": ["Sly", "Ace"], "title": "World",
    "runins": [ { "wrestler": "Duke", "attacks": [2] } ] },
  { "kind": "three-way", "wrestlers": ["Sly", "Ace", "Duke"] },
  { "kind": "four-way", "wrestlers": ["Sly", "Ace", "Duke", "Max"] },
  { "kind": "tag", "teams": ["Bulldogs", "Kings"] },
  { "kind": "three-way-tag", "teams": ["Bulldogs", "Steel City", "Riders"] },
  { "kind": "four-way-tag", "teams": ["Bulldogs", "Steel City", "Riders", "Kings"] },
  { "kind": "tag-elimination", "teams": ["Riders", "Kings"] },
  { "kind": "battle-royal", "wrestlers": ["Korvan", "Bob Smith", "Sly", "Ace", "Duke"] },
  { "kind": "crew", "commentators": ["Jerry", "Jim"], "referee": "Earl", "announcer": "Jerry" },
  { "kind": "tournament", "bracket": ["Korvan", "Bob Smith", "Sly", "Ace", "Duke", "Max",
    "Rex", "Zack"] },
  { "kind": "text", "description": ")" +
              kTagAndForum + R"(", "body": "{)" + kTagAndForum + R"(}\n)" + kChatAndPicture +
              R"(" },
  { "kind": "commercial" }
] })");
    // This matches an attribute such as " onload=" inside a tag that is still open. It needs a
    // real "<", so the same words written with "&lt;" do not count.
    const std::regex handler(R"(<[^>]*\son[a-z]+=)");
    for (const char* seed : {"1", "2", "3"}) {
        SCOPED_TRACE(seed);
        std::map<std::string, std::string> reports;
        for (const SReportFormat* format : ReportFormats()) {
            const std::string out = root + "show." + std::string(format->extension);
            const SProcessResult run =
                Run("card.json", {"--format", std::string(format->name), "--out", out, "--seed",
                                  seed, "--debug", "--quiet"});
            ASSERT_EQ(run.status, 0) << run.err;
            reports[std::string(format->name)] = Read(out);
        }
        // The plain text says what was typed, payloads and all: they did reach the report.
        const std::string& text = reports["text"];
        // The searches below look for things that must be missing, and would pass on a report that
        // never held the strings. Hence a minimum count for each.
        EXPECT_GE(Count(text, kTagAndForum), 10u) << text;
        EXPECT_GE(Count(text, kChatAndPicture), 10u);
        // The line break in the event's name has become a space, so the dash no longer starts a
        // line.
        EXPECT_NE(text.find("Night - <svg"), std::string::npos);

        const std::string& html = reports["html"];
        for (const char* live : {"<svg", "<img", "<script"})
            EXPECT_EQ(html.find(live), std::string::npos) << live << "\n" << html;
        EXPECT_FALSE(std::regex_search(html, handler)) << html;
        // The colour stands in the tag without quotes, where a real space would end it and make
        // "onload=" an attribute. Written as &#32;, the space stays part of the value.
        EXPECT_NE(html.find("<body bgcolor=w&#32;onload=>"), std::string::npos);

        const std::string& post = reports["bbcode"];
        EXPECT_EQ(post.find("[url=javascript"), std::string::npos) << post;
        EXPECT_EQ(post.find("[img]"), std::string::npos);
        EXPECT_EQ(Count(post, "[url="), 1u); // the footer's own
        EXPECT_EQ(Count(post, "[/url]"), 1u);

        const std::string md = root + "show.md";
        // By default cmark holds back raw HTML and risky links by itself, which could hide a
        // missing escape. With --unsafe they would come out as they are, so the report has to hold
        // in both modes.
        for (const bool unsafe : {false, true}) {
            SCOPED_TRACE(unsafe ? "cmark --unsafe" : "cmark");
            const std::string rendered = Cmark(md, unsafe);
            ASSERT_FALSE(rendered.empty());
            // Some of these show what cmark held back: it puts a "raw HTML omitted" comment in
            // place of raw HTML and leaves href="" on a link it refuses. Finding either means that
            // typed text was read as markup.
            for (const char* live : {"<svg", "<img", "raw HTML omitted", "javascript:\"",
                                     "href=\"javascript", "href=\"\"", "<li>", "<ul>"})
                EXPECT_EQ(rendered.find(live), std::string::npos) << live << "\n" << rendered;
            EXPECT_FALSE(std::regex_search(rendered, handler));
            // Links: the footer's, and the report's own debug traces before a count
            // ("[SWITCH ADVANTAGE](..2)"); none of a text.
            const std::regex link("<a href=\"([^\"]*)\"");
            int footers = 0;
            for (auto it = std::sregex_iterator(rendered.begin(), rendered.end(), link);
                 it != std::sregex_iterator(); ++it) {
                const std::string href = (*it)[1];
                const bool footer = href == "http://x.example/%22%20onmouseover=%22a%28%29";
                footers += footer;
                // The other form allowed is dots followed by digits, such as "..2" from a debug
                // trace. Any other address must have come from a typed text.
                EXPECT_TRUE(footer || std::regex_match(href, std::regex(R"(\.+\d+)"))) << href;
            }
            EXPECT_EQ(footers, 1);
            EXPECT_EQ(Count(rendered, "<hr"), 1u);  // the footer's rule
            EXPECT_EQ(Count(rendered, "<h1>"), 1u); // the event, on one line
            // The first 17 characters are "[x](javascript:c)", the whole link as typed. They must
            // appear as readable text. The rest of the string is left out because its "<" is
            // written as an entity in HTML.
            EXPECT_NE(rendered.find(kChatAndPicture.substr(0, 17)), std::string::npos);
        }
    }
}

TEST_F(CCliFixture, MarkdownRenderedByCmarkKeepsNamesFullOfMarkupAsTheyAre) {
    if (std::system("cmark --version > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "cmark is not installed (.ci/install-deps installs it)";
    // Names that would open emphasis, headings, lists, links, code and tags.
    CFederation federation = MakeFederation();
    // "A\\B" is a C++ escape here and a JSON escape in the raw string of the card below. Both
    // stand for A\B, so the card finds the wrestler.
    const char* names[] = {"*Star*", "__Under_Taker__", "#1 [Contender]", "-Dash",
                           "3. Ace", "A\\B <i>x</i>",   "`Code` & ~Co~",  "**Bold**"};
    // Each name goes to one of the federation's first eight wrestlers, so the card has to use the
    // new names.
    for (int i = 0; i < 8; ++i)
        federation.m_wrestlers[i]->m_name = names[i];
    federation.m_commentators[0]->m_name = "_Jim_";
    federation.m_referees[0]->m_name = "*Earl*";
    federation.m_name = "Fed_*_Of_*_Stars";
    // A bracket in the address could end a Markdown link's target too early. The last check
    // expects the pair as %28 and %29.
    federation.m_website = "example.org/a_(b)";
    ASSERT_TRUE(federation.Save(fedPath));
    WriteCard(R"({ "event": "*Night* of _Stars_", "format": "text", "entries": [
  { "kind": "singles", "wrestlers": ["*Star*", "__Under_Taker__"], "title": "World" },
  { "kind": "four-way", "wrestlers": ["#1 [Contender]", "-Dash", "3. Ace", "A\\B <i>x</i>"] },
  { "kind": "battle-royal", "wrestlers": ["*Star*", "__Under_Taker__", "#1 [Contender]",
    "-Dash", "3. Ace", "A\\B <i>x</i>", "`Code` & ~Co~", "**Bold**"] },
  { "kind": "text", "description": "Words", "body": "Plain {bold} words" }
] })");
    const SReportFacts facts{"*Night* of _Stars_", federation.m_name, federation.m_website,
                             federation.m_backgroundColor, federation.m_fontColor};
    // The two runs share the seed and neither saves the federation, so they tell the same show and
    // their words can be compared.
    ASSERT_EQ(Run("card.json", {"--out", "show.txt", "--seed", "3", "--quiet"}).status, 0);
    ASSERT_EQ(
        Run("card.json", {"--format", "markdown", "--out", "show.md", "--seed", "3", "--quiet"})
            .status,
        0);
    const std::string markdown = Read(root + "show.md");
    EXPECT_NE(markdown.find("\\*Star\\*"), std::string::npos);
    // The body alone, rendered: the text report's words, no emphasis, no markup left.
    ASSERT_TRUE(WriteFileSafely(root + "body.md", Body(kMarkdownFormat, facts, markdown)));
    const std::string html = Cmark(root + "body.md");
    ASSERT_FALSE(html.empty());
    // Body has taken off the header and footer, where the event's heading and the federation's
    // link belong. A heading, list, link or emphasis found here must therefore come from a name.
    for (const char* tag : {"<em>", "<code>", "<h1>", "<h2>", "<li>", "<ol", "<ul>", "<a ", "<i>"})
        EXPECT_EQ(html.find(tag), std::string::npos) << tag;
    // The report's own bold and quotes must still work, so escaping everything would not pass.
    EXPECT_NE(html.find("<strong>"), std::string::npos);
    EXPECT_NE(html.find("<blockquote>"), std::string::npos);
    // Here cmark reads the Markdown instead of the decoder in Words. Typed stars and bold marks
    // are told apart properly, so the words must match the text report exactly, with no "**" taken
    // out as in the sample cards' test.
    EXPECT_EQ(Words(EReportFormat::Html, html),
              Words(EReportFormat::Text, Body(kTextFormat, facts, Read(root + "show.txt"))));

    // Header and footer rendered: the event a heading, the federation a link.
    const std::string whole = Cmark(root + "show.md");
    // The stars and underscores in the event's name stay as typed inside the heading, with no
    // emphasis made from them.
    EXPECT_NE(whole.find("<h1>*Night* of _Stars_</h1>"), std::string::npos) << whole;
    EXPECT_NE(whole.find("<a href=\"http://example.org/a_%28b%29\">Fed_*_Of_*_Stars</a>"),
              std::string::npos);
}

} // namespace
} // namespace qorv::test
