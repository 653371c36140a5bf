// The move-set reader: a set that reads is written and reads back as the same moves; a
// refused set leaves the list as it was.

#include "FuzzSupport.h"
#include "RosterCompare.h"

#include "roster/MoveLibrary.h"
#include "roster/TextLines.h"

using namespace qorv;
using fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CMoveLibrary library;
    CMove kept;
    kept.m_name = "Kept";
    library.Append(kept);
    CLineReader in(fuzz::AsText(data, size), "fuzz.qms");
    std::string error;
    if (!library.Read(in, &error)) {
        Require(!error.empty(), "a refusal says why");
        Require(library.Count() == 1 && library.At(0)->m_name == "Kept", "a refusal adds nothing");
        return 0;
    }
    library.Remove("Kept");
    Require(library.Count() <= kMaxMoves, "room of a move set");
    CLineWriter out;
    library.Write(out);
    CMoveLibrary back;
    CLineReader again(out.Data(), "saved.qms");
    Require(back.Read(again, &error), "the program's own move set is refused: " + error);
    Require(back.Count() == library.Count(), "move count");
    for (int i = 0; i < library.Count(); ++i)
        Require(fuzz::SameMove(*library.At(i), *back.At(i)), "move");
    return 0;
}
