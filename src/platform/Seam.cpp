/*
 * Swaps the desktop and clock for the length of a scope, provides a clock whose seed and date can
 * be pinned separately, and parses the texts that pin them. The parsers take a text whole or give
 * nullopt, and leave the error wording to the caller. OfferToView asks through Desktop(), so the
 * scope in force decides who answers.
 */
#include "platform/Seam.h"

#include <ctime>

namespace qorv {

// The old pointers are saved in the initialiser list, before the body replaces them. Scopes may
// nest if they end in reverse order.
CSeamScope::CSeamScope(IDesktop& desktop, IClock& clock)
    : m_oldDesktop(&Desktop()), m_oldClock(&Clock()) {
    SetDesktop(&desktop);
    SetClock(&clock);
}

CSeamScope::~CSeamScope() {
    SetDesktop(m_oldDesktop);
    SetClock(m_oldClock);
}

std::uint32_t CRunClock::Seconds() {
    return m_seed ? *m_seed : static_cast<std::uint32_t>(std::time(nullptr));
}

SDate CRunClock::Today() {
    if (m_date)
        return *m_date;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

void CRunClock::Wait(int milliseconds) {
    if (m_waiter)
        m_waiter(milliseconds);
}

std::optional<std::uint32_t> ParseSeed(std::string_view text) {
    // Ten digits are enough for 4294967295 and keep `value` far from overflow; 4294967296 also has
    // ten and fails the range check below.
    if (text.empty() || text.size() > 10)
        return std::nullopt;
    unsigned long long value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + static_cast<unsigned>(c - '0');
    }
    if (value > 0xFFFFFFFFull)
        return std::nullopt;
    return static_cast<std::uint32_t>(value);
}

std::optional<SDate> ParseDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    auto number = [&](std::size_t from, std::size_t count) {
        int value = 0;
        for (std::size_t i = from; i < from + count; ++i) {
            // -1 for a non-digit fails the "< 1" tests below, so no separate error path is needed.
            if (text[i] < '0' || text[i] > '9')
                return -1;
            value = value * 10 + (text[i] - '0');
        }
        return value;
    };
    const int year = number(0, 4);
    const int month = number(5, 2);
    const int day = number(8, 2);
    // The month must be in range before it indexes `days`.
    if (year < 1 || month < 1 || month > 12 || day < 1)
        return std::nullopt;
    // 2000 and 2024 are leap years and 1900 is not, so 2024-02-29 passes and 1900-02-29 is
    // refused.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    const int days[12] = {31, leap ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (day > days[month - 1])
        return std::nullopt;
    return SDate{year, month, day};
}

void OfferToView(const std::string& path, bool sayWhere) {
    std::string question = kSavedQuestion;
    if (sayWhere) {
        const std::string form = kSavedAsQuestion;
        const std::size_t at = form.find("%s");
        // The path is spliced in rather than used in a format call, so a "%" in it stays as it is.
        question = form.substr(0, at) + path + form.substr(at + 2);
    }
    if (Desktop().Ask(kMessageTitle, question, EButtons::YesNo) == EAnswer::Yes)
        Desktop().OpenDocument(path);
}

} // namespace qorv
