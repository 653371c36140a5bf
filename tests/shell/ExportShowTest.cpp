// The desktop's show in several formats: Run Card writing more than one format from one run,
// and "Export…" of a kept show from its stored copy, through the scripted seam.

#include "shell/ExportShow.h"

#include "pages/ResultsLedger.h"
#include "roster/TextLines.h"
#include "runner/FlowFixture.h"
#include "shell/FedCommands.h"
#include "shell/RunCardFlow.h"

#include <filesystem>

namespace qorv::test {
namespace {

class ExportShowTest : public CFlowFixture {
protected:
    ExportShowTest() {
        CWrestler& ace = AddWrestler("Ace;The Ace");
        CWrestler& bolt = AddWrestler("Bolt");
        auto match = Match(kSingles, kNonTitleMatch, 0);
        SetWrestlers(*match, {&ace, &bolt});
        EXPECT_TRUE(card.Append(std::move(match)));
        EXPECT_TRUE(federation.Save(federation.m_path));
    }
    static std::string Text(const std::string& path) {
        std::string text;
        ReadWholeFile(path, text);
        return text;
    }
    // Runs the card into `path` (plain text) and saves the federation, which keeps the show.
    void RunAndKeep(const std::string& path) {
        card.m_format = &kTextFormat;
        seam.desktop.files.push_back(path);
        seam.desktop.answers.push_back(EAnswer::No); // not viewed
        ASSERT_TRUE(RunCard(card, federation, settings));
        seam.desktop.answers.push_back(EAnswer::Yes);
        ASSERT_TRUE(AskToSave(federation));
        seam.desktop.messages.clear();
        seam.desktop.choices.clear();
    }
    const std::string ledger = dir + "results/shows.jsonl";
};

TEST_F(ExportShowTest, OneRunWritesEveryFormatCheckedBesideTheReport) {
    // An earlier show's Markdown report is there already: it is kept, the new one is dated.
    const std::string earlier = dir + "results/night.md";
    ASSERT_TRUE(WriteFileSafely(earlier, "last week"));
    card.m_format = &kHtmlFormat;
    seam.desktop.files.push_back(dir + "results/night.htm");
    seam.desktop.answers.push_back(EAnswer::No);
    ASSERT_TRUE(RunCard(card, federation, settings, nullptr, {}, nullptr, nullptr,
                        {&kMarkdownFormat, &kResultsFormat}));
    EXPECT_EQ(seam.desktop.choices.size(), 1u) << "one chooser, for the first format";

    // One run: one waiting show, whose stored copy renders each file byte for byte.
    ASSERT_EQ(federation.m_waitingShows.size(), 1u);
    auto parsed = ParseStoredShow(federation.m_waitingShows[0].stored);
    ASSERT_TRUE(std::holds_alternative<SStoredShow>(parsed));
    const SStoredShow& show = std::get<SStoredShow>(parsed);
    const std::string dated = dir + "results/night_2026-01-01.md";
    const std::string recap = dir + "results/night.results.txt";
    EXPECT_EQ(Text(dir + "results/night.htm"), RenderStoredShow(show, kHtmlFormat));
    EXPECT_EQ(Text(dated), RenderStoredShow(show, kMarkdownFormat));
    EXPECT_EQ(Text(recap), RenderStoredShow(show, kResultsFormat));
    EXPECT_EQ(Text(earlier), "last week");
    ASSERT_FALSE(seam.desktop.messages.empty());
    EXPECT_EQ(seam.desktop.messages[0].text,
              "The show in the other formats:\n" + dated + " (night.md is taken)\n" + recap);

    // Saved, the ledger gets the one show.
    seam.desktop.answers.push_back(EAnswer::Yes);
    ASSERT_TRUE(AskToSave(federation));
    EXPECT_EQ(ReadLedger(ledger).shows.size(), 1u);
}

TEST_F(ExportShowTest, AKeptShowExportsInEachFormatAsItsStoredCopyRendersIt) {
    RunAndKeep(dir + "results/night.txt");
    const SLedger kept = ReadLedger(ledger);
    ASSERT_EQ(kept.shows.size(), 1u);
    auto stored = ReadStoredShow(ledger, kept.shows[0]);
    ASSERT_TRUE(std::holds_alternative<SStoredShow>(stored));
    const auto formats = ReportFormats();
    for (std::size_t i = 0; i < formats.size(); ++i) {
        const std::string path = dir + "out." + std::string(formats[i]->extension);
        seam.desktop.files.push_back(path);
        seam.desktop.filters.push_back(static_cast<int>(i));
        seam.desktop.answers.push_back(EAnswer::No);
        EXPECT_EQ(ExportLedgerShow(ledger, 1), path);
        EXPECT_EQ(Text(path), RenderStoredShow(std::get<SStoredShow>(stored), *formats[i]))
            << formats[i]->name;
    }
    // The chooser: every format, the show's own first, on the run's rule of names.
    const SFileChoice& choice = seam.desktop.choices.front();
    EXPECT_EQ(choice.filter, AllReportFormatsFilter());
    EXPECT_EQ(choice.initialFilter, 1);
    EXPECT_EQ(choice.initialName, "Test_Night.txt");
    EXPECT_EQ(choice.directory, dir + "results/");
    EXPECT_EQ(seam.desktop.messages.back().text, "Your File has been saved as\n" + dir +
                                                     "out.results.txt\nWould you like to view it?");

    // The chosen filter decides: a name with another format's extension gets its own.
    seam.desktop.files.push_back(dir + "post.txt");
    seam.desktop.filters.push_back(2); // the forum post
    EXPECT_EQ(ExportLedgerShow(ledger, 1), dir + "post.bbcode.txt");
    EXPECT_FALSE(std::filesystem::exists(dir + "post.txt"));
}

TEST_F(ExportShowTest, WhatCannotBeExportedIsSaidAndNothingIsWrittenOver) {
    RunAndKeep(dir + "results/night.txt");
    const SLedger kept = ReadLedger(ledger);
    ASSERT_EQ(kept.shows.size(), 1u);
    const std::string ledgerBytes = Text(ledger);
    const std::string storedPath = StoredShowPath(ledger, kept.shows[0].stored);
    const std::string storedBytes = Text(storedPath);

    // The ledger and the stored copy, reached through links with a report's name.
    std::filesystem::create_symlink(ledger, dir + "ledger.htm");
    std::filesystem::create_symlink(storedPath, dir + "stored.htm");
    for (const char* name : {"ledger.htm", "stored.htm"}) {
        seam.desktop.files.push_back(dir + name);
        seam.desktop.filters.push_back(0);
        seam.desktop.messages.clear();
        EXPECT_FALSE(ExportLedgerShow(ledger, 1));
        ASSERT_EQ(seam.desktop.messages.size(), 1u);
        EXPECT_NE(seam.desktop.messages[0].text.find(", which the export reads"), std::string::npos)
            << seam.desktop.messages[0].text;
    }
    EXPECT_EQ(Text(ledger), ledgerBytes);
    EXPECT_EQ(Text(storedPath), storedBytes);
    // Nor a federation's title history, which a text report's name can take.
    ASSERT_TRUE(std::filesystem::exists(federation.m_path));
    seam.desktop.files.push_back(federation.m_path + ".txt");
    seam.desktop.filters.push_back(1);
    seam.desktop.messages.clear();
    EXPECT_FALSE(ExportLedgerShow(ledger, 1));
    ASSERT_EQ(seam.desktop.messages.size(), 1u);
    EXPECT_NE(seam.desktop.messages[0].text.find("would replace the title history of"),
              std::string::npos)
        << seam.desktop.messages[0].text;

    // A show of an older program has no stored copy; a damaged copy is refused.
    SLedgerShow older = kept.shows[0];
    older.stored.clear();
    ASSERT_TRUE(WriteFileSafely(ledger, ledgerBytes + LedgerLine(older)));
    seam.desktop.messages.clear();
    EXPECT_FALSE(ExportLedgerShow(ledger, 2));
    ASSERT_EQ(seam.desktop.messages.size(), 1u);
    EXPECT_EQ(seam.desktop.messages[0].text,
              "Show 2, Test Night of 2026-01-01, cannot be exported: the show has no stored "
              "copy: it was run by an older program");
    ASSERT_TRUE(WriteFileSafely(storedPath, storedBytes.substr(0, storedBytes.size() / 2)));
    seam.desktop.messages.clear();
    EXPECT_FALSE(ExportLedgerShow(ledger, 1));
    ASSERT_EQ(seam.desktop.messages.size(), 1u);
    EXPECT_NE(seam.desktop.messages[0].text.find("damaged"), std::string::npos)
        << seam.desktop.messages[0].text;
    EXPECT_TRUE(seam.desktop.choices.size() == 3u) << "no chooser for a show that cannot go";
}

} // namespace
} // namespace qorv::test
