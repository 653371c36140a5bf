#pragma once
// The character sequences that, typed in a row into the main window, trigger hidden
// actions, and the capital "S" that deletes the selected row.

#include <array>
#include <string_view>

namespace qorv {

enum class ETypedCode { RandomWrestler, CheatMessage, StableMessage, DebugMode };
inline constexpr int kTypedCodeCount = 4;

// The sequences, in the order of ETypedCode.
inline constexpr std::array<std::string_view, kTypedCodeCount> kTypedCodes = {"qrnd", "vpor",
                                                                              "hollrane", "qdbg"};

inline constexpr const char* kRandomWrestlerAdded = "Random wrestler added";
inline constexpr const char* kCheatMessage =
    "Secret Code:\nCreate a wrestler with the name\n \"Pordy\" in Vantle 2.0 and he will\n "
    "never lose!";
inline constexpr const char* kStableMessage =
    "Secret Code:\nWrestlers with the stable \"Hollrane\" will recieve\nhelp from the hollrane "
    "staff during their matches.";
inline constexpr const char* kDebugMessage =
    "Secret Code:\nDebug mode unlocked. Use this to help the Hollrane Team find bugs in Qorv "
    "Pro.";

// One progress counter per code, kept for the life of the main window.
class CTypedCodes {
public:
    struct SResult {
        bool deleteSelection = false; // the character was a capital "S"
        std::array<bool, kTypedCodeCount> completed{};
    };

    // Advances every code with one character. A character that breaks a sequence is not
    // taken as the start of a new attempt.
    SResult Type(char c);

private:
    std::array<std::size_t, kTypedCodeCount> m_progress{};
};

} // namespace qorv
