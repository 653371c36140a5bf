// The ratings of the sample cards, run through qorv-cli: the same seed gives the same stars,
// a report with ratings is the report without them plus one line a match, and the matches
// of the sample cards over 25 seeds do not all rate alike.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace qorv {
namespace {

namespace fs = std::filesystem;

std::string Slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class RatingsTest : public ::testing::Test {
protected:
    RatingsTest() {
        std::string pattern = (fs::temp_directory_path() / "qorv-ratings-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            ADD_FAILURE() << "no temporary directory";
        work = pattern;
        fs::copy(QORV_SOURCE_DIR "/data", work / "prog", fs::copy_options::recursive);
    }
    ~RatingsTest() override { fs::remove_all(work); }
    void SetUp() override {
        if (!fs::exists(fs::path(QORV_BINARY_DIR) / "qorv-cli"))
            GTEST_SKIP() << "qorv-cli is not built";
    }

    // The report of one run, its standard error in `err`.
    std::string Run(const std::string& card, int seed, const std::string& options,
                    std::string* err = nullptr) {
        const fs::path prog = work / "prog";
        const fs::path report = work / "report.txt";
        fs::remove(report);
        const std::string command =
            "\"" + (fs::path(QORV_BINARY_DIR) / "qorv-cli").string() + "\" run \"" +
            (prog / "samples/cards" / (card + ".json")).string() + "\" --fed \"" +
            (prog / "samples/sample.qfd").string() + "\" --program-dir \"" + prog.string() +
            "\" --seed " + std::to_string(seed) +
            " --date 2026-03-14 --format text --quiet --out \"" + report.string() + "\" " +
            options + " > /dev/null 2> \"" + (work / "stderr").string() + "\"";
        EXPECT_EQ(std::system(command.c_str()), 0) << Slurp(work / "stderr");
        if (err)
            *err = Slurp(work / "stderr");
        return Slurp(report);
    }

    fs::path work;
};

const char* const kCards[] = {"harbor-havoc", "tuesday-tides"};

TEST_F(RatingsTest, TheSameSeedGivesTheSameStarsAndRatingsOnlyAddTheirLines) {
    for (const char* card : kCards) {
        SCOPED_TRACE(card);
        std::string why;
        std::string again;
        const std::string rated = Run(card, 7, "--ratings --why", &why);
        EXPECT_EQ(Run(card, 7, "--ratings --why", &again), rated);
        EXPECT_EQ(again, why);
        EXPECT_NE(why.find("match of the night"), std::string::npos) << why;

        // Without the rating lines (and the blank line after each), the plain report.
        static const std::regex kRatingLine("Rating: [^\n]*\n\n");
        EXPECT_NE(rated.find("Rating: "), std::string::npos);
        EXPECT_EQ(std::regex_replace(rated, kRatingLine, ""), Run(card, 7, ""));
        EXPECT_EQ(Run(card, 7, "--why"), Run(card, 7, "")) << "--why leaves the report alone";
    }
}

TEST_F(RatingsTest, TheSampleCardsOverTwentyFiveSeedsSpreadOverAtLeastTwoStars) {
    static const std::regex kEntry("^entry [^\n]*, ([0-9]+) points", std::regex::multiline);
    std::vector<int> points;
    for (const char* card : kCards)
        for (int seed = 1; seed <= 25; ++seed) {
            std::string why;
            Run(card, seed, "--why", &why);
            for (std::sregex_iterator it(why.begin(), why.end(), kEntry), end; it != end; ++it)
                points.push_back(std::stoi((*it)[1]));
        }
    ASSERT_GT(points.size(), 100u);
    std::sort(points.begin(), points.end());
    // Ten per cent from either end: two stars are 40 points.
    const int low = points[points.size() / 10];
    const int high = points[points.size() * 9 / 10];
    EXPECT_GE(points.back() - points.front(), 40);
    EXPECT_GE(high - low, 30) << "the middle of the matches rate alike";
    const int median = points[points.size() / 2];
    EXPECT_GE(median, 45);
    EXPECT_LE(median, 65);
}

} // namespace
} // namespace qorv
