#pragma once
// The results recap: the show as the short post a federation writes after it (the event,
// its date, then a line a match: who beat whom, how, where, and what title changed), in
// any report format's fragments and escape; and a text cut into parts for a chat or forum
// that holds only so many characters.

#include "formats/ReportFormats.h"
#include "pages/ResultsLedger.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qorv {

// What the ratings add to a recap, as the markup writes stars ("★★★½", "***1/2"): each
// entry's stars by entry of the show (empty for one not rated), the show's rating and its
// match of the night (an entry of the show; -1 for a show without rated matches).
struct SRecapStars {
    std::vector<std::string> entries;
    std::string show;
    int matchOfTheNight = -1;
};

// The stars of a show of the ledger, by the rules a run rates its card by: each entry's stars
// as its line keeps them (none for a line without a rating), the show's rating of their
// points, the places on the card coming from the entries' kinds in order.
SRecapStars LedgerStars(const SLedgerShow& show, const SReportFormat& markup);

// The recap of `show` in `markup`: its header (or, for a format without one, the event's
// name), the date, then each match as a paragraph ("Victor Sable def. Cole Ransom by pin in
// the ring — new Tidewater Heavyweight champion — ***1/2"); segments are left out. With
// stars, the show's rating and the match of the night close it. The footer follows for a
// federation with a website, as in a report.
std::string RecapText(const SLedgerShow& show, const SReportFacts& facts,
                      const SReportFormat& markup, const SRecapStars& stars = {});

// How a match ended, in words: " by pin in the ring", " by reaching the arena floor",
// " by count-out", ...; empty for a match without a finish. `location` as it is to be written.
std::string FinishWords(const std::string& way, const std::string& location);

// `text` as parts of at most `limit` characters (UTF-8 code points), each cut just after
// a `cut` (the format's paragraph break) or a blank line, never inside a paragraph. nullopt when
// one paragraph alone is longer than `limit`.
std::optional<std::vector<std::string>> SplitIntoParts(std::string_view text, std::string_view cut,
                                                       std::size_t limit);

// The path of part `number` (from 1) of a report at `path` with `extension` (without its
// dot): "_partN" before the extension ("Harbor_Havoc_part2.results.txt"); before the last
// dot of the file's name when the path does not end in the extension.
std::string PartPath(const std::string& path, std::string_view extension, int number);

} // namespace qorv
