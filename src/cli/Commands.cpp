#include "cli/Commands.h"

#include "card/Card.h"
#include "card/CardFile.h"
#include "cli/CliDesktop.h"
#include "cli/CommandLine.h"
#include "cli/Help.h"
#include "cli/ListCommand.h"
#include "cli/OddsCommand.h"
#include "narration/ReportName.h"
#include "pages/Rankings.h"
#include "pages/Recap.h"
#include "pages/ResultsLedger.h"
#include "pages/Site.h"
#include "pages/StoredShow.h"
#include "pages/TitleHistory.h"
#include "platform/Desktop.h"
#include "platform/Program.h"
#include "platform/Seam.h"
#include "platform/Version.h"
#include "resources/CommentaryBank.h"
#include "resources/Commercials.h"
#include "roster/Encoding.h"
#include "roster/Federation.h"
#include "roster/FileLock.h"
#include "roster/Random.h"
#include "roster/Text.h"
#include "roster/TextLines.h"
#include "runner/CardRunner.h"
#include "shell/MoveEditing.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <set>

namespace qorv {

namespace {

class CStderrProgress final : public IRunProgress {
public:
    explicit CStderrProgress(std::ostream& err) : m_err(err) {}
    void Caption(const std::string& text) override { m_err << text << '\n'; }

private:
    std::ostream& m_err;
};

// "--help" or "-h" anywhere among a command's arguments, before a "--".
bool AsksForHelp(const std::vector<std::string>& args) {
    for (std::size_t i = 1; i < args.size() && args[i] != "--"; ++i)
        if (args[i] == "--help" || args[i] == "-h")
            return true;
    return false;
}

// A file a command reads, which no output of the command may be.
struct SInput {
    SInput(std::string kind, std::string path) : kind(std::move(kind)), path(std::move(path)) {}

    std::string kind; // "the federation", "the card", ...
    std::string path;
    // Looked at once, on the first check: a run checks several outputs against every input.
    mutable std::optional<CFilePlace> place;

