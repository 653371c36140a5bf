#pragma once
// Program-wide settings: the program directory and debug mode.

#include <optional>
#include <string>

namespace qorv {

// The program directory, always ending in "/". Every default file location is this
// directory followed by a relative path such as "moves/moves.qms".
const std::string& ProgramDir();
void SetProgramDir(std::string dir);
// `path` when it is absolute, else the program directory followed by it.
std::string FromProgramDir(const std::string& path);

// Where the program directory comes from: the command-line option when given, else the
// environment variable QORV_DIR, else the value build1/qorvdir of the per-user settings
// file ~/.config/Hollrane/qorv.conf, else the per-user program directory the launcher
// makes (UserProgramDir) when it is there, else the current directory. A trailing "/" is
// added.
std::string ResolveProgramDir(const std::optional<std::string>& commandLine = std::nullopt);

// Which of those places gave the program directory, for messages about files in it.
enum class EProgramDirSource { CommandLine, Environment, Settings, UserData, CurrentDirectory };
struct SProgramDirChoice {
    std::string dir;
    EProgramDirSource source = EProgramDirSource::CurrentDirectory;
    // "<settings file> is ignored: <why>" when a settings file is there but was not read
    // (not a plain file, too large, unreadable); the program says it, once.
    std::string ignoredSettings;
};
SProgramDirChoice ChooseProgramDir(const std::optional<std::string>& commandLine = std::nullopt);
// Ends a refusal about a file looked for in the program directory: where that directory
// came from, unless the user named it on the command line (then empty).
std::string ProgramDirNote(const SProgramDirChoice& chosen);

// The one reader of the settings file, shared by qorv, qorv-cli and (through qorv) the
// launcher: build1/qorvdir of an INI-style file; nullopt when absent. Only a plain file
// of at most kSettingsSizeLimit bytes is read; anything else is ignored, and `ignored`
// says why.
std::optional<std::string> ReadSettingsProgramDir(const std::string& settingsPath,
                                                  std::string* ignored = nullptr);
inline constexpr std::size_t kSettingsSizeLimit = 64 * 1024;

// The settings file's path ($XDG_CONFIG_HOME or ~/.config, then Hollrane/qorv.conf);
// empty when neither is known.
std::string SettingsPath();
// The per-user program directory the launcher makes on first use: $QORV_USER_DIR, else
// $XDG_DATA_HOME/qorv-pro, else ~/.local/share/qorv-pro.
std::string UserProgramDir();

// Debug mode: off at start, turned on by a typed code or --debug.
bool DebugMode();
void SetDebugMode(bool on);

} // namespace qorv
