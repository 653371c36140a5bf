// The lists of report formats that are written by hand (the help, the bash completion, the
// manual page) name the registry's formats, in its order, so that none can drift from it.

#include "cli/Help.h"
#include "formats/ReportFormats.h"
#include "roster/TextLines.h"

#include <gtest/gtest.h>

#include <string>

namespace qorv {
namespace {

std::string Source(const char* path) {
    std::string text;
    EXPECT_TRUE(ReadWholeFile(std::string(QORV_SOURCE_DIR "/") + path, text)) << path;
    return text;
}

// "a, b, c or d" of the registry's names (or extensions, with the leading dot).
std::string Listed(bool extensions) {
    std::string list;
    const auto formats = ReportFormats();
    for (std::size_t i = 0; i < formats.size(); ++i) {
        if (i > 0)
            list += i + 1 == formats.size() ? " or " : ", ";
        list +=
            extensions ? "." + std::string(formats[i]->extension) : std::string(formats[i]->name);
    }
    return list;
}

TEST(FormatLists, HelpCompletionAndManualNameTheRegistrysFormats) {
    std::string names;
    for (const SReportFormat* format : ReportFormats())
        names += (names.empty() ? "" : " ") + std::string(format->name);
    EXPECT_NE(
        Source("src/cli/qorv-cli.bash").find("--format) COMPREPLY=($(compgen -W \"" + names + "\""),
        std::string::npos);

    const auto help = CommandHelp("run");
    ASSERT_TRUE(help);
    EXPECT_NE(help->find("--format NAME       " + Listed(false)), std::string::npos);
    EXPECT_NE(help->find(Listed(true)), std::string::npos);
    const std::string manual = Source("src/cli/qorv-cli.1");
    for (const SReportFormat* format : ReportFormats()) {
        EXPECT_NE(manual.find(".B " + std::string(format->name)), std::string::npos)
            << format->name;
        EXPECT_NE(manual.find("." + std::string(format->extension)), std::string::npos)
            << format->extension;
    }
    EXPECT_NE(manual.find(ReportFormatNameList()), std::string::npos);
}

} // namespace
} // namespace qorv
