/*
 * Loads, edits and saves a bank of commentary lines, held as a fixed grid of categories by lines.
 * The text file has no headings: a line's place alone tells its category, so reading and writing
 * walk the grid in the same order. Beside the text the bank keeps a placeholder count per line and
 * a bit mask of filled lines per category. Read and SetLine bring these up to date; text put into
 * m_lines directly needs Recount afterwards.
 */
#include "resources/CommentaryBank.h"

#include "platform/Program.h"
#include "roster/TextLines.h"

namespace qorv {

const char* const kCategoryNames[kCategoryCount] = {
    "Match moves where pins count",
    "Match moves where pins do not count",
    "Match moves where submissions count",
    "Match moves where submissions do not count",
    "Match moves to count-out area",
    "Match moves to weapons",
    "Match moves away from weapons",
    "#ATT# uses a weak pin/submission",
    "#REC# escapes a pin/submission",
    "#ATT# almost gets the win",
    "#ATT# wins the match",
    "#ATT# uses a strong move",
    "#ATT# uses a normal move",
    "#ATT# uses a high risk move",
    "#ATT# uses an illegal move",
    "#ATT# uses a weapon",
    "There is blood in the current location",
    "The ref is counting them out",
    "#REC# is being double teamed",
    "#REC# is eliminated from match",
    "Question requiring yes answer",
    "Question requiring no answer",
    "Yes response",
    "No response",
    "Random comment",
    "",
};

std::string CCommentaryBank::PathFor(const std::string& fileName) {
    return PathFor(fileName, ProgramDir());
}

std::string CCommentaryBank::PathFor(const std::string& fileName, const std::string& programDir) {
    // The name comes from a federation file; only its last component names the bank, so
    // that a name cannot reach outside the commentary folder.
    const std::size_t slash = fileName.find_last_of('/');
    // "../other/a.qcm" gives "a.qcm"; a name without a slash is used whole.
    const std::string base = slash == std::string::npos ? fileName : fileName.substr(slash + 1);
    return programDir + "commentary/" + base;
}

bool CCommentaryBank::Load(const std::string& fileName) {
    return LoadPath(PathFor(fileName));
}

bool CCommentaryBank::LoadPath(const std::string& path) {
    auto reader = CLineReader::FromFile(path);
    // Leaves before m_lines is touched, so a failed open keeps the bank as it was.
    if (!reader)
        return false;
    Read(*reader);
    return true;
}

void CCommentaryBank::Read(CLineReader& in) {
    for (auto& category : m_lines)
        for (std::string& line : category)
            line = in.ReadLine(kLineWidth);
    Recount();
}

void CCommentaryBank::SetLine(int category, int i, std::string text) {
    // Neither index is checked: the caller keeps `category` below kCategoryCount and `i` below
    // kLinesPerCategory.
    m_lines[category][i] = std::move(text);
    Count(category, i);
}

void CCommentaryBank::Recount() {
    for (int c = 0; c < kCategoryCount; ++c)
        for (int i = 0; i < kLinesPerCategory; ++i)
            Count(c, i);
    m_counted = true;
}

void CCommentaryBank::Count(int category, int i) {
    const std::string& line = m_lines[category][i];
    m_counts[category][i] = static_cast<std::uint8_t>(CountPlaceholders(line));
    const std::uint32_t bit = 1u << i;
    m_filled[category] = line.empty() ? m_filled[category] & ~bit : m_filled[category] | bit;
}

bool CCommentaryBank::Save(const std::string& fileName, std::string* error) const {
    return SavePath(PathFor(fileName), error);
}

bool CCommentaryBank::SavePath(const std::string& path, std::string* error) const {
    CLineWriter out;
    // Empty lines are written as well; skipping one would move all later lines up, and into other
    // categories on the next load.
    for (const auto& category : m_lines)
        for (const std::string& line : category)
            out.Line(line, kLineWidth);
    return WriteFileSafely(path, out.Data(), error);
}

bool CCommentaryBank::ScanLines(int category) const {
    // Looks at the text itself and not at m_filled, so the answer holds even when the counts have
    // not been made yet.
    for (const std::string& line : m_lines[category])
        if (!line.empty())
            return true;
    return false;
}

} // namespace qorv
