// A save that is killed at any point, or that runs out of room, never leaves the user with
// less than the old file: the file on disk is the whole old content or the whole new one,
// and a leftover temporary file never carries a name the program reads as data.

#include "pages/TitleHistory.h"
#include "support/ScriptedDesktop.h"
#include "resources/CommentaryBank.h"
#include "resources/Commercials.h"
#include "resources/Gimmick.h"
#include "roster/Federation.h"
#include "roster/TextLines.h"

#include "roster/CoreTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace qorv {
namespace {

namespace fs = std::filesystem;

// A roster large enough that its save takes a while: 1000 wrestlers with 20 moves each.
std::unique_ptr<CFederation> LargeFederation(const std::string& tag) {
    auto fed = std::make_unique<CFederation>();
    fed->m_name = tag;
    for (int i = 0; i < kMaxWrestlers; ++i) {
        auto w = std::make_unique<CWrestler>();
        w->m_name = tag + " Wrestler " + std::to_string(i);
        w->m_hometown = "Grey Harbor, Oregon";
        w->m_ringIntro = std::string(200, 'i');
        for (int m = 0; m < 20; ++m) {
            CMove move;
            move.m_name = "Move " + std::to_string(m);
            move.m_texts = {"#ATT# hits #REC# with a long and winding move text " + tag, "b", ""};
            w->AppendMove(move);
        }
        fed->AddWrestler(std::move(w));
    }
    auto referee = std::make_unique<CReferee>();
    referee->m_name = "Earl";
    fed->AddReferee(std::move(referee));
    return fed;
}

// One format's save: `save(true)` writes the new content, `save(false)` the old one; each
// returns whether the save reported success.
struct SFormat {
    const char* name;
    std::string file;
    std::function<bool(bool)> save;
};

std::string Content(const std::string& path) {
    std::string text;
    EXPECT_TRUE(ReadWholeFile(path, text)) << path;
    return text;
}

// The files of `dir` besides the formats' own: only temporary files, never one named as data.
void ExpectOnlyTemporaryLeftovers(const std::string& dir, const std::vector<SFormat>& formats) {
    for (const auto& item : fs::directory_iterator(dir)) {
        const std::string name = item.path().filename().string();
        if (std::any_of(formats.begin(), formats.end(),
                        [&](const SFormat& f) { return f.file == item.path().string(); }))
            continue;
        EXPECT_TRUE(name.ends_with(".tmp-qorv")) << "left behind: " << name;
        for (const char* data : {".qfd", ".q3g", ".qcm", ".qms", ".qim", ".txt", ".htm", "com.dat"})
            EXPECT_FALSE(name.ends_with(data)) << "left behind as data: " << name;
    }
}

class InterruptedSaveTest : public testing::Test {
protected:
    void SetUp() override {
        m_fedOld = LargeFederation("Old");
        m_fedNew = LargeFederation("New");
        m_fedOld->m_path = m_dir.Path("fed.qfd");
        m_fedNew->m_path = m_dir.Path("fed.qfd");
        m_gimmicks[0].m_name = "Old Arena";
        m_gimmicks[1].m_name = "New Arena";
        m_gimmicks[1].m_locations[0].m_name = "Ring";
        for (int b = 0; b < 2; ++b)
            for (auto& category : m_banks[b].m_lines)
                for (auto& line : category)
                    line = (b ? "New" : "Old") + std::string(60, 'x');
        for (int c = 0; c < 2; ++c)
            m_commercials[c].fill((c ? "New" : "Old") + std::string(150, 'c'));
        for (int h = 0; h < 2; ++h)
            for (int line = 0; line < 2000; ++line)
                m_history[h].push_back((h ? "New" : "Old") +
                                       std::string(" wins World title on 1/") +
                                       std::to_string(line % 28 + 1) + "/2026");
        m_formats = {
            {"federation", m_dir.Path("fed.qfd"),
             [this](bool fresh) {
                 return (fresh ? m_fedNew : m_fedOld)->Save(m_dir.Path("fed.qfd"));
             }},
            {"gimmick", m_dir.Path("arena.q3g"),
             [this](bool fresh) { return m_gimmicks[fresh].Save(m_dir.Path("arena.q3g")); }},
            {"commentary bank", m_dir.Path("bank.qcm"),
             [this](bool fresh) { return m_banks[fresh].SavePath(m_dir.Path("bank.qcm")); }},
            {"com.dat", m_dir.Path("com.dat"),
             [this](bool fresh) {
                 return WriteCommercials(m_dir.Dir() + "/", m_commercials[fresh]);
             }},
            {"title history", m_dir.Path("fed.qfd.txt"),
             [this](bool fresh) { return WriteTitleHistory(*m_fedOld, m_history[fresh]); }},
        };
    }

