#pragma once
// The fixture of the booking tests: the test federation and the standard arena, with the
// temporary program directory made the program directory for the test.

#include "cli/CliFixture.h"

#include "card/Booking.h"
#include "platform/Program.h"
#include "roster/Random.h"

namespace qorv::test {

class CBookingFixture : public CCliFixture {
protected:
    CBookingFixture() : federation(MakeFederation()), arena(MakeArena("Standard")) {
        m_oldProgramDir = ProgramDir();
        SetProgramDir(dir);
    }
    ~CBookingFixture() override { SetProgramDir(m_oldProgramDir); }

    int W(const std::string& name) { return federation.FindWrestler(name); }
    int T(const std::string& name) { return federation.FindTeam(name); }

    // A match between `participants` in the standard arena, every other choice left as is.
    SMatchChoice Choice(std::vector<int> participants) {
        SMatchChoice choice;
        choice.participants = std::move(participants);
        choice.gimmickPath = dir + "gimmicks/standard.q3g";
        return choice;
    }

    CFederation federation;
    CGimmick arena; // options: 1 pin, 2 submission, 3 DQ at Ring; 4 count-out at Floor
    // What the booking draws from, as a booking dialog's own generator.
    CRandom random;

private:
    std::string m_oldProgramDir;
};

} // namespace qorv::test
