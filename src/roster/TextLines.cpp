#include "roster/TextLines.h"

#include "roster/Text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <mutex>
#include <random>
#include <sys/file.h>

namespace qorv {

namespace {
// A blank, a tab, a line end, a vertical tab or a form feed (\t to \r are 9 to 13): looked
// up, as the blanks between numbers are most of what the number reader passes over.
constexpr std::array<bool, 256> kSpaces = [] {
    std::array<bool, 256> spaces{};
    for (const unsigned char c : {' ', '\t', '\n', '\v', '\f', '\r'})
        spaces[c] = true;
    return spaces;
}();

bool IsSpace(char c) {
    return kSpaces[static_cast<unsigned char>(c)];
}

bool IsDigit(char c) {
    return static_cast<unsigned char>(c - '0') < 10;
}

// Four one-digit numbers at `p`, each followed by one blank (8 bytes), into the fields:
// a move's line of numbers is mostly so. The bytes are looked at as one word, on machines
// that keep the first byte lowest; elsewhere the numbers are read one by one.
inline bool ReadFourDigits(const char* p, int* const* fields) {
    if constexpr (std::endian::native != std::endian::little) {
        return false;
    } else {
        std::uint64_t word = 0;
        std::memcpy(&word, p, sizeof word);
        // The digits become 0 to 9 in the even bytes, the blanks 0 in the odd ones.
        const std::uint64_t x = word ^ 0x2030203020302030u;
        // Odd bytes 0, even bytes below 128, and below 10 (adding 118 stays below 128).
        if ((x & 0xFF80FF80FF80FF80u) != 0 ||
            ((x + 0x0076007600760076u) & 0x0080008000800080u) != 0)
            return false;
        *fields[0] = static_cast<int>(x & 0xF);
        *fields[1] = static_cast<int>((x >> 16) & 0xF);
        *fields[2] = static_cast<int>((x >> 32) & 0xF);
        *fields[3] = static_cast<int>((x >> 48) & 0xF);
        return true;
    }
}

// Reads one number at `p`: the end of it, or nullptr when none reads there.
inline const char* ParseInt(const char* p, const char* end, int& value) {
    bool negative = false;
    if (p != end && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }
    const char* const digits = p;
    // Past INT_MAX + 1 the number is refused; it stops growing there, so never overflows.
    constexpr long long kLimit = static_cast<long long>(INT_MAX) + 1;
    long long v = 0;
    for (; p != end && IsDigit(*p); ++p)
        if (v <= kLimit)
            v = v * 10 + (*p - '0');
    if (p == digits || v > (negative ? kLimit : INT_MAX))
        return nullptr;
    value = static_cast<int>(negative ? -v : v);
    return p;
}
} // namespace

CLineReader::CLineReader(std::string data, std::string name)
    : m_text(std::move(data)), m_data(m_text), m_name(std::move(name)) {}

CLineReader::CLineReader(SFileBytes data, std::string name)
    : m_bytes(std::move(data)), m_data(m_bytes.View()), m_name(std::move(name)) {}

CLineReader::CLineReader(CLineReader&& other) noexcept
    : m_text(std::move(other.m_text)), m_bytes(std::move(other.m_bytes)),
      // A short text lives inside its string, so the view is made again, never moved.
      m_data(m_bytes.bytes ? m_bytes.View() : std::string_view(m_text)),
      m_name(std::move(other.m_name)), m_pos(other.m_pos), m_failPos(other.m_failPos),
      m_failed(other.m_failed) {
    other.m_data = {};
}

CLineReader& CLineReader::operator=(CLineReader&& other) noexcept {
    if (this != &other) {
        m_text = std::move(other.m_text);
        m_bytes = std::move(other.m_bytes);
        m_data = m_bytes.bytes ? m_bytes.View() : std::string_view(m_text);
        other.m_data = {};
        m_name = std::move(other.m_name);
        m_pos = other.m_pos;
        m_failPos = other.m_failPos;
        m_failed = other.m_failed;
    }
    return *this;
}

std::optional<CLineReader> CLineReader::FromFile(const std::string& path) {
    std::string data;
    if (!ReadWholeFile(path, data))
        return std::nullopt;
    return CLineReader(std::move(data), path);
}

void CLineReader::Fail() {
    m_failed = true;
    m_failPos = std::min(m_pos, m_data.size());
}

int CLineReader::FailedLine() const {
    if (!m_failed)
        return 0;
    const auto end = m_data.begin() + static_cast<std::ptrdiff_t>(m_failPos);
    const auto lineEnds = std::count(m_data.begin(), end, '\n');
    return static_cast<int>(std::min<std::ptrdiff_t>(lineEnds, INT_MAX - 1)) + 1;
}

std::string DamagedFileMessage(std::string_view form, const CLineReader& in) {
    // The line goes in first, so that a "%d" inside the file's name stays as it is.
    std::string withLine(form);
    const std::size_t at = withLine.find("%d");
    if (at != std::string::npos)
        withLine.replace(at, 2, std::to_string(in.FailedLine()));
    return FormatS(withLine, in.Name());
}

std::string CLineReader::ReadUntil(char delimiter, std::size_t width) {
    const std::optional<std::string_view> field = TakeUntil(delimiter);
    return field ? std::string(ClipView(*field, width)) : std::string();
}

std::string CLineReader::ReadField(std::size_t width) {
    return ReadUntil('|', width);
}

std::string CLineReader::ReadLine(std::size_t width) {
    return ReadUntil('\n', width);
}

void CLineReader::ReadUntilIntoSlowly(char delimiter, std::string& out, std::size_t width) {
    const std::optional<std::string_view> field = TakeUntil(delimiter);
    AssignClipped(out, field ? *field : std::string_view(), width);
}

void CLineReader::DiscardRestOfLine() {
    if (m_failed)
        return;
    const std::size_t end = m_data.find('\n', m_pos);
    m_pos = end == std::string_view::npos ? m_data.size() : end + 1;
}

bool CLineReader::ReadInt(int& value) {
    return ReadInts({&value});
}

bool CLineReader::ReadInts(std::initializer_list<int*> fields) {
    if (m_failed)
        return false;
    const char* const begin = m_data.data();
    const char* const end = begin + m_data.size();
    const char* p = begin + m_pos;
    int* const* const last = fields.end();
    for (int* const* next = fields.begin(); next != last; ++next) {
        int* const field = *next;
        // Nearly every number of a federation file has one or two digits after one blank
        // (none before a line's first): read outright, four at once where they are one digit.
        // Anything else goes the careful way, which passes over any blanks left.
        if (p != end && *p == ' ')
            ++p;
        if (last - next >= 4 && end - p >= 8 && ReadFourDigits(p, next)) {
            p += 8;
            next += 3;
            continue;
        }
        if (end - p >= 3 && IsDigit(p[0])) {
            if (!IsDigit(p[1])) {
                *field = p[0] - '0';
                p += 1;
                continue;
            }
            if (!IsDigit(p[2])) {
                *field = (p[0] - '0') * 10 + (p[1] - '0');
                p += 2;
                continue;
            }
        }
        while (p != end && IsSpace(*p))
            ++p;
        int value = 0;
        const char* const after = ParseInt(p, end, value);
        if (!after) {
            // As a failed ReadInt leaves it: past the blanks, at the number that did not read.
            m_pos = static_cast<std::size_t>(p - begin);
            Fail();
            return false;
        }
        *field = value;
        p = after;
    }
    m_pos = static_cast<std::size_t>(p - begin);
    return true;
}

void CLineReader::SkipWhitespace() {
    if (m_failed)
        return;
    const char* const begin = m_data.data();
    const char* const end = begin + m_data.size();
    const char* p = begin + m_pos;
    while (p != end && IsSpace(*p))
        ++p;
    m_pos = static_cast<std::size_t>(p - begin);
}

CLineWriter::CLineWriter(Sink sink, std::size_t chunk) : m_sink(std::move(sink)), m_chunk(chunk) {
    m_out.reserve(chunk + 4096);
}

bool CLineWriter::Flush() {
    if (m_sink && !m_out.empty()) {
        if (!m_sinkFailed && !m_sink(m_out))
            m_sinkFailed = true;
        m_out.clear(); // the capacity stays for the next piece
    }
    return !m_sinkFailed;
}

void CLineWriter::Field(std::string_view text, std::size_t width) {
    Spill();
    m_out.append(ClipView(text, width));
    m_out.push_back('|');
}

void CLineWriter::Line(std::string_view text, std::size_t width) {
    Spill();
    m_out.append(ClipView(text, width));
    m_out.append("\r\n", 2);
}

// The replacements are of ASCII bytes by ASCII bytes, so clipping before them cuts
// where clipping after them would. The text is searched first (memchr): a field that
// needs no replacement, nearly every one, is copied in one piece.
void CLineWriter::SafeField(std::string_view text, std::size_t width) {
    Spill();
    const std::string_view clipped = ClipView(text, width);
    const std::size_t start = m_out.size();
    m_out.append(clipped);
    if (clipped.find('|') != std::string_view::npos)
        std::replace(m_out.begin() + static_cast<std::ptrdiff_t>(start), m_out.end(), '|', '/');
    m_out.push_back('|');
}

void CLineWriter::SafeLine(std::string_view text, std::size_t width) {
    Spill();
    const std::string_view clipped = ClipView(text, width);
    const std::size_t start = m_out.size();
    m_out.append(clipped);
    if (clipped.find('\n') != std::string_view::npos)
        for (std::size_t i = start; i < m_out.size(); ++i)
            if (m_out[i] == '\n' ||
                (m_out[i] == '\r' && i + 1 < m_out.size() && m_out[i + 1] == '\n'))
                m_out[i] = ' ';
    m_out.append("\r\n", 2);
}

void CLineWriter::Numbers(std::initializer_list<int> values) {
    Spill();
    // The line is formatted on the stack and appended in one piece: no string per number.
    char line[128];
    char* end = line;
    bool first = true;
    for (int v : values) {
        if (line + sizeof line - end < 16) { // no room for a blank, an int and the line end
            m_out.append(line, static_cast<std::size_t>(end - line));
            end = line;
        }
        if (!first)
            *end++ = ' ';
        end = std::to_chars(end, line + sizeof line, v).ptr;
        first = false;
    }
    *end++ = '\r';
    *end++ = '\n';
    m_out.append(line, static_cast<std::size_t>(end - line));
}

std::string ErrorReason(int errnum) {
    std::string reason = std::generic_category().message(errnum);
    // Messages go on after a colon: "Could not save x.htm: is a directory".
    if (reason.size() > 1 && reason[0] >= 'A' && reason[0] <= 'Z' &&
        !(reason[1] >= 'A' && reason[1] <= 'Z'))
        reason[0] = static_cast<char>(reason[0] - 'A' + 'a');
    return reason;
}

std::string CouldNotSave(const std::string& path, const std::string& reason) {
    return reason.empty() ? FormatS("Could not save %s", path)
                          : FormatS("Could not save %s", path) + ": " + reason;
}

namespace {

// Writes all of `data` to `fd`; 0, or the errno of the failed write.
int WriteAll(int fd, std::string_view data) {
    const char* p = data.data();
    std::size_t left = data.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return 0;
}

std::string SizeText(std::size_t bytes) {
    constexpr std::size_t kKiB = 1024;
    if (bytes % (kKiB * kKiB) == 0)
        return std::to_string(bytes / (kKiB * kKiB)) + " MiB";
    if (bytes % kKiB == 0)
        return std::to_string(bytes / kKiB) + " KiB";
    return std::to_string(bytes) + " bytes";
}

} // namespace

bool ReadPlainFile(const std::string& path, SFileBytes& out, std::size_t maxSize,
                   std::string* error, ELinks links) {
    const auto fail = [&](std::string reason) {
        if (error)
            *error = std::move(reason);
        return false;
    };
    // Only a plain file is data: a directory opens like an empty file, and a device or a
    // pipe named by a file from elsewhere ("/dev/zero") would never end. O_NONBLOCK: opening
    // a FIFO does not wait for a writer before fstat can refuse it.
    const int flags =
        O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | (links == ELinks::Refused ? O_NOFOLLOW : 0);
    const int fd = ::open(path.c_str(), flags);
    if (fd < 0)
        return fail(errno == ELOOP && links == ELinks::Refused ? "it is a symbolic link"
                                                               : ErrorReason(errno));
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        const bool directory = S_ISDIR(info.st_mode);
        ::close(fd);
        return fail(directory ? ErrorReason(EISDIR) : kNotPlainFile);
    }
    if (static_cast<unsigned long long>(info.st_size) > maxSize) {
        ::close(fd);
        return fail("it is larger than " + SizeText(maxSize));
    }
    // One read into a buffer of the file's size: a federation file can be tens of megabytes.
    // Whatever follows (a file still growing) is read on, up to the bound.
    std::size_t room = static_cast<std::size_t>(info.st_size) + 1;
    auto data = std::make_unique_for_overwrite<char[]>(room);
    std::size_t filled = 0;
    int failure = 0;
    for (;;) {
        if (filled == room) {
            if (filled > maxSize)
                break;
            room = std::min(std::max<std::size_t>(room * 2, 65536), maxSize + 1);
            auto larger = std::make_unique_for_overwrite<char[]>(room);
            std::memcpy(larger.get(), data.get(), filled);
            data = std::move(larger);
        }
        const ssize_t n = ::read(fd, data.get() + filled, room - filled);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            failure = errno;
        if (n <= 0)
            break;
        filled += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (failure != 0)
        return fail("it cannot be read");
    if (filled > maxSize)
        return fail("it is larger than " + SizeText(maxSize));
    out.bytes = std::move(data);
    out.size = filled;
    return true;
}

bool ReadPlainFile(const std::string& path, std::string& out, std::size_t maxSize,
                   std::string* error, ELinks links) {
    SFileBytes data;
    if (!ReadPlainFile(path, data, maxSize, error, links))
        return false;
    out.assign(data.View());
    return true;
}

bool ReadWholeFile(const std::string& path, std::string& out, std::string* error) {
    return ReadPlainFile(path, out, kAnySize, error);
}

namespace {

// Temporary files being written, for the SIGINT/SIGTERM handler to remove: fixed slots,
// since a handler may not allocate.
constexpr int kTempSlots = 8;
constexpr std::size_t kTempPathRoom = 4096;
char g_tempPaths[kTempSlots][kTempPathRoom];
volatile std::sig_atomic_t g_tempUsed[kTempSlots];
struct sigaction g_oldActions[2];
std::once_flag g_handlerOnce;

void RemoveTempsAndDie(int signal) {
    for (int i = 0; i < kTempSlots; ++i)
        if (g_tempUsed[i])
            ::unlink(g_tempPaths[i]);
    // The signal's earlier handling goes on: by default the program ends as it would have.
    const struct sigaction& old = g_oldActions[signal == SIGINT ? 0 : 1];
    ::sigaction(signal, &old, nullptr);
    ::raise(signal);
}

// Installs the handler where nobody else handles the signal (a program that catches them
// itself, as odds does, keeps its own).
void InstallTempCleanup() {
    std::call_once(g_handlerOnce, [] {
        const int signals[2] = {SIGINT, SIGTERM};
        for (int k = 0; k < 2; ++k) {
            struct sigaction current {};
            if (::sigaction(signals[k], nullptr, &current) != 0 || current.sa_handler != SIG_DFL)
                continue;
            struct sigaction action {};
            action.sa_handler = RemoveTempsAndDie;
            sigemptyset(&action.sa_mask);
            action.sa_flags = SA_RESETHAND;
            g_oldActions[k] = current;
            ::sigaction(signals[k], &action, nullptr);
        }
    });
}

int RememberTemp(const std::string& path) {
    if (path.size() >= kTempPathRoom)
        return -1;
    for (int i = 0; i < kTempSlots; ++i)
        if (!g_tempUsed[i]) {
            std::memcpy(g_tempPaths[i], path.c_str(), path.size() + 1);
            g_tempUsed[i] = 1;
            return i;
        }
    return -1;
}

void ForgetTemp(int slot) {
    if (slot >= 0)
        g_tempUsed[slot] = 0;
}

mode_t CurrentUmask() {
    static const mode_t mask = [] {
        const mode_t m = ::umask(022);
        ::umask(m);
        return m;
    }();
    return mask;
}

} // namespace

std::string ResolveLinks(const std::string& path) {
    std::string target = path;
    // A chain of links is followed to its end, at most as far as the system would go.
    for (int hops = 0; hops < 40; ++hops) {
        struct stat info {};
        if (::lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return target;
        std::string next(static_cast<std::size_t>(PATH_MAX), '\0');
        const ssize_t n = ::readlink(target.c_str(), next.data(), next.size());
        if (n <= 0)
            return target;
        next.resize(static_cast<std::size_t>(n));
        if (next.front() != '/') {
            const std::size_t slash = target.rfind('/');
            next =
                (slash == std::string::npos ? std::string() : target.substr(0, slash + 1)) + next;
        }
        target = std::move(next);
    }
    return target;
}

std::optional<std::string> CheckWritableTarget(const std::string& path, ELinkAtTarget link) {
    struct stat info {};
    if (link == ELinkAtTarget::Replaced &&
        (::lstat(path.c_str(), &info) != 0 || S_ISLNK(info.st_mode)))
        return std::nullopt;
    if (::stat(path.c_str(), &info) != 0)
        return std::nullopt; // a new file: its folder answers when the temporary file is made
    if (S_ISDIR(info.st_mode))
        return ErrorReason(EISDIR);
    if (!S_ISREG(info.st_mode))
        return std::string(kNotPlainFile);
    // Replacing a read-only file would succeed in a writable folder: it is refused instead,
    // also for root, who may write anything.
    if ((info.st_mode & 0222) == 0 || ::access(path.c_str(), W_OK) != 0)
        return std::string(kReadOnlyFile);
    return std::nullopt;
}

namespace {

constexpr std::string_view kTempSuffix = ".tmp-qorv";
constexpr std::size_t kTempNameLength = 1 + 6 + 9; // ".XXXXXX.tmp-qorv"

bool IsTempName(std::string_view name) {
    return name.size() == kTempNameLength && name.front() == '.' && name.ends_with(kTempSuffix);
}

// Six letters or digits, different on every call and in every process.
std::string RandomTag() {
    static std::uint64_t state = [] {
        std::random_device device;
        return (static_cast<std::uint64_t>(device()) << 32) ^ device() ^
               static_cast<std::uint64_t>(::getpid());
    }();
    constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string tag;
    for (int i = 0; i < 6; ++i) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        tag += kAlphabet[state % (sizeof kAlphabet - 1)];
    }
    return tag;
}

} // namespace

// Removes the temporary files of saves that were killed outright (SIGKILL, a power cut).
// A writer holds a lock on its temporary file from before the file has a name until it is
// renamed, so a file that can be locked has no writer left; an empty one younger than a
// few seconds is spared, as a writer without unnamed files may just have made it and not
// yet locked it.
void SweepOrphanTemps(const std::string& dir) {
    DIR* folder = ::opendir(dir.empty() ? "." : dir.c_str());
    if (!folder)
        return;
    while (const dirent* entry = ::readdir(folder)) {
        if (!IsTempName(entry->d_name))
            continue;
        const std::string path = dir + entry->d_name;
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0)
            continue;
        struct stat held {};
        struct stat named {};
        if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::lstat(path.c_str(), &named) == 0 &&
            named.st_ino == held.st_ino && named.st_dev == held.st_dev &&
            (held.st_size > 0 || std::time(nullptr) - held.st_ctime > 10))
            ::unlink(path.c_str());
        ::close(fd);
    }
    ::closedir(folder);
}

