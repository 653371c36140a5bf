// The interchange reader: a wrestler that reads is exported and reads back the same.

#include "FuzzSupport.h"
#include "RosterCompare.h"

#include "roster/MoveLibrary.h"
#include "roster/TextLines.h"

using namespace qorv;
using fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CLineReader in(fuzz::AsText(data, size), "fuzz.qim");
    std::string error;
    auto wrestler = ReadInterchange(in, &error);
    // A null result is the refusal. It ends the run normally, provided the error text was set.
    if (!wrestler) {
        Require(!error.empty(), "a refusal says why");
        return 0;
    }
    CLineWriter out;
    wrestler->Write(out);
    CLineReader again(out.Data(), "saved.qim");
    // The error string is reused, so the message below gives the reason of this second read.
    auto back = ReadInterchange(again, &error);
    Require(back != nullptr, "the program's own interchange file is refused: " + error);
    // The wrestler from the input goes first because his weight is still as typed, while the one
    // read back has it as saved.
    fuzz::CompareWrestler(*wrestler, *back);
    return 0;
}
