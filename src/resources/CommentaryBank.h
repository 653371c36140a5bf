#pragma once
// Commentary banks (.qcm): 26 categories of 20 lines each, the file that a commentator
// names, and the names under which the editor lists the categories.

#include <array>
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
    bool HasLines(int category) const;
};

} // namespace qorv
