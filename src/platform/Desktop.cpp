/*
 * Holds the desktop and the clock that the rest of the program reaches through Desktop() and
 * Clock(). Two file-level pointers name the current ones and start at the built-in console desktop
 * and system clock, so both calls work before anything is installed. The helpers at the end go
 * through Desktop() at call time and so follow whatever is installed then.
 */
#include "platform/Desktop.h"

#include <chrono>
#include <ctime>
#include <iostream>
#include <thread>

#include <cstdio>

namespace qorv {

namespace {

class CConsoleDesktop final : public IDesktop {
public:
    void Message(const std::string& title, const std::string& text, EIcon) override {
        std::cerr << title << ": " << text << '\n';
    }
    EAnswer Ask(const std::string& title, const std::string& text, EButtons buttons) override {
        std::cerr << title << ": " << text << '\n';
        // Nobody is there to answer, so the reply is fixed and the call never blocks.
        return buttons == EButtons::Ok ? EAnswer::Ok : EAnswer::No;
    }
    std::optional<std::string> ChooseOpenFile(const SFileChoice&) override { return std::nullopt; }
    std::optional<std::string> ChooseSaveFile(const SFileChoice&) override { return std::nullopt; }
    void OpenDocument(const std::string&) override {}
};

class CSystemClock final : public IClock {
public:
    std::uint32_t Seconds() override { return static_cast<std::uint32_t>(std::time(nullptr)); }
    SDate Today() override {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        // tm counts years from 1900 and months from 0: May 2026 arrives as 126 and 4.
        return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
    }
    void Wait(int milliseconds) override {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    }
};

CConsoleDesktop g_consoleDesktop;
CSystemClock g_systemClock;
// Plain addresses as first values, so the pointers are set before any constructor of a global
// object runs.
IDesktop* g_desktop = &g_consoleDesktop;
IClock* g_clock = &g_systemClock;

} // namespace

IDesktop& Desktop() {
    return *g_desktop;
}
IClock& Clock() {
    return *g_clock;
}
void SetDesktop(IDesktop* desktop) {
    // The object is not copied: it must outlive its installation, or be replaced before it goes.
    g_desktop = desktop ? desktop : &g_consoleDesktop;
}
void SetClock(IClock* clock) {
    g_clock = clock ? clock : &g_systemClock;
}

std::string IsoDate(SDate date) {
    char text[16];
    // Zero padding makes text order match date order for four-digit years: "2026-05-01" sorts
    // before "2026-10-01".
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

void ShowMessage(const std::string& text) {
    Desktop().Message(kMessageTitle, text);
}

bool AskToSaveFirst(const std::string& question, const std::function<bool()>& save) {
    // The result of `save` is passed on, so a failed save stops the caller just as Cancel does.
    // The console desktop answers No, which goes on without calling `save`.
    switch (Desktop().Ask(kMessageTitle, question, EButtons::YesNoCancel)) {
    case EAnswer::Yes:
        return save();
    case EAnswer::No:
        return true;
    default:
        return false;
    }
}

} // namespace qorv
