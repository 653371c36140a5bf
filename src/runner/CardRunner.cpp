/*
 * Runs a card from its first entry to its last and turns the result into a report, a stored show,
 * ratings and ledger entries. RunEntries seeds the random numbers, sends each entry through
 * RunEntry to the flow for its kind, and notes the outcome before the next entry replaces it. The
 * flows share one context, which holds the current outcome, gimmick, format and messages.
 * RunCardTo saves the report and then the ledger, while RunCardKept hands everything back in
 * memory for AppendKeptShow to store later. RunUnwritten plays the same entries with a report that
 * discards its text.
 */
#include "runner/CardRunner.h"

#include "card/Card.h"
#include "card/CardFile.h"
#include "card/Hints.h"
#include "formats/ShowStream.h"
#include "narration/MatchContext.h"
#include "narration/ReportName.h"
#include "pages/Recap.h"
#include "platform/Desktop.h"
#include "platform/Program.h"
#include "platform/Seam.h"
#include "roster/Federation.h"
#include "roster/Random.h"
#include "roster/Text.h"
#include "roster/TextLines.h"
#include "runner/BattleRoyal.h"
#include "runner/FlowSteps.h"
#include "runner/ReportLimit.h"
#include "runner/Segments.h"
#include "runner/SinglesFlows.h"
#include "runner/TagFlows.h"
#include "runner/Tournament.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

