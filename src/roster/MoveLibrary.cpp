/*
 * Keeps an ordered list of owned moves and converts it, or a single wrestler, to and from
 * line-based text. Reading takes a whole file into memory and parses it through a CLineReader; the
 * list or the federation is touched only once the parse has succeeded. Writing builds the full
 * text in a CLineWriter first and then hands it to WriteFileSafely.
 */
#include "roster/MoveLibrary.h"

#include "platform/Program.h"
#include "roster/BlockText.h"
#include "roster/Federation.h"
#include "roster/Text.h"
#include "roster/TextLines.h"

namespace qorv {

void CMoveLibrary::Append(std::unique_ptr<CMove> move) {
    // A null is dropped here, so every entry is non-null; Find, Remove and Write dereference
    // entries without a check.
    if (move)
        m_moves.push_back(std::move(move));
}

void CMoveLibrary::Remove(const std::string& name) {
    for (auto it = m_moves.begin(); it != m_moves.end(); ++it) {
        if (EqualNoCase((*it)->m_name, name)) {
            // Erasing invalidates the iterator, so the loop must end here; later moves of the same
            // name stay.
            m_moves.erase(it);
            return;
        }
    }
}

void CMoveLibrary::Clear() {
    m_moves.clear();
}

CMove* CMoveLibrary::At(int position) const {
    if (position < 0 || position >= Count())
        return nullptr;
    // The list keeps ownership. The pointer survives appends, since only the unique_ptrs are
    // relocated, but not the removal of its move.
    return m_moves[static_cast<std::size_t>(position)].get();
}

CMove* CMoveLibrary::Find(const std::string& name) const {
    for (const auto& move : m_moves)
        if (move->m_name == name)
            return move.get();
    return nullptr;
}

std::optional<std::string> CMoveLibrary::Load(const std::string& path) {
    const std::string file = FromProgramDir(path);
    std::string data;
    if (!ReadWholeFile(file, data))
        return kMovesFileMissing;
    CLineReader in(std::move(data), file);
    std::string error;
    if (!Read(in, &error))
        return error;
    return std::nullopt;
}

bool CMoveLibrary::Read(CLineReader& in, std::string* error) {
    // Yields false in every case, so a caller can return it directly; the message is lost when no
    // `error` was given.
    const auto refuse = [error](std::string message) {
        if (error)
            *error = std::move(message);
        return false;
    };
    in.SkipWhitespace();
    int count = 0;
    in.ReadInt(count);
    in.SkipWhitespace();
    if (count > kMaxMoves)
        return refuse("The file lists " + std::to_string(count) +
                      " moves; a move set has room for " + std::to_string(kMaxMoves) + ".");
    // The moves join the list only once the whole file has read.
    std::vector<std::unique_ptr<CMove>> read;
    count = CountOrZero(count);
    // Stopping at the first failure keeps a short text with a large count from filling the list
    // with empty moves.
    for (int i = 0; i < count && !in.Failed(); ++i) {
        auto move = std::make_unique<CMove>();
        move->Read(in);
        read.push_back(std::move(move));
    }
    if (in.Failed())
        return refuse(DamagedFileMessage(kNotMoveSetFile, in));
    // With the room reserved up front, the loop below cannot run out of memory halfway and leave
    // part of a file appended.
    m_moves.reserve(m_moves.size() + read.size());
    for (auto& move : read)
        m_moves.push_back(std::move(move));
    return true;
}

bool CMoveLibrary::Save(const std::string& path, std::string* error) const {
    CLineWriter out;
    Write(out);
    return WriteFileSafely(FromProgramDir(path), out.Data(), error);
}

void CMoveLibrary::Write(CLineWriter& out) const {
    out.Numbers({Count()});
    for (const auto& move : m_moves)
        move->Write(out);
}

CMoveLibrary& MovesLibrary() {
    // Built on the first call and shared by every caller after it.
    static CMoveLibrary library;
    return library;
}

std::unique_ptr<CWrestler> ReadInterchange(CLineReader& in, std::string* error) {
    auto wrestler = std::make_unique<CWrestler>();
    // Read returns false only for too many moves and sets `error` itself; a damaged text shows
    // only in in.Failed(), so both are checked.
    if (!wrestler->Read(in, error))
        return nullptr;
    if (in.Failed()) {
        if (error)
            *error = DamagedFileMessage(kNotInterchangeFile, in);
        return nullptr;
    }
    return wrestler;
}

std::optional<std::string> ImportWrestler(const std::string& path, CFederation& federation) {
    std::string data;
    if (!ReadWholeFile(path, data))
        return FormatS("Could not read %s", path);
    CLineReader in(std::move(data), path);
    std::string error;
    auto wrestler = ReadInterchange(in, &error);
    if (!wrestler)
        return error;
    // CWrestler::Read does not fill m_displayName, so the pick must come before the duplicate
    // check and its message.
    wrestler->PickFirstAlternative();
    if (federation.FindWrestler(wrestler->m_displayName) >= 0)
        return FormatS("%s already exists.", wrestler->m_displayName);
    if (!federation.AddWrestler(std::move(wrestler)))
        return ListFullMessage("wrestlers", kMaxWrestlers);
    federation.m_changed = true;
    return std::nullopt;
}

bool ExportWrestler(const CWrestler& wrestler, const std::string& path, std::string* error) {
    CLineWriter out;
    wrestler.Write(out);
    return WriteFileSafely(path, out.Data(), error);
}

} // namespace qorv
