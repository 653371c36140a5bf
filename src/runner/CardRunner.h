#pragma once
// Running a card: the whole run from the seeding to the saved report, to a path given; it
// asks nothing (the desktop's chooser and questions around it are shell/RunCardFlow's).

#include "narration/MatchContext.h"
#include "narration/ReportFormat.h"
#include "pages/Recap.h"
#include "pages/ResultsLedger.h"
#include "pages/StoredShow.h"
#include "platform/Desktop.h"
#include "runner/Rating.h"

#include <optional>
#include <string>
#include <vector>

namespace qorv {

class CCard;
class CFederation;
struct CCardEntry;
struct CMatchContext;
struct SMatchOutcome;

// The progress window's seam: the desktop shows the caption and the bar and pauses, the
// command line prints the caption, tests record them.
using IRunProgress = IRunEvents;

// Fills a run's context, one that ran before included: the card's format and event name
// (first 48 bytes), the report path, no gimmick, no block open, count-out count -1, and the
// crew taken from the federation (first referee, first four commentators, first commentator
// announcing).
void PrepareRunContext(CMatchContext& context, const CCard& card, const CFederation& federation,
                       const std::string& reportPath, const SRunSettings& settings);
// The same for a context just constructed, which has no gimmick, block, count-out count, bank
// or message yet.
void PrepareNewRunContext(CMatchContext& context, const CCard& card, const CFederation& federation,
                          const std::string& reportPath, const SRunSettings& settings);

// Why the report file cannot be created at `path` ("Could not save <path>: <reason>"), or
// nullopt when it can. Nothing is left behind by the check.
std::optional<std::string> CheckReportPath(const std::string& path);

// The progress dialog's run: seeds the run's generator, writes the header,
// every entry in card order with its heading, the footer, and saves the report to the
// context's m_reportPath, then appends the show to the results ledger of the program
// directory (a ledger that cannot be written is one of the run's messages). Each entry is preceded
// by its caption and a pause of 200 ms through the progress seam, the end by "100% done" and
// another pause.
// Whether a kept run keeps its show for other formats and the stored copy, or only its
// report in the card's format (written straight in it, without the show to render).
enum class EShowCopy { Kept, ReportOnly };

class CCardRunner {
public:
    CCardRunner(CMatchContext& context, CCard& card, CFederation& federation,
                IRunProgress* progress = nullptr);

    // Runs the whole card. nullopt when the report was saved, else the error text (the
    // report file could not be created or written, or the run was refused, see Refusal);
    // no entry runs when the file cannot be created.
    std::optional<std::string> Run();

    // The same run, seeded and drawn alike, with nothing written: no report is kept and no
    // title-history line is appended. The records and titles change in the federation as
    // in Run. The progress seam gets no captions, only each entry's outcome. Nothing is
    // noted for the results ledger (LedgerShow has no entries).
    void RunUnwritten();

    // Run without the saving: the report stays in ReportText for the caller to write; with
    // EShowCopy::ReportOnly the show (TakeShow) has no text.
    void RunKept(EShowCopy copy = EShowCopy::Kept);

    // Why the run stopped short: the entry (from 1) whose report passed kMaxReportBytes and
    // why; nothing of such a run is to be written. nullopt for a run that went through.
    const std::optional<std::string>& Refusal() const { return m_refusal; }

    // The report in the card's format, once the run went through.
    const std::string& ReportText() const { return m_text; }
    // The report text, handed over without a copy; the runner keeps none.
    std::string TakeReportText() { return std::move(m_text); }
    // The show as it is stored, to be written in any format, once the run went through.
    SStoredShow TakeShow() { return std::move(m_show); }
    // The title-history lines the run could not write, one message each.
    const std::vector<std::string>& HistoryFailures() const;
    // What the run has to tell the user, in order (see CMatchContext::m_messages).
    const std::vector<std::string>& Messages() const;
    int Index() const { return m_index; }
    // The show as the results ledger keeps it: who won what, how and where, so far.
    SLedgerShow LedgerShow() const;
    // The same with the entries moved out, for a caller done with the runner.
    SLedgerShow TakeLedgerShow();
    // Each entry's rating so far, by card entry (nullopt: a segment, a tournament, a match not
    // held), with its place on the card; and the show's rating of them.
    const std::vector<std::optional<SMatchRating>>& Ratings() const { return m_ratings; }
    const std::vector<ECardPlace>& Places() const { return m_places; }
    SShowRating ShowRating() const { return RateShow(m_ratings, m_places); }
    // The card entry of each entry of LedgerShow().
    const std::vector<int>& LedgerCards() const { return m_ledgerCards; }

private:
    // LedgerShow() without its entries.
    SLedgerShow LedgerHeading() const;
    // Seeds the generator, writes the header, every entry and the footer into m_report;
    // with `ledger`, notes each entry for the results ledger.
    void RunEntries(bool captions, bool ledger);
    // Rates entry `index` as it came out, and writes its stars when the run asks for them.
    void RateEntry(const CCardEntry& entry, int index);
    // Adds the show to the program directory's results ledger; a failure is a message.
    void AppendToLedger();

