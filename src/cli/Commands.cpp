#include "cli/Commands.h"

#include "card/Card.h"
#include "cli/CardFile.h"
#include "pages/Rankings.h"
#include "platform/Desktop.h"
#include "platform/Program.h"
#include "roster/Federation.h"
#include "roster/Random.h"
#include "roster/Text.h"
#include "roster/TextLines.h"
#include "runner/CardRunner.h"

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

constexpr const char* kVersion = "0.1.0";

constexpr const char* kUsage =
    "Usage:\n"
    "  qorv-cli run CARD.json --fed FED.qfd [options]\n"
    "  qorv-cli rank --fed FED.qfd --by wins|losses|ratio|name|push --out PAGE.htm"
    " [--program-dir DIR]\n"
    "  qorv-cli tidy FED.qfd [--out OUT.qfd]\n"
    "  qorv-cli --help | --version\n"
    "\n"
    "Options of run:\n"
    "  --program-dir DIR   the program directory (gimmicks, commentary, com.dat, results)\n"
    "  --out PATH          the report file (default DIR/results/EVENT.htm or .txt)\n"
    "  --seed N            seed every reading of the clock with N (0 to 4294967295)\n"
    "  --date YYYY-MM-DD   the date written into title-history lines\n"
    "  --debug             debug traces in the report\n"
    "  --save              write the federation back to FED.qfd after the run\n"
    "  --quiet             no progress lines on standard error\n"
    "  --open              open the finished report with the desktop's default application\n";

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

struct SArguments {
    std::map<std::string, std::string> values;
    std::set<std::string> flags;
    std::vector<std::string> positionals;
};

// Splits `args` (after the command name) into options with a value, flags and the rest.
// The usage error, or nullopt.
std::optional<std::string> ParseArguments(const std::vector<std::string>& args,
                                          const std::set<std::string>& valueOptions,
                                          const std::set<std::string>& flagOptions,
                                          SArguments& parsed) {
    bool optionsEnded = false;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            parsed.positionals.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        if (valueOptions.count(arg)) {
            if (i + 1 >= args.size())
                return arg + " needs a value";
            if (!parsed.values.emplace(arg, args[++i]).second)
                return arg + " is given twice";
        } else if (flagOptions.count(arg)) {
            if (!parsed.flags.insert(arg).second)
                return arg + " is given twice";
        } else {
            return "unknown option " + arg + " for " + args[0];
        }
    }
    return std::nullopt;
}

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

// Reads the federation file; the error line, or nullopt.
std::optional<std::string> ReadFederation(const std::string& path, CFederation& federation) {
    std::string data;
    if (!ReadWholeFile(path, data))
        return path + ": the federation file cannot be read";
    CLineReader in(std::move(data), path);
    std::string error;
    if (!federation.Read(in, &error))
        return error.starts_with(path) ? error : path + ": " + error;
    federation.m_path = path;
    return std::nullopt;
}

int Usage(std::ostream& err, const std::string& problem) {
    err << "qorv-cli: " << problem << " (qorv-cli --help shows the usage)\n";
    return kExitBadUsage;
}

int Refuse(std::ostream& err, const std::string& line) {
    err << line << '\n';
    return kExitBadInput;
}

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
    SetProgramDir(ResolveProgramDir(programDir));
    SetDebugMode(parsed.flags.count("--debug") != 0);

    auto federation = std::make_unique<CFederation>();
    if (auto error = ReadFederation(fedPath, *federation))
        return Refuse(err, *error);
    // The checks of "Book Event".
    if (federation->m_wrestlerCount < 2)
        return Refuse(err, fedPath + ": There must be two wrestlers to book a card");
    if (federation->m_commentatorCount < 1 || federation->m_refereeCount < 1)
        return Refuse(err, fedPath + ": You must have a commentator and a referee to book a card");

    // The booking dialog opens: the seed is taken here, then the entries are booked in
    // file order, drawing where the dialogs draw.
    Randomize();
    auto card = std::make_unique<CCard>();
    if (auto error = BookCardFile(cardPath, *federation, *card))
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
    if (auto error = RunCardTo(*card, *federation, reportPath, quiet ? nullptr : &progress))
        return Refuse(err, *error);
    if (parsed.flags.count("--save") && !federation->Save(fedPath))
        return Refuse(err, FormatS("Could not save %s", fedPath));
    out << reportPath << '\n';
    out.flush();
    if (parsed.flags.count("--open"))
        desktop.OpenDocument(reportPath);
    return kExitOk;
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
    if (!WriteRankingsPage(*federation, *key, pagePath))
        return Refuse(err, FormatS("Could not save %s", pagePath));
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
    CCliClock clock(std::nullopt, std::nullopt);
    CSeamScope seam(desktop, clock);
    auto federation = std::make_unique<CFederation>();
    if (auto error = ReadFederation(fedPath, *federation))
        return Refuse(err, *error);
    if (!federation->Save(outPath))
        return Refuse(err, FormatS("Could not save %s", outPath));
    return kExitOk;
}

} // namespace

std::string DefaultReportPath(const std::string& programDir, const std::string& eventName,
                              bool forWeb) {
    std::string name = eventName;
    for (char& c : name) {
        const bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                          (c >= '0' && c <= '9') || c == '-' || c == '_';
        if (!keep)
            c = '_';
    }
    return programDir + "results/" + name + (forWeb ? ".htm" : ".txt");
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
    if (command == "run")
        return RunCommand(args, out, err);
    if (command == "rank")
        return RankCommand(args, err);
    if (command == "tidy")
        return TidyCommand(args, err);
    return Usage(err, "unknown command " + command);
}

} // namespace qorv
