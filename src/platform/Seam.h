#pragma once
// What both programs install and parse around the seam: one scope that installs a desktop
// and a clock, the clock of a run (a fixed seed and date, or the calendar), the --seed and
// --date values with one wording of their errors, and the "saved — view it?" question.

#include "platform/Desktop.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace qorv {

// Installs `desktop` and `clock` for the life of the object; the ones installed before come
// back afterwards.
class CSeamScope {
public:
    CSeamScope(IDesktop& desktop, IClock& clock);
    ~CSeamScope();
    CSeamScope(const CSeamScope&) = delete;
    CSeamScope& operator=(const CSeamScope&) = delete;

private:
    IDesktop* m_oldDesktop;
    IClock* m_oldClock;
};

// The clock of a run: every reading for seeding gives the seed when one is set, else the
// calendar time; the date is the one set, else today (local time). A wait goes to `waiter`
// (the desktop program keeps its windows painted meanwhile) and is skipped without one.
class CRunClock final : public IClock {
public:
    explicit CRunClock(std::optional<std::uint32_t> seed = std::nullopt,
                       std::optional<SDate> date = std::nullopt,
                       std::function<void(int)> waiter = {})
        : m_seed(seed), m_date(date), m_waiter(std::move(waiter)) {}
    std::uint32_t Seconds() override;
    SDate Today() override;
    void Wait(int milliseconds) override;
    // The seed every reading gives, when one is set; the results ledger keeps it.
    std::optional<std::uint32_t> Seed() const { return m_seed; }

    void SetSeed(std::optional<std::uint32_t> seed) { m_seed = seed; }

private:
    std::optional<std::uint32_t> m_seed;
    std::optional<SDate> m_date;
    std::function<void(int)> m_waiter;
};

// "--seed N": a whole number from 0 to 4294967295, digits only.
std::optional<std::uint32_t> ParseSeed(std::string_view text);
// "--date YYYY-MM-DD": a day of the calendar.
std::optional<SDate> ParseDate(std::string_view text);
inline constexpr const char* kSeedError = "--seed needs a whole number from 0 to 4294967295";
inline constexpr const char* kDateError = "--date needs a date written YYYY-MM-DD";

inline constexpr const char* kSavedQuestion =
    "Your File has been saved.\nWould you like to view it?";
// The same question naming the file, for a file whose place the user did not choose.
inline constexpr const char* kSavedAsQuestion =
    "Your File has been saved as\n%s\nWould you like to view it?";
// Asks kSavedQuestion (kSavedAsQuestion with the path when `sayWhere`) about the file just
// written at `path`; Yes opens it.
void OfferToView(const std::string& path, bool sayWhere = false);

} // namespace qorv