    CMatchContext& m_context;
    CCard& m_card;
    CFederation& m_federation;
    IRunProgress* m_progress;
    int m_index = 0;
    CReport m_report;
    std::string m_text; // the report rendered in the card's format
    SStoredShow m_show;
    std::optional<std::string> m_refusal;
    // What each entry of the run came to, for the results ledger.
    std::vector<SLedgerEntry> m_ledgerEntries;
    std::vector<int> m_ledgerCards;
    std::vector<std::optional<SMatchRating>> m_ratings;
    bool m_rate = true; // whether RateEntry rates
    std::vector<ECardPlace> m_places;
    std::vector<ECardPlace> m_cardPlaces; // every entry's, made at the first rating
    std::optional<double> m_rosterPush;   // the roster's mean push, found at the first rating
};

// Runs one entry by its kind: matches go to their flows, segments are written here; an
// unknown kind writes the error line.
void RunEntry(CCardEntry& entry, CMatchContext& context, CFederation& federation, CReport& report);

// The command line's run: the report goes to `reportPath`; no chooser and no question.
// The federation is marked changed once the entries run.
// Refuses an empty card and a report that cannot be created before anything runs.
// nullopt on success, else the error text. The title-history lines that could not be
// written (the report is saved all the same) go to `historyFailures` when given, what the
// run has to tell the user to `messages`.
std::optional<std::string> RunCardTo(CCard& card, CFederation& federation,
                                     const std::string& reportPath, const SRunSettings& settings,
                                     IRunProgress* progress = nullptr,
                                     std::vector<std::string>* historyFailures = nullptr,
                                     std::vector<std::string>* messages = nullptr);

// A run whose outputs are kept in memory, for a caller that writes them in its own order.
struct SKeptRun {
    std::string report;
    std::vector<std::string> historyLines;            // the title-history lines, not yet appended
    std::vector<std::string> messages;                // what the run has to tell the user
    SLedgerShow ledger;                               // the show's ledger line, not yet appended
    std::vector<std::optional<SMatchRating>> ratings; // by card entry, as CCardRunner::Ratings
    std::vector<ECardPlace> places;
    std::vector<int> ledgerCards; // the card entry of each of ledger.entries
    SStoredShow show;             // the show, to be written in any format or stored
};

// Writes the kept show's stored copy and its ledger line to the ledger at `ledgerPath`; what
// failed, one message each.
std::vector<std::string> AppendKeptShow(const std::string& ledgerPath, const SKeptRun& kept);

// Notes in `show` the stars its recap shows: each ledger entry's quarters (`cards` names the
// card entry of each), the show's rating and its match of the night.
void NoteStars(SStoredShow& show, const std::vector<int>& cards,
               const std::vector<std::optional<SMatchRating>>& ratings,
               const std::vector<ECardPlace>& places);

// A run's stars as its recap shows them, in `markup`'s form: each ledger entry's (`cards`
// names the card entry of each), the show's rating and its match of the night.
SRecapStars RecapStarsOf(const std::vector<int>& cards,
                         const std::vector<std::optional<SMatchRating>>& ratings,
                         const std::vector<ECardPlace>& places, const SReportFormat& markup);

// The command line's run: as RunCardTo, but nothing is written; the report and the
// title-history lines go to `kept`. Refuses an empty card, and a run whose report would
// pass kMaxReportBytes (CCardRunner::Refusal). nullopt on success, else the error text.
// With EShowCopy::ReportOnly, kept.show has no text: it serves no other format nor the ledger.
// `gimmicks` (taken) are the gimmick files read already, as booking left them: the run reads
// none of them again.
std::optional<std::string> RunCardKept(CCard& card, CFederation& federation,
                                       const std::string& reportPath, const SRunSettings& settings,
                                       SKeptRun& kept, IRunProgress* progress = nullptr,
                                       EShowCopy copy = EShowCopy::Kept,
                                       GimmickFiles gimmicks = {});

// The texts the run writes that are ours to choose.
inline constexpr const char* kNoEventsMessage = "You must have at least one event.";

} // namespace qorv
