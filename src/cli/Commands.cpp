#include "cli/Commands.h"

#include "card/Card.h"
#include "card/CardFile.h"
#include "cli/CliDesktop.h"
#include "cli/CommandLine.h"
#include "cli/Help.h"
#include "cli/ListCommand.h"
#include "cli/OddsCommand.h"
#include "pages/Rankings.h"
#include "pages/Site.h"
#include "platform/Desktop.h"
#include "platform/Program.h"
#include "platform/Seam.h"
#include "roster/Federation.h"
#include "roster/Random.h"
#include "roster/Text.h"
#include "roster/TextLines.h"
#include "runner/CardRunner.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <set>

namespace qorv {

namespace {

constexpr const char* kVersion = "4.1.0"; // the version of Qorv Pro it belongs to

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

int RunCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    SArguments parsed;
    if (auto problem = ParseArguments(
            args, {"--fed", "--program-dir", "--out", "--seed", "--date", "--format"},
            {"--debug", "--save", "--quiet", "--open"}, parsed))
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
    // --format overrides the card's own.
    const SReportFormat* format = nullptr;
    if (auto it = parsed.values.find("--format"); it != parsed.values.end()) {
        format = FindReportFormat(it->second);
        if (!format)
            return Usage(err, "--format must be " + ReportFormatNameList());
    }
    const std::string cardPath = parsed.positionals[0];
    const std::string fedPath = parsed.values["--fed"];
    std::optional<std::string> programDir;
    if (auto it = parsed.values.find("--program-dir"); it != parsed.values.end())
        programDir = it->second;

    CCliDesktop desktop(err);
    CRunClock clock(seed, date);
    CSeamScope seam(desktop, clock);
    const SProgramDirChoice chosen = ChooseProgramDir(programDir);
    SetProgramDir(chosen.dir);
    SetDebugMode(parsed.flags.count("--debug") != 0);

    auto federation = std::make_unique<CFederation>();
    auto card = std::make_unique<CCard>();
    if (auto error = BookCardForRun(cardPath, fedPath, *federation, *card, ProgramDirNote(chosen)))
        return Refuse(err, *error);
    if (format)
        card->m_format = format->id;

    std::string reportPath;
    std::string madeResults;
    if (auto it = parsed.values.find("--out"); it != parsed.values.end()) {
        reportPath = it->second;
    } else {
        reportPath = DefaultReportPath(ProgramDir(), card->m_eventName,
                                       ReportFormatOf(card->m_format).extension);
        // A program directory without its results folder gets one.
        const std::string results = ProgramDir() + "results";
        struct stat info {};
        if (::stat(results.c_str(), &info) != 0 && ::mkdir(results.c_str(), 0755) == 0)
            madeResults = results;
    }
    if (auto error = CheckReportPath(reportPath)) {
        // A refusal leaves nothing behind, not even the folder made for the report.
        if (!madeResults.empty())
            ::rmdir(madeResults.c_str());
        return Refuse(err, *error);
    }

    CStderrProgress progress(err);
    const bool quiet = parsed.flags.count("--quiet") != 0;
    std::vector<std::string> historyFailures;
    std::vector<std::string> messages;
    if (auto error = RunCardTo(*card, *federation, reportPath, quiet ? nullptr : &progress,
                               &historyFailures, &messages))
        return Refuse(err, *error);
    for (const std::string& message : messages)
        desktop.Message(kMessageTitle, message, EIcon::Exclamation);
    // The report stands; a lost history line is said and has a status of its own.
    for (const std::string& failure : historyFailures)
        err << failure << '\n';
    std::string reason;
    if (parsed.flags.count("--save") && !federation->Save(fedPath, &reason))
        return Refuse(err, CouldNotSave(fedPath, reason));
    out << reportPath << '\n';
    out.flush();
    if (parsed.flags.count("--open"))
        desktop.OpenDocument(reportPath);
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
    std::optional<std::string> programDir;
    if (auto it = parsed.values.find("--program-dir"); it != parsed.values.end())
        programDir = it->second;
    SetProgramDir(ResolveProgramDir(programDir));

    auto federation = std::make_unique<CFederation>();
    const std::string fedPath = parsed.values["--fed"];
    if (auto error = ReadFederationFile(fedPath, *federation))
        return Refuse(err, *error);
    const std::string pagePath = parsed.values["--out"];
    std::string reason;
    if (!WriteRankingsPage(*federation, *key, pagePath, &reason))
        return Refuse(err, CouldNotSave(pagePath, reason));
    return kExitOk;
}

int SiteCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    SArguments parsed;
    if (auto problem =
            ParseArguments(args, {"--fed", "--out", "--program-dir", "--date"}, {}, parsed))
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
    std::optional<std::string> programDir;
    if (auto it = parsed.values.find("--program-dir"); it != parsed.values.end())
        programDir = it->second;
    SetProgramDir(ResolveProgramDir(programDir));

    auto federation = std::make_unique<CFederation>();
    if (auto error = ReadFederationFile(parsed.values["--fed"], *federation))
        return Refuse(err, *error);
    SSiteOptions options;
    options.outDir = parsed.values["--out"];
    options.programDir = ProgramDir();
    options.today = Clock().Today();
    std::vector<std::string> warnings;
    if (auto error = PublishFederationSite(*federation, options, &warnings))
        return Refuse(err, *error);
    for (const std::string& warning : warnings)
        err << warning << '\n';
    out << (std::filesystem::path(options.outDir) / "index.html").string() << '\n';
    return kExitOk;
}

int TidyCommand(const std::vector<std::string>& args, std::ostream& err) {
    SArguments parsed;
    if (auto problem = ParseArguments(args, {"--out"}, {}, parsed))
        return Usage(err, *problem);
    if (parsed.positionals.size() != 1)
        return Usage(err, "tidy needs exactly one federation file");
    const std::string fedPath = parsed.positionals[0];
    const std::string outPath = parsed.values.count("--out") ? parsed.values["--out"] : fedPath;

    CCliDesktop desktop(err);
    CRunClock clock;
    CSeamScope seam(desktop, clock);
    auto federation = std::make_unique<CFederation>();
    if (auto error = ReadFederationFile(fedPath, *federation))
        return Refuse(err, *error);
    std::string reason;
    if (!federation->Save(outPath, &reason))
        return Refuse(err, CouldNotSave(outPath, reason));
    return kExitOk;
}

} // namespace

std::string DefaultReportPath(const std::string& programDir, const std::string& eventName,
                              std::string_view extension) {
    std::string name = eventName;
    for (char& c : name) {
        const bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                          (c >= '0' && c <= '9') || c == '-' || c == '_';
        if (!keep)
            c = '_';
    }
    return programDir + "results/" + name + "." + std::string(extension);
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
        return TidyCommand(args, err);
    if (command == "odds")
        return OddsCommand(args, out, err);
    return Usage(err, "unknown command " + command);
}

} // namespace qorv
