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

// The search resumes after the inserted text, so a replacement that itself contains `from` is not
// expanded again. `from` must not be empty: an empty string is found at every position and the
// loop would not end.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// "&amp;" is decoded last, so an entity the report shows as text stays one: "&amp;lt;" ends as
// "&lt;". Decoded first, it would go on to become "<".
std::string DecodeEntities(std::string text) {
    text = Replace(text, "&lt;", "<");
    text = Replace(text, "&gt;", ">");
    text = Replace(text, "&quot;", "\"");
    return Replace(text, "&amp;", "&");
}

// Tags are removed before entities are decoded, so a name written as "&lt;i&gt;x" comes out as
// "<i>x" instead of losing its "<i>" as a tag. Nothing is put in a tag's place: "a<br>b" gives
// "ab", so the report must have whitespace of its own between such words.
std::string WithoutHtml(const std::string& text) {
    return DecodeEntities(std::regex_replace(text, std::regex("<[^>]*>"), ""));
}

// The sentences of a report with its markup taken off; whitespace runs become one space.
std::string Words(EReportFormat format, const std::string& text) {
    std::string plain;
    switch (format) {
    case EReportFormat::Html:
        plain = WithoutHtml(text);
        break;
    case EReportFormat::Text:
        plain = text;
        break;
    case EReportFormat::Bbcode:
        // Only these tags are taken off, so other bracketed text of the show stays and is
        // compared.
        plain = std::regex_replace(text, std::regex(R"(\[/?(b|center|url)\]|\[url=[^\]]*\])"), "");
        // This comes after the tags are gone. Taken out earlier, it could join the two halves of a
        // bracket it separates into something the pattern would strip as a tag.
        plain = Replace(plain, kBbcodeTagBreak, "");
        break;
    case EReportFormat::Markdown: {
        // The quote mark is dropped only at the start of a line, and $1 puts the newline back, so
        // "a > b" inside a sentence is kept.
        const std::string quoted = std::regex_replace(text, std::regex("(^|\n)> "), "$1");
        // The escape is tested before the bold mark. In "\*\*" each backslash hands its star
        // straight to the output, giving a literal "**", while an unescaped "**" is skipped. A
        // backslash at the end, or before a character that is not punctuation, is copied as it is.
        for (std::size_t i = 0; i < quoted.size(); ++i) {
            if (quoted[i] == '\\' && i + 1 < quoted.size() &&
                std::ispunct(static_cast<unsigned char>(quoted[i + 1])))
                plain += quoted[++i];
            else if (quoted.compare(i, 2, "**") == 0)
                ++i;
            else
                plain += quoted[i];
        }
        // Just this one link is reduced to its label. Any other link in the text would keep its
        // brackets and address and make the comparison fail.
        plain = Replace(plain, "[Qorv from Hollrane.](http://www.hollrane.example/qorv/)",
                        "Qorv from Hollrane.");
        break;
    }
    }
    std::string words;
    for (const char c : plain) {
        // The cast matters for names with bytes above 127: std::isspace is undefined for a
        // negative char.
        if (std::isspace(static_cast<unsigned char>(c))) {
            // A space is added only after a word, so leading whitespace vanishes and a run adds
            // one space: " a \n b " becomes "a b " here.
            if (!words.empty() && words.back() != ' ')
                words += ' ';
        } else {
            words += c;
        }
    }
    // At most one space can be left at the end, so one pop is enough.
    if (!words.empty() && words.back() == ' ')
        words.pop_back();
    return words;
}

// The report without the format's header and footer, which must stand at its ends.
std::string Body(const SReportFormat& format, const SReportFacts& facts, std::string report) {
    const std::string header = format.header(facts);
    // rfind with position 0 tests the start of the report only. These are EXPECTs because an
    // ASSERT cannot be used in a function that returns a value, so the code below must also cope
    // with a report that does not match.
    EXPECT_EQ(report.rfind(header, 0), 0u) << format.name;
    report.erase(0, header.size());
    // Without a website no footer is looked for, and the end of the report is returned untouched.
    if (!facts.website.empty()) {
        const std::string footer = format.footer(facts);
        EXPECT_TRUE(report.size() >= footer.size() &&
                    report.compare(report.size() - footer.size(), footer.size(), footer) == 0)
            << format.name;
        // The min keeps the unsigned subtraction from wrapping: a report of 10 bytes with a footer
        // of 30 shrinks to 0 instead of asking for a huge size.
        report.resize(report.size() - std::min(footer.size(), report.size()));
    }
    return report;
}

// Renders the file with the cmark program and returns its HTML. The single quotes let the path
// hold spaces, but it must not hold a single quote itself. An empty result can mean that the pipe
// did not open or that cmark printed nothing, so callers check for it.
std::string Cmark(const std::string& path) {
    std::string html;
    FILE* pipe = ::popen(("cmark '" + path + "'").c_str(), "r");
    if (!pipe)
        return html;
    char buffer[4096];
    // The count that fread returned is appended, not a C string, and a count of 0, at the end or
    // on an error, stops the loop.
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
    // The test loads the federation itself only to rebuild the facts from which Body computes the
    // expected header and footer.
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
            // The event name is chosen here, not read from the card. A third card added to the
            // loop would be taken for the second one and fail the header check in Body.
            const std::string event =
                card == std::string("harbor-havoc.json") ? "Harbor Havoc" : "Tuesday Night Tides";
            const SReportFacts facts{event, federation.m_name, federation.m_website,
                                     federation.m_backgroundColor, federation.m_fontColor};
            words[format->id] = Words(format->id, Body(*format, facts, report));
        }
        const std::string& text = words[EReportFormat::Text];
        // Guards the comparisons below, which four empty reports would also pass.
        EXPECT_GT(text.size(), 2000u);
        EXPECT_EQ(words[EReportFormat::Html], text);
        EXPECT_EQ(words[EReportFormat::Bbcode], text);
        // The sentences' own "**" (a crowd's "****") cannot be told from bold here; the cmark
        // test below renders them.
        EXPECT_EQ(words[EReportFormat::Markdown], Replace(text, "**", ""));
    }
}