    const CFilePlace& Place() const {
        if (!place)
            place.emplace(path);
        return *place;
    }
};

// The files a run reads: the federation and its title history, the card, the gimmicks of
// its entries, the commentary banks of the crew, com.dat and the moves library; and the
// results ledger, which a run only appends to and nothing may replace.
std::vector<SInput> RunInputs(const std::string& fedPath, const std::string& cardPath,
                              const CFederation& federation, const CCard& card) {
    std::vector<SInput> inputs = {{"the federation", fedPath},
                                  {"the title history", TitleHistoryPath(federation)},
                                  {"the results ledger", LedgerPath(ProgramDir())},
                                  {"the card", cardPath},
                                  {"com.dat", CommercialsPath(ProgramDir())},
                                  {"the moves library", ProgramDir() + kMovesLibraryPath}};
    // Most entries share their gimmick: each file is checked once.
    std::set<std::string> listed;
    const auto add = [&](const char* kind, std::string path) {
        if (listed.insert(path).second)
            inputs.push_back({kind, std::move(path)});
    };
    for (int i = 0; i < std::min(card.m_entryCount, kMaxEntries); ++i)
        if (const CCardEntry* entry = card.m_entries[i].get();
            entry && !entry->m_gimmickPath.empty()) {
            add("the gimmick", entry->m_gimmickPath);
            add("the gimmick", FromProgramDir(entry->m_gimmickPath));
        }
    for (int i = 0; i < federation.m_commentatorCount; ++i)
        if (const CCommentator* commentator = federation.m_commentators[i].get())
            add("the commentary bank", CCommentaryBank::PathFor(commentator->m_commentaryFile));
    return inputs;
}

// Why `path` cannot take the output `what` ("the report"): it is one of the command's own
// inputs by file identity, links followed, or by the place a missing file would be made
// (the input named `except` is passed over: the federation a save replaces on purpose, the
// history a run appends to). nullopt when it is none of them.
std::optional<std::string> CheckClash(const std::string& what, const std::string& path,
                                      const std::vector<SInput>& inputs,
                                      const std::string& except = {}) {
    const CFilePlace place(path);
    for (const SInput& input : inputs) {
        if (!except.empty() && input.path == except)
            continue;
        if (place.Same(input.Place()))
            return path + ": " + what + " would replace " + input.kind + " " + input.path +
                   ", which this command reads";
    }
    return std::nullopt;
}

// CheckClash, and why `path` cannot take the output at all: a directory, a device or a
// FIFO, or a read-only file.
std::optional<std::string> CheckOutput(const std::string& what, const std::string& path,
                                       const std::vector<SInput>& inputs,
                                       const std::string& except = {}) {
    if (auto clash = CheckClash(what, path, inputs, except))
        return clash;
    if (auto refusal = CheckWritableTarget(path))
        return CouldNotSave(path, *refusal);
    return std::nullopt;
}

// CheckOutput for a report (or a part of one), and why it cannot go where it would: among the
// stored shows of the program directory's ledger, or where its file cannot be made.
std::optional<std::string> CheckReportOutput(const std::string& path,
                                             const std::vector<SInput>& inputs) {
    if (auto refusal = CheckOutput("the report", path, inputs))
        return refusal;
    if (auto stored = StoredShowAt(LedgerPath(ProgramDir()), path))
        return path + ": the report would land among the stored shows, as " + *stored;
    return CheckReportPath(path);
}

// Holds SIGINT and SIGTERM back while the outputs are put in place, so that the program
// is never ended between the title-history lines and the federation they belong to.
class CSignalsHeld {
public:
    CSignalsHeld() {
        sigset_t held;
        sigemptyset(&held);
        sigaddset(&held, SIGINT);
        sigaddset(&held, SIGTERM);
        ::sigprocmask(SIG_BLOCK, &held, &m_old);
    }
    ~CSignalsHeld() { ::sigprocmask(SIG_SETMASK, &m_old, nullptr); }
    CSignalsHeld(const CSignalsHeld&) = delete;
    CSignalsHeld& operator=(const CSignalsHeld&) = delete;

private:
    sigset_t m_old;
};

// Whether a run of the card may append to the title history: it has a match for a title.
bool MayChangeTitles(const CCard& card) {
    for (int i = 0; i < std::min(card.m_entryCount, kMaxEntries); ++i)
        if (const CCardEntry* entry = card.m_entries[i].get();
            entry && entry->m_kind != kTextBlock && entry->m_kind != kCommercialBreak &&
            entry->m_kind != kCrewChange && !entry->m_title.empty() &&
            entry->m_title != kNonTitleMatch)
            return true;
    return false;
}

// Says once, after a save, which lines read as Windows-1252 now are UTF-8.
void NoteConversion(const std::vector<int>& converted, const std::string& path, std::ostream& err) {
    if (!converted.empty())
        err << path << ": " << LineList(converted) << " converted from " << kLegacyEncodingName
            << " to UTF-8\n";
}

// --split N: the report as parts of at most N characters, for a chat or a forum.
std::optional<std::string> ParseSplit(SArguments& parsed, bool toStandardOutput,
                                      std::optional<std::size_t>& split) {
    const auto it = parsed.values.find("--split");
    if (it == parsed.values.end())
        return std::nullopt;
    const auto limit = ParseSeed(it->second);
    if (!limit || *limit == 0)
        return std::string("--split needs a number of characters from 1 to 4294967295");
    if (toStandardOutput)
        return std::string("--split needs a report file, not --out -");
    split = *limit;
    return std::nullopt;
}

// The report `text` in `format` as the files to write to `path`: whole, or in its parts when
// `split` is given, each checked against the inputs. Why not, when one cannot be written.
std::optional<std::string> AddReportFiles(const std::string& path, std::string text,
                                          const SReportFormat& format,
                                          std::optional<std::size_t> split,
                                          const std::vector<SInput>& inputs,
                                          std::vector<std::pair<std::string, std::string>>& files) {
    if (!split) {
        files.emplace_back(path, std::move(text));
        return std::nullopt;
    }
    const CReportFormat& markup =
        format.recapMarkup ? format.recapMarkup->fragments : format.fragments;
    auto texts = SplitIntoParts(text, markup.m_lineBreak + markup.m_lineBreak, *split);
    if (!texts)
        return path + ": a paragraph of the report is longer than " + std::to_string(*split) +
               " characters; nothing written";
    for (std::size_t i = 0; i < texts->size(); ++i) {
        std::string part = PartPath(path, format.extension, static_cast<int>(i) + 1);
        if (auto refusal = CheckReportOutput(part, inputs))
            return refusal;
        files.emplace_back(std::move(part), std::move((*texts)[i]));
    }
    return std::nullopt;
}

// Writes each file through a temporary file, or the one text to standard output.
std::optional<std::string>
WriteReportFiles(const std::vector<std::pair<std::string, std::string>>& files,
                 bool toStandardOutput, std::ostream& out) {
    if (toStandardOutput) {
        out << files.front().second;
        out.flush();
        if (!out)
            return std::string("The report could not be written to standard output");
        return std::nullopt;
    }
    for (const auto& [path, text] : files) {
        std::string reason;
        if (!WriteFileSafely(path, text, &reason))
            return CouldNotSave(path, reason);
    }
    return std::nullopt;
}

// Prints the paths of the files written, and opens the first when asked.
void SayWritten(const std::vector<std::pair<std::string, std::string>>& files,
                bool toStandardOutput, bool open, IDesktop& desktop, std::ostream& out) {
    if (!toStandardOutput) {
        for (const auto& file : files)
            out << file.first << '\n';
        out.flush();
    }
    if (open)
        desktop.OpenDocument(files.front().first);
}

int RunCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    SArguments parsed;
    if (auto problem = ParseArguments(
            args, {"--fed", "--program-dir", "--out", "--seed", "--date", "--format", "--split"},
            {"--debug", "--save", "--quiet", "--open", "--wait", "--ratings", "--why"}, parsed,
            {"--out"}))
        return Usage(err, *problem);
    if (parsed.positionals.size() != 1)
        return Usage(err, "run needs exactly one card file");
    if (!parsed.values.count("--fed"))
        return Usage(err, "run needs --fed FED.qfd");
    std::optional<std::uint32_t> seed;
    if (auto it = parsed.values.find("--seed"); it != parsed.values.end()) {
        seed = ParseSeed(it->second);
        if (!seed)
            return Usage(err, kSeedError);
    }
    std::optional<SDate> date;
    if (auto it = parsed.values.find("--date"); it != parsed.values.end()) {
        date = ParseDate(it->second);
        if (!date)
            return Usage(err, kDateError);
    }
    const bool toStandardOutput = parsed.values.count("--out") && parsed.values["--out"] == "-";
    if (toStandardOutput && parsed.flags.count("--open"))
        return Usage(err, "--open needs a report file, not --out -");
    // --format overrides the card's own; several, separated by commas, give one run in each.
    std::vector<const SReportFormat*> formats;
    if (auto it = parsed.values.find("--format"); it != parsed.values.end()) {
        std::string_view names = it->second;
        while (true) {
            const std::size_t comma = names.find(',');
            const std::string name(names.substr(0, comma));
            const SReportFormat* format = FindReportFormat(name);
            if (!format)
                return Usage(err, "--format must be " + ReportFormatNameList());
            if (std::find(formats.begin(), formats.end(), format) != formats.end())
                return Usage(err, "--format names " + name + " twice");
            formats.push_back(format);
            if (comma == std::string_view::npos)
                break;
            names.remove_prefix(comma + 1);
        }
    }
    const std::vector<std::string> outs = parsed.repeated["--out"];
    if (formats.size() > 1 && toStandardOutput)
        return Usage(err, "several formats need report files, not --out -");
    if (formats.size() > 1 && !outs.empty() && outs.size() != formats.size())
        return Usage(err, "--out is given once per format, or not at all");
    if (formats.size() <= 1 && outs.size() > 1)
        return Usage(err, "--out is given twice");
    std::optional<std::size_t> split;
    if (auto problem = ParseSplit(parsed, toStandardOutput, split))
        return Usage(err, *problem);
    const std::string cardPath = parsed.positionals[0];
    const std::string fedPath = parsed.values["--fed"];
    const bool save = parsed.flags.count("--save") != 0;

