/*
 * Moves the sponsors' lines between their file and an array of fixed size, and puts the caller's
 * names into a single line on request. A slot's number is its line's position in the file, so
 * reading and writing go through the slots in the same order and with the same width. Expansion
 * builds a new string and leaves the stored line as it was.
 */
#include "resources/Commercials.h"

#include "resources/Placeholders.h"
#include "roster/TextLines.h"

namespace qorv {

std::string CommercialsPath(const std::string& programDir) {
    return programDir + "com.dat";
}

std::optional<Commercials> ReadCommercials(const std::string& programDir) {
    std::string text;
    if (!ReadWholeFile(CommercialsPath(programDir), text))
        return std::nullopt;
    return ReadCommercialsText(std::move(text));
}

Commercials ReadCommercialsText(std::string text) {
    CLineReader reader(std::move(text));
    Commercials commercials;
    for (std::string& line : commercials)
        line = reader.ReadLine(kCommercialWidth);
    return commercials;
}

bool WriteCommercials(const std::string& programDir, const Commercials& commercials,
                      std::string* error) {
    CLineWriter out;
    for (const std::string& line : commercials)
        out.Line(line, kCommercialWidth);
    return WriteFileSafely(CommercialsPath(programDir), out.Data(), error);
}

std::string ExpandCommercialLine(std::string_view line, const std::string& eventName,
                                 const std::string& fedName, const std::string& owner,
                                 const PlainTextEscape& escape) {
    // The name is compared exactly as handed over, capitals included: EVENT matches, Event does
    // not.
    const PlaceholderLookup lookup = [&](std::string_view name) -> std::optional<std::string> {
        if (name == "EVENT")
            return eventName;
        if (name == "FED")
            return fedName;
        if (name == "OWNER")
            return owner;
        return std::nullopt;
    };
    std::string out;
    ExpandPlaceholders(line, lookup, nullptr, out, escape);
    return out;
}

} // namespace qorv
