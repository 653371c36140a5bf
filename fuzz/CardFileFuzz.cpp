// The card file of qorv-cli: any text is booked against the sample federation, with the
// bundled gimmicks; it books or is refused with one line naming the file.

#include "FuzzSupport.h"

#include "card/Card.h"
#include "card/CardFile.h"
#include "platform/Program.h"
#include "roster/Federation.h"
#include "roster/Random.h"
#include "support/ScriptedDesktop.h"

#include <memory>

using namespace qorv;
using fuzz::Require;

namespace {

// Booking reads the federation and changes none of its records, so one serves every input.
CFederation& SampleFederation() {
    static const std::unique_ptr<CFederation> federation = [] {
        auto read = std::make_unique<CFederation>();
        std::string error;
        Require(read->Load(QORV_SOURCE_DIR "/data/samples/sample.qfd", &error),
                "the sample federation reads");
        return read;
    }();
    return *federation;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static CScopedSeam seam(7);
    SetProgramDir(QORV_SOURCE_DIR "/data/");
    seam.desktop.messages.clear();
    auto card = std::make_unique<CCard>();
    CRandom random(static_cast<std::uint32_t>(size));
    const auto error =
        BookCardText(fuzz::AsText(data, size), "card.json", SampleFederation(), *card, random);
    if (error) {
        Require(error->rfind("card.json", 0) == 0, "a refusal names the card file");
        Require(error->find('\n') == std::string::npos, "a refusal is one line");
    }
    return 0;
}
