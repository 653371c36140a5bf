#pragma once
// A small world for the command-line tests: a temporary program directory with the two
// default gimmicks, one gimmick that offers no finish, a commentary bank and com.dat; a
// federation file beside it; and ways to run qorv-cli's commands, in this process or as
// the built qorv-cli.

#include "cli/Commands.h"
#include "narration/Commentary.h"
#include "resources/Commercials.h"
#include "resources/Gimmick.h"
#include "roster/Federation.h"
#include "roster/Records.h"
#include "roster/TextLines.h"
#include "support/Arena.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace qorv::test {

// "Ring" and "Floor", as the cards of these tests name them.
inline CGimmick MakeArena(const std::string& name) {
    return MakeRingAndFloor(name, {"Ring", "Floor", "#ATT# throws #REC# over the top rope.",
                                   "#ATT# rolls #REC# back into the ring."});
}

inline CMove MakeMove(const std::string& name, int type, int before, int after, int damage) {
    CMove move;
    move.m_name = name;
    move.m_texts = {"#ATT# hits #REC# with a " + name + ".", "", ""};
    move.m_type = type;
    move.m_attackerStandingBefore = 1;
    move.m_receiverStandingBefore = before;
    move.m_attackerStandingAfter = 1;
    move.m_receiverStandingAfter = after;
    move.m_damage = damage;
    return move;
}

struct SProcessResult {
    int status = -1;
    std::string out;
    std::string err;
};

// The environment and working folder a qorv-cli process of the tests gets, for a command
// run in this process, put back afterwards.
class CEnvironmentScope {
public:
    explicit CEnvironmentScope(const std::string& root) {
        char* cwd = ::getcwd(nullptr, 0);
        m_cwd = cwd ? cwd : "/";
        std::free(cwd);
        for (const char* name :
             {"HOME", "PATH", "QORV_DIR", "QORV_USER_DIR", "XDG_CONFIG_HOME", "XDG_DATA_HOME"}) {
            const char* value = std::getenv(name);
            m_saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
            ::unsetenv(name);
        }
        ::setenv("HOME", root.c_str(), 1);
        ::setenv("PATH", (root + "bin:/usr/bin:/bin").c_str(), 1);
        EXPECT_EQ(::chdir(root.c_str()), 0);
    }
    ~CEnvironmentScope() {
        EXPECT_EQ(::chdir(m_cwd.c_str()), 0);
        for (const auto& [name, value] : m_saved) {
            if (value)
                ::setenv(name.c_str(), value->c_str(), 1);
            else
                ::unsetenv(name.c_str());
        }
    }
    CEnvironmentScope(const CEnvironmentScope&) = delete;
    CEnvironmentScope& operator=(const CEnvironmentScope&) = delete;

private:
    std::string m_cwd;
    std::vector<std::pair<std::string, std::optional<std::string>>> m_saved;
};

