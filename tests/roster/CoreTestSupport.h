/*
 * Gives tests a scratch directory that lives as long as its CTempDir object, and reads and writes
 * whole files in binary, so line ends stay as they are.
 */
#pragma once
// Small helpers of the roster and platform tests: a scratch directory and whole-file reads and
// writes.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace qorv::test {

class CTempDir {
public:
    CTempDir() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "qorv-core-XXXXXX").string();
        // mkdtemp creates the directory and writes its name over the X's, hence the writable
        // buffer.
        if (::mkdtemp(pattern.data()))
            m_dir = pattern;
    }
    ~CTempDir() {
        // Takes the error instead of an exception, which must not leave a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(m_dir, ignored);
    }
    // Two copies would delete the same directory.
    CTempDir(const CTempDir&) = delete;
    CTempDir& operator=(const CTempDir&) = delete;

    const std::string& Dir() const { return m_dir; }
    std::string Path(const std::string& name) const { return m_dir + "/" + name; }

private:
    std::string m_dir;
};

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream data;
    // A missing file reads as an empty string.
    data << in.rdbuf();
    return data.str();
}

inline void WriteFile(const std::string& path, const std::string& data) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << data;
}

} // namespace qorv::test
