/*
 * Takes and drops flock locks on files, and compares files by device and inode instead of by path
 * text. Acquire opens the path, locks the descriptor, then checks that the path still leads to the
 * locked file before keeping the descriptor in m_fd, where it stays until Release. StampOf and
 * CFilePlace take their own stat of a path and neither need nor touch a lock.
 */
#include "roster/FileLock.h"

#include "roster/TextLines.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace qorv {

CFileLock::~CFileLock() {
    Release();
}

// The source is left with -1, so its destructor does not close the descriptor that now belongs
// here.
CFileLock::CFileLock(CFileLock&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}

CFileLock& CFileLock::operator=(CFileLock&& other) noexcept {
    if (this != &other) {
        Release();
        m_fd = std::exchange(other.m_fd, -1);
    }
    return *this;
}

void CFileLock::Release() {
    if (m_fd >= 0)
        ::close(m_fd); // closing the description drops the lock
    m_fd = -1;
}

std::string InUseMessage(const std::string& path) {
    return path + " is in use by another run";
}

std::optional<std::string> CFileLock::Acquire(const std::string& path, ELockWait wait,
                                              std::chrono::milliseconds patience) {
    // A lock held from an earlier call goes first, even if this call then gets none; kept, it
    // would block a new lock on the same file, since flock treats each open separately.
    Release();
    // Set once, outside the loop, so starting over on a renamed file does not renew the patience.
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;) {
        // O_NONBLOCK: a FIFO put where the file should be must not hang the open.
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
        if (fd < 0)
            return std::nullopt;
        struct stat held {};
        if (::fstat(fd, &held) != 0 || !S_ISREG(held.st_mode)) {
            ::close(fd);
            return std::nullopt;
        }
        bool locked = false;
        int failure = 0;
        if (wait == ELockWait::Forever) {
            int result;
            while ((result = ::flock(fd, LOCK_EX)) != 0 && errno == EINTR) {
            }
            locked = result == 0;
            failure = locked ? 0 : errno;
        } else {
            for (;;) {
                if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
                    locked = true;
                    break;
                }
                failure = errno;
                if (failure != EWOULDBLOCK && failure != EINTR)
                    break;
                // Checked after an attempt, so a patience of 0 still tries once.
                if (std::chrono::steady_clock::now() >= deadline)
                    break;
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        }
        if (!locked) {
            const bool busy = failure == EWOULDBLOCK || failure == EINTR;
            ::close(fd);
            // A file system without locks cannot hold anyone back either.
            return busy ? std::optional<std::string>(InUseMessage(path)) : std::nullopt;
        }
        // The holder may have renamed a new file over the one locked here: then the lock
        // guards nothing, and the new file is locked instead.
        struct stat now {};
        // If the path has vanished, stat fails too; the next round's open then fails and the call
        // ends with no lock held.
        if (::stat(path.c_str(), &now) == 0 && now.st_dev == held.st_dev &&
            now.st_ino == held.st_ino) {
            m_fd = fd;
            return std::nullopt;
        }
        ::close(fd);
    }
}

SFileStamp StampOf(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return {};
    // Seconds and nanoseconds become one number: 2 s and 5 ns give 2000000005.
    return {true, info.st_dev, info.st_ino, info.st_size,
            static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec};
}

bool SameFile(const std::string& a, const std::string& b) {
    return CFilePlace(a).Same(CFilePlace(b));
}

CFilePlace::CFilePlace(std::string path) : m_path(std::move(path)) {
    struct stat info {};
    m_there = ::stat(m_path.c_str(), &info) == 0;
    if (m_there) {
        m_device = info.st_dev;
        m_inode = info.st_ino;
    }
}

bool CFilePlace::Same(const CFilePlace& other) const {
    // One present and one missing file never match. Inode numbers are unique only within a device,
    // so both are compared.
    if (m_there || other.m_there)
        return m_there && other.m_there && m_device == other.m_device && m_inode == other.m_inode;
    // Neither is there yet: one file when both would be made at one place.
    return !Made().empty() && Made() == other.Made();
}

const std::filesystem::path& CFilePlace::Made() const {
    // A failure is kept as an empty path, so it is not tried again either.
    if (!m_made) {
        std::error_code error;
        auto made = std::filesystem::weakly_canonical(
            std::filesystem::absolute(ResolveLinks(m_path), error), error);
        m_made = error ? std::filesystem::path() : std::move(made);
    }
    return *m_made;
}

} // namespace qorv
