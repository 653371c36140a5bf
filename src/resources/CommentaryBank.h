#pragma once
// Commentary banks (.qcm): 26 categories of 20 lines each, the file that a commentator
// names, and the names under which the editor lists the categories.

#include "resources/Placeholders.h"

#include <array>
#include <cstdint>
#include <string>

namespace qorv {

class CLineReader;

inline constexpr int kCategoryCount = 26;
inline constexpr int kLinesPerCategory = 20;

// Names under which the commentary editor lists the categories (the last has none).
extern const char* const kCategoryNames[kCategoryCount];

class CCommentaryBank {
public:
    static constexpr std::size_t kLineWidth = 98;

    std::array<std::array<std::string, kLinesPerCategory>, kCategoryCount> m_lines;

    // Path formed from the program directory: DIR + "commentary/" + file name.
    static std::string PathFor(const std::string& fileName);
    // The same in the program directory `programDir` (ending in "/").
    static std::string PathFor(const std::string& fileName, const std::string& programDir);
    // Reads the bank; false (bank unchanged) when the file cannot be opened.
    bool Load(const std::string& fileName);
    // Reads from an explicit path.
    bool LoadPath(const std::string& path);
    // Reads the 520 lines from `in`; a shorter file leaves the rest empty.
    void Read(CLineReader& in);
    // Writes the 520 lines through a temporary file; false when it fails, with the system's
    // reason in `error` when given.
    bool Save(const std::string& fileName, std::string* error = nullptr) const;
    bool SavePath(const std::string& path, std::string* error = nullptr) const;
    // Whether a line of `category` is not empty; line i of it. Inline: a run asks before
    // every line it speaks; the lines' counts also say which are filled.
    bool HasLines(int category) const {
        if (category < 0 || category >= kCategoryCount)
            return false;
        return m_counted ? m_filled[category] != 0 : ScanLines(category);
    }
    bool HasLine(int category, int i) const {
        return m_counted ? (m_filled[category] >> i & 1u) != 0 : !m_lines[category][i].empty();
    }

    // How many placeholders line i of `category` holds, as CountPlaceholders finds them:
    // counted once when the bank is read (a run speaks every line of a bank many times),
    // counted again at each call once someone may have written m_lines.
    int Placeholders(int category, int i) const {
        return m_counted ? m_counts[category][i] : CountPlaceholders(m_lines[category][i]);
    }
    // Sets a line and its count.
    void SetLine(int category, int i, std::string text);
    // Counts every line as it is now.
    void Recount();
    // For a holder that hands m_lines out to be written: the counts are not trusted again
    // until the next Read() or Recount().
    void ForgetCounts() { m_counted = false; }

private:
    bool ScanLines(int category) const;
    void Count(int category, int i);

    // A line of 98 bytes holds at most 49 placeholders.
    std::array<std::array<std::uint8_t, kLinesPerCategory>, kCategoryCount> m_counts{};
    // The lines of each category that are not empty, a bit each.
    std::array<std::uint32_t, kCategoryCount> m_filled{};
    bool m_counted = false;
};

} // namespace qorv