CSafeFileWriter::CSafeFileWriter(const std::string& path, SSafeWriteOptions options)
    : m_path(options.link == ELinkAtTarget::Replaced ? path : ResolveLinks(path)) {
    if (auto refusal = CheckWritableTarget(m_path, options.link)) {
        m_error = *refusal;
        return;
    }
    const std::size_t slash = m_path.rfind('/');
    m_dir = slash == std::string::npos ? std::string() : m_path.substr(0, slash + 1);
    InstallTempCleanup();
    if (options.sweep)
        SweepOrphanTemps(m_dir);
    // The new file has no name while it is written: a save that is killed leaves nothing.
    // It gets a short name of our own beside the target only to be renamed over it.
    m_fd = ::open(m_dir.empty() ? "." : m_dir.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (m_fd < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
        // A file system without unnamed files: a named one, made with O_EXCL so that no
        // file or link someone put there is ever opened, in the signal handler's own slot.
        const std::string pattern = m_dir + ".XXXXXX.tmp-qorv";
        m_slot = RememberTemp(pattern);
        std::string spare = pattern;
        char* name = m_slot >= 0 ? g_tempPaths[m_slot] : spare.data();
        m_fd = ::mkostemps(name, static_cast<int>(kTempSuffix.size()), O_CLOEXEC);
        if (m_fd >= 0)
            m_temp = name;
    }
    if (m_fd < 0) {
        m_error = ErrorReason(errno);
        ForgetTemp(m_slot);
        m_slot = -1;
        return;
    }
    ::flock(m_fd, LOCK_EX); // held until the rename: SweepOrphanTemps leaves the file alone
    // The new file keeps the permissions and, where allowed, the owner of the one it
    // replaces (a private file stays private); a new file gets the usual ones.
    struct stat old {};
    const bool replacesLink = options.link == ELinkAtTarget::Replaced &&
                              ::lstat(m_path.c_str(), &old) == 0 && S_ISLNK(old.st_mode);
    if (!replacesLink && ::stat(m_path.c_str(), &old) == 0) {
        ::fchmod(m_fd, old.st_mode & 07777);
        if (old.st_uid != ::geteuid() || old.st_gid != ::getegid())
            (void)!::fchown(m_fd, old.st_uid, old.st_gid);
    } else {
        ::fchmod(m_fd, 0666 & ~CurrentUmask());
    }
    m_ok = true;
}

CSafeFileWriter::~CSafeFileWriter() {
    if (!m_temp.empty())
        ::unlink(m_temp.c_str());
    if (m_fd >= 0)
        ::close(m_fd);
    ForgetTemp(m_slot);
}

bool CSafeFileWriter::Write(std::string_view data) {
    if (m_ok)
        if (const int failure = WriteAll(m_fd, data))
            Fail(failure);
    return m_ok;
}

void CSafeFileWriter::Fail(int errnum) {
    if (m_error.empty())
        m_error = ErrorReason(errnum);
    m_ok = false;
}

bool CSafeFileWriter::Prepare() {
    if (m_fd < 0)
        return false;
    if (m_ok && !m_prepared && ::fsync(m_fd) != 0)
        Fail(errno);
    m_prepared = m_ok;
    return m_ok;
}

bool CSafeFileWriter::NameTemp() {
    if (!m_temp.empty())
        return true;
    const std::string handle = "/proc/self/fd/" + std::to_string(m_fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = m_dir + "." + RandomTag() + std::string(kTempSuffix);
        m_slot = RememberTemp(name);
        if (::linkat(AT_FDCWD, handle.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            m_temp = name;
            return true;
        }
        const int failure = errno;
        ForgetTemp(m_slot);
        m_slot = -1;
        if (failure != EEXIST) {
            Fail(failure);
            return false;
        }
    }
    Fail(EEXIST);
    return false;
}

bool CSafeFileWriter::Commit() {
    if (m_fd < 0)
        return false;
    Prepare();
    // Renaming over a directory fails here with "is a directory".
    if (m_ok && NameTemp() && std::rename(m_temp.c_str(), m_path.c_str()) != 0)
        Fail(errno);
    if (m_ok)
        m_temp.clear(); // it is the target now
    else if (!m_temp.empty())
        ::unlink(m_temp.c_str());
    m_temp.clear();
    ForgetTemp(m_slot);
    m_slot = -1;
    ::close(m_fd); // the data was synced before the rename; the lock goes with the close
    m_fd = -1;
    const bool ok = m_ok;
    m_ok = false;
    return ok;
}

bool WriteFileSafely(const std::string& path, std::string_view data, std::string* error) {
    CSafeFileWriter file(path);
    file.Write(data);
    if (file.Commit())
        return true;
    if (error)
        *error = file.Error();
    return false;
}

namespace {

// Opens `path` for appending (created when missing); -1 with the reason in `error`. A
// device or a FIFO is refused without waiting for a reader.
int OpenForAppend(const std::string& path, std::string* error) {
    // Read access too where there is, for AppendLines to see how the file ends.
    constexpr int kFlags = O_CREAT | O_APPEND | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    int fd = ::open(path.c_str(), O_RDWR | kFlags, 0666);
    if (fd < 0 && errno == EACCES)
        fd = ::open(path.c_str(), O_WRONLY | kFlags, 0666);
    if (fd < 0) {
        if (error)
            *error = ErrorReason(errno);
        return -1;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        if (error)
            *error = kNotPlainFile;
        return -1;
    }
    return fd;
}

} // namespace

bool AppendToFile(const std::string& path, std::string_view data, std::string* error) {
    const int fd = OpenForAppend(path, error);
    if (fd < 0)
        return false;
    int failure = WriteAll(fd, data);
    if (::close(fd) != 0 && failure == 0)
        failure = errno;
    if (failure != 0 && error)
        *error = ErrorReason(failure);
    return failure == 0;
}

bool AppendLines(const std::string& path, const std::vector<std::string>& lines, std::string* error,
                 long long* sizeBefore) {
    const int fd = OpenForAppend(path, error);
    if (fd < 0)
        return false;
    struct stat info {};
    ::fstat(fd, &info);
    if (sizeBefore)
        *sizeBefore = info.st_size;
    // A last line without its newline gets one, in the same write as the first new line.
    char last = '\n';
    if (info.st_size > 0 && ::pread(fd, &last, 1, info.st_size - 1) != 1)
        last = '\n';
    int failure = 0;
    std::string piece;
    for (const std::string& line : lines) {
        piece.clear();
        if (last != '\n')
            piece += '\n';
        piece += line;
        piece += '\n';
        last = '\n';
        // One write per line: O_APPEND puts each whole at the end, whoever else appends.
        const ssize_t n = ::write(fd, piece.data(), piece.size());
        if (n == static_cast<ssize_t>(piece.size()))
            continue;
        // Cut short (the disk is full): the rest of the line tells why, or completes it.
        failure = n < 0 ? errno
                        : WriteAll(fd, std::string_view(piece).substr(static_cast<std::size_t>(n)));
        if (failure != 0)
            break;
    }
    if (::close(fd) != 0 && failure == 0)
        failure = errno;
    if (failure != 0 && error)
        *error = ErrorReason(failure);
    return failure == 0;
}

bool AppendWhole(const std::string& path, std::string_view text, std::string* error) {
    int fd = -1;
    // A file rewritten whole (a show taken out of the ledger) is renamed into place under
    // this lock: an append that waited for it goes to the new file, never the one replaced.
    for (int attempt = 0;; ++attempt) {
        fd = OpenForAppend(path, error);
        if (fd < 0)
            return false;
        // Held while the size is taken and until a failed write is cut back: another of our
        // appenders waits, so the cut never takes a line of his.
        ::flock(fd, LOCK_EX);
        struct stat held {};
        struct stat named {};
        if (attempt >= 8 || ::fstat(fd, &held) != 0 || ::stat(path.c_str(), &named) != 0 ||
            (held.st_dev == named.st_dev && held.st_ino == named.st_ino))
            break;
        ::close(fd);
    }
    struct stat info {};
    ::fstat(fd, &info);
    char last = '\n';
    if (info.st_size > 0 && ::pread(fd, &last, 1, info.st_size - 1) != 1)
        last = '\n';
    std::string piece;
    if (last != '\n')
        piece += '\n';
    piece += text;
    int failure = WriteAll(fd, piece);
    if (failure != 0)
        (void)!::ftruncate(fd, info.st_size);
    if (::close(fd) != 0 && failure == 0)
        failure = errno;
    if (failure != 0 && error)
        *error = ErrorReason(failure);
    return failure == 0;
}

bool TruncateFile(const std::string& path, long long size) {
    return ::truncate(path.c_str(), static_cast<off_t>(size)) == 0;
}

} // namespace qorv
