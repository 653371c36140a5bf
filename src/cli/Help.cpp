/*
 * Holds the command-line program's help as constant text and picks the right text for a command
 * name. The short usage summary is a constant visible outside the unnamed namespace, while the
 * detailed texts are private and reached through CommandHelp. That function compares the name with
 * the known commands, copies the matching text into a string, and for commands that look up a
 * program directory adds one shared paragraph on how it is found. An unknown name gives an empty
 * optional rather than an error text. Nothing here is mutable or does input or output, so calls
 * need no order.
 */
#include "cli/Help.h"

namespace qorv {

// A const pointer at namespace scope has internal linkage by default in C++, so other files can
// reach this one only because an extern declaration comes before it, which Help.h has to supply.
// Adjacent literals are joined with nothing between them: a line ends only where "\n" is written.
// The rank entry uses this, its second literal starting with a blank so that "--out PAGE.htm" and
// "[--program-dir DIR]" stay apart on one printed line. Commands, formats and sort keys are
// spelled again in the detailed texts below, so a change to one of them has to be made in both
// places.
const char* const kUsage =
    "Usage:\n"
    "  qorv-cli run CARD.json --fed FED.qfd [options]\n"
    "  qorv-cli list [--fed FED.qfd] [--gimmick FILE | --gimmicks] [--program-dir DIR] [--json]\n"
    "  qorv-cli rank --fed FED.qfd --by wins|losses|ratio|name|push --out PAGE.htm"
    " [--program-dir DIR]\n"
    "  qorv-cli site --fed FED.qfd --out DIR [--program-dir DIR] [--date YYYY-MM-DD] [--force]\n"
    "  qorv-cli tidy FED.qfd [--out OUT.qfd] [--wait] [--dry-run]\n"
    "  qorv-cli ledger list [--fed FED.qfd] [--program-dir DIR]\n"
    "  qorv-cli ledger remove SHOW [--program-dir DIR] [--wait]\n"
    "  qorv-cli export SHOW --format NAME [--out PATH] [--split N] [--program-dir DIR]\n"
    "  qorv-cli odds CARD.json --fed FED.qfd [--program-dir DIR] [--runs N] [--seed S]\n"
    "                [--jobs J] [--json] [--quiet] [--ratings]\n"
    "  qorv-cli COMMAND --help | --help | --version\n"
    "\n"
    "Options of run:\n"
    "  --program-dir DIR   the program directory (gimmicks, commentary, com.dat, results)\n"
    "  --out PATH          the report file (default DIR/results/EVENT.htm, .txt,\n"
    "                      .bbcode.txt, .md or .results.txt); - writes it to standard\n"
    "                      output\n"
    "  --format NAME       html, text, bbcode, markdown or results, over the card's\n"
    "                      \"format\"\n"
    "  --seed N            seed every reading of the clock with N (0 to 4294967295)\n"
    "  --date YYYY-MM-DD   the date written into title-history lines\n"
    "  --debug             debug traces in the report\n"
    "  --save              keep the show's results: the federation, its title-history\n"
    "                      lines and its ledger line (without it only the report)\n"
    "  --split N           the report as numbered parts of at most N characters, cut\n"
    "                      between paragraphs (PATH_part1.EXT, ...)\n"
    "  --wait              wait for another run of FED.qfd to end instead of refusing\n"
    "  --quiet             no progress lines on standard error\n"
    "  --open              open the finished report with the desktop's default application\n"
    "  --ratings           each match's stars and why after its result in the report\n"
    "  --why               each match's whole rating, term by term, on standard error\n"
    "\n"
    "odds runs the card N times (default 1000) with the seeds S to S+N-1 (S default 1) on J\n"
    "threads (default: one per processor), writing nothing, and prints who wins\n"
    "each match how often and how; --json gives the same figures for scripts.\n"
    "\n"
    "qorv-cli list shows the names a card may use and the finishes of the gimmicks.\n"
    "The card file is described in docs/cards.md; the manual is man qorv-cli.\n";

namespace {

// Shared tail of the detailed texts, kept once so that the search order reads the same under each
// command. The order is a precedence: a --program-dir on the command line wins even when $QORV_DIR
// is set, and the current directory is the last resort. It starts without a blank line because
// CommandHelp puts one before it, and it ends with a newline, so the joined text needs none added.
constexpr const char* kProgramDirText =
    "The program directory is --program-dir, else $QORV_DIR, else build1/qorvdir in\n"
    "~/.config/Hollrane/qorv.conf, else the per-user one the launcher made\n"
    "(~/.local/share/qorv-pro), else the current directory.\n";

// Besides the options, this text states promises about files that the run command has to keep, so
// a change to naming, write order or exit statuses must be matched here. The naming rule works
// because "_" stands only for a blank: event "A B" becomes A_B, while "A_B" becomes A%5FB, so the
// two stay distinct. With --split, show.md becomes show_part1.md, show_part2.md and so on.
// Statuses 0 to 3 are the kExit constants of Commands.h. The text contains percent signs, so it
// must be printed as plain data and not used as a printf format.
constexpr const char* kRunHelp =
    "Usage: qorv-cli run CARD.json --fed FED.qfd [options]\n"
    "\n"
    "Books the card file against the federation and runs it into a report: a web page\n"
    "(\"format\": \"html\"), plain text (\"text\"), a forum post (\"bbcode\") or a chat\n"
    "message (\"markdown\"). The report's path is printed on standard output. With --save\n"
    "title changes are appended to FED.qfd.txt, the title history.\n"
    "\n"
    "Options:\n"
    "  --program-dir DIR   the program directory (gimmicks, commentary, com.dat, results)\n"
    "  --out PATH          the report file, or - for standard output; default\n"
    "                      DIR/results/ + the event name +\n"
    "                      .htm, .txt, .bbcode.txt, .md or .results.txt, its letters and\n"
    "                      digits in any script kept, a blank made \"_\", and \"/\",\n"
    "                      control characters, a leading \".\", \"%\" and \"_\" written\n"
    "                      %XX, so that two events never share a name (no name: \"no\n"
    "                      event name\"), and never the report of an earlier show (its\n"
    "                      date, then a number, before the extension)\n"
    "  --format NAME       html, text, bbcode, markdown or results: the report's format\n"
    "                      (results: the recap, a line a match), over the card's\n"
    "                      \"format\"; several, comma-separated (html,bbcode,markdown),\n"
    "                      write the one show in each, --out given once per format\n"
    "  --seed N            seed every reading of the clock with N (0 to 4294967295); the\n"
    "                      same seed, date, files and card give the same report\n"
    "  --date YYYY-MM-DD   the date written into title-history lines (default today)\n"
    "  --debug             debug traces in the report\n"
    "  --save              keep the show's results: write the federation (records,\n"
    "                      titles) back to FED.qfd, append its title-history lines and\n"
    "                      its results-ledger line; without it only the report is written\n"
    "  --split N           write the report as numbered parts of at most N characters\n"
    "                      (2000 for a chat message), cut only between paragraphs:\n"
    "                      PATH with _part1, _part2, ... before its extension\n"
    "  --wait              wait while another run or program writes FED.qfd; without\n"
    "                      it the run waits a few seconds, then refuses\n"
    "  --quiet             no progress lines on standard error\n"
    "  --open              open the finished report with the desktop's default application\n"
    "  --ratings           after each match's result, its rating in stars (quarter steps,\n"
    "                      DUD below a quarter) and why: its two largest terms for and its\n"
    "                      largest against; without it the report has no ratings\n"
    "  --why               print every match's rating term by term (work, drama, heat,\n"
    "                      finish, context, length), the show's rating and its match of\n"
    "                      the night on standard error; the report is not changed\n"
    "\n"
    "Names: a card names a wrestler by his first name alternative, letter case included;\n"
    "teams, titles, commentators and referees ignoring letter case. qorv-cli list --fed\n"
    "FED.qfd shows them all, and qorv-cli list --gimmicks the finishes of each gimmick.\n"
    "The card file is described in docs/cards.md.\n"
    "\n"
    "One run of a federation at a time: the file is locked from the reading to the last\n"
    "write. An output that is one of the run's inputs, a directory, a device or a FIFO is\n"
    "refused before the run. With --save the federation is written beside its file, then\n"
    "the report is put in place, the title-history lines are appended, the federation takes\n"
    "its place and the ledger line is appended; a run that fails has appended no line.\n"
    "\n"
    "Exit status: 0 the report is written; 1 bad input (nothing is written); 2 bad usage;\n"
    "3 the report is written but a title-history line could not be (the line and the\n"
    "reason are on standard error).\n";

// The run text sends readers here for the names a card may use, so the two describe one matching
// rule from both sides: the first name alternative shown by --fed is the one a card must use for a
// wrestler. The bar in the usage line marks --gimmick and --gimmicks as alternatives, one for a
// single file and one for the whole folder. Option descriptions start at the same column as in the
// other texts, which is done with blanks by hand.
constexpr const char* kListHelp =
    "Usage: qorv-cli list [--fed FED.qfd] [--gimmick FILE | --gimmicks] [--program-dir DIR]\n"
    "                     [--json]\n"
    "\n"
    "Shows what a card may name.\n"
    "  --fed FED.qfd       the roster: wrestlers with every name alternative (a card uses\n"
    "                      the first), tag teams with their members, titles with their kind\n"
    "                      and holder, commentators and referees\n"
    "  --gimmick FILE      one gimmick, named as a card's \"gimmick\" names it (relative to\n"
    "                      the program directory, or absolute): its locations and the\n"
    "                      finishes each offers, as a card's \"finish\" takes them\n"
    "  --gimmicks          every gimmick of the program directory's gimmicks folder\n"
    "  --program-dir DIR   the program directory\n"
    "  --json              JSON for scripts instead of plain text\n"
    "\n"
    "Exit status: 0 listed; 1 a file cannot be read; 2 bad usage.\n";

// The five sort keys appear here only in the usage line, and once more in kUsage; a new key has to
// be added to both. Unlike run, the text offers no default output path: --fed, --by and --out
// stand outside the brackets, which marks them as required.
constexpr const char* kRankHelp =
    "Usage: qorv-cli rank --fed FED.qfd --by wins|losses|ratio|name|push --out PAGE.htm\n"
    "                     [--program-dir DIR]\n"
    "\n"
    "Writes the rankings page of the federation's wrestlers and teams, sorted by the key.\n"
    "\n"
    "Exit status: 0 written; 1 a file cannot be read or written; 2 bad usage.\n";

// Ties the site to what other commands leave behind: shows come from the ledger lines that run
// --save appends, and title lineages from the history file beside the federation. The list in
// DIR/.qorv-site is what lets a second run tell its own pages from a user's files, which is why
// --force is described as replacing only files with the site's page names. The --date value
// matters for current reigns, since they have no end date and are counted up to it.
constexpr const char* kSiteHelp =
    "Usage: qorv-cli site --fed FED.qfd --out DIR [--program-dir DIR] [--date YYYY-MM-DD]\n"
    "                     [--force]\n"
    "\n"
    "Publishes the federation's website into the folder DIR: an index (champions, latest\n"
    "shows), a page per show (its report and results), wrestler, team and title (the\n"
    "lineage from the title history FED.qfd.txt, reigns in days), the roster and the\n"
    "rankings. The shows come from the results ledger, results/shows.jsonl of the program\n"
    "directory; a show's report is copied when it is a file of the program directory's\n"
    "results/. A second run replaces the pages it wrote (listed in DIR/.qorv-site) and\n"
    "nothing else. The index's path is printed; unreadable ledger lines and reports not\n"
    "copied are named on standard error.\n"
    "  --date YYYY-MM-DD   the site's date, to which current reigns are counted (default\n"
    "                      today)\n"
    "  --force             publish into a folder that holds files the site did not write\n"
    "                      (files of the site's page names are replaced, nothing else)\n"
    "\n"
    "Exit status: 0 published; 1 a file cannot be read or written; 2 bad usage.\n";

// One text serves both subcommands, because CommandHelp is asked for "ledger" alone. The numbers
// are the link between commands: list prints them, and remove and export take them as SHOW. That
// is why --fed filters without renumbering: if a federation owns shows 1 and 3 of the ledger, they
// are listed as 1 and 3, not 1 and 2, and a number read from the filtered list still names the
// same show.
constexpr const char* kLedgerHelp =
    "Usage: qorv-cli ledger list [--fed FED.qfd] [--program-dir DIR]\n"
    "       qorv-cli ledger remove SHOW [--program-dir DIR] [--wait]\n"
    "\n"
    "The results ledger, results/shows.jsonl of the program directory, holds a line for\n"
    "every show kept with run --save. list prints one line per show: its number, date,\n"
    "event, format and federation, separated by tabs (--fed: that federation's shows\n"
    "only, numbered as in the whole ledger). remove SHOW takes the show of that number\n"
    "out of the ledger, every other line kept as it is; the site drops it when it is\n"
    "published again. It cannot undo what the show saved: the federation's records and\n"
    "titles and its title-history lines stay, and so does its report. The show's stored\n"
    "copy (results/shows/) goes with it.\n"
    "  --wait              wait while another program writes the ledger instead of\n"
    "                      refusing\n"
    "\n"
    "Exit status: 0 done; 1 the ledger cannot be read or written, or has no such show;\n"
    "2 bad usage.\n";

// Export depends on two earlier steps: run --save must have stored the copy in results/shows/, and
// the show must still have its ledger number, since ledger remove takes the copy away too. As the
// report comes from that copy, later changes to the federation do not alter it. The format names
// are the same five as in kUsage and kRunHelp, so a new format has to be added to all three texts.
constexpr const char* kExportHelp =
    "Usage: qorv-cli export SHOW --format NAME [--out PATH] [--split N] [--program-dir DIR]\n"
    "                       [--open]\n"
    "\n"
    "Writes show SHOW of the results ledger (its number in ledger list) again, in the\n"
    "format NAME (html, text, bbcode, markdown or results): byte for byte the report a run\n"
    "of the show in that format wrote, from the copy run --save stored in results/shows/,\n"
    "whatever the federation is now. Nothing is run again and no result is applied.\n"
    "  --out PATH          the report file (default DIR/results/EVENT plus the format's\n"
    "                      extension, never the report of an earlier show); - writes it\n"
    "                      to standard output\n"
    "  --split N           the report as parts of at most N characters, as run --split\n"
    "  --open              open the report with the desktop's default application\n"
    "\n"
    "Exit status: 0 written; 1 no such show, no stored copy (a show of an older program),\n"
    "a damaged copy, or a file that cannot be written; 2 bad usage.\n";

// Tidy takes the federation as a plain argument instead of --fed, and without --out it writes over
// that same file. It offers no --program-dir, so CommandHelp returns this text without the shared
// paragraph. Two repairs differ on purpose in the wording: an escort naming nobody is changed to
// None, while unknown team members are kept and only reported.
constexpr const char* kTidyHelp =
    "Usage: qorv-cli tidy FED.qfd [--out OUT.qfd] [--wait] [--dry-run]\n"
    "\n"
    "Loads and saves a federation file, which sorts and repairs it, to OUT.qfd or in place.\n"
    "A line that is not UTF-8 is read as Windows-1252 and saved in UTF-8 (the lines are\n"
    "named); a file in UTF-16 is refused.\n"
    "  --wait              wait while another run or program writes the file\n"
    "  --dry-run           read only, and say whether the file would be converted\n"
    "A wrestler's escort that names nobody becomes None. Team members and team escorts that\n"
    "name no wrestler of the roster are kept, one line each on standard output.\n"
    "\n"
    "Exit status: 0 written; 1 a file cannot be read or written; 2 bad usage.\n";

// The seed range includes both ends, hence the "-1": --seed 7 --runs 50 uses seeds 7 to 56, and
// the defaults use 1 to 1000. Any one of those runs can then be repeated with run --seed. The 80 %
// range is what lies between the 10th and 90th percentiles. Status 130 follows the shell
// convention of 128 plus the signal number, 2 for the interrupt sent by Ctrl+C, and is not among
// the kExit constants of Commands.h.
constexpr const char* kOddsHelp =
    "Usage: qorv-cli odds CARD.json --fed FED.qfd [--program-dir DIR] [--runs N] [--seed S]\n"
    "                     [--jobs J] [--json] [--quiet] [--ratings]\n"
    "\n"
    "Books the card as run does, then runs it N times (default 1000) with the seeds S to\n"
    "S+N-1 (S default 1), writing no report, no title history and no federation. For each\n"
    "match: each participant's share of wins, the finishes by way and place, how often a\n"
    "title changes hands, and the median and 90th percentile of the match's length in\n"
    "exchanges. qorv-cli run --seed K repeats the run of seed K.\n"
    "  --jobs J            threads (default: one per processor); the figures are\n"
    "                      the same for any J\n"
    "  --json              the same figures as JSON\n"
    "  --quiet             no progress lines on standard error\n"
    "  --ratings           each match's expected rating too: the stars of its mean points\n"
    "                      and the range of 80 % of the runs (10th to 90th percentile)\n"
    "\n"
    "Ctrl+C stops it and prints the figures of the runs done so far, marked as partial.\n"
    "Exit status: 0 done; 1 bad input; 2 bad usage; 130 stopped.\n";

} // namespace

// Returns the full help of one command as an owned string, or nothing when the name is unknown.
// The comparison is exact and case-sensitive: "run" matches, while "Run", "ledger list" and an
// empty string do not. A new command needs a text above, a branch here and an entry in kUsage.
std::optional<std::string> CommandHelp(const std::string& command) {
    // The first operand is wrapped in std::string because two C string pointers cannot be added
    // with +; from there on each + appends. The text already ends its last line, so the extra "\n"
    // yields a blank line before the shared paragraph.
    if (command == "run")
        return std::string(kRunHelp) + "\n" + kProgramDirText;
    if (command == "list")
        return std::string(kListHelp) + "\n" + kProgramDirText;
    if (command == "rank")
        return std::string(kRankHelp) + "\n" + kProgramDirText;
    if (command == "site")
        return std::string(kSiteHelp) + "\n" + kProgramDirText;
    // The one branch without the shared paragraph, since tidy's usage has no program directory
    // option to explain.
    if (command == "tidy")
        return std::string(kTidyHelp);
    if (command == "ledger")
        return std::string(kLedgerHelp) + "\n" + kProgramDirText;
    if (command == "export")
        return std::string(kExportHelp) + "\n" + kProgramDirText;
    if (command == "odds")
        return std::string(kOddsHelp) + "\n" + kProgramDirText;
    // An empty optional keeps "no such command" apart from any text, so the caller must test the
    // result before using it and can choose its own message.
    return std::nullopt;
}

} // namespace qorv
