// The desktop's "R&un Card" through the scripted seam: the empty card, the report chooser,
// a report that cannot be created, the "view it?" question, and the show's results that
// wait for the federation's save.

#include "shell/RunCardFlow.h"

#include "narration/ReportName.h"
#include "pages/ResultsLedger.h"
#include "pages/StoredShow.h"
#include "roster/TextLines.h"
#include "runner/FlowFixture.h"
#include "shell/FedCommands.h"
#include "shell/TitleHistoryList.h"

namespace qorv::test {
namespace {

// The card, federation, settings, seam and working folder come from the base fixture. A test
// queues the file chooser's results and the answers to questions in the seam before a run, then
// reads back what was asked, said and opened.
class RunCardFlowTest : public CFlowFixture {
protected:
    static std::string ReadText(const std::string& path) {
        std::string text;
        ReadWholeFile(path, text);
        return text;
    }
    // Adds the simplest entry that gets a card past the check for at least one event.
    void AddText(const std::string& description, const std::string& body) {
        auto entry = std::make_unique<CCardEntry>();
        entry->m_kind = kTextBlock;
        entry->m_listText = description;
        entry->m_textBody = body;
        EXPECT_TRUE(card.Append(std::move(entry)));
    }
};

TEST_F(RunCardFlowTest, AReportThatCannotBeCreatedIsSaidAndNotCalledSaved) {
    auto entry = std::make_unique<CCardEntry>();
    entry->m_kind = kCommercialBreak; // com.dat is missing: it would say so
    entry->m_listText = kListTextCommercial;
    ASSERT_TRUE(card.Append(std::move(entry)));
    const std::string bad = dir + "no-such-folder/night.htm";
    // The chooser hands over a path whose folder does not exist, so creating the report fails. The
    // commercial break would add a message of its own if it were run; the single message expected
    // below therefore shows that the run stops before the entries.
    seam.desktop.files.push_back(bad);
    EXPECT_FALSE(RunCard(card, federation, settings));
    ASSERT_EQ(seam.desktop.messages.size(), 1u);
    EXPECT_EQ(seam.desktop.messages[0].text,
              "Could not save " + bad + ": no such file or directory");
    EXPECT_TRUE(seam.desktop.opened.empty());
    EXPECT_FALSE(std::filesystem::exists(bad));
}

TEST_F(RunCardFlowTest, DesktopRunAsksForTheFileAndOffersToOpenIt) {
    EXPECT_FALSE(RunCard(card, federation, settings));
    ASSERT_EQ(seam.desktop.messages.size(), 1u);
    EXPECT_EQ(seam.desktop.messages[0].text, "You must have at least one event.");
    // The empty card is refused before the chooser is shown, which is why no file had to be queued
    // for this call.
    EXPECT_TRUE(seam.desktop.choices.empty());
    EXPECT_FALSE(card.m_hasRun);

    AddText("Backstage", "hi");
    seam.desktop.messages.clear();
    // An empty optional stands for a chooser closed without a file. The run then returns false and
    // the card does not count as run.
    seam.desktop.files.push_back(std::nullopt); // cancelled
    EXPECT_FALSE(RunCard(card, federation, settings));
    EXPECT_FALSE(card.m_hasRun);

    struct SCase {
        bool forWeb;
        const char* filter;
        const char* initial;
        const char* ext;
    };
    // The card's format alone decides the filter, the extension and the ending of the suggested
    // name. The event "Test Night" becomes "Test_Night.htm" in the first pass and "Test_Night.txt"
    // in the second.
    for (const SCase& c :
         {SCase{true, "Hypertext Document (*.htm)|*.htm||", "Test_Night.htm", "htm"},
          SCase{false, "Text Document (*.txt)|*.txt||", "Test_Night.txt", "txt"}}) {
        card.m_format = c.forWeb ? &kHtmlFormat : &kTextFormat;
        const std::string path = dir + "results/out." + c.ext;
        // The seam keeps adding to these lists, so they are emptied in each pass; otherwise the
        // counts of one below would also include the earlier calls.
        seam.desktop.choices.clear();
        seam.desktop.messages.clear();
        seam.desktop.opened.clear();
        seam.desktop.files.push_back(path);
        seam.desktop.answers.push_back(EAnswer::Yes);
        EXPECT_TRUE(RunCard(card, federation, settings));
        ASSERT_EQ(seam.desktop.choices.size(), 1u);
        EXPECT_EQ(seam.desktop.choices[0].filter, c.filter);
        EXPECT_EQ(seam.desktop.choices[0].initialName, c.initial);
        EXPECT_EQ(seam.desktop.choices[0].directory, dir + "results/");
        EXPECT_EQ(seam.desktop.choices[0].defaultExt, c.ext);
        ASSERT_EQ(seam.desktop.messages.size(), 1u);
        EXPECT_EQ(seam.desktop.messages[0].text,
                  "Your File has been saved.\nWould you like to view it?");
        EXPECT_EQ(seam.desktop.opened, std::vector<std::string>{path});
        EXPECT_TRUE(card.m_hasRun);
        EXPECT_TRUE(std::filesystem::exists(path));
    }
}

TEST_F(RunCardFlowTest, TheChooserOffersTheEventsNameWhereTheLastReportWent) {
    card.m_eventName = "Harbor Havoc: Night 2";
    card.m_format = &kTextFormat;
    SFileChoice choice = ReportFileChoice(card);
    // The expected name comes from DefaultReportName, so the test ties the chooser to that rule
    // without repeating how the colon and the spaces are treated.
    EXPECT_EQ(choice.initialName, DefaultReportName(card.m_eventName, ".txt"));
    EXPECT_EQ(choice.directory, dir + "results/");
    // A folder passed in replaces the default results folder.
    choice = ReportFileChoice(card, "/srv/shows/");
    EXPECT_EQ(choice.directory, "/srv/shows/");

    // The run hands back where the report went and leaves the federation changed.
    AddText("Backstage", "hi");
    federation.m_changed = 0;
    const std::string path = dir + "results/kept.txt";
    seam.desktop.files.push_back(path);
    seam.desktop.answers.push_back(EAnswer::No);
    std::string saved;
    EXPECT_TRUE(RunCard(card, federation, settings, nullptr, dir + "results/", &saved));
    EXPECT_EQ(saved, path);
    // One text block without any match is enough to mark the federation, and answering No to
    // viewing the report neither fails the run nor clears the path handed back.
    EXPECT_EQ(federation.m_changed, 1);
}

TEST_F(RunCardFlowTest, AShowsResultsWaitForTheSaveAndAreDroppedWithNo) {
    CWrestler& ace = AddWrestler("Ace;The Ace");
    CWrestler& bolt = AddWrestler("Bolt");
    auto world = std::make_unique<CTitle>();
    world->m_name = "World";
    ASSERT_TRUE(federation.AddTitle(std::move(world)));
    auto entry = Match(kSingles, "World", 0);
    SetWrestlers(*entry, {&ace, &bolt});
    ASSERT_TRUE(card.Append(std::move(entry)));
    // Saved first, so that the federation file exists without the show's results and whatever
    // changes afterwards comes from the runs.
    ASSERT_TRUE(federation.Save(federation.m_path));
    const std::string history = federation.m_path + ".txt";
    const std::string ledger = dir + "results/shows.jsonl";
    // Each run uses up one queued file and one answer. All of them write the same night.txt, so
    // the file holds the report of the latest run.
    auto run = [&] {
        seam.desktop.files.push_back(dir + "results/night.txt");
        seam.desktop.answers.push_back(EAnswer::No); // do not view it
        EXPECT_TRUE(RunCard(card, federation, settings));
    };

    // Yes: the records, the history line (first alternative) and the ledger line, together.
    run();
    // A run writes its report at once, but the title history and the ledger are not touched until
    // the federation is saved.
    EXPECT_FALSE(std::filesystem::exists(history));
    EXPECT_FALSE(std::filesystem::exists(ledger));
    EXPECT_EQ(CTitleHistoryList(federation).WaitingLines(),
              std::vector<std::string>{"Ace wins World title on 1/1/2026 (waits for Save)"});
    EXPECT_EQ(SaveChangesQuestion(federation),
              "Fed has changed. Save changes?\nThe results of Test Night \u2014 1 title change "
              "\u2014 are not saved yet.");
    // Drops the question about viewing the report, so that the count after AskToSave covers the
    // save alone.
    seam.desktop.messages.clear();
    seam.desktop.answers.push_back(EAnswer::Yes);
    EXPECT_TRUE(AskToSave(federation));
    EXPECT_EQ(seam.desktop.messages.size(), 1u) << "only the question";
    EXPECT_EQ(History(), std::vector<std::string>{"Ace wins World title on 1/1/2026"});
    const SLedger kept = ReadLedger(ledger);
    ASSERT_EQ(kept.shows.size(), 1u);
    // The stored show goes with its line, and gives the report back.
    const auto stored = ReadStoredShow(ledger, kept.shows[0]);
    ASSERT_TRUE(std::holds_alternative<SStoredShow>(stored));
    // Rendering the stored show in the card's format has to give the same text as the report
    // written during the run.
    EXPECT_EQ(RenderStoredShow(std::get<SStoredShow>(stored), *card.m_format),
              ReadText(dir + "results/night.txt"));
    // Nothing is left waiting, so a further save has no results of this show to write.
    EXPECT_TRUE(federation.m_waitingShows.empty());
    EXPECT_FALSE(federation.m_changed);
    // Loaded from disk into a second federation, because the one in memory could hold the title
    // without its having been saved.
    CFederation saved;
    ASSERT_TRUE(saved.Load(federation.m_path));
    EXPECT_TRUE(saved.m_wrestlers[saved.FindWrestler("Ace")]->HoldsTitle("World"));

    // No: the history and the ledger stay as they were.
    const std::string fedBefore = ReadText(federation.m_path);
    run();
    // Two shows now wait, and the question has a line for each. Ace already holds the World title
    // from the first show, so his further wins change no title and the lines carry no count of
    // title changes.
    run();
    EXPECT_EQ(SaveChangesQuestion(federation),
              "Fed has changed. Save changes?\nThe results of Test Night are not saved yet."
              "\nThe results of Test Night are not saved yet.");
    seam.desktop.answers.push_back(EAnswer::No);
    // With No the call still succeeds, and the waiting results are given up together with the old
    // federation.
    EXPECT_TRUE(NewFederation(federation));
    EXPECT_EQ(ReadText(history), "Ace wins World title on 1/1/2026\n");
    EXPECT_EQ(ReadLedger(ledger).shows.size(), 1u);
    // Counts the files in the folder of stored shows; the default iterator marks the end. One is
    // left, from the saved show, so the two dropped runs stored none.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir + "results/shows"),
                            std::filesystem::directory_iterator()),
              1);
    // The path is written out because federation has just been through NewFederation, and its
    // m_path need not name the old file any more.
    EXPECT_EQ(ReadText(dir + "fed.qfd"), fedBefore);
}

} // namespace
} // namespace qorv::test
