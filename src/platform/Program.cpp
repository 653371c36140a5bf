/*
 * Keeps the program directory and the debug flag for the whole process, and works out which
 * directory to use. ChooseProgramDir only decides: it returns the first source that names a
 * directory and stores nothing, so its result must be passed to SetProgramDir before ProgramDir
 * and FromProgramDir follow it. Until then both work from "./". WithSlash is applied on both
 * routes, which is why paths can be built by plain concatenation.
 */
#include "platform/Program.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sstream>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace qorv {

namespace {
std::string g_programDir = "./";
bool g_debugMode = false;

std::string WithSlash(std::string dir) {
    // Adding the slash to an empty name would give "/", the root, so empty means the current
    // directory.
    if (dir.empty())
        return "./";
    if (dir.back() != '/')
        dir += '/';
    return dir;
}

// Stripping "\r" as well lets a settings file with CRLF line ends parse. Blank text returns early
// because substr would throw on npos.
std::string Trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos)
        return {};
    const auto e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}
} // namespace

const std::string& ProgramDir() {
    return g_programDir;
}
void SetProgramDir(std::string dir) {
    g_programDir = WithSlash(std::move(dir));
}

std::string FromProgramDir(const std::string& path) {
    // "moves/a" becomes "./moves/a" under the default directory, "/a" stays as it is, and an empty
    // path gives the program directory itself.
    return !path.empty() && path.front() == '/' ? path : ProgramDir() + path;
}

std::optional<std::string> ReadSettingsProgramDir(const std::string& settingsPath,
                                                  std::string* ignored) {
    // Only a plain file of a settings file's size is read: a FIFO would hang every start,
    // a link to /dev/zero would never end.
    const auto ignore = [&](const std::string& why) -> std::optional<std::string> {
        if (ignored)
            *ignored = settingsPath + " is ignored: " + why;
        return std::nullopt;
    };
    // O_NONBLOCK makes the open of a FIFO without a writer return at once, so that fstat can turn
    // it down. O_NOCTTY keeps a terminal device from becoming the controlling terminal.
    const int fd = ::open(settingsPath.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        const int failure = errno;
        if (failure == ENOENT || failure == ENOTDIR)
            return std::nullopt; // no settings: nothing to say
        return ignore(std::generic_category().message(failure));
    }
    struct stat info {};
    std::string text;
    const bool plain = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    if (plain && info.st_size <= static_cast<off_t>(kSettingsSizeLimit)) {
        char buffer[4096];
        ssize_t n;
        // The size from fstat can be outdated if the file grows meanwhile, so the loop has its own
        // bound. At exactly 65536 bytes it reads once more, and any further byte takes the text
        // over the limit, which is refused below.
        while (text.size() <= kSettingsSizeLimit &&
               ((n = ::read(fd, buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR)))
            if (n > 0)
                text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    if (!plain)
        return ignore("it is not a plain file");
    if (info.st_size > static_cast<off_t>(kSettingsSizeLimit) || text.size() > kSettingsSizeLimit)
        return ignore("it is larger than " + std::to_string(kSettingsSizeLimit / 1024) + " KiB");

    std::istringstream in(text);
    std::string line;
    std::string section;
    while (std::getline(in, line)) {
        line = Trim(line);
        if (line.empty() || line[0] == ';' || line[0] == '#')
            continue;
        // A line that passes has at least two characters, since one character cannot be both
        // brackets, so size() - 2 cannot wrap. "[build1]" gives "build1".
        if (line.front() == '[' && line.back() == ']') {
            section = line.substr(1, line.size() - 2);
            continue;
        }
        // Only the first "=" splits the line, so a directory name may itself contain one.
        const auto eq = line.find('=');
        if (eq == std::string::npos)
            continue;
        const std::string key = Trim(line.substr(0, eq));
        std::string value = Trim(line.substr(eq + 1));
        // The length check keeps a lone quote from counting as both the opening and the closing
        // one.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        // The setting is taken as qorvdir inside [build1], or as build1/qorvdir before any section
        // header. The first match ends the search even when its value is empty, which counts as
        // not set.
        if ((section == "build1" && key == "qorvdir") ||
            (section.empty() && key == "build1/qorvdir"))
            return value.empty() ? std::nullopt : std::optional<std::string>(value);
    }
    return std::nullopt;
}

std::string SettingsPath() {
    // A variable that is set but empty counts as unset; otherwise the path would start at the
    // root.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
        return std::string(xdg) + "/Hollrane/qorv.conf";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.config/Hollrane/qorv.conf";
    return {};
}

std::string UserProgramDir() {
    // This variable names the directory itself, while the two fallbacks below name a parent and
    // get a subdirectory appended.
    if (const char* dir = std::getenv("QORV_USER_DIR"); dir && *dir)
        return dir;
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return std::string(data) + "/qorv-pro";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/qorv-pro";
    return {};
}

std::string ResolveProgramDir(const std::optional<std::string>& commandLine) {
    return ChooseProgramDir(commandLine).dir;
}

SProgramDirChoice ChooseProgramDir(const std::optional<std::string>& commandLine) {
    // An empty option counts as not given. This return and the next come before the settings file
    // is opened, so ignoredSettings stays empty for them.
    if (commandLine && !commandLine->empty())
        return {WithSlash(*commandLine), EProgramDirSource::CommandLine, {}};
    if (const char* env = std::getenv("QORV_DIR"); env && *env)
        return {WithSlash(env), EProgramDirSource::Environment, {}};
    SProgramDirChoice choice;
    if (const std::string settings = SettingsPath(); !settings.empty())
        if (auto dir = ReadSettingsProgramDir(settings, &choice.ignoredSettings)) {
            choice.dir = WithSlash(*dir);
            choice.source = EProgramDirSource::Settings;
            return choice;
        }
    struct stat info {};
    // The per-user directory counts only if it already exists as a directory; nothing is created
    // here.
    if (const std::string user = UserProgramDir();
        !user.empty() && ::stat(user.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
        choice.dir = WithSlash(user);
        choice.source = EProgramDirSource::UserData;
        return choice;
    }
    choice.dir = "./";
    choice.source = EProgramDirSource::CurrentDirectory;
    return choice;
}

bool DebugMode() {
    return g_debugMode;
}
void SetDebugMode(bool on) {
    g_debugMode = on;
}

// The text starts with "; " because it is appended to a message that is already complete.
std::string ProgramDirNote(const SProgramDirChoice& chosen) {
    switch (chosen.source) {
    case EProgramDirSource::Environment:
        return "; the program directory " + chosen.dir + " comes from $QORV_DIR";
    case EProgramDirSource::Settings:
        return "; the program directory " + chosen.dir + " comes from ~/.config/Hollrane/qorv.conf";
    case EProgramDirSource::UserData:
        return "; the program directory " + chosen.dir +
               " is the per-user one, as neither --program-dir, $QORV_DIR nor "
               "~/.config/Hollrane/qorv.conf names one";
    case EProgramDirSource::CurrentDirectory:
        return "; the program directory is the current directory, as neither --program-dir, "
               "$QORV_DIR nor ~/.config/Hollrane/qorv.conf names one";
    case EProgramDirSource::CommandLine:
        break;
    }
    return "";
}

} // namespace qorv