    CCliDesktop desktop(err);
    CRunClock clock(seed, date);
    CSeamScope seam(desktop, clock);
    const SProgramDirChoice chosen = UseProgramDir(parsed, err);
    SetDebugMode(parsed.flags.count("--debug") != 0);

    // One run of a federation at a time, from the reading to the last write: another run
    // (or the desktop program saving) would otherwise lose this one's changes or its own.
    CFileLock lock;
    if (auto busy = lock.Acquire(fedPath, parsed.flags.count("--wait") ? ELockWait::Forever
                                                                       : ELockWait::Briefly))
        return Refuse(err, *busy);

    auto federation = std::make_unique<CFederation>();
    auto card = std::make_unique<CCard>();
    SRunSettings settings =
        MakeRunSettings(seed, date, parsed.flags.count("--debug") != 0, ProgramDir(), clock);
    settings.ratings = parsed.flags.count("--ratings") != 0;
    // The card is booked with the run's seed, as Book a Card draws its finishes.
    CRandom booking(settings.Seed());
    GimmickFiles gimmicks;
    if (auto error = BookCardForRun(cardPath, fedPath, *federation, *card, booking,
                                    ProgramDirNote(chosen), &gimmicks))
        return Refuse(err, *error);
    if (formats.empty())
        formats.push_back(card->m_format);
    card->m_format = formats.front();

