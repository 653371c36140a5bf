#pragma once
// qorv-cli's side of the seam: messages go to standard error as one line each
// ("Qorv Message: text"), questions are answered No, no file is chosen, and a document is
// opened with xdg-open. When collecting (odds), a message is kept once instead, to be
// written after the runs, so that any number of runs and jobs writes the same lines.

#include "platform/Desktop.h"

#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace qorv {

class CCliDesktop final : public IDesktop {
public:
    explicit CCliDesktop(std::ostream& err, bool collect = false)
        : m_err(err), m_collect(collect) {}

    void Message(const std::string& title, const std::string& text, EIcon icon) override;
    EAnswer Ask(const std::string& title, const std::string& text, EButtons buttons) override;
    std::optional<std::string> ChooseOpenFile(const SFileChoice&) override { return std::nullopt; }
    std::optional<std::string> ChooseSaveFile(const SFileChoice&) override { return std::nullopt; }
    void OpenDocument(const std::string& path) override;

    // A collected line (from this process or a worker's), kept once.
    void Note(const std::string& line);
    // The collected lines in the order first seen, for a worker to pass on.
    const std::vector<std::string>& Lines() const { return m_lines; }
    // Writes the collected lines to standard error, in text order.
    void WriteCollected() const;

private:
    std::ostream& m_err;
    bool m_collect;
    std::vector<std::string> m_lines;
    std::set<std::string> m_seen;
};

} // namespace qorv
