/*
 * Builds the text that lists a card entry: the participants, then title and gimmick in brackets.
 * The functions for two, three or four names and for teams pass pointers to their arguments to one
 * joiner, while the battle royal builds its own text from a count. Both routes clip to the same
 * width.
 */
#include "card/Card.h"

#include "roster/Text.h"

namespace qorv {

namespace {

// Joins the participants with " vs. " and adds the title and, when given, the gimmick.
std::string Versus(std::initializer_list<const std::string*> names, const std::string& title,
                   const std::string* gimmick) {
    std::string text;
    for (const std::string* name : names) {
        // Tests the text so far, not the position: an empty first name leaves no separator, so ""
        // and "B" give "B".
        if (!text.empty())
            text += " vs. ";
        text += *name;
    }
    text += " (" + title + ")";
    // Only a null pointer drops this part; an empty gimmick still prints " gimmick ()".
    if (gimmick != nullptr)
        text += " gimmick (" + *gimmick + ")";
    return ClipText(text, CCardEntry::kListTextWidth);
}

} // namespace

std::string ListTextTwo(const std::string& one, const std::string& two, const std::string& title,
                        const std::string& gimmick) {
    return Versus({&one, &two}, title, &gimmick);
}

std::string ListTextTeams(const std::string& one, const std::string& two,
                          const std::string& title) {
    return Versus({&one, &two}, title, nullptr);
}

std::string ListTextThree(const std::string& one, const std::string& two, const std::string& three,
                          const std::string& title, const std::string& gimmick) {
    return Versus({&one, &two, &three}, title, &gimmick);
}

std::string ListTextFour(const std::string& one, const std::string& two, const std::string& three,
                         const std::string& four, const std::string& title,
                         const std::string& gimmick) {
    return Versus({&one, &two, &three, &four}, title, &gimmick);
}

// The gimmick stands before the title here: 20, "Cage" and "Belt" give "20 Man Battle Royal (Cage)
// (Belt)".
std::string ListTextBattleRoyal(int count, const std::string& gimmick, const std::string& title) {
    return ClipText(std::to_string(count) + " Man Battle Royal (" + gimmick + ") (" + title + ")",
                    CCardEntry::kListTextWidth);
}

} // namespace qorv
