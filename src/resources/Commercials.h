#pragma once
// The commercials file "com.dat" in the program directory: 20 lines of sponsors' texts.

#include "resources/Placeholders.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace qorv {

inline constexpr int kCommercialSlots = 20;
inline constexpr std::size_t kCommercialWidth = 198;
using Commercials = std::array<std::string, kCommercialSlots>;

// DIR + "com.dat".
std::string CommercialsPath(const std::string& programDir);
// nullopt when the file cannot be opened (the caller shows the message below).
std::optional<Commercials> ReadCommercials(const std::string& programDir);
// The 20 slots from the file's text; a shorter file leaves the rest empty.
Commercials ReadCommercialsText(std::string text);
// Writes com.dat through a temporary file; false when it fails, with the reason in `error`.
bool WriteCommercials(const std::string& programDir, const Commercials& commercials,
                      std::string* error = nullptr);

// A commercial line with #EVENT#, #FED# and #OWNER# replaced; any other name vanishes with
// its two "#", and a "#" not closed within ten characters is dropped alone. The line's own
// text goes through `escape` when one is given.
std::string ExpandCommercialLine(std::string_view line, const std::string& eventName,
                                 const std::string& fedName, const std::string& owner,
                                 const PlainTextEscape& escape = nullptr);

inline constexpr const char* kCommercialsMissing = "com.dat file could not be found";

} // namespace qorv
