/*
 * Gives each test its own program directory. SetUp builds it and points the global program
 * directory at it; TearDown puts the old one back before deleting the files.
 */
#pragma once
// A temporary program directory for the tests of the resource files, removed afterwards.

#include "platform/Program.h"
#include "roster/TextLines.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace qorv::test {

class CProgramDirTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Suite and test name make the directory differ from test to test.
        m_dir = std::filesystem::temp_directory_path() /
                ("qorv-resources-" + std::string(info->test_suite_name()) + "-" + info->name());
        // An aborted run may have left files here.
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir / "commentary");
        std::filesystem::create_directories(m_dir / "gimmicks");
        m_oldDir = ProgramDir();
        SetProgramDir(m_dir.string());
    }
    void TearDown() override {
        SetProgramDir(m_oldDir);
        std::filesystem::remove_all(m_dir);
    }

    std::string Path(const std::string& relative) const { return (m_dir / relative).string(); }
    void Write(const std::string& relative, const std::string& data) const {
        // On failure this leaves Write, not the calling test.
        ASSERT_TRUE(WriteFileSafely(Path(relative), data));
    }
    std::string Read(const std::string& relative) const {
        std::string data;
        // ASSERT needs a void function, so a failed read is noted and the data returned.
        EXPECT_TRUE(ReadWholeFile(Path(relative), data));
        return data;
    }

    std::filesystem::path m_dir;
    std::string m_oldDir;
};

} // namespace qorv::test