class CCliFixture : public ::testing::Test {
protected:
    CCliFixture() {
        std::string pattern = (std::filesystem::temp_directory_path() / "qorv-cli-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            ADD_FAILURE() << "no temporary directory";
        root = pattern + "/";
        dir = root + "prog/";
        std::filesystem::create_directories(dir + "gimmicks");
        std::filesystem::create_directories(dir + "commentary");
        std::filesystem::create_directories(dir + "results");
        EXPECT_TRUE(MakeArena("Standard").Save(dir + "gimmicks/standard.q3g"));
        EXPECT_TRUE(MakeArena("Over the Top").Save(dir + "gimmicks/Battle Royal.q3g"));
        CGimmick empty;
        empty.m_name = "Nowhere";
        EXPECT_TRUE(empty.Save(dir + "gimmicks/empty.q3g"));

        CCommentaryBank bank;
        for (int c = 0; c < kCategoryCount; ++c)
            bank.m_lines[c][0] = "What a moment for #ATT#!";
        EXPECT_TRUE(bank.SavePath(dir + "commentary/default.qcm"));
        Commercials commercials;
        commercials[0] = "#EVENT# is brought to you by #FED#.";
        commercials[1] = "Drink more water.";
        EXPECT_TRUE(WriteCommercials(dir, commercials));

        fedPath = root + "fed.qfd";
        EXPECT_TRUE(MakeFederation().Save(fedPath));
    }
    ~CCliFixture() override { std::filesystem::remove_all(root); }

    // Eight wrestlers (one with two name alternatives), five teams (Ghosts has nobody of
    // the roster), a singles and a team title, two commentators and a referee.
    static CFederation MakeFederation() {
        CFederation federation;
        federation.m_name = "Test Wrestling";
        federation.m_owner = "Owner";
        federation.m_website = "";
        for (const char* name :
             {"Korvan;The Gray Wall", "Bob Smith", "Sly", "Ace", "Duke", "Max", "Rex", "Zack"}) {
            auto wrestler = std::make_unique<CWrestler>();
            wrestler->m_name = name;
            wrestler->m_escort = "None";
            wrestler->AppendMove(MakeMove("Lock Up", kMatchPrepare, 1, 1, 0));
            wrestler->AppendMove(MakeMove("Punch", kWithoutAdvantage, 1, 1, 3));
            wrestler->AppendMove(MakeMove("Slam", kWithAdvantage, 1, 0, 6));
            wrestler->AppendMove(MakeMove("Elbow Drop", kWithAdvantage, 0, 0, 5));
            wrestler->AppendMove(MakeMove("Cover", kCover, 0, 0, 0));
            wrestler->AppendMove(MakeMove("Piledriver", kKnockOutFinisher, 1, 0, 12));
            wrestler->AppendMove(MakeMove("Crab", kSubmissionFinisher, 0, 0, 8));
            federation.AddWrestler(std::move(wrestler));
        }
        const std::vector<std::pair<std::string, std::vector<std::string>>> teams = {
            {"Bulldogs", {"Korvan", "Bob Smith"}},
            {"Steel City", {"Sly", "Ace"}},
            {"Riders", {"Duke", "Max"}},
            {"Kings", {"Rex", "Zack"}},
            {"Ghosts", {"Casper", "Nobody"}}};
        for (const auto& [name, members] : teams) {
            auto team = std::make_unique<CTeam>();
            team->m_name = name;
            team->m_escort = "None";
            for (std::size_t i = 0; i < members.size(); ++i)
                team->m_members[i] = members[i];
            federation.AddTeam(std::move(team));
        }
        auto world = std::make_unique<CTitle>();
        world->m_name = "World";
        federation.AddTitle(std::move(world));
        auto tag = std::make_unique<CTitle>();
        tag->m_name = "Tag Titles";
        tag->m_isTeamTitle = 1;
        federation.AddTitle(std::move(tag));
        for (const char* name : {"Jim", "Jerry"}) {
            auto commentator = std::make_unique<CCommentator>();
            commentator->m_name = name;
            federation.AddCommentator(std::move(commentator));
        }
        auto referee = std::make_unique<CReferee>();
        referee->m_name = "Earl";
        federation.AddReferee(std::move(referee));
        return federation;
    }

    std::string WriteCard(const std::string& json, const std::string& name = "card.json") {
        const std::string path = root + name;
        EXPECT_TRUE(WriteFileSafely(path, json));
        return path;
    }

    static std::string Read(const std::string& path) {
        std::string text;
        ReadWholeFile(path, text);
        return text;
    }

    // Runs qorv-cli's command line `args` from the temporary directory, with QORV_DIR
    // unset, HOME pointing at the temporary directory so that no user setting leaks in, and
    // the directory's "bin" first on the PATH: in this process, what it writes kept in
    // memory. `unprivileged` runs it as a process of its own as nobody when the tests run as
    // root, whom file permissions do not stop (the temporary directory is opened to
    // everyone for it).
    SProcessResult Cli(const std::vector<std::string>& args, bool unprivileged = false) {
        if (unprivileged)
            return CliProcess(args, true);
        CEnvironmentScope environment(root);
        std::ostringstream out;
        std::ostringstream err;
        SProcessResult result;
        result.status = RunCommandLine(args, out, err);
        result.out = out.str();
        result.err = err.str();
        return result;
    }
    // The same as a whole process: for exit statuses, signals and what only a process shows.
    SProcessResult CliProcess(const std::vector<std::string>& args, bool unprivileged = false) {
        return Finish(Start(args, unprivileged));
    }

    // Starts qorv-cli as Cli does, without waiting: its output goes to stdout.txt and
    // stderr.txt of the temporary directory (with `tag` before the names, for processes
    // that run at once). The process id, or -1 when it did not start.
    pid_t Start(const std::vector<std::string>& args, bool unprivileged = false,
                const std::string& tag = {}) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, OutPath(tag).c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, 2, ErrPath(tag).c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addchdir_np(&actions, root.c_str());
        std::vector<std::string> strings = {QORV_CLI_PATH};
        if (unprivileged && ::geteuid() == 0) {
            strings = {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups",
                       QORV_CLI_PATH};
            std::filesystem::permissions(root, std::filesystem::perms::all);
        }
        strings.insert(strings.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& s : strings)
            argv.push_back(s.data());
        argv.push_back(nullptr);
        std::vector<std::string> envStrings = {"HOME=" + root,
                                               "PATH=" + root + "bin:/usr/bin:/bin"};
        for (char** e = environ; *e; ++e)
            if (std::string(*e).rfind("ASAN_OPTIONS=", 0) == 0 ||
                std::string(*e).rfind("UBSAN_OPTIONS=", 0) == 0)
                envStrings.push_back(*e);
        std::vector<char*> env;
        for (std::string& s : envStrings)
            env.push_back(s.data());
        env.push_back(nullptr);
        pid_t pid = 0;
        const bool started =
            posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), env.data()) == 0;
        posix_spawn_file_actions_destroy(&actions);
        return started ? pid : -1;
    }

    // Waits for a process that Start began (status -1 when it did not start or did not
    // exit) and reads what it wrote.
    SProcessResult Finish(pid_t pid, const std::string& tag = {}) {
        SProcessResult result;
        if (pid > 0) {
            int status = 0;
            waitpid(pid, &status, 0);
            result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        result.out = Read(OutPath(tag));
        result.err = Read(ErrPath(tag));
        return result;
    }
    std::string OutPath(const std::string& tag = {}) const { return root + tag + "stdout.txt"; }
    std::string ErrPath(const std::string& tag = {}) const { return root + tag + "stderr.txt"; }

    // A run of `card` (a name in the temporary directory, where the program runs) with the
    // fixture's program directory and federation.
    SProcessResult Run(const std::string& card, std::vector<std::string> extra = {}) {
        std::vector<std::string> args = {"run", card, "--fed", "fed.qfd", "--program-dir", "prog"};
        args.insert(args.end(), extra.begin(), extra.end());
        return Cli(args);
    }

    std::string root;
    std::string dir;
    std::string fedPath;
};

} // namespace qorv::test