    // Every output is checked against every input before anything runs.
    const std::vector<SInput> inputs = RunInputs(fedPath, cardPath, *federation, *card);
    const std::string historyPath = TitleHistoryPath(*federation);
    if (auto clash = CheckClash("the title history", historyPath, inputs, historyPath))
        return Refuse(err, *clash);
    // A history the run cannot append to matters only to a kept run of a card that may
    // change a title: without --save nothing but the report is written.
    if (auto refusal = CheckWritableTarget(historyPath); refusal && save && MayChangeTitles(*card))
        return Refuse(err, CouldNotSave(historyPath, *refusal));
    const std::string ledgerPath = LedgerPath(ProgramDir());
    if (auto clash = CheckClash("the results ledger", ledgerPath, inputs, ledgerPath))
        return Refuse(err, *clash);
    if (save)
        if (auto refusal = CheckOutput("the federation", fedPath, inputs, fedPath))
            return Refuse(err, *refusal);
    // One report for each format, in the order given.
    std::vector<std::string> reportPaths;
    std::string madeResults;
    for (std::size_t i = 0; i < formats.size(); ++i) {
        if (toStandardOutput) {
            reportPaths.push_back("-");
        } else if (!outs.empty()) {
            reportPaths.push_back(outs[i]);
        } else {
            // A program directory without its results folder gets one.
            const std::string results = ProgramDir() + "results";
            struct stat info {};
            if (::stat(results.c_str(), &info) != 0 && ::mkdir(results.c_str(), 0755) == 0)
                madeResults = results;
            reportPaths.push_back(DefaultReportPath(ProgramDir(), card->m_eventName,
                                                    formats[i]->extension, settings.date));
        }
        if (toStandardOutput)
            continue;
        const std::string& path = reportPaths.back();
        auto refusal = CheckReportOutput(path, inputs);
        for (std::size_t k = 0; !refusal && k < i; ++k)
            if (reportPaths[k] == path || SameFile(reportPaths[k], path))
                refusal = path + ": two formats would write one report";
        if (refusal) {
            // A refusal leaves nothing behind, not even the folder made for the report.
            if (!madeResults.empty())
                ::rmdir(madeResults.c_str());
            return Refuse(err, *refusal);
        }
    }
    const std::string reportPath = reportPaths.front();

    CStderrProgress progress(err);
    const bool quiet = parsed.flags.count("--quiet") != 0;
    SKeptRun kept;
    // The show itself serves only the other formats and the ledger's stored copy.
    const EShowCopy copy = save || formats.size() > 1 ? EShowCopy::Kept : EShowCopy::ReportOnly;
    if (auto error = RunCardKept(*card, *federation, reportPath, settings, kept,
                                 quiet ? nullptr : &progress, copy, std::move(gimmicks)))
        return Refuse(err, *error);
    for (const std::string& message : kept.messages)
        desktop.Message(kMessageTitle, message, EIcon::Exclamation);
    // The other formats from the same run: the same show, its results applied once.
    std::vector<std::string> reports;
    reports.push_back(std::move(kept.report));
    for (std::size_t i = 1; i < formats.size(); ++i)
        reports.push_back(RenderStoredShow(kept.show, *formats[i]));
    // The files to write: each report whole, or in its parts, each checked as the report
    // was, before anything is written.
    std::vector<std::pair<std::string, std::string>> files;
    for (std::size_t r = 0; r < reports.size(); ++r)
        if (auto refusal = AddReportFiles(reportPaths[r], std::move(reports[r]), *formats[r], split,
                                          inputs, files))
            return Refuse(err, *refusal);
    kept.ledger.report = files.front().first;

