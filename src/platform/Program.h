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
// file ~/.config/Hollrane/qorv.conf, else the current directory. A trailing "/" is added.
std::string ResolveProgramDir(const std::optional<std::string>& commandLine = std::nullopt);

// Which of those places gave the program directory, for messages about files in it.
enum class EProgramDirSource { CommandLine, Environment, Settings, CurrentDirectory };
struct SProgramDirChoice {
    std::string dir;
    EProgramDirSource source = EProgramDirSource::CurrentDirectory;
};
SProgramDirChoice ChooseProgramDir(const std::optional<std::string>& commandLine = std::nullopt);
// Ends a refusal about a file looked for in the program directory: where that directory
// came from, unless the user named it on the command line (then empty).
std::string ProgramDirNote(const SProgramDirChoice& chosen);

// Reads build1/qorvdir from an INI-style settings file; nullopt when absent.
std::optional<std::string> ReadSettingsProgramDir(const std::string& settingsPath);

// Debug mode: off at start, turned on by a typed code or --debug.
bool DebugMode();
void SetDebugMode(bool on);

} // namespace qorv
