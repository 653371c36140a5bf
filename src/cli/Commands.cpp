#include "cli/Commands.h"

#include "card/Card.h"
#include "cli/CommandLine.h"
#include "cli/Help.h"
#include "cli/ListCommand.h"
#include "cli/OddsCommand.h"
#include "pages/Rankings.h"
#include "platform/Desktop.h"
#include "platform/Program.h"
#include "roster/Federation.h"
#include "roster/Random.h"
#include "roster/Text.h"
#include "roster/TextLines.h"
#include "runner/CardRunner.h"
#include "shell/CardFile.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ctime>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <set>

extern char** environ;

namespace qorv {

namespace {

constexpr const char* kVersion = kProgramVersion;

// The clock of a run: the calendar time or the --seed value, today or the --date value;
// a command-line run never pauses.
class CCliClock final : public IClock {
public:
    CCliClock(std::optional<std::uint32_t> seed, std::optional<SDate> date)
        : m_seed(seed), m_date(date) {}
    std::uint32_t Seconds() override {
        return m_seed ? *m_seed : static_cast<std::uint32_t>(std::time(nullptr));
    }
    SDate Today() override {
        if (m_date)
            return *m_date;
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
    }
    void Wait(int) override {}

private:
    std::optional<std::uint32_t> m_seed;
    std::optional<SDate> m_date;
};

// Messages go to standard error, one line each; questions are answered No; a document is
// opened with xdg-open, run directly (no shell) with the path as its one argument.
class CCliDesktop final : public IDesktop {
public:
    explicit CCliDesktop(std::ostream& err) : m_err(err) {}
    void Message(const std::string& title, const std::string& text, EIcon) override {
        m_err << title << ": " << OneLine(text) << '\n';
    }
    EAnswer Ask(const std::string& title, const std::string& text, EButtons buttons) override {
        Message(title, text, EIcon::Question);
        return buttons == EButtons::Ok ? EAnswer::Ok : EAnswer::No;
    }
    std::optional<std::string> ChooseOpenFile(const SFileChoice&) override { return std::nullopt; }
    std::optional<std::string> ChooseSaveFile(const SFileChoice&) override { return std::nullopt; }
    void OpenDocument(const std::string& path) override {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // Standard output carries the report path only.
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        std::string program = "xdg-open";
        std::string argument = path;
        char* argv[] = {program.data(), argument.data(), nullptr};
        pid_t pid = 0;
        const int failed = posix_spawnp(&pid, "xdg-open", &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        int status = 0;
        if (failed != 0 || waitpid(pid, &status, 0) < 0 || !WIFEXITED(status) ||
            WEXITSTATUS(status) != 0)
            m_err << path << ": the report could not be opened\n";
    }

private:
    static std::string OneLine(std::string text) {
        for (char& c : text)
            if (c == '\n' || c == '\r')
                c = ' ';
        return text;
    }
    std::ostream& m_err;
};

class CStderrProgress final : public IRunProgress {
public:
    explicit CStderrProgress(std::ostream& err) : m_err(err) {}
    void Caption(const std::string& text) override { m_err << text << '\n'; }

private:
    std::ostream& m_err;
};

// Installs the command line's seam for one command and removes it afterwards.
class CSeamScope {
public:
    CSeamScope(IDesktop& desktop, IClock& clock) {
        SetDesktop(&desktop);
        SetClock(&clock);
    }
    ~CSeamScope() {
        SetDesktop(nullptr);
        SetClock(nullptr);
    }
    CSeamScope(const CSeamScope&) = delete;
    CSeamScope& operator=(const CSeamScope&) = delete;
};

} // namespace

std::optional<std::uint32_t> ParseSeed(const std::string& text) {
    if (text.empty() || text.size() > 10)
        return std::nullopt;
    unsigned long long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + static_cast<unsigned>(c - '0');
    }
    if (value > 0xFFFFFFFFull)
        return std::nullopt;
    return static_cast<std::uint32_t>(value);
}

namespace {

std::optional<SDate> ParseDate(const std::string& text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    for (std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
    const int year = std::stoi(text.substr(0, 4));
    const int month = std::stoi(text.substr(5, 2));
    const int day = std::stoi(text.substr(8, 2));
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    const int days[12] = {31, leap ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > days[month - 1])
        return std::nullopt;
    return SDate{year, month, day};
}

// Ends a refusal about a gimmick file looked for in the program directory: where that
// directory came from, unless the user named it on the command line.
std::string ProgramDirNote(const SProgramDirChoice& chosen) {
    switch (chosen.source) {
    case EProgramDirSource::Environment:
        return "; the program directory " + chosen.dir + " comes from $QORV_DIR";
    case EProgramDirSource::Settings:
        return "; the program directory " + chosen.dir + " comes from ~/.config/Hollrane/qorv.conf";
    case EProgramDirSource::CurrentDirectory:
        return "; the program directory is the current directory, as neither --program-dir, "
               "$QORV_DIR nor ~/.config/Hollrane/qorv.conf names one";
    case EProgramDirSource::CommandLine:
        break;
    }
    return "";
}

// "--help" or "-h" anywhere among a command's arguments, before a "--".
bool AsksForHelp(const std::vector<std::string>& args) {
    for (std::size_t i = 1; i < args.size() && args[i] != "--"; ++i)
        if (args[i] == "--help" || args[i] == "-h")
            return true;
    return false;
}

} // namespace

std::optional<std::string> BookCardForRun(const std::string& cardPath, const std::string& fedPath,
                                          CFederation& federation, CCard& card,
                                          const std::string& programDirNote) {
    if (auto error = ReadFederation(fedPath, federation))
        return error;
    // The checks of "Book Event".
    if (federation.m_wrestlerCount < 2)
        return fedPath + ": There must be two wrestlers to book a card";
    if (federation.m_commentatorCount < 1 || federation.m_refereeCount < 1)
        return fedPath + ": You must have a commentator and a referee to book a card";

    // The booking dialog opens: the seed is taken here, then the entries are booked in
    // file order, drawing where the dialogs draw.
    Randomize();
    return BookCardFile(cardPath, federation, card, programDirNote);
}

namespace {

int RunCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    SArguments parsed;
    if (auto problem = ParseArguments(args, {"--fed", "--program-dir", "--out", "--seed", "--date"},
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
            return Usage(err, "--seed needs a whole number from 0 to 4294967295");
    }
    std::optional<SDate> date;
    if (auto it = parsed.values.find("--date"); it != parsed.values.end()) {
        date = ParseDate(it->second);
        if (!date)
            return Usage(err, "--date needs a date written YYYY-MM-DD");
    }
    const std::string cardPath = parsed.positionals[0];
    const std::string fedPath = parsed.values["--fed"];
    std::optional<std::string> programDir;
    if (auto it = parsed.values.find("--program-dir"); it != parsed.values.end())
        programDir = it->second;

    CCliDesktop desktop(err);
    CCliClock clock(seed, date);
    CSeamScope seam(desktop, clock);
    const SProgramDirChoice chosen = ChooseProgramDir(programDir);
    SetProgramDir(chosen.dir);
    SetDebugMode(parsed.flags.count("--debug") != 0);

    auto federation = std::make_unique<CFederation>();
    auto card = std::make_unique<CCard>();
    if (auto error = BookCardForRun(cardPath, fedPath, *federation, *card, ProgramDirNote(chosen)))
        return Refuse(err, *error);

    std::string reportPath;
    std::string madeResults;
    if (auto it = parsed.values.find("--out"); it != parsed.values.end()) {
        reportPath = it->second;
    } else {
        reportPath = DefaultReportPath(ProgramDir(), card->m_eventName, card->m_forWeb);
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
    if (auto error = RunCardTo(*card, *federation, reportPath, quiet ? nullptr : &progress,
                               &historyFailures))
        return Refuse(err, *error);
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
    CCliClock clock(std::nullopt, std::nullopt);
    CSeamScope seam(desktop, clock);
    std::optional<std::string> programDir;
    if (auto it = parsed.values.find("--program-dir"); it != parsed.values.end())
        programDir = it->second;
    SetProgramDir(ResolveProgramDir(programDir));

    auto federation = std::make_unique<CFederation>();
    const std::string fedPath = parsed.values["--fed"];
    if (auto error = ReadFederation(fedPath, *federation))
        return Refuse(err, *error);
    const std::string pagePath = parsed.values["--out"];
    std::string reason;
    if (!WriteRankingsPage(*federation, *key, pagePath, &reason))
        return Refuse(err, CouldNotSave(pagePath, reason));
    return kExitOk;
}

int TidyCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    SArguments parsed;
    if (auto problem = ParseArguments(args, {"--out"}, {}, parsed))
        return Usage(err, *problem);
    if (parsed.positionals.size() != 1)
        return Usage(err, "tidy needs exactly one federation file");
    const std::string fedPath = parsed.positionals[0];
    const std::string outPath = parsed.values.count("--out") ? parsed.values["--out"] : fedPath;

    CCliDesktop desktop(err);
    CCliClock clock(std::nullopt, std::nullopt);
    CSeamScope seam(desktop, clock);
    auto federation = std::make_unique<CFederation>();
    if (auto error = ReadFederation(fedPath, *federation))
        return Refuse(err, *error);
    // The read has set a wrestler's missing escort to "None"; what is left names nobody.
    for (const std::string& line : federation->DanglingReferences())
        out << fedPath << ": " << line << "\n";
    std::string reason;
    if (!federation->Save(outPath, &reason))
        return Refuse(err, CouldNotSave(outPath, reason));
    return kExitOk;
}

} // namespace

std::string DefaultReportPath(const std::string& programDir, const std::string& eventName,
                              bool forWeb) {
    CCard format;
    format.m_forWeb = forWeb;
    return programDir + "results/" + ReportFileName(eventName, format);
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
    if (command == "tidy")
        return TidyCommand(args, out, err);
    if (command == "odds")
        return OddsCommand(args, out, err);
    return Usage(err, "unknown command " + command);
}

} // namespace qorv
