#pragma once
// The one reader and writer of the line-oriented text files (.qfd, .qms, .qim, .q3g,
// .qcm, com.dat). Lines are written with CR LF and read with or without the CR.
//
// The reader behaves like a stream: once a number cannot be read, or the data has ended,
// every later text read gives "" and every later number read leaves its target as it was.
// The line where that first happened is kept, so that a reader can refuse a damaged file
// and say where.

#include "roster/FixedText.h"

#include <cstring>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qorv {

// A file's bytes as read, in memory that was not cleared first: a federation file can be
// tens of megabytes, and clearing them costs as much as reading them.
struct SFileBytes {
    std::unique_ptr<char[]> bytes;
    std::size_t size = 0;

    std::string_view View() const { return {bytes.get(), size}; }
};

class CLineReader {
public:
    // `name` is the file's name as messages give it.
    explicit CLineReader(std::string data, std::string name = {});
    explicit CLineReader(SFileBytes data, std::string name = {});
    CLineReader(CLineReader&& other) noexcept;
    CLineReader& operator=(CLineReader&& other) noexcept;
    CLineReader(const CLineReader&) = delete;
    CLineReader& operator=(const CLineReader&) = delete;
    // Reads a whole file (named by its path); nullopt when it cannot be opened.
    static std::optional<CLineReader> FromFile(const std::string& path);

    // Text up to the next "|" (which is consumed; may run across line ends), at most
    // `width` bytes kept.
    std::string ReadField(std::size_t width);
    // Text up to the line end (consumed; a CR before it is dropped), at most `width` kept.
    std::string ReadLine(std::size_t width);
    // The same into `out`, whose memory is reused: a record read in place allocates only
    // for a text longer than the string holds already.
    void ReadFieldInto(std::string& out, std::size_t width) { ReadUntilInto('|', out, width); }
    void ReadLineInto(std::string& out, std::size_t width) { ReadUntilInto('\n', out, width); }
    // The text up to the line end (consumed; a CR before it is dropped), unclipped, as a view
    // of the data read: for a record that keeps the text in place.
    std::string_view ReadLineView();
    // A whitespace-separated decimal integer. False (and the reader failed) when none.
    bool ReadInt(int& value);
    // ReadInt into each of `fields` in turn, stopping at the first that fails. Numbers are
    // most of a federation file: one call a line keeps the position in a register.
    bool ReadInts(std::initializer_list<int*> fields);
    // Passes over blanks and line ends.
    void SkipWhitespace();
    // Drops the rest of the current line, line end included.
    void DiscardLine() {
        // After a line's numbers nearly always only its end is left: looked at before a search.
        const std::size_t left = m_pos < m_data.size() ? m_data.size() - m_pos : 0;
        const char* const p = m_data.data() + m_pos;
        if (!m_failed && left >= 2 && p[0] == '\r' && p[1] == '\n')
            m_pos += 2;
        else if (!m_failed && left >= 1 && p[0] == '\n')
            m_pos += 1;
        else
            DiscardRestOfLine();
    }

    bool Failed() const { return m_failed; }
    // The line (from 1) where the reader failed: of the number that did not read, or one
    // past the last line when the data ended. 0 while it has not failed.
    int FailedLine() const;
    const std::string& Name() const { return m_name; }
    bool AtEnd() const { return m_pos >= m_data.size(); }
    // Failed, or nothing left to read.
    bool Exhausted() const { return m_failed || AtEnd(); }

private:
    std::string ReadUntil(char delimiter, std::size_t width);
    void ReadUntilInto(char delimiter, std::string& out, std::size_t width);
    // The text up to `delimiter` (consumed) unclipped; nullopt, and failed, at the end.
    std::optional<std::string_view> TakeUntil(char delimiter);
    void Fail();
    // ReadUntilInto at the end of the data or once failed.
    void ReadUntilIntoSlowly(char delimiter, std::string& out, std::size_t width);
    void DiscardRestOfLine();
    static void AssignClipped(std::string& out, std::string_view text, std::size_t width) {
        const std::string_view clipped = ClipView(text, width);
        // Into a string too small for it a new string is cheaper: assign would reshape the
        // old; into one large enough, append copies at once where assign checks for overlap.
        if (clipped.size() > out.capacity()) {
            out = std::string(clipped);
        } else {
            out.clear();
            out.append(clipped);
        }
    }

    // The text read: one of the two stores, seen through m_data.
    std::string m_text;
    SFileBytes m_bytes;
    std::string_view m_data;
    std::string m_name;
    std::size_t m_pos = 0;
    std::size_t m_failPos = 0;
    bool m_failed = false;
};

