// com.dat: the 20 slots read, written back and read the same; every line expands.

#include "FuzzSupport.h"

#include "resources/Commercials.h"
#include "roster/TextLines.h"

using namespace qorv;
using fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The result has a fixed number of slots, so an input with too few or too many lines still
    // gives a full set to compare.
    const Commercials commercials = ReadCommercialsText(fuzz::AsText(data, size));
    CLineWriter out;
    for (const std::string& line : commercials) {
        Require(line.size() <= kCommercialWidth, "a line is clipped");
        out.Line(line, kCommercialWidth);
    }
    Require(ReadCommercialsText(out.Data()) == commercials, "a saved com.dat reads back the same");
    for (const std::string& line : commercials) {
        const std::string expanded = ExpandCommercialLine(line, "Night", "Federation", "Owner");
        // The longest name passed in, "Federation", has 10 bytes, hence the factor. A 5-byte line
        // may grow to 51 bytes, and an empty one to 1.
        Require(expanded.size() <= line.size() * 10 + 1, "an expanded line stays bounded");
    }
    return 0;
}