namespace qorv {

namespace {

std::string PercentCaption(int index, int count) {
    // Cut down to a whole number, so entry 1 of 3 gives 33.33 and shows 33%. The count must not be
    // zero; the loop that calls this does not run for an empty card. The caption for 100% comes
    // from RunKept.
    const int percent = static_cast<int>(static_cast<double>(index) * 100.0 / count);
    return std::to_string(percent) + "% done";
}

// A tag match booked "Let Qorv book the match": the last pin option, else the last
// submission option, else one drawn.
void RunTagMatchWithFinish(CCardEntry& entry, CMatchContext& context, CFederation& federation,
                           CReport& report) {
    if (entry.m_forcedWay != kWayAuto) {
        RunTagMatch(entry, context, federation, report);
        return;
    }
    // Zero stands for no option of that way, which is what lets the choice fall through from pin
    // to submission to a draw.
    int taken = LastOptionOfWay(entry, kWayPin);
    if (taken == 0)
        taken = LastOptionOfWay(entry, kWaySubmission);
    if (taken != 0)
        TakeOption(entry, taken);
    else
        DrawOption(entry, context.m_random);
    RunTagMatch(entry, context, federation, report);
    // Set back to automatic in case the choice or the match changed it, so the card keeps its
    // booking and the next run chooses afresh.
    entry.m_forcedWay = kWayAuto;
}

void RunBattleRoyalKeepingBooking(CCardEntry& entry, CMatchContext& context,
                                  CFederation& federation, CReport& report) {
    // The list is copied because the battle royal removes men from it as they are eliminated.
    // Without putting it back, the names noted after the match would be the survivor's alone, and
    // a second run of the card would start with one man.
    const auto wrestlers = entry.m_wrestlers;
    const int count = entry.m_wrestlerCount;
    RunBattleRoyal(entry, context, federation, report);
    entry.m_wrestlers = wrestlers;
    entry.m_wrestlerCount = count;
}

} // namespace

namespace {

// The entry's kind, participants and title as booked, before the run moves them about.
SLedgerEntry LedgerEntryBefore(const CCardEntry& entry) {
    SLedgerEntry noted;
    if (entry.m_kind >= 0 && entry.m_kind < kEntryKindCount)
        noted.kind = kCardFileKindNames[entry.m_kind];
    // This range test and the one for battle royals below rest on the order of the kind constants,
    // so a new kind has to be placed with both in mind. NoteNamesAfter uses the same tests and
    // must change along with them.
    const bool teams = entry.m_kind >= kTag && entry.m_kind <= kTagElimination;
    if (teams) {
        for (int t = 0; t < std::clamp(entry.m_teamCount, 0, kMaxEntryTeams); ++t)
            if (entry.m_teams[t])
                noted.participants.push_back(entry.m_teams[t]->m_name);
    } else if (entry.m_kind <= kBattleRoyal || entry.m_kind == kTournament) {
        // A tournament is read from eight fixed slots whatever its wrestler count says. For other
        // kinds the count is held to the size of the list. Empty slots are skipped in both cases.
        const int count = entry.m_kind == kTournament
                              ? 8
                              : std::clamp(entry.m_wrestlerCount, 0, kMaxEntryWrestlers);
        for (int w = 0; w < count; ++w)
            if (entry.m_wrestlers[w])
                noted.participants.push_back(entry.m_wrestlers[w]->FirstName());
    }
    // An empty title marks a match with none at stake, and NoteNamesAfter relies on that before it
    // looks for a champion.
    if (!noted.participants.empty() && entry.m_title != kNonTitleMatch)
        noted.title = entry.m_title;
    return noted;
}

void NoteOutcome(const CMatchContext& context, SLedgerEntry& noted) {
    // No participants means the entry was no match, such as a text block, so there is no outcome
    // to note.
    if (noted.participants.empty())
        return;
    const SMatchOutcome& outcome = context.m_outcome;
    if (outcome.winner)
        noted.winner = outcome.winner->FirstName();
    else if (outcome.winningTeam)
        noted.winner = outcome.winningTeam->m_name;
    if (outcome.way >= 0 && outcome.way < 5)
        noted.way = kFinishWayNames[outcome.way];
    // The location is an index into the gimmick now loaded in the context, so this has to run
    // before another entry loads its own. An index outside the list leaves the location unset.
    const auto& locations = context.m_gimmick.m_locations;
    if (outcome.location >= 0 && static_cast<std::size_t>(outcome.location) < locations.size())
        noted.location = locations[outcome.location].m_name;
    noted.titleChanged = outcome.titleChanged;
}

// The names the report went on with and the title's holder after the match: a loser's
// display name stays as the match last drew it, the winner's as the finish noted it.
void NoteNamesAfter(const CCardEntry& entry, const SMatchOutcome& outcome, SLedgerEntry& noted) {
    if (noted.participants.empty())
        return;
    const bool teams = entry.m_kind >= kTag && entry.m_kind <= kTagElimination;
    if (teams) {
        for (int t = 0; t < std::clamp(entry.m_teamCount, 0, kMaxEntryTeams); ++t) {
            const CTeam* team = entry.m_teams[t];
            if (!team)
                continue;
            // Teams and wrestlers are walked as in LedgerEntryBefore, with the same counts and the
            // same skipping of empty slots. Shown name number k therefore belongs to participant
            // number k, provided the entry's list is as it was before the run.
            noted.shownNames.push_back(team->m_name);
            if (!noted.title.empty() && team->HoldsTitle(noted.title))
                noted.champion = team->m_name;
        }
    } else {
        const int count = entry.m_kind == kTournament
                              ? 8
                              : std::clamp(entry.m_wrestlerCount, 0, kMaxEntryWrestlers);
        for (int w = 0; w < count; ++w) {
            const CWrestler* wrestler = entry.m_wrestlers[w];
            if (!wrestler)
                continue;
            // The winner's display name may have changed since the finish, so the name noted in
            // the outcome is preferred for him when there is one.
            const bool won = wrestler == outcome.winner && !outcome.shownWinner.empty();
            noted.shownNames.push_back(won ? outcome.shownWinner : wrestler->m_displayName);
            if (!noted.title.empty() && wrestler->HoldsTitle(noted.title))
                noted.champion = wrestler->FirstName();
        }
    }
    if (outcome.winner)
        noted.shownWinner =
            outcome.shownWinner.empty() ? outcome.winner->m_displayName : outcome.shownWinner;
    else if (outcome.winningTeam)
        noted.shownWinner = outcome.winningTeam->m_name;
    // A title change settles the matter: the winner's name replaces a holder found above. With no
    // change and no holder among the participants, the champion stays unset.
    if (noted.titleChanged && !noted.winner.empty())
        noted.champion = noted.winner;
}

SLedgerRating LedgerRatingOf(const SMatchRating& rating) {
    // The group of each term is turned into its name here, so the ledger entry carries words that
    // can be read without the rating code.
    SLedgerRating kept{rating.version, rating.points, rating.quarters, WhyWords(rating), {}};
    for (const SRatingTerm& term : rating.terms)
        kept.terms.push_back({RatingGroupName(term.group), term.name, term.words, term.points});
    return kept;
}

} // namespace

// Fills in what a run takes from the card, federation and settings, and leaves the rest of the
// context alone, so it is meant for a context just made. One that has already been through a run
// needs PrepareRunContext.
void PrepareNewRunContext(CMatchContext& context, const CCard& card, const CFederation& federation,
                          const std::string& reportPath, const SRunSettings& settings) {
    context.m_settings = settings;
    context.m_random.Observe(settings.drawObserver);
    // The path is kept whole: a clipped path would name another file.
    context.m_reportPath = reportPath;
    context.m_eventName = ClipText(card.m_eventName, CMatchContext::kEventNameWidth);
    context.m_format = card.m_format;

    // The referee and commentators are plain pointers to objects the federation owns, so the
    // federation must outlive the context. The referee is null if there is none.
    context.m_referee = federation.m_refereeCount > 0 ? federation.m_referees[0].get() : nullptr;
    // All four slots are written, with null past the federation's count, so no commentator from an
    // earlier run lingers. The speaker and the announcer both start as the first one and are null
    // when there are none.
    for (int k = 0; k < 4; ++k) {
        context.m_commentators[k] =
            k < federation.m_commentatorCount ? federation.m_commentators[k].get() : nullptr;
    }
    context.m_speaker = context.m_commentators[0];
    context.m_lastSpeaker = nullptr;
    context.m_announcer = context.m_commentators[0];
    context.m_includeCommentary = federation.m_includeCommentary != 0;
}

void PrepareRunContext(CMatchContext& context, const CCard& card, const CFederation& federation,
                       const std::string& reportPath, const SRunSettings& settings) {
    // The shared part comes first, then whatever an earlier run may have left behind is reset: the
    // gimmick, an open block, the count-out, cached text, commercials and collected failures.
    PrepareNewRunContext(context, card, federation, reportPath, settings);
    context.m_gimmick = CGimmick();
    context.m_blockOpen = false;
    context.m_countOutCount = -1;
    context.m_bankCache.clear();
    context.m_commercials.reset();
    context.m_historyFailures.clear();
    context.m_messages.clear();
}

std::optional<std::string> CheckReportPath(const std::string& path) {
    // An empty path is reported as a file that does not exist, before a writer is made for it.
    if (path.empty())
        return CouldNotSave(path, ErrorReason(ENOENT));
    // The report is written through a temporary file beside it: that file must be possible,
    // and the target must be one a save may replace. The probe leaves nothing behind.
    CSafeFileWriter probe(path);
    if (!probe.Write({}))
        return CouldNotSave(path, probe.Error());
    return std::nullopt;
}

// The context, card and federation are held by reference and must outlive the runner. The progress
// pointer may be null, and is tested before each use.
CCardRunner::CCardRunner(CMatchContext& context, CCard& card, CFederation& federation,
                         IRunProgress* progress)
    : m_context(context), m_card(card), m_federation(federation), m_progress(progress) {}

std::optional<std::string> CCardRunner::Run() {
    // Checked before the entries run, because they change records and titles and a report that
    // could not be saved would come too late.
    if (auto error = CheckReportPath(m_context.m_reportPath))
        return error;
    RunKept();
    if (m_refusal)
        return m_refusal;
    std::string reason;
    const bool saved = WriteFileSafely(m_context.m_reportPath, m_text, &reason);
    if (!saved)
        return CouldNotSave(m_context.m_reportPath, reason);
    // The ledger is written only after the report is saved, so a refused run or a failed save adds
    // no show to it. Trouble with the ledger itself ends up in the messages and does not make the
    // run fail.
    AppendToLedger();
    return std::nullopt;
}

void CCardRunner::RunKept(EShowCopy copy) {
    const SReportFormat& format = *m_context.m_format;
    // The show is written once in no format and rendered in the card's: the same text as a
    // run written in that format, and every other format from the same run. A run that
    // needs only the card's format (a recap needs the show) writes it straight.
    const bool direct = copy == EShowCopy::ReportOnly && !format.recapMarkup;
    if (direct) {
        m_report = CReport(format, m_federation.m_blockFormat != 0);
    } else {
        // The match flows read the format from the context, so it has to change together with the
        // report.
        m_context.m_format = &kShowStreamFormat;
        m_report = CReport(kShowStreamFormat.fragments, kShowStreamFormat);
    }
    RunEntries(true, true);
    // Put back before the refusal is looked at, so the caller gets its own format back on either
    // path. LedgerShow below also takes the format's name from the context and would otherwise
    // record the stream format.
    m_context.m_format = &format;
    if (m_refusal)
        return;
    std::string written = m_report.TakeText();
    // A run written straight into the card's format stores no show text, since what it wrote
    // cannot serve other formats. The ledger heading and entries are filled in either way.
    m_show = SStoredShow{m_context.m_eventName,
                         m_federation.m_name,
                         m_federation.m_website,
                         m_federation.m_backgroundColor,
                         m_federation.m_fontColor,
                         m_federation.m_blockFormat != 0,
                         direct ? std::string() : std::move(written),
                         LedgerShow(),
                         {},
                         {},
                         -1};
    // The stars go into the show before it is rendered, because the renderer is given nothing but
    // the show and the format.
    NoteStars(m_show, m_ledgerCards, m_ratings, m_places);
    m_text = direct ? std::move(written) : RenderStoredShow(m_show, format);
    if (m_progress)
        m_progress->Caption("100% done");
    if (m_progress)
        m_progress->Pause(200);
}

SLedgerShow CCardRunner::LedgerShow() const {
    SLedgerShow show = LedgerHeading();
    show.entries = m_ledgerEntries;
    return show;
}

// Moves the entries out where LedgerShow copies them, so a later LedgerShow on this runner has a
// heading but no entries. The clear is needed because a vector that was moved from has no promised
// content.
SLedgerShow CCardRunner::TakeLedgerShow() {
    SLedgerShow show = LedgerHeading();
    show.entries = std::move(m_ledgerEntries);
    m_ledgerEntries.clear();
    return show;
}

SLedgerShow CCardRunner::LedgerHeading() const {
    SLedgerShow show;
    show.federation = m_federation.m_name;
    show.event = m_context.m_eventName;
    show.date = IsoDate(m_context.m_settings.date);
    show.format = (*m_context.m_format).name;
    show.report = m_context.m_reportPath;
    show.seed = m_context.m_settings.seed;
    return show;
}

void CCardRunner::AppendToLedger() {
    const std::string path = LedgerPath(m_context.m_settings.programDir);
    // The ledger's path depends on the program directory in the settings, not on where the report
    // was saved.
    const SShowToKeep show = PrepareKeptShow(path, LedgerShow(), m_show);
    for (std::string& failure : KeepShow(path, show.storedPath, show.stored, show.ledgerLine))
        m_context.m_messages.push_back(std::move(failure));
}

// Plays the whole card without keeping text, ledger entries or title history. Wrestlers and titles
// in the federation still change as the entries run, and results reach the caller through the
// progress object's EntryRun.
void CCardRunner::RunUnwritten() {
    m_report = CReport::Discarding((*m_context.m_format), m_federation.m_blockFormat != 0);
    const bool keep = m_context.m_keepTitleHistory;
    m_context.m_keepTitleHistory = false;
    // A run that is only counted rates its matches only when the ratings were asked for.
    m_rate = m_context.m_settings.ratings;
    m_context.m_tallyMoves = m_rate;
    // Drawn names are wanted in this run only if somebody observes the draws.
    m_context.m_showDrawnNames = m_context.m_random.Observed();
    RunEntries(false, false);
    // These three flags go back to true and not to an earlier value; only the title history
    // setting is remembered. A caller that had set them otherwise must set them again.
    m_context.m_showDrawnNames = true;
    m_context.m_tallyMoves = true;
    m_rate = true;
    m_context.m_keepTitleHistory = keep;
}

void CCardRunner::RateEntry(const CCardEntry& entry, int index) {
    // Found once a run: no entry changes its kind while the card runs.
    if (m_cardPlaces.empty())
        m_cardPlaces = CardPlacesOf(m_card);
    // The place is noted before the test for ratings, so it is known even for a run that rates
    // nothing. RunEntries must have sized the places and ratings to the card first, as both are
    // written by index.
    m_places[index] = static_cast<std::size_t>(index) < m_cardPlaces.size()
                          ? m_cardPlaces[static_cast<std::size_t>(index)]
                          : ECardPlace::Middle;
    if (!m_rate)
        return;
    // Worked out at the first entry rated and then kept for the runner's life, so later matches
    // are measured against the same figures.
    if (!m_rosterPush)
        m_rosterPush = RosterPush(m_federation);
    const auto input =
        RatingInputOf(entry, m_context.m_outcome, m_federation, m_places[index], m_rosterPush);
    // Without input the entry has no rating and its slot stays empty.
    if (!input)
        return;
    m_ratings[index] = RateMatch(*input);
    // The rating is kept either way; the setting decides only whether it is printed under the
    // match.
    if (!m_context.m_settings.ratings)
        return;
    CReport& report = m_report;
    // The stars and the dash are the format's own; only the words go through its escape.
    const SReportFormat& format = *m_context.m_format;
    report << report.Bold() << "Rating:" << report.BoldEnd() << " "
           << StarsText(format, m_ratings[index]->quarters);
    if (const std::string words = WhyWords(*m_ratings[index]); !words.empty())
        report << StarsDash(format) << Name(words);
    report << report.LineBreak() << report.LineBreak();
}

void CCardRunner::RunEntries(bool captions, bool ledger) {
    // Seeding twice from the same second gives the same numbers; the extra rounds make the
    // start of the sequence depend on a first draw.
    CRandom& random = m_context.m_random;
    const std::uint32_t seed = m_context.m_settings.Seed();
    random.Seed(seed);
    int counter = 0;
    int drawn = random.Draw(15);
    while (counter < drawn) {
        random.Seed(seed);
        ++counter;
        drawn = random.Draw(15);
    }

    CReport& report = m_report;
    const SReportFormat& format = (*m_context.m_format);
    const SReportFacts facts{m_context.m_eventName, m_federation.m_name, m_federation.m_website,
                             m_federation.m_backgroundColor, m_federation.m_fontColor};
    // A report that keeps nothing is never full: its header and footer need not be made.
    if (report.Keeps())
        report << format.header(facts);

    // Held to the size of the card's entry list, so a count outside it cannot lead the loop past
    // the end.
    const int count = std::clamp(m_card.m_entryCount, 0, kMaxEntries);
    m_index = 0;
    m_ledgerEntries.clear();
    m_ledgerCards.clear();
    // One slot per card entry, so ratings and places are found by card index even where an entry
    // is empty or has no rating.
    m_ratings.assign(count, std::nullopt);
    m_places.assign(count, ECardPlace::Middle);
    m_refusal.reset();
    // Turning captions off silences the captions, positions and pauses, but EntryRun below still
    // goes to the progress object.
    IRunProgress* const shown = captions ? m_progress : nullptr;
    if (shown)
        shown->Position(0, count);
    for (int i = 0; i < count; ++i) {
        if (shown)
            shown->Caption(PercentCaption(i, count));
        if (shown)
            shown->Pause(200);
        CCardEntry* entry = m_card.m_entries[i].get();
        if (entry) {
            if (m_federation.m_matchHeadings) {
                report << report.LineBreak() << report.Center() << report.Bold()
                       << Name(entry->m_listText) << report.BoldEnd() << report.CenterEnd()
                       << report.LineBreak() << report.LineBreak();
            }
            // Cleared for each entry, since otherwise a text block after a match would seem to
            // have that match's winner.
            m_context.m_outcome = SMatchOutcome{};
            if (ledger) {
                // The booking has to be noted before the entry runs, and the outcome, names and
                // rating afterwards. The rating comes last because it is worked out from the
                // finished outcome and then copied into the noted entry.
                SLedgerEntry noted = LedgerEntryBefore(*entry);
                RunEntry(*entry, m_context, m_federation, report);
                NoteOutcome(m_context, noted);
                NoteNamesAfter(*entry, m_context.m_outcome, noted);
                RateEntry(*entry, i);
                if (m_ratings[i])
                    noted.rating = LedgerRatingOf(*m_ratings[i]);
                m_ledgerEntries.push_back(std::move(noted));
                // Kept in step with the ledger entries, which leave out empty card slots. With
                // slots 0 and 2 filled and 1 empty, this holds 0 and 2, so ledger entry 1 leads
                // back to card entry 2.
                m_ledgerCards.push_back(i);
            } else {
                RunEntry(*entry, m_context, m_federation, report);
                RateEntry(*entry, i);
            }
            if (m_progress)
                m_progress->EntryRun(i, m_context.m_outcome);
            // Tested after each entry, so a full report stops the run there and the refusal names
            // that entry, counted from 1. The footer is left out, and RunKept gives up before it
            // builds a show from the partial text.
            if (report.Full()) {
                m_refusal = ReportLimitRefusal(i + 1, *entry);
                return;
            }
        }
        // An empty slot counts as done too, so the position still reaches the full count.
        ++m_index;
        if (shown)
            shown->Position(m_index, count);
    }

    if (!m_federation.m_website.empty() && report.Keeps())
        report << format.footer(facts);
}

const std::vector<std::string>& CCardRunner::HistoryFailures() const {
    return m_context.m_historyFailures;
}

const std::vector<std::string>& CCardRunner::Messages() const {
    return m_context.m_messages;
}

// Picks the flow by the entry's kind. The tag match and battle royal go through the wrappers
// above, which put the booking back afterwards. An unknown kind writes an error line into the
// report, and the card goes on with the next entry.
void RunEntry(CCardEntry& entry, CMatchContext& context, CFederation& federation, CReport& report) {
    switch (entry.m_kind) {
    case kSingles:
        RunSinglesMatch(entry, context, federation, report);
        break;
    case kThreeWay:
        RunThreeWayMatch(entry, context, federation, report);
        break;
    case kFourWay:
        RunFourWayMatch(entry, context, federation, report);
        break;
    case kTag:
        RunTagMatchWithFinish(entry, context, federation, report);
        break;
    case kThreeWayTag:
        RunThreeWayTagMatch(entry, context, federation, report);
        break;
    case kFourWayTag:
        RunFourWayTagMatch(entry, context, federation, report);
        break;
    case kTagElimination:
        RunTagEliminationMatch(entry, context, federation, report);
        break;
    case kBattleRoyal:
        RunBattleRoyalKeepingBooking(entry, context, federation, report);
        break;
    case kTextBlock:
        RunTextBlock(entry, context, federation, report);
        break;
    case kCommercialBreak:
        RunCommercialBreak(entry, context, federation, report);
        break;
    case kCrewChange:
        RunCrewChange(entry, context, federation);
        break;
    case kTournament:
        RunTournament(entry, context, federation, report);
        break;
    default:
        report << report.LineBreak() << "Qorv Error, Unknown matchtype mtype=" << entry.m_kind
               << report.LineBreak();
        break;
    }
}

std::optional<std::string> RunCardTo(CCard& card, CFederation& federation,
                                     const std::string& reportPath, const SRunSettings& settings,
                                     IRunProgress* progress,
                                     std::vector<std::string>* historyFailures,
                                     std::vector<std::string>* messages) {
    if (card.m_entryCount <= 0)
        return std::string(kNoEventsMessage);
    // Run makes the same check, but it is needed here as well: a bad path must return before the
    // card is marked as run and the federation as changed.
    if (auto error = CheckReportPath(reportPath))
        return error;
    CMatchContext context;
    PrepareNewRunContext(context, card, federation, reportPath, settings);
    card.m_hasRun = true;
    // Records and titles change as the entries run: the federation now differs from its file.
    federation.m_changed = 1;
    CCardRunner runner(context, card, federation, progress);
    auto error = runner.Run();
    // Both lists live in the local context, so they are copied out before it goes. This happens
    // even when the run returned an error, and either pointer may be null.
    if (historyFailures)
        *historyFailures = runner.HistoryFailures();
    if (messages)
        *messages = runner.Messages();
    return error;
}

// Runs the card without touching a report file or the ledger, so the path is not checked but only
// recorded in the context. Unlike RunCardTo, it does not set the federation's changed mark.
std::optional<std::string> RunCardKept(CCard& card, CFederation& federation,
                                       const std::string& reportPath, const SRunSettings& settings,
                                       SKeptRun& kept, IRunProgress* progress, EShowCopy copy,
                                       GimmickFiles gimmicks) {
    if (card.m_entryCount <= 0)
        return std::string(kNoEventsMessage);
    CMatchContext context;
    PrepareNewRunContext(context, card, federation, reportPath, settings);
    context.m_gimmickCache = std::move(gimmicks);
    // The context holds a pointer into the caller's result while the entries run, so history lines
    // may already be there when a refusal comes back. The other parts of the result are filled
    // only after a run that was not refused.
    context.m_pendingHistory = &kept.historyLines;
    card.m_hasRun = true;
    CCardRunner runner(context, card, federation, progress);
    runner.RunKept(copy);
    if (runner.Refusal())
        return runner.Refusal();
    kept.report = runner.TakeReportText();
    kept.show = runner.TakeShow();
    kept.messages = runner.Messages();
    kept.ratings = runner.Ratings();
    kept.places = runner.Places();
    kept.ledgerCards = runner.LedgerCards();
    kept.ledger = runner.TakeLedgerShow(); // last: the runner's entries go with it
    return std::nullopt;
}

// The second half of RunCardKept: stores a kept run in the way AppendToLedger does after a saved
// one. The failures are returned to the caller, as there is no context to collect them in.
std::vector<std::string> AppendKeptShow(const std::string& ledgerPath, const SKeptRun& kept) {
    const SShowToKeep show = PrepareKeptShow(ledgerPath, kept.ledger, kept.show);
    return KeepShow(ledgerPath, show.storedPath, show.stored, show.ledgerLine);
}

// Translates ratings held by card index into the order of the ledger entries. With cards 0 and 2
// and card entry 2 rated best, the match of the night becomes 1. Earlier stars in the show are
// cleared first, so it can be called again on the same show.
void NoteStars(SStoredShow& show, const std::vector<int>& cards,
               const std::vector<std::optional<SMatchRating>>& ratings,
               const std::vector<ECardPlace>& places) {
    const SShowRating rating = RateShow(ratings, places);
    show.entryQuarters.clear();
    show.matchOfTheNight = -1;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const int card = cards[i];
        const bool rated = card >= 0 && static_cast<std::size_t>(card) < ratings.size() &&
                           ratings[card].has_value();
        // An entry without a rating still gets an empty slot, which keeps the quarters in step
        // with the ledger entries.
        show.entryQuarters.push_back(rated ? std::optional(ratings[card]->quarters) : std::nullopt);
        if (rated && card == rating.matchOfTheNight)
            show.matchOfTheNight = static_cast<int>(i);
    }
    // The show gets stars of its own only when there is a match of the night; otherwise they are
    // left unset and not zero.
    show.showQuarters.reset();
    if (rating.matchOfTheNight >= 0)
        show.showQuarters = rating.quarters;
}

SRecapStars RecapStarsOf(const std::vector<int>& cards,
                         const std::vector<std::optional<SMatchRating>>& ratings,
                         const std::vector<ECardPlace>& places, const SReportFormat& markup) {
    // A temporary show carries just the stars, so a recap made from loose ratings goes through the
    // same translation as one made from a stored show.
    SStoredShow noted;
    NoteStars(noted, cards, ratings, places);
    return RecapStarsOf(noted, markup);
}

} // namespace qorv