// The card asks for html and each run asks for something else, so a file name with another ending
// shows that the option won. The space of the event name becomes an underscore in the file name.
TEST_F(CCliFixture, FormatOptionOverridesTheCardAndNamesTheDefaultFile) {
    WriteCard(R"({ "event": "Gold Rush", "format": "html", "entries": [
  { "kind": "singles", "wrestlers": ["Sly", "Ace"] } ] })");
    for (const auto& [name, file] :
         {std::pair{"bbcode", "Gold_Rush.bbcode.txt"}, std::pair{"markdown", "Gold_Rush.md"},
          std::pair{"text", "Gold_Rush.txt"}}) {
        const SProcessResult run = Run("card.json", {"--format", name, "--quiet"});
        ASSERT_EQ(run.status, 0) << run.err;
        // With --quiet the path of the report is the whole output, so the comparison is exact.
        EXPECT_EQ(run.out, std::string("prog/results/") + file + "\n");
    }
    EXPECT_EQ(Read(dir + "results/Gold_Rush.md").rfind("# Gold Rush\n\n", 0), 0u);
    EXPECT_EQ(Read(dir + "results/Gold_Rush.bbcode.txt").rfind("[center][b]Gold Rush[/b]", 0), 0u);

    const SProcessResult wrong = Run("card.json", {"--format", "pdf"});
    EXPECT_EQ(wrong.status, 2);
    EXPECT_NE(wrong.err.find("--format must be \"html\", \"text\", \"bbcode\" or \"markdown\""),
              std::string::npos)
        << wrong.err;
}

TEST_F(CCliFixture, MarkdownRenderedByCmarkKeepsNamesFullOfMarkupAsTheyAre) {
    if (std::system("cmark --version > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "cmark is not installed (.ci/install-deps installs it)";
    // Names that would open emphasis, headings, lists, links, code and tags.
    CFederation federation = MakeFederation();
    // The loop below uses the literal 8, so this list and that number change together, and the
    // federation must have at least eight wrestlers. The card repeats the names in JSON, where
    // "A\\B" also stands for A\B.
    const char* names[] = {"*Star*", "__Under_Taker__", "#1 [Contender]", "-Dash",
                           "3. Ace", "A\\B <i>x</i>",   "`Code` & ~Co~",  "**Bold**"};
    for (int i = 0; i < 8; ++i)
        federation.m_wrestlers[i]->m_name = names[i];
    federation.m_commentators[0]->m_name = "_Jim_";
    federation.m_referees[0]->m_name = "*Earl*";
    federation.m_name = "Fed_*_Of_*_Stars";
    // An unescaped parenthesis could end a Markdown link target early; the last check expects them
    // as %28 and %29.
    federation.m_website = "example.org/a_(b)";
    // Saved after the last change, since the program under test reads the names from the file.
    ASSERT_TRUE(federation.Save(fedPath));
    WriteCard(R"({ "event": "*Night* of _Stars_", "format": "text", "entries": [
  { "kind": "singles", "wrestlers": ["*Star*", "__Under_Taker__"], "title": "World" },
  { "kind": "four-way", "wrestlers": ["#1 [Contender]", "-Dash", "3. Ace", "A\\B <i>x</i>"] },
  { "kind": "battle-royal", "wrestlers": ["*Star*", "__Under_Taker__", "#1 [Contender]",
    "-Dash", "3. Ace", "A\\B <i>x</i>", "`Code` & ~Co~", "**Bold**"] },
  { "kind": "text", "description": "Words", "body": "Plain {bold} words" }
] })");
    // The event must repeat the card's, or the header built from these facts will not match.
    const SReportFacts facts{"*Night* of _Stars_", federation.m_name, federation.m_website,
                             federation.m_backgroundColor, federation.m_fontColor};
    // Both runs use seed 3 so that they tell the same show; with different seeds the word
    // comparison at the end would mean nothing.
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
    // "<ol" and "<a " are left open because they may carry attributes: an unescaped "3. Ace" can
    // give <ol start="3">. The "<i>" in a wrestler's name does not match, as it must arrive as
    // "&lt;i&gt;".
    for (const char* tag : {"<em>", "<code>", "<h1>", "<h2>", "<li>", "<ol", "<ul>", "<a ", "<i>"})
        EXPECT_EQ(html.find(tag), std::string::npos) << tag;
    // The report's own bold and quotes must still render, so escaping everything would not pass
    // either.
    EXPECT_NE(html.find("<strong>"), std::string::npos);
    EXPECT_NE(html.find("<blockquote>"), std::string::npos);
    // Here "**" need not be removed from the text report, since cmark has already told bold from
    // literal stars.
    EXPECT_EQ(Words(EReportFormat::Html, html),
              Words(EReportFormat::Text, Body(kTextFormat, facts, Read(root + "show.txt"))));

    // Header and footer rendered: the event a heading, the federation a link.
    const std::string whole = Cmark(root + "show.md");
    EXPECT_NE(whole.find("<h1>*Night* of _Stars_</h1>"), std::string::npos) << whole;
    EXPECT_NE(whole.find("<a href=\"http://example.org/a_%28b%29\">Fed_*_Of_*_Stars</a>"),
              std::string::npos);
}

} // namespace
} // namespace qorv::test
