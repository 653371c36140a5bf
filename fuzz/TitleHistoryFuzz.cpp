// The title history: the lines read, written back as the window does on closing, read the
// same; the page of any lines is made.

#include "FuzzSupport.h"

#include "pages/TitleHistory.h"
#include "roster/Federation.h"

using namespace qorv;
using fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> lines = TitleHistoryLines(fuzz::AsText(data, size));
    Require(lines.size() <= size, "no more lines than bytes");
    std::string written;
    for (const std::string& line : lines)
        written += line + '\n';
    Require(TitleHistoryLines(written) == lines, "a saved history reads back the same");
    static CFederation federation;
    const std::string page = TitleHistoryPage(federation, lines);
    Require(page.size() >= written.size(), "every line is on the page");
    return 0;
}