    test::CTempDir m_dir;
    std::unique_ptr<CFederation> m_fedOld;
    std::unique_ptr<CFederation> m_fedNew;
    CGimmick m_gimmicks[2];
    CCommentaryBank m_banks[2];
    Commercials m_commercials[2];
    std::vector<std::string> m_history[2];
    std::vector<SFormat> m_formats;
};

TEST_F(InterruptedSaveTest, AKilledSaveLeavesTheWholeOldOrTheWholeNewFile) {
    for (const SFormat& format : m_formats) {
        SCOPED_TRACE(format.name);
        ASSERT_TRUE(format.save(true));
        const std::string fresh = Content(format.file);
        ASSERT_TRUE(format.save(false));
        const std::string old = Content(format.file);
        ASSERT_NE(old, fresh);

        // The child saves the new and the old content in turn until it is killed, so
        // the kills land at every stage of a save: opening, writing, flushing, renaming.
        const auto start = std::chrono::steady_clock::now();
        ASSERT_TRUE(format.save(true));
        const auto once = std::chrono::steady_clock::now() - start;
        int sawOld = 0;
        int sawNew = 0;
        constexpr int kKills = 24;
        for (int kill = 0; kill < kKills; ++kill) {
            ASSERT_TRUE(format.save(false));
            const pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                for (bool fresh = true;; fresh = !fresh)
                    format.save(fresh);
            }
            std::this_thread::sleep_for(once * kill / 7 + std::chrono::microseconds(50 * kill));
            ::kill(child, SIGKILL);
            int status = 0;
            ASSERT_EQ(waitpid(child, &status, 0), child);
            const std::string now = Content(format.file);
            ASSERT_TRUE(now == old || now == fresh)
                << "kill " << kill << " left " << now.size() << " bytes (old " << old.size()
                << ", new " << fresh.size() << ")";
            (now == old ? sawOld : sawNew)++;
            ExpectOnlyTemporaryLeftovers(m_dir.Dir(), m_formats);
        }
        EXPECT_EQ(sawOld + sawNew, kKills);
        // The next save replaces a temporary file a kill left behind.
        ASSERT_TRUE(format.save(false));
        for (const auto& item : fs::directory_iterator(m_dir.Dir()))
            EXPECT_FALSE(item.path().string().ends_with(".tmp-qorv")) << item.path();
        for (const auto& item : fs::directory_iterator(m_dir.Dir()))
            if (item.path().string() != format.file &&
                item.path().string() != m_dir.Path("fed.qfd"))
                fs::remove(item.path());
    }
}

TEST_F(InterruptedSaveTest, ASaveOutOfRoomSaysSoAndKeepsTheOldFile) {
    for (const SFormat& format : m_formats) {
        SCOPED_TRACE(format.name);
        ASSERT_TRUE(format.save(false));
        const std::string old = Content(format.file);

        // In the child the file system has room for a quarter of the old file only.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            std::signal(SIGXFSZ, SIG_IGN); // a write past the limit fails instead
            const rlim_t room = old.size() / 4;
            const rlimit limit{room, room};
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
                _exit(3);
            m_fedNew->m_changed = 1;
            if (format.save(true))
                _exit(1); // reported success
            if (m_fedNew->m_changed != 1)
                _exit(2); // the federation no longer marked as changed
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "1: reported success, 2: changes forgotten";
        EXPECT_EQ(Content(format.file), old);
        for (const auto& item : fs::directory_iterator(m_dir.Dir()))
            EXPECT_FALSE(item.path().string().ends_with(".tmp-qorv")) << item.path();
    }
}

} // namespace
} // namespace qorv
