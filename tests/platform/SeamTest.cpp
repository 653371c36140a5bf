/*
 * Covers the layer through which the program reaches its desktop and its clock, so that a run can
 * be repeated with a given seed and date. Seeds and dates are parsed from text, a run clock hands
 * them out, and a scope installs a desktop and clock together and puts back the previous pair when
 * it ends.
 */
#include "platform/Seam.h"
#include "support/ScriptedDesktop.h"

#include <gtest/gtest.h>

namespace qorv {
namespace {

TEST(Seam, SeedsAndDatesAsBothProgramsTakeThem) {
    struct SSeed {
        const char* text;
        std::optional<std::uint32_t> value;
    };
    // 4294967295 is the largest value 32 bits hold; one more is refused, not wrapped round to 0.
    // Leading zeros are accepted, signs and exponents are not.
    for (const SSeed& c :
         {SSeed{"0", 0u}, SSeed{"4294967295", 4294967295u}, SSeed{"007", 7u},
          SSeed{"4294967296", std::nullopt}, SSeed{"-1", std::nullopt}, SSeed{"", std::nullopt},
          SSeed{"1e3", std::nullopt}, SSeed{"99999999999", std::nullopt}})
        EXPECT_EQ(ParseSeed(c.text), c.value) << c.text;

    struct SDay {
        const char* text;
        bool valid;
    };
    // 2000 is a leap year because 400 divides it, 1900 is not. Month and day need two digits each,
    // so 2026-5-1 is refused.
    for (const SDay& c :
         {SDay{"2026-05-01", true}, SDay{"2024-02-29", true}, SDay{"2000-02-29", true},
          SDay{"1900-02-29", false}, SDay{"2026-02-29", false}, SDay{"2026-13-01", false},
          SDay{"2026-04-31", false}, SDay{"0000-01-01", false}, SDay{"2026-5-1", false},
          SDay{"2026/05/01", false}})
        EXPECT_EQ(ParseDate(c.text).has_value(), c.valid) << c.text;
    const SDate day = *ParseDate("2026-05-01");
    EXPECT_EQ(day.year * 10000 + day.month * 100 + day.day, 20260501);
}

TEST(Seam, ARunClockGivesItsSeedAndDateAndHandsOnWaits) {
    int waited = 0;
    CRunClock clock(7u, SDate{2026, 5, 1}, [&](int ms) { waited += ms; });
    EXPECT_EQ(clock.Seconds(), 7u);
    EXPECT_EQ(clock.Today().day, 1);
    clock.Wait(200);
    EXPECT_EQ(waited, 200);
    clock.SetSeed(9u);
    EXPECT_EQ(clock.Seconds(), 9u);
    CRunClock silent; // no waiter: a wait is skipped
    silent.Wait(1000);
}

TEST(Seam, AScopeRestoresWhatWasInstalledBefore) {
    CScopedSeam outer;
    {
        CScriptedDesktop desktop;
        CRunClock clock(3u);
        CSeamScope inner(desktop, clock);
        // Addresses are compared because the very objects passed in must be in use, not copies.
        EXPECT_EQ(&Desktop(), &desktop);
        EXPECT_EQ(Clock().Seconds(), 3u);
    }
    EXPECT_EQ(&Desktop(), &outer.desktop);
    EXPECT_EQ(&Clock(), &outer.clock);

    outer.desktop.answers.push_back(EAnswer::Yes);
    OfferToView("/tmp/page.htm");
    ASSERT_EQ(outer.desktop.messages.size(), 1u);
    EXPECT_EQ(outer.desktop.messages[0].text, kSavedQuestion);
    EXPECT_EQ(outer.desktop.opened, std::vector<std::string>{"/tmp/page.htm"});
}

} // namespace
} // namespace qorv
