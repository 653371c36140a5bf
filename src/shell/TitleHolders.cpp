/*
 * Words the holder line of the title editor and the question asked before a title changes hands.
 * Both join the names the same way; the first also searches the history lines for the start of the
 * reign, while the second looks up the holders in the federation.
 */
#include "shell/TitleHolders.h"

#include "pages/Site.h"
#include "roster/Federation.h"
#include "shell/EditorText.h"

namespace qorv {

namespace {

// Three names give "A and B and C"; no commas are used.
std::string Joined(const std::vector<std::string>& names) {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i)
        text += (i == 0 ? "" : " and ") + names[i];
    return text;
}

} // namespace

std::string TitleHolderText(const std::vector<std::string>& holders, const std::string& title,
                            const std::vector<std::string>& historyLines) {
    if (holders.empty())
        return "Vacant";
    std::string text = "Held by " + Joined(holders);
    // Joint holders get no date, since a history line is matched against a single name below.
    if (holders.size() != 1)
        return text;
    // The last line that gives this title to him: a later reign wins over an earlier one.
    std::optional<SDate> since;
    // The loop runs to the end without a break so that the last match stays in `since`.
    for (const std::string& line : historyLines)
        if (const auto read = ParseHistoryLine(line, {title}))
            if (read->title == title && read->holder == holders[0])
                since = read->date;
    if (since)
        text += " since " + std::to_string(since->month) + "/" + std::to_string(since->day) + "/" +
                std::to_string(since->year);
    return text;
}

std::optional<std::string> TakeTitleQuestion(const CFederation& federation,
                                             const std::vector<std::string>& listed,
                                             const std::string& title) {
    // The same test as at the start of AddWrestlerTitle. If they differed, the user could be asked
    // about a title that is then not added.
    if (listed.size() >= static_cast<std::size_t>(kMaxTitleSlots) || HasLineNoCase(listed, title))
        return std::nullopt;
    const std::vector<std::string> holders = TitleHolders(federation, title, false);
    if (holders.empty())
        return std::nullopt;
    return "Take the " + title + " title from " + Joined(holders) + "?";
}

} // namespace qorv