    // The outputs, in an order that leaves nothing of a failed run: the federation is
    // written beside its file first, then the report is put in place, then the
    // title-history lines are appended, and last the federation takes its file's place
    // (the lines are taken back should that fail); the ledger line follows. Without --save
    // the show's results are not kept: the report is all that is written.
    if (!save)
        kept.historyLines.clear();
    std::optional<CSafeFileWriter> fedFile;
    if (save) {
        fedFile.emplace(fedPath);
        if (!federation->WriteFile(*fedFile))
            return Refuse(err, CouldNotSave(fedPath, fedFile->Error()));
    }
    std::vector<std::string> historyFailures;
    {
        // Until the federation is in place: no signal between the lines and their federation.
        CSignalsHeld held;
        if (auto refusal = WriteReportFiles(files, toStandardOutput, out))
            return Refuse(err, *refusal);
        long long historySize = -1;
        if (!kept.historyLines.empty()) {
            std::string reason;
            if (!AppendLines(historyPath, kept.historyLines, &reason, &historySize)) {
                // All or none: a part of the lines would read as a history that never was.
                if (historySize >= 0)
                    TruncateFile(historyPath, historySize);
                historySize = -1;
                for (const std::string& line : kept.historyLines)
                    historyFailures.push_back(historyPath + ": the title-history line \"" + line +
                                              "\" could not be written: " + reason);
            }
        }
        if (fedFile && !fedFile->Commit()) {
            if (historySize >= 0)
                TruncateFile(historyPath, historySize);
            return Refuse(err, CouldNotSave(fedPath, fedFile->Error()));
        }
    }
    if (save) {
        // The ledger is kept beside the reports; a line it misses loses no result.
        for (const std::string& failure : AppendKeptShow(ledgerPath, kept))
            err << failure << '\n';
    }
    if (save)
        NoteConversion(federation->m_convertedLines, fedPath, err);
    if (parsed.flags.count("--why"))
        err << RatingTables(*card, kept.ratings, kept.places);
    // The report stands; a lost history line is said and has a status of its own.
    for (const std::string& failure : historyFailures)
        err << failure << '\n';
    SayWritten(files, toStandardOutput, parsed.flags.count("--open") != 0, desktop, out);
    DoneWith(std::move(federation));
    return historyFailures.empty() ? kExitOk : kExitHistoryNotWritten;
}

int RankCommand(const std::vector<std::string>& args, std::ostream& err) {
    SArguments parsed;
    if (auto problem =
            ParseArguments(args, {"--fed", "--by", "--out", "--program-dir"}, {}, parsed))
        return Usage(err, *problem);
    if (!parsed.positionals.empty())
        return Usage(err, "rank takes no file name outside its options");
    for (const char* required : {"--fed", "--by", "--out"})
        if (!parsed.values.count(required))
            return Usage(err, std::string("rank needs ") + required);
    const auto key = ParseRankingKey(parsed.values["--by"]);
    if (!key)
        return Usage(err, "--by needs wins, losses, ratio, name or push");

    CCliDesktop desktop(err);
    CRunClock clock;
    CSeamScope seam(desktop, clock);
    UseProgramDir(parsed, err);

    auto federation = std::make_unique<CFederation>();
    const std::string fedPath = parsed.values["--fed"];
    if (auto error = ReadFederationFile(fedPath, *federation))
        return Refuse(err, *error);
    const std::string pagePath = parsed.values["--out"];
    if (auto refusal = CheckOutput("the rankings page", pagePath,
                                   {{"the federation", fedPath},
                                    {"the title history", TitleHistoryPath(*federation)},
                                    {"the results ledger", LedgerPath(ProgramDir())}}))
        return Refuse(err, *refusal);
    if (auto refusal = WriteRankingsPage(*federation, *key, pagePath))
        return Refuse(err, *refusal);
    return kExitOk;
}

int SiteCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    SArguments parsed;
    if (auto problem = ParseArguments(args, {"--fed", "--out", "--program-dir", "--date"},
                                      {"--force"}, parsed))
        return Usage(err, *problem);
    if (!parsed.positionals.empty())
        return Usage(err, "site takes no file name outside its options");
    for (const char* required : {"--fed", "--out"})
        if (!parsed.values.count(required))
            return Usage(err, std::string("site needs ") + required);
    std::optional<SDate> date;
    if (auto it = parsed.values.find("--date"); it != parsed.values.end()) {
        date = ParseDate(it->second);
        if (!date)
            return Usage(err, kDateError);
    }
    CCliDesktop desktop(err);
    CRunClock clock(std::nullopt, date);
    CSeamScope seam(desktop, clock);
    UseProgramDir(parsed, err);

