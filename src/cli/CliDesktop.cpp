/*
 * Flattens each message to one line, then writes it at once or hands it to Note. Note keeps a set
 * and a list in step: the set refuses repeats and gives sorted output, the list keeps the order of
 * arrival.
 */
#include "cli/CliDesktop.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace qorv {

namespace {

// Each line-break character becomes one space, so "\r\n" leaves two.
std::string OneLine(std::string text) {
    for (char& c : text)
        if (c == '\n' || c == '\r')
            c = ' ';
    return text;
}

} // namespace

void CCliDesktop::Message(const std::string& title, const std::string& text, EIcon) {
    const std::string line = OneLine(title + ": " + text);
    if (m_collect)
        Note(line);
    else
        m_err << line << '\n';
}

EAnswer CCliDesktop::Ask(const std::string& title, const std::string& text, EButtons buttons) {
    Message(title, text, EIcon::Question);
    // The question is only reported; nothing is read from the user.
    return buttons == EButtons::Ok ? EAnswer::Ok : EAnswer::No;
}

void CCliDesktop::OpenDocument(const std::string& path) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Standard output carries the report path only.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    // The argument array needs writable char pointers, hence these local copies. No shell is
    // involved, so a path with spaces stays one argument.
    std::string program = "xdg-open";
    std::string argument = path;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    const int failed = posix_spawnp(&pid, "xdg-open", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    // The order matters: after a failed spawn pid may still be 0, and waitpid would then wait for
    // any child in the process group.
    if (failed != 0 || waitpid(pid, &status, 0) < 0 || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0)
        m_err << path << ": the report could not be opened\n";
}

void CCliDesktop::Note(const std::string& line) {
    if (m_seen.insert(line).second)
        m_lines.push_back(line);
}

void CCliDesktop::WriteCollected() const {
    for (const std::string& line : m_seen)
        m_err << line << '\n';
}

} // namespace qorv
