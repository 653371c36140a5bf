#pragma once
// One writer of a file at a time, between every program of ours: an advisory lock
// (flock) held on the file itself for a whole read-change-write, and the stamp by which a
// program that keeps a file in memory notices that someone else changed it on disk.
//
// The lock lives on the file's open description, so the system drops it when the program
// ends, however it ends: nothing is left behind. A save renames a new file over the old
// one; a program that was waiting on the old file sees that, and locks the new one.

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/types.h>

namespace qorv {

enum class ELockWait {
    Briefly, // a few seconds, then the refusal
    Forever, // until the other program is done
};

// How long a Briefly lock waits for the other program.
inline constexpr std::chrono::milliseconds kLockPatience{5000};

class CFileLock {
public:
    CFileLock() = default;
    ~CFileLock();
    CFileLock(CFileLock&& other) noexcept;
    CFileLock& operator=(CFileLock&& other) noexcept;
    CFileLock(const CFileLock&) = delete;
    CFileLock& operator=(const CFileLock&) = delete;

    // Locks the file at `path` (links followed). nullopt when it is locked, or when there
    // is nothing to lock (no such file, or not a plain file: its reader says why); else the
    // refusal "<path> is in use by another run".
    std::optional<std::string> Acquire(const std::string& path, ELockWait wait = ELockWait::Briefly,
                                       std::chrono::milliseconds patience = kLockPatience);
    void Release();
    bool Held() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

// "<path> is in use by another run"
std::string InUseMessage(const std::string& path);

// What a file on disk was when it was read or written: by it a program that holds the
// file in memory tells whether someone else has written it since.
struct SFileStamp {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    long long modifiedNs = 0;

    bool operator==(const SFileStamp&) const = default;
};
// The stamp of `path` now (links followed).
SFileStamp StampOf(const std::string& path);

// Whether two paths name one file (links followed). A file that is not there yet is
// compared by where it would be made: a missing file and a dangling link to it are one.
bool SameFile(const std::string& a, const std::string& b);

// A path's file as SameFile compares it, looked at once: a command that checks each of its
// outputs against many inputs keeps one of these for each.
class CFilePlace {
public:
    explicit CFilePlace(std::string path);
    bool Same(const CFilePlace& other) const;

private:
    // Where the file would be made; worked out only when two missing files are compared.
    const std::filesystem::path& Made() const;

    std::string m_path;
    bool m_there = false;
    dev_t m_device = 0;
    ino_t m_inode = 0;
    mutable std::optional<std::filesystem::path> m_made;
};

} // namespace qorv
