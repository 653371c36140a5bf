#pragma once
// The access keys of a window's captions ("R&un Card" is Alt+U): two controls of one
// window on the same key make the key reach only one of them.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qorv {

// The letter after the first single "&" of a caption, in lower case; "&&" is a plain "&".
// nullopt when the caption has none.
std::optional<char> MnemonicOf(std::string_view caption);

// One line per key that two or more captions share: "u: Move &Up, R&un Card".
std::vector<std::string> MnemonicClashes(const std::vector<std::string>& captions);

} // namespace qorv
