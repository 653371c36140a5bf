// Where the program directory comes from.

#include "platform/Program.h"

#include "roster/CoreTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sys/stat.h>

namespace qorv {
namespace {

// Sets or clears an environment variable for the life of the object.
class CScopedEnv {
public:
    // The old value is copied before the variable is changed, because the pointer from getenv may
    // not survive a setenv. An unset variable leaves m_old empty, which keeps it distinct from one
    // set to an empty string.
    CScopedEnv(const char* name, const std::optional<std::string>& value) : m_name(name) {
        if (const char* old = std::getenv(name))
            m_old = old;
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }
    // Puts the old value back, or removes the variable if there was none. Nested objects unwind in
    // reverse order, so an inner override of a name gives way to the outer one.
    ~CScopedEnv() {
        if (m_old)
            ::setenv(m_name, m_old->c_str(), 1);
        else
            ::unsetenv(m_name);
    }
    // A copy would restore the variable a second time, possibly after someone else had set it.
    CScopedEnv(const CScopedEnv&) = delete;
    CScopedEnv& operator=(const CScopedEnv&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the object; the tests pass string
    // literals.
    const char* m_name;
    std::optional<std::string> m_old;
};

TEST(ProgramDir, ResolvesOptionThenEnvironmentThenSettingsThenCurrentDirectory) {
    test::CTempDir config;
    std::filesystem::create_directories(config.Path("Hollrane"));
    // Both places where settings are looked for lead into the temporary folder, and the other two
    // variables are cleared, so the settings of whoever runs the tests cannot change the outcome.
    CScopedEnv xdg("XDG_CONFIG_HOME", config.Dir());
    CScopedEnv home("HOME", config.Dir());
    CScopedEnv data("XDG_DATA_HOME", std::nullopt);
    CScopedEnv user("QORV_USER_DIR", std::nullopt);

    {
        CScopedEnv env("QORV_DIR", std::nullopt);
        // The settings folder exists but holds no file yet, so the search falls through to the
        // current directory.
        EXPECT_EQ(ResolveProgramDir(), "./");
        // The same key appears in two sections and only the one under [build1] counts. The
        // carriage returns must not end up in the path.
        test::WriteFile(config.Path("Hollrane/qorv.conf"),
                        "[general]\r\nqorvdir=/wrong\r\n[build1]\r\nqorvdir=/from/settings\r\n");
        EXPECT_EQ(ResolveProgramDir(), "/from/settings/");
        EXPECT_EQ(ResolveProgramDir(std::string("/opt/qorv")), "/opt/qorv/");
    }
    {
        // The settings file from the block above is still there, so this also shows that the
        // environment beats it. A slash already present is not doubled.
        CScopedEnv env("QORV_DIR", std::string("/from/env/"));
        EXPECT_EQ(ResolveProgramDir(), "/from/env/");
        EXPECT_EQ(ResolveProgramDir(std::string("/opt/qorv/")), "/opt/qorv/");
    }
    {
        // Without XDG_CONFIG_HOME the settings file is looked for under $HOME/.config.
        CScopedEnv env("QORV_DIR", std::nullopt);
        CScopedEnv noXdg("XDG_CONFIG_HOME", std::nullopt);
        // The file written earlier sits directly under Hollrane, not under .config, so it is no
        // longer found.
        EXPECT_EQ(ResolveProgramDir(), "./");
        std::filesystem::create_directories(config.Path(".config/Hollrane"));
        // The quotes are removed from the value, while the blank inside it stays.
        test::WriteFile(config.Path(".config/Hollrane/qorv.conf"),
                        "[build1]\nqorvdir=\"/home settings\"\n");
        EXPECT_EQ(ResolveProgramDir(), "/home settings/");
    }
}

TEST(ProgramDir, ThePerUserDirectoryTheLauncherMadeComesBeforeTheCurrentDirectory) {
    test::CTempDir home;
    CScopedEnv env("QORV_DIR", std::nullopt);
    CScopedEnv xdg("XDG_CONFIG_HOME", std::nullopt);
    CScopedEnv data("XDG_DATA_HOME", std::nullopt);
    CScopedEnv user("QORV_USER_DIR", std::nullopt);
    CScopedEnv homeEnv("HOME", home.Dir());
    // With no option, variable, settings file or per-user folder, the current directory is left.
    // Creating the folder below is all it takes to change the choice; an explicit option still
    // wins over it.
    EXPECT_EQ(ChooseProgramDir().source, EProgramDirSource::CurrentDirectory);
    std::filesystem::create_directories(home.Path(".local/share/qorv-pro"));
    const SProgramDirChoice chosen = ChooseProgramDir();
    EXPECT_EQ(chosen.source, EProgramDirSource::UserData);
    EXPECT_EQ(chosen.dir, home.Path(".local/share/qorv-pro/"));
    EXPECT_EQ(ResolveProgramDir(std::string("/opt/qorv")), "/opt/qorv/");
}

TEST(ProgramDir, OnlyAPlainSettingsFileOfASettingsFilesSizeIsRead) {
    test::CTempDir dir;
    ASSERT_EQ(::mkfifo(dir.Path("fifo.conf").c_str(), 0644), 0);
    // The valid setting stands at the very start, so a reader that merely stopped at the limit
    // would return /huge. The semicolons alone fill the limit, and the text before them takes the
    // file over it.
    test::WriteFile(dir.Path("huge.conf"),
                    "[build1]\nqorvdir=/huge\n" + std::string(kSettingsSizeLimit, ';'));
    std::filesystem::create_directory(dir.Path("folder.conf"));
    const struct {
        std::string path;
        std::string why; // empty: nothing to say
    } cases[] = {
        {dir.Path("fifo.conf"), "it is not a plain file"}, // would hang a reader that waits
        {"/dev/zero", "it is not a plain file"},           // would never end
        {dir.Path("folder.conf"), "it is not a plain file"},
        {dir.Path("huge.conf"), "it is larger than 64 KiB"},
        {dir.Path("missing.conf"), ""},
    };
    for (const auto& c : cases) {
        std::string ignored;
        EXPECT_EQ(ReadSettingsProgramDir(c.path, &ignored), std::nullopt) << c.path;
        // A missing file is normal and gives no message; the other cases must say which path was
        // ignored and why.
        EXPECT_EQ(ignored, c.why.empty() ? "" : c.path + " is ignored: " + c.why);
    }
}

TEST(ProgramDir, AlwaysEndsInASlash) {
    // The program directory is shared by the whole process, so the old value is kept and put back
    // for the tests that run after this one.
    const std::string old = ProgramDir();
    SetProgramDir("/data/qorv");
    EXPECT_EQ(ProgramDir(), "/data/qorv/");
    SetProgramDir("/data/qorv/");
    EXPECT_EQ(ProgramDir(), "/data/qorv/");
    // An empty directory becomes "./"; merely adding a slash would give "/", the root of the file
    // system.
    SetProgramDir("");
    EXPECT_EQ(ProgramDir(), "./");
    SetProgramDir(old);
}

} // namespace
} // namespace qorv
