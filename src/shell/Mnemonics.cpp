/*
 * Finds captions that share an access key by reading the key of each and grouping the captions
 * under it.
 */
#include "shell/Mnemonics.h"

#include <cctype>
#include <map>

namespace qorv {

std::optional<char> MnemonicOf(std::string_view caption) {
    // Stopping one short of the end keeps i + 1 in range, so a trailing "&" names no key.
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&')
            continue;
        if (caption[i + 1] == '&') {
            // Steps past the pair's second "&", so "A&&&B" goes on to the third "&" and gives b.
            ++i;
            continue;
        }
        return static_cast<char>(std::tolower(static_cast<unsigned char>(caption[i + 1])));
    }
    return std::nullopt;
}

std::vector<std::string> MnemonicClashes(const std::vector<std::string>& captions) {
    std::map<char, std::vector<std::string>> byKey;
    for (const std::string& caption : captions)
        if (const auto key = MnemonicOf(caption))
            byKey[*key].push_back(caption);
    std::vector<std::string> clashes;
    for (const auto& [key, owners] : byKey) {
        if (owners.size() < 2)
            continue;
        std::string line = std::string(1, key) + ": ";
        for (std::size_t i = 0; i < owners.size(); ++i)
            line += (i == 0 ? "" : ", ") + owners[i];
        clashes.push_back(line);
    }
    return clashes;
}

} // namespace qorv