// Inline: the reads of text, most of a federation file, go through them.
inline std::optional<std::string_view> CLineReader::TakeUntil(char delimiter) {
    if (m_failed)
        return std::nullopt;
    if (AtEnd()) {
        Fail();
        return std::nullopt;
    }
    const char* const begin = m_data.data() + m_pos;
    const std::size_t left = m_data.size() - m_pos;
    const void* const found = std::memchr(begin, delimiter, left);
    std::size_t length =
        found ? static_cast<std::size_t>(static_cast<const char*>(found) - begin) : left;
    m_pos += found ? length + 1 : length;
    if (delimiter == '\n' && length > 0 && begin[length - 1] == '\r')
        --length;
    return std::string_view(begin, length);
}

inline void CLineReader::ReadUntilInto(char delimiter, std::string& out, std::size_t width) {
    if (m_failed || AtEnd()) {
        ReadUntilIntoSlowly(delimiter, out, width);
        return;
    }
    const char* const begin = m_data.data() + m_pos;
    const std::size_t left = m_data.size() - m_pos;
    // Empty fields (unused member and title slots) and lines are many: no search for them.
    std::size_t length = 0;
    if (begin[0] != delimiter) {
        const void* const found = std::memchr(begin, delimiter, left);
        if (!found) {
            ReadUntilIntoSlowly(delimiter, out, width);
            return;
        }
        length = static_cast<std::size_t>(static_cast<const char*>(found) - begin);
    }
    m_pos += length + 1;
    if (delimiter == '\n' && length > 0 && begin[length - 1] == '\r')
        --length;
    if (length == 0)
        out.clear();
    else
        AssignClipped(out, std::string_view(begin, length), width);
}

inline std::string_view CLineReader::ReadLineView() {
    // Empty lines (a move's unused texts) are many: no search for them.
    const std::size_t left = m_pos < m_data.size() ? m_data.size() - m_pos : 0;
    const char* const p = m_data.data() + m_pos;
    if (!m_failed && left >= 2 && p[0] == '\r' && p[1] == '\n') {
        m_pos += 2;
        return {};
    }
    if (!m_failed && left >= 1 && p[0] == '\n') {
        m_pos += 1;
        return {};
    }
    return TakeUntil('\n').value_or(std::string_view());
}

// The refusal of a damaged file: `form` holds "%s" for the reader's name and "%d" for the
// line where it failed, e.g. "%s is not a federation file, or is damaged (line %d)".
std::string DamagedFileMessage(std::string_view form, const CLineReader& in);

class CLineWriter {
public:
    // Receives the text written so far; false when it could not take it.
    using Sink = std::function<bool(std::string_view)>;

    CLineWriter() = default;
    // The text is handed to `sink` in pieces of about `chunk` bytes as it is written, so a
    // large file never has to be held whole; Flush hands over the rest.
    CLineWriter(Sink sink, std::size_t chunk);

    // Text clipped to `width`, then "|".
    void Field(std::string_view text, std::size_t width);
    // Text clipped to `width`, then the line end.
    void Line(std::string_view text, std::size_t width);
    // Field, with every "|" written as "/" so that it cannot end the field early.
    void SafeField(std::string_view text, std::size_t width);
    // Line, with every LF (and a CR just before one) written as a blank so that it cannot
    // end the line early. Any other CR is written as stored: the reader drops only the one
    // CR just before the line end, so a text read with a CR in it reads back whole.
    void SafeLine(std::string_view text, std::size_t width);
    // Integers separated by one blank, then the line end.
    void Numbers(std::initializer_list<int> values);
    void EndLine() { m_out += "\r\n"; }
    void Raw(std::string_view text) { m_out += text; }

    // The text not yet handed to the sink (all of it when there is none).
    const std::string& Data() const { return m_out; }
    // Hands the rest to the sink; false when the sink failed at any point.
    bool Flush();

private:
    // With a sink, hands the text over once a piece is full.
    void Spill() {
        if (m_sink && m_out.size() >= m_chunk)
            Flush();
    }

    std::string m_out;
    Sink m_sink;
    std::size_t m_chunk = 0;
    bool m_sinkFailed = false;
};

// A file written through a temporary file beside it, renamed over `path` by Commit once
// complete, so the old file survives any failure (WriteFileSafely in pieces). The new file
// is written without a name (O_TMPFILE) where the file system allows, and gets a short
// name of its own beside the target (".XXXXXX.tmp-qorv", never an existing file or link)
// only for the rename; it is removed when the writer is dropped before a successful
// Commit, also when the program is ended by SIGINT or SIGTERM meanwhile, and a later save
// in the folder removes one that a killed program left. A `path` that is a symbolic link is
// written through to the file it names (or, with ELinkAtTarget::Replaced, replaced itself);
// the file keeps its permission bits; a read-only file, a directory, a device or a FIFO is
// refused, never replaced.
enum class ELinkAtTarget {
    WrittenThrough, // the file the link names is replaced; the link stays
    Replaced,       // the link itself is replaced by the new file; what it names is untouched
};

struct SSafeWriteOptions {
    ELinkAtTarget link = ELinkAtTarget::WrittenThrough;
    // Whether the folder is first cleared of temporary files killed saves left there; a
    // writer of many files into one folder sweeps it once itself (SweepOrphanTemps).
    bool sweep = true;
};