    auto federation = std::make_unique<CFederation>();
    if (auto error = ReadFederationFile(parsed.values["--fed"], *federation))
        return Refuse(err, *error);
    SSiteOptions options;
    options.outDir = parsed.values["--out"];
    options.programDir = ProgramDir();
    options.today = Clock().Today();
    options.force = parsed.flags.count("--force") != 0;
    std::vector<std::string> warnings;
    if (auto refusal = PublishFederationSite(*federation, options, &warnings))
        return Refuse(err, refusal->message +
                               (refusal->foreignFolder
                                    ? " (--force publishes there all the same: files of the "
                                      "site's page names are replaced, nothing else is touched)"
                                    : ""));
    for (const std::string& warning : warnings)
        err << warning << '\n';
    out << (std::filesystem::path(options.outDir) / "index.html").string() << '\n';
    return kExitOk;
}

// The show number of `word` ("3"), as ledger list numbers the shows; 0 for anything else.
int ShowNumber(const std::string& word) {
    const bool digits = !word.empty() && word.size() <= 9 &&
                        word.find_first_not_of("0123456789") == std::string::npos;
    return digits ? std::stoi(word) : 0;
}

int LedgerCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    SArguments parsed;
    if (auto problem = ParseArguments(args, {"--program-dir", "--fed"}, {"--wait"}, parsed))
        return Usage(err, *problem);
    const std::vector<std::string>& words = parsed.positionals;
    if (words.empty() || (words[0] != "list" && words[0] != "remove"))
        return Usage(err, "ledger needs list or remove SHOW");
    const bool listing = words[0] == "list";
    if (listing ? words.size() != 1 : words.size() != 2)
        return Usage(err, listing ? "ledger list takes no file name"
                                  : "ledger remove needs exactly one show number");
    CCliDesktop desktop(err);
    CRunClock clock;
    CSeamScope seam(desktop, clock);
    UseProgramDir(parsed, err);
    const std::string path = LedgerPath(ProgramDir());

    if (listing) {
        std::optional<std::string> only;
        if (auto it = parsed.values.find("--fed"); it != parsed.values.end()) {
            auto federation = std::make_unique<CFederation>();
            if (auto error = ReadFederationFile(it->second, *federation))
                return Refuse(err, *error);
            only = federation->m_name;
        }
        const SLedger ledger = ReadLedger(path);
        if (!ledger.unreadable.empty())
            return Refuse(err, ledger.unreadable);
        for (const std::string& warning : ledger.warnings)
            err << warning << '\n';
        for (std::size_t i = 0; i < ledger.shows.size(); ++i) {
            const SLedgerShow& show = ledger.shows[i];
            if (only && show.federation != *only)
                continue;
            out << i + 1 << '\t' << show.date << '\t' << show.event << '\t' << show.format << '\t'
                << show.federation << '\n';
        }
        return kExitOk;
    }

    if (parsed.values.count("--fed"))
        return Usage(err, "ledger remove takes no --fed: the show's number names it");
    const int number = ShowNumber(words[1]);
    if (number < 1)
        return Usage(err, "ledger remove needs a show number from ledger list (1, 2, ...)");
    SLedgerShow removed;
    const ELockWait wait = parsed.flags.count("--wait") ? ELockWait::Forever : ELockWait::Briefly;
    if (auto error = RemoveKeptShow(path, number, &removed, wait))
        return Refuse(err, *error);
    out << "Removed show " << number << ", " << removed.event << " of " << removed.date << ", from "
        << path << ".\n"
        << NotUndoneByRemoving(removed) << '\n';
    return kExitOk;
}

int ExportCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    SArguments parsed;
    if (auto problem = ParseArguments(args, {"--program-dir", "--format", "--out", "--split"},
                                      {"--open"}, parsed))
        return Usage(err, *problem);
    if (parsed.positionals.size() != 1)
        return Usage(err, "export needs exactly one show number from ledger list");
    const std::string& word = parsed.positionals[0];
    const int number = ShowNumber(word);
    if (number < 1)
        return Usage(err, "export needs a show number from ledger list (1, 2, ...)");
    if (!parsed.values.count("--format"))
        return Usage(err, "export needs --format");
    const SReportFormat* format = FindReportFormat(parsed.values["--format"]);
    if (!format)
        return Usage(err, "--format must be " + ReportFormatNameList());
    const bool toStandardOutput = parsed.values.count("--out") && parsed.values["--out"] == "-";
    if (toStandardOutput && parsed.flags.count("--open"))
        return Usage(err, "--open needs a report file, not --out -");
    std::optional<std::size_t> split;
    if (auto problem = ParseSplit(parsed, toStandardOutput, split))
        return Usage(err, *problem);

    CCliDesktop desktop(err);
    CRunClock clock;
    CSeamScope seam(desktop, clock);
    UseProgramDir(parsed, err);
    const std::string ledgerPath = LedgerPath(ProgramDir());
    const SLedger ledger = ReadLedger(ledgerPath);
    if (!ledger.unreadable.empty())
        return Refuse(err, ledger.unreadable);
    if (static_cast<std::size_t>(number) > ledger.shows.size())
        return Refuse(err, "no show " + word + " in " + ledgerPath + " (it holds " +
                               std::to_string(ledger.shows.size()) + ")");
    const SLedgerShow& show = ledger.shows[number - 1];
    auto stored = ReadStoredShow(ledgerPath, show);
    if (auto* why = std::get_if<std::string>(&stored))
        return Refuse(err, "show " + word + ": " + *why);

    std::string path = "-";
    if (parsed.values.count("--out")) {
        path = parsed.values["--out"];
    } else {
        const std::optional<SDate> date = ParseDate(show.date);
        path = DefaultReportPath(ProgramDir(), show.event, format->extension,
                                 date ? *date : Clock().Today());
    }
    const std::vector<SInput> inputs = {{"the results ledger", ledgerPath}};
    if (auto federation = FederationOfTitleHistory(path); federation && !toStandardOutput)
        return Refuse(err, path + ": the report would replace the title history of " + *federation);
    if (!toStandardOutput) {
        if (auto refusal = CheckReportOutput(path, inputs))
            return Refuse(err, *refusal);
    }
    std::vector<std::pair<std::string, std::string>> files;
    if (auto refusal =
            AddReportFiles(path, RenderStoredShow(std::get<SStoredShow>(stored), *format), *format,
                           split, inputs, files))
        return Refuse(err, *refusal);
    if (auto refusal = WriteReportFiles(files, toStandardOutput, out))
        return Refuse(err, *refusal);
    SayWritten(files, toStandardOutput, parsed.flags.count("--open") != 0, desktop, out);
    return kExitOk;
}

int TidyCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    SArguments parsed;
    if (auto problem = ParseArguments(args, {"--out"}, {"--wait", "--dry-run"}, parsed))
        return Usage(err, *problem);
    if (parsed.positionals.size() != 1)
        return Usage(err, "tidy needs exactly one federation file");
    const std::string fedPath = parsed.positionals[0];
    const std::string outPath = parsed.values.count("--out") ? parsed.values["--out"] : fedPath;
    const bool dryRun = parsed.flags.count("--dry-run") != 0;
    const ELockWait wait = parsed.flags.count("--wait") ? ELockWait::Forever : ELockWait::Briefly;

    CCliDesktop desktop(err);
    CRunClock clock;
    CSeamScope seam(desktop, clock);
    // The federation read and the one written are both held for the whole of the tidy.
    CFileLock readLock;
    CFileLock writeLock;
    if (!dryRun) {
        if (auto busy = readLock.Acquire(fedPath, wait))
            return Refuse(err, *busy);
        if (!SameFile(fedPath, outPath))
            if (auto busy = writeLock.Acquire(outPath, wait))
                return Refuse(err, *busy);
    }
    auto federation = std::make_unique<CFederation>();
    if (auto error = ReadFederationFile(fedPath, *federation))
        return Refuse(err, *error);
    // The read has set a wrestler's missing escort to "None"; what is left names nobody.
    for (const std::string& line : federation->DanglingReferences())
        out << fedPath << ": " << line << "\n";
    if (dryRun) {
        if (!federation->m_convertedLines.empty())
            err << fedPath << ": not UTF-8 in " << LineList(federation->m_convertedLines)
                << ", read as " << kLegacyEncodingName << "; tidy writes it in UTF-8\n";
        return kExitOk;
    }
    // tidy has no program directory of its own: the ledger is the one a run would use.
    if (auto refusal = CheckOutput("the federation", outPath,
                                   {{"the federation", fedPath},
                                    {"the title history", TitleHistoryPath(*federation)},
                                    {"the results ledger", LedgerPath(ResolveProgramDir())}},
                                   fedPath))
        return Refuse(err, *refusal);
    // The save forgets which lines it converted: they are said after it.
    const std::vector<int> converted = federation->m_convertedLines;
    std::string reason;
    if (!federation->Save(outPath, &reason))
        return Refuse(err, CouldNotSave(outPath, reason));
    NoteConversion(converted, outPath, err);
    return kExitOk;
}

} // namespace

std::string DefaultReportPath(const std::string& programDir, const std::string& eventName,
                              std::string_view extension, SDate date) {
    const std::string folder = programDir + "results/";
    return folder +
           UnusedReportName(folder, eventName, "." + std::string(extension), IsoDate(date));
}

namespace {
bool g_leaveFederationsToExit = false;
// The federation left to the exit, held where a leak checker sees it still in use: a
// pointer of no destructor, which outlives the static objects that exit destroys.
CFederation* g_leftToExit = nullptr;
} // namespace

void LeaveFederationsToExit() {
    g_leaveFederationsToExit = true;
}

void DoneWith(std::unique_ptr<CFederation> federation) {
    if (!g_leaveFederationsToExit)
        return;
    g_leftToExit = federation.release();
}

int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty())
        return Usage(err, "no command given");
    const std::string& command = args[0];
    if (command == "--help" || command == "-h") {
        if (args.size() != 1)
            return Usage(err, "--help takes nothing more");
        out << kUsage;
        return kExitOk;
    }
    if (command == "--version") {
        if (args.size() != 1)
            return Usage(err, "--version takes nothing more");
        out << "qorv-cli " << kVersion << '\n';
        return kExitOk;
    }
    if (command == "help" && args.size() <= 2) {
        const auto help =
            args.size() == 2 ? CommandHelp(args[1]) : std::optional(std::string(kUsage));
        if (!help)
            return Usage(err, "no help for " + args[1]);
        out << *help;
        return kExitOk;
    }
    if (auto help = CommandHelp(command); help && AsksForHelp(args)) {
        out << *help;
        return kExitOk;
    }
    if (command == "list")
        return ListCommand(args, out, err);
    if (command == "run")
        return RunCommand(args, out, err);
    if (command == "rank")
        return RankCommand(args, err);
    if (command == "site")
        return SiteCommand(args, out, err);
    if (command == "tidy")
        return TidyCommand(args, out, err);
    if (command == "ledger")
        return LedgerCommand(args, out, err);
    if (command == "odds")
        return OddsCommand(args, out, err);
    if (command == "export")
        return ExportCommand(args, out, err);
    return Usage(err, "unknown command " + command);
}

} // namespace qorv
