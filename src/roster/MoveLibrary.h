#pragma once
// Move-set files (.qms), the moves library, and wrestler interchange files (.qim).

#include "roster/Records.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qorv {

class CFederation;

class CMoveLibrary {
public:
    // Takes the move; it goes behind the last one.
    void Append(std::unique_ptr<CMove> move);
    void Append(const CMove& move) { Append(std::make_unique<CMove>(move)); }
    // Removes the first move whose name equals `name` ignoring letter case.
    void Remove(const std::string& name);
    void Clear();
    // The move at a position from 0; nullptr when out of range.
    CMove* At(int position) const;
    // The first move whose name equals `name` exactly.
    CMove* Find(const std::string& name) const;
    int Count() const { return static_cast<int>(m_moves.size()); }

    // Appends the moves of a move-set file. A relative path is taken from the program
    // directory. nullopt when loaded, else the refusal and no move appended:
    // kMovesFileMissing when the file cannot be opened, the room's message when its count is
    // beyond the room of a move list (300), kNotMoveSetFile's when it is damaged.
    std::optional<std::string> Load(const std::string& path);
    // Appends the moves of a move-set text; false with `error` (the list unchanged) for a
    // count beyond the room or a damaged text.
    bool Read(CLineReader& in, std::string* error = nullptr);
    // Writes the list as a move-set file through a temporary file; false when it fails, with
    // the system's reason in `error` when given.
    bool Save(const std::string& path, std::string* error = nullptr) const;
    // The text of the move-set file.
    void Write(CLineWriter& out) const;

private:
    std::vector<std::unique_ptr<CMove>> m_moves;
};

// The program's moves library.
CMoveLibrary& MovesLibrary();

inline constexpr const char* kMovesFileMissing =
    "The moves file could not be found, make sure it is in the Qorv directory.";
inline constexpr const char* kNotMoveSetFile = "%s is not a move-set file, or is damaged (line %d)";
inline constexpr const char* kNotInterchangeFile =
    "%s is not a wrestler interchange file, or is damaged (line %d)";

// Reads the one wrestler block of an interchange text; nullptr with `error` for a move
// count beyond the room or a damaged text.
std::unique_ptr<CWrestler> ReadInterchange(CLineReader& in, std::string* error = nullptr);

// Reads one wrestler block from an interchange file into the federation (the caller
// rebuilds the roster list when it was added). nullopt when added, else the refusal and
// nothing added: "Could not read <path>", a damaged file (kNotInterchangeFile), "<name>
// already exists.", or the full roster's message.
std::optional<std::string> ImportWrestler(const std::string& path, CFederation& federation);

// Writes one wrestler block as an interchange file; false when it cannot be written, with
// the system's reason in `error` when given.
bool ExportWrestler(const CWrestler& wrestler, const std::string& path,
                    std::string* error = nullptr);

} // namespace qorv
