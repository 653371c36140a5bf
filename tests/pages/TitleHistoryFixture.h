#pragma once
// A federation "QWF" in a temporary folder whose history file the test reads and sets,
// with the date fixed at 3/5/2000; for the history's tests and the window rules' tests.

#include "pages/TitleHistory.h"
#include "roster/Federation.h"
#include "roster/TextLines.h"
#include "support/ScriptedDesktop.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace qorv::test {

class CTitleHistoryFixture : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "qorv-history-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
        m_federation.m_name = "QWF";
        m_federation.m_path = m_dir + "/fed.qfd";
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    std::string History() const {
        std::string content;
        ReadWholeFile(m_dir + "/fed.qfd.txt", content);
        return content;
    }
    void SetHistory(const std::string& content) const {
        ASSERT_TRUE(WriteFileSafely(m_dir + "/fed.qfd.txt", content));
    }

    std::string m_dir;
    CFederation m_federation;
    CScopedSeam m_seam{1, SDate{2000, 3, 5}};
};

} // namespace qorv::test