class CSafeFileWriter {
public:
    explicit CSafeFileWriter(const std::string& path, SSafeWriteOptions options = {});
    ~CSafeFileWriter();
    CSafeFileWriter(const CSafeFileWriter&) = delete;
    CSafeFileWriter& operator=(const CSafeFileWriter&) = delete;

    // False when the file could not be opened or a write failed (then and afterwards).
    bool Write(std::string_view data);
    // Flushes the temporary file to disk and closes it, leaving the target untouched until
    // Commit; false when anything failed.
    bool Prepare();
    // Prepare (when not done yet) and the rename; false when anything failed.
    bool Commit();
    // Why the first failure happened ("permission denied", "no space left on device"),
    // empty while nothing failed.
    const std::string& Error() const { return m_error; }
    // The file the rename replaces: `path` with its links followed.
    const std::string& Target() const { return m_path; }

private:
    void Fail(int errnum);
    // Gives the unnamed file its temporary name; false (and failed) when it cannot.
    bool NameTemp();

    std::string m_path;
    std::string m_dir;  // the target's folder, "" or ending in "/"
    std::string m_temp; // the temporary name, once the file has one
    int m_fd = -1;
    int m_slot = -1;
    bool m_ok = false;
    bool m_prepared = false;
    std::string m_error;
};

inline constexpr const char* kNotPlainFile = "it is not a plain file";
inline constexpr const char* kReadOnlyFile = "it is read-only";

// `path` with every symbolic link at its end followed (a missing target included), so
// that a save replaces the file the link names and the link stays.
std::string ResolveLinks(const std::string& path);

// Why the file at `path` (links followed) must not be replaced by a save: a directory, not
// a plain file, or read-only. nullopt when it may be (a missing file included). With
// ELinkAtTarget::Replaced a symbolic link at `path` may always be replaced.
std::optional<std::string> CheckWritableTarget(const std::string& path,
                                               ELinkAtTarget link = ELinkAtTarget::WrittenThrough);

// Removes from the folder `dir` ("" or ending in "/") the temporary files of saves that
// were killed outright; every CSafeFileWriter does it unless told not to.
void SweepOrphanTemps(const std::string& dir);

// The system's reason for an errno value, as a message continues it: "is a directory",
// "permission denied", "no space left on device".
std::string ErrorReason(int errnum);

// "Could not save <path>", followed by ": <reason>" when the reason is known.
std::string CouldNotSave(const std::string& path, const std::string& reason);

// Reads a whole file into `out`; false when it cannot be opened, with the reason in
// `error` when given.
bool ReadWholeFile(const std::string& path, std::string& out, std::string* error = nullptr);

inline constexpr std::size_t kAnySize = static_cast<std::size_t>(-1) / 2;
enum class ELinks { Followed, Refused };

// Reads a whole file into `out` when it is a plain file of at most `maxSize` bytes (with
// ELinks::Refused, not a symbolic link either); never waits on a FIFO or reads a device.
// False otherwise, with one reason in `error` ("it is not a plain file", "it is larger than
// 64 MiB", "no such file or directory").
bool ReadPlainFile(const std::string& path, std::string& out, std::size_t maxSize,
                   std::string* error = nullptr, ELinks links = ELinks::Followed);
// The same into bytes that were not cleared before the read.
bool ReadPlainFile(const std::string& path, SFileBytes& out, std::size_t maxSize,
                   std::string* error = nullptr, ELinks links = ELinks::Followed);

// Writes `data` to a temporary file beside `path`, then renames it over `path`, so the
// old file survives any failure. False when anything fails, with the reason in `error`.
bool WriteFileSafely(const std::string& path, std::string_view data, std::string* error = nullptr);

// Appends `data` to `path` (created when missing). False when it fails, with the reason
// in `error`.
bool AppendToFile(const std::string& path, std::string_view data, std::string* error = nullptr);

// Appends each of `lines` and a newline with one write each (O_APPEND), so that lines other
// programs append at the same time are neither mixed into them nor lost; a newline goes
// first when the file's last line lacks one. The file's size before goes to `sizeBefore`
// (for TruncateFile to take the lines back). False on failure, with the reason in `error`.
bool AppendLines(const std::string& path, const std::vector<std::string>& lines,
                 std::string* error = nullptr, long long* sizeBefore = nullptr);
// Appends `text` (whole lines) with one O_APPEND write under an exclusive lock on the file,
// all or nothing: a write cut short (a full disk) is cut back to the length before, so the
// next append starts on a line of its own. A newline goes first when the file's last line
// lacks one. False on failure, with the reason in `error`.
bool AppendWhole(const std::string& path, std::string_view text, std::string* error = nullptr);
// Cuts the file back to `size` bytes; false when it cannot.
bool TruncateFile(const std::string& path, long long size);

} // namespace qorv
