#include "platform/Program.h"

#include <cstdlib>
#include <fstream>

namespace qorv {

namespace {
std::string g_programDir = "./";
bool g_debugMode = false;

std::string WithSlash(std::string dir) {
    if (dir.empty())
        return "./";
    if (dir.back() != '/')
        dir += '/';
    return dir;
}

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
    return !path.empty() && path.front() == '/' ? path : ProgramDir() + path;
}

std::optional<std::string> ReadSettingsProgramDir(const std::string& settingsPath) {
    std::ifstream in(settingsPath, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string line;
    std::string section;
    while (std::getline(in, line)) {
        line = Trim(line);
        if (line.empty() || line[0] == ';' || line[0] == '#')
            continue;
        if (line.front() == '[' && line.back() == ']') {
            section = line.substr(1, line.size() - 2);
            continue;
        }
        const auto eq = line.find('=');
        if (eq == std::string::npos)
            continue;
        const std::string key = Trim(line.substr(0, eq));
        std::string value = Trim(line.substr(eq + 1));
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        if ((section == "build1" && key == "qorvdir") ||
            (section.empty() && key == "build1/qorvdir"))
            return value.empty() ? std::nullopt : std::optional<std::string>(value);
    }
    return std::nullopt;
}

std::string ResolveProgramDir(const std::optional<std::string>& commandLine) {
    return ChooseProgramDir(commandLine).dir;
}

SProgramDirChoice ChooseProgramDir(const std::optional<std::string>& commandLine) {
    if (commandLine && !commandLine->empty())
        return {WithSlash(*commandLine), EProgramDirSource::CommandLine};
    if (const char* env = std::getenv("QORV_DIR"); env && *env)
        return {WithSlash(env), EProgramDirSource::Environment};
    std::string config;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
        config = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        config = std::string(home) + "/.config";
    if (!config.empty())
        if (auto dir = ReadSettingsProgramDir(config + "/Hollrane/qorv.conf"))
            return {WithSlash(*dir), EProgramDirSource::Settings};
    return {"./", EProgramDirSource::CurrentDirectory};
}

bool DebugMode() {
    return g_debugMode;
}
void SetDebugMode(bool on) {
    g_debugMode = on;
}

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

} // namespace qorv
