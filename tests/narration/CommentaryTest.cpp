/*
 * Checks the commentary writers by replaying their random draws. The writer tests seed a second
 * CRandom like the context, take the expected draws from it by hand, build the expected text from
 * the results, then compare both the report text and the final generator state, so one draw too
 * many, too few or out of order fails even when the text is right. The name tests run
 * PickAlternative on twin wrestlers as the reference instead. The remaining tests cover the choice
 * of speaker, headings, bank files and their cache, and the categories an event may draw from.
 */
#include "narration/Commentary.h"

#include "card/Card.h"
#include "narration/MatchContext.h"
#include "narration/ReportFormat.h"
#include "resources/ResourceFixture.h"
#include "roster/Federation.h"
#include "roster/Random.h"
#include "roster/Records.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace qorv {
namespace {

using test::CProgramDirTest;

const CReportFormat kFormat{"<br>\n", "<b>", "</b>", "", "", "@\n", ""};
// What precedes a speaker's name in the expected texts; the name and "</b> - " are added where it
// is used.
const std::string kHeading = "<br>\n<br>\n<b>";

// Contexts hold pointers to commentators, so the returned value must be kept in a variable that
// outlives the context using it.
CCommentator Commentator(const std::string& name, const std::string& file) {
    CCommentator c;
    c.m_name = name;
    c.m_commentaryFile = file;
    return c;
}

// Every line of the category says "c<category>", so a single Draw(20) picks one.
CCommentaryBank BankOfCategories(std::initializer_list<int> categories) {
    // Categories not listed stay without lines, so passing one of them to DrawLine would loop for
    // ever.
    CCommentaryBank bank;
    for (int c : categories)
        bank.m_lines[c].fill("c" + std::to_string(c));
    return bank;
}

// Draws Draw(20) until the slot holds a line, as Say does.
int DrawLine(CRandom& random, const CCommentaryBank& bank, int category) {
    // The category must hold at least one line, or the loop cannot end. Draws that hit an empty
    // slot still advance the generator, which is why the tests repeat them rather than pick among
    // the filled slots.
    int i = 0;
    do {
        i = random.Draw(kLinesPerCategory);
    } while (bank.m_lines[category][i].empty());
    return i;
}
// ---- the writers ----

struct SRun {
    // A complete match with names for the placeholders. The match and the context point at members
    // of the same object, so an SRun must not be copied or moved: the copy would still point into
    // the first one. The tests build a fresh one per seed, which also gives an empty report and a
    // closed block.
    CWrestler attacker;
    CWrestler defender;
    CCardEntry match;
    CMatchContext context;
    CReferee referee;
    CCommentator announcer = Commentator("Mike", "default.qcm");
    CFederation federation;
    CReport report{kFormat};

    SRun() {
        // Two alternatives make the attacker's redraw a Draw(2) with a visible result, while the
        // defender's single name is a Draw(1). This pair, attacker first, is what the expected
        // sequences below repeat for each placeholder.
        attacker.m_name = "Korvan;The Gray Wall";
        defender.m_name = "Rook";
        match.m_attacker = &attacker;
        match.m_defender = &defender;
        referee.m_name = "Ref Joe";
        context.m_referee = &referee;
        context.m_announcer = &announcer;
        context.m_eventName = "Night";
        context.m_gimmick.m_locations[0].m_name = "Ring";
        context.m_gimmick.m_locations[0].m_floor = "mat";
        federation.m_name = "QWF";
        federation.m_owner = "Dana";
    }
};

TEST(CommentaryWriters, SayDrawsALineThenNamesBeforeEachPlaceholder) {
    CCommentaryBank bank;
    // Seven placeholders, so seven pairs of name draws. #ANN# and #EVENT# are replaced by nothing
    // here, although the context has an announcer and an event name, but they cost their draws
    // like the others.
    bank.m_lines[24][3] = "#ATT# hits #MOV# on the #GND# of the #LOC#, #REF# counts#ANN##EVENT#.";
    bank.m_lines[24][17] = "#REC# is down.";
    CMove move;
    move.m_name = "Suplex";
    const std::array<std::string, 2> att = {"Korvan", "The Gray Wall"};

    std::set<int> said;
    for (std::uint32_t seed = 1; seed <= 10; ++seed) {
        CRandom random(seed);
        const int line = DrawLine(random, bank, 24);
        said.insert(line);
        std::string expected;
        if (line == 3) {
            expected =
                att[random.Draw(2)] + " hits Suplex on the mat of the Ring, Ref Joe counts. ";
            random.Draw(1);
            for (int placeholder = 1; placeholder < 7; ++placeholder) {
                random.Draw(2);
                random.Draw(1);
            }
        } else {
            // This line has one placeholder, so one pair of draws. The attacker is drawn although
            // only #REC# is shown.
            random.Draw(2);
            random.Draw(1);
            expected = "Rook is down. ";
        }
        const std::uint32_t end = random.State();

        SRun run;
        run.context.m_random.Seed(seed);
        Say(&move, &run.match, run.context, 24, bank, run.report);
        EXPECT_EQ(run.report.Text(), expected) << seed;
        EXPECT_EQ(run.context.m_random.State(), end) << seed;
    }
    // Both lines must have come up within the ten seeds, otherwise one of the two branches above
    // would have gone unchecked.
    EXPECT_EQ(said, (std::set<int>{3, 17}));

    // Without match or move, and with a context that names nothing, the names are unknown;
    // no line, no draw. (The line is drawn from the context's generator, so a context is
    // always given.)
    SRun run;
    CRandom random(4);
    const int line = DrawLine(random, bank, 24);
    CMatchContext bare;
    bare.m_random.Seed(4);
    Say(nullptr, nullptr, bare, 24, bank, run.report);
    // Unknown names become empty text, so the spaces around them remain: "#ATT# hits #MOV# on"
    // gives " hits  on".
    EXPECT_EQ(run.report.Text(), line == 3 ? " hits  on the  of the ,  counts. " : " is down. ");
    const std::uint32_t seed = run.context.m_random.State();
    // Category 23 is empty in this bank. Say has to notice that before drawing, since redrawing
    // until a filled slot is found would not end.
    Say(nullptr, &run.match, run.context, 23, bank, run.report);
    EXPECT_EQ(run.context.m_random.State(), seed);
}

TEST(CommentaryWriters, WriteMoveTextOpensTheBlockAndKnowsTheEventNames) {
    CMove move;
    // Only the text at index 1 of three is filled, so the choice is repeated until it gives 1. The
    // nine placeholders include #MOV#, which adds nothing to the expected text but is counted in
    // the draws. Unlike in Say, #EVENT# and #ANN# are filled in.
    move.m_texts[1] = "#ATT# slams #REC# at #EVENT# of #FED# (#OWNER#); #ANN#, #REF#, #LOC##MOV#!";
    const std::array<std::string, 2> att = {"Korvan", "The Gray Wall"};
    for (std::uint32_t seed : {1u, 2u, 3u, 1000u}) {
        CRandom random(seed);
        while (random.Draw(3) != 1) {
        }
        const std::string first = att[random.Draw(2)];
        random.Draw(1);
        // Eight more pairs: the first of the nine was taken just above, where its attacker draw
        // supplied the name shown.
        for (int placeholder = 1; placeholder < 9; ++placeholder) {
            random.Draw(2);
            random.Draw(1);
        }
        const std::uint32_t end = random.State();

        SRun run;
        run.context.m_random.Seed(seed);
        WriteMoveText(move, run.report, run.federation, run.match, run.context);
        EXPECT_EQ(run.report.Text(), "<br>\n<br>\n[" + first +
                                         " slams Rook at Night of QWF (Dana); Mike, Ref Joe, "
                                         "Ring! @\n");
        EXPECT_EQ(run.context.m_random.State(), end);
        // The block is left open on purpose: a later commentary line closes it with "]", as the
        // Commentate tests expect.
        EXPECT_TRUE(run.context.m_blockOpen);
    }

    // Three empty texts: nothing drawn, an empty sentence; an open block is not reopened.
    SRun run;
    run.context.m_random.Seed(3);
    const CMove empty;
    WriteMoveText(empty, run.report, run.federation, run.match, run.context);
    WriteMoveText(empty, run.report, run.federation, run.match, run.context);
    // The first call writes the opening and an empty sentence, the second only " @\n" because
    // m_blockOpen is already set.
    EXPECT_EQ(run.report.Text(), "<br>\n<br>\n[ @\n @\n");
    EXPECT_EQ(run.context.m_random.State(), 3u);
}

// RedrawName keeps each name split for the run and the last two wrestlers at hand: it must
// draw exactly what PickAlternative(-1) draws, for any count of alternatives, a wrestler
// coming back after others, a name that changed length, and in a copy of the context.
TEST(CommentaryWriters, RedrawNameDrawsAsPickAlternative) {
    // Twins with the same names: one set goes through the context's RedrawName, the other through
    // PickAlternative with a generator of the same seed. As both generators run on through all
    // rounds, one wrong draw also upsets the comparisons that follow.
    std::array<CWrestler, 4> drawn;
    std::array<CWrestler, 4> picked;
    const char* names[] = {"Rook", "Korvan;The Gray Wall", "A;Bb;Ccc", "One;Two;Three;Four"};
    for (std::size_t i = 0; i < drawn.size(); ++i)
        drawn[i].m_name = picked[i].m_name = names[i];
    CMatchContext context;
    context.m_random.Seed(7);
    CRandom random(7);
    // Starts by alternating two wrestlers, the case the context keeps at hand, then brings in 2
    // and 3 to push them out and returns to earlier ones. The "3, 3" repeats one wrestler without
    // another between.
    const int order[] = {0, 1, 0, 1, 2, 3, 2, 0, 3, 3, 1, 2, 0, 1};
    for (int round = 0; round < 3; ++round) {
        for (const int i : order) {
            context.RedrawName(drawn[i]);
            picked[i].PickAlternative(-1, random);
            EXPECT_EQ(drawn[i].m_displayName, picked[i].m_displayName) << round << " " << i;
        }
        // The new name also has three alternatives, so a stale split would make the same draws and
        // show only in the text, as "Bb" instead of "Names". The length goes from 8 to 16
        // characters.
        if (round == 0) // a name of another length is split again
            drawn[2].m_name = picked[2].m_name = "Longer;Names;Now";
        if (round == 1) {
            // The copy starts with the splits and the generator state of the original, and must go
            // on from there without relying on the original.
            CMatchContext copy = context;
            for (const int i : order) {
                copy.RedrawName(drawn[i]);
                picked[i].PickAlternative(-1, random);
                EXPECT_EQ(drawn[i].m_displayName, picked[i].m_displayName) << "copy " << i;
            }
            // Only the copy advanced during this pass. Its generator is handed back so that the
            // context is level with `random` again for the last round, while the display names
            // have meanwhile been rewritten by the copy.
            context.m_random = copy.m_random;
        }
    }
}

// Odd names, and a display name written by someone else between draws: a name of one
// alternative is not compared again while its display name keeps the text and size the
// last draw left (every writer writes an alternative); any other size is seen.
TEST(CommentaryWriters, RedrawNameOfOddNamesAndOverwrittenDisplayNames) {
    // Nine characters over the display width. In the last name of the list the two alternatives
    // differ only in a final "y", which lies beyond that width.
    const std::string longName(CWrestler::kDisplayNameWidth + 9, 'x');
    const std::vector<std::string> names = {"",
                                            ";",
                                            "A;",
                                            ";B",
                                            "A;;B",
                                            "A;B;",
                                            "A;B;C",
                                            "A;B;C;D",
                                            "1;2;3;4;5",
                                            longName,
                                            longName + ";" + longName + "y"};
    for (const std::string& name : names) {
        CWrestler drawn;
        CWrestler picked;
        drawn.m_name = picked.m_name = name;
        CMatchContext context;
        context.m_random.Seed(11);
        CRandom random(11);
        // Twelve steps make three rounds of four states: i % 4 of 0 leaves the display name from
        // the last draw, and the other three overwrite it first. Both twins are changed alike, so
        // any difference comes from RedrawName.
        for (int i = 0; i < 12; ++i) {
            if (i % 4 == 1) { // the first alternative, a longer text, an emptied name
                drawn.PickFirstAlternative();
                picked.PickFirstAlternative();
            } else if (i % 4 == 2) {
                drawn.m_displayName = picked.m_displayName =
                    std::string(drawn.m_displayName.size() + 1, '?');
            } else if (i % 4 == 3) {
                drawn.m_displayName.clear();
                picked.m_displayName.clear();
            }
            context.RedrawName(drawn);
            picked.PickAlternative(-1, random);
            EXPECT_EQ(drawn.m_displayName, picked.m_displayName) << '"' << name << "\" " << i;
        }
        EXPECT_EQ(context.m_random.State(), random.State()) << name;
    }
}

// Alternatives of one length are compared and written over each other in place, names of 8
// to 16 bytes word by word: every length near those bounds, differing at every position.
TEST(CommentaryWriters, RedrawNameOfAlternativesOfOneLength) {
    for (std::size_t n = 1; n <= 20; ++n) {
        for (std::size_t at = 0; at < n; ++at) {
            // For n = 8 and at = 3 the name is "aaaaaaaa;aaabaaaa;aaabaaaa". The second and third
            // alternatives are equal, so different draws may have to leave the same text, while a
            // change from the first alters a single byte.
            std::string other(n, 'a');
            other[at] = 'b';
            CWrestler drawn;
            CWrestler picked;
            drawn.m_name = picked.m_name = std::string(n, 'a') + ";" + other + ";" + other;
            CMatchContext context;
            // Distinct for each pair of length and position, because `at` stays below 20 and so
            // below the factor 31; n = 8 and at = 3 give 251.
            context.m_random.Seed(static_cast<std::uint32_t>(n * 31 + at));
            CRandom random(static_cast<std::uint32_t>(n * 31 + at));
            for (int i = 0; i < 8; ++i) {
                // The size stays the same here, so the size alone cannot tell that the display
                // name is no longer the one the last draw wrote.
                if (i == 4) { // the first alternative written over in place by someone else
                    drawn.PickFirstAlternative();
                    picked.PickFirstAlternative();
                }
                context.RedrawName(drawn);
                picked.PickAlternative(-1, random);
                // Stops at the first difference, as the thousands of comparisons after it would
                // add nothing.
                ASSERT_EQ(drawn.m_displayName, picked.m_displayName) << n << " " << at << " " << i;
            }
        }
    }
}

// RedrawNames for a text nobody keeps: the draws of `times` turns of RedrawName, the last of
// each shown. In a run that shows no drawn name, both make the same draws, stepped over, and
// touch no name. Either wrestler may be missing, and both may be one.
TEST(CommentaryWriters, RedrawNamesDrawsAsTurnsOfRedrawName) {
    // Three and five alternatives, so swapping the two wrestlers' draws gives other results. The
    // pair itself is not drawn on: its display names serve as the untouched state for the runs
    // that show no names.
    std::array<CWrestler, 2> pair;
    pair[0].m_name = "A;Bb;Ccc";
    pair[1].m_name = "One;Two;Three;Four;Five";
    struct SCase {
        int a, d; // index into pair, -1 for none
    };
    for (const SCase c : {SCase{0, 1}, SCase{-1, 1}, SCase{0, -1}, SCase{1, 1}, SCase{-1, -1}}) {
        for (int times = 0; times <= 5; ++times) {
            // The turns shown, then the same unshown: at once and turn by turn.
            std::array<CWrestler, 2> turned = pair;
            CMatchContext turns;
            turns.m_random.Seed(5);
            for (int turn = 0; turn < times; ++turn) {
                if (c.a >= 0)
                    turns.RedrawName(turned[c.a]);
                if (c.d >= 0)
                    turns.RedrawName(turned[c.d]);
            }
            for (const bool show : {true, false}) {
                for (const bool atOnce : {true, false}) {
                    std::array<CWrestler, 2> drawn = pair;
                    CMatchContext context;
                    context.m_random.Seed(5);
                    context.m_showDrawnNames = show;
                    // At once means one call of RedrawNames even when times is 0, which must then
                    // draw nothing and change no name. By turns, the loop runs `times` times and
                    // not at all for 0.
                    for (int turn = 0; turn < (atOnce ? 1 : times); ++turn) {
                        CWrestler* a = c.a >= 0 ? &drawn[c.a] : nullptr;
                        CWrestler* d = c.d >= 0 ? &drawn[c.d] : nullptr;
                        if (atOnce) {
                            context.RedrawNames(a, d, times);
                            continue;
                        }
                        if (a)
                            context.RedrawName(*a);
                        if (d)
                            context.RedrawName(*d);
                    }
                    const std::string trace = std::to_string(c.a) + " " + std::to_string(c.d) +
                                              " " + std::to_string(times) +
                                              (show ? " shown" : " not shown") +
                                              (atOnce ? " at once" : " by turns");
                    // The state must agree whether names are shown or not. Otherwise switching
                    // m_showDrawnNames off would change the later course of a run.
                    EXPECT_EQ(context.m_random.State(), turns.m_random.State()) << trace;
                    for (std::size_t i = 0; i < pair.size(); ++i)
                        EXPECT_EQ(drawn[i].m_displayName,
                                  show ? turned[i].m_displayName : pair[i].m_displayName)
                            << trace << " " << i;
                }
            }
        }
    }
}

TEST(CommentaryWriters, ChooseSpeakerDrawsAnotherFilledSlot) {
    CCommentator al = Commentator("Al", "a.qcm");
    CCommentator bo = Commentator("Bo", "b.qcm");
    CCommentator cy = Commentator("Cy", "c.qcm");
    // The filled slots in slot order, without the gap. A draw of 1 means Bo, who sits in slot 2 of
    // the context, so the draw is over three candidates and not four slots.
    const std::vector<CCommentator*> filled = {&al, &bo, &cy};
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        CRandom random(seed);
        CCommentator* expected = nullptr;
        // Drawing the current speaker counts as a draw and is repeated, rather than leaving him
        // out of the list beforehand.
        do {
            expected = filled[random.Draw(3)];
        } while (expected == &al);
        const std::uint32_t end = random.State();

        CMatchContext context;
        context.m_commentators = {&al, nullptr, &bo, &cy};
        context.m_speaker = &al;
        context.m_random.Seed(seed);
        ChooseSpeaker(nullptr, context);
        EXPECT_EQ(context.m_speaker, expected);
        EXPECT_EQ(context.m_lastSpeaker, &al);
        EXPECT_EQ(context.m_random.State(), end);
    }

    // Nobody else to choose: nothing drawn, the speaker stays.
    for (const std::array<CCommentator*, 4>& slots :
         {std::array<CCommentator*, 4>{&al, &al, nullptr, nullptr},
          std::array<CCommentator*, 4>{nullptr, &al, nullptr, nullptr}}) {
        CMatchContext context;
        context.m_commentators = slots;
        context.m_speaker = &al;
        context.m_random.Seed(5);
        ChooseSpeaker(nullptr, context);
        EXPECT_EQ(context.m_speaker, &al);
        EXPECT_EQ(context.m_lastSpeaker, &al);
        EXPECT_EQ(context.m_random.State(), 5u);
    }

    // One context whose crew changes between lines: each line chooses from the crew as it is.
    CMatchContext context;
    context.m_speaker = &al;
    // The speaker chosen by one call is the current one for the next. The crews hold at most one
    // other person, so the results do not depend on the seed: Al, Bo, Bo, Bo, Cy, Al.
    const auto choose = [&](std::array<CCommentator*, 4> slots) {
        context.m_commentators = slots;
        ChooseSpeaker(nullptr, context);
        return context.m_speaker;
    };
    EXPECT_EQ(choose({&al, &bo, nullptr, nullptr}), &bo);
    EXPECT_EQ(choose({&bo, &bo, nullptr, nullptr}), &bo);
    const std::uint32_t before = context.m_random.State();
    EXPECT_EQ(choose({&bo, nullptr, nullptr, nullptr}), &bo);
    EXPECT_EQ(context.m_random.State(), before);
    EXPECT_EQ(choose({nullptr, &cy, &bo, nullptr}), &cy);
    EXPECT_EQ(choose({&al, &cy, nullptr, nullptr}), &al);
}

using CommentateTest = CProgramDirTest;

TEST_F(CommentateTest, HeadingsFollowTheBlockAndTheSpeaker) {
    CCommentaryBank bank;
    bank.m_lines[24][5] = "What a night!";
    ASSERT_TRUE(bank.Save("al.qcm"));
    CCommentator al = Commentator("Al", "al.qcm");
    SRun run;
    // The bank is read from disk in this fixture, so Commentate needs the program directory. Tests
    // that fill m_bankCache directly do without it.
    run.context.m_settings.programDir = ProgramDir();
    run.context.m_commentators[0] = &al;
    run.context.m_speaker = &al;
    run.context.m_lastSpeaker = &al;
    run.context.m_blockOpen = true;

    Commentate(kEventRandom, &run.match, nullptr, run.context, run.report);
    // The speaker is the same as the last one, so the heading comes from the open block alone: "]"
    // closes it and the name is written anew.
    EXPECT_EQ(run.report.Text(), "]" + kHeading + "Al</b> - What a night! ");
    EXPECT_FALSE(run.context.m_blockOpen);
    Commentate(kEventRandom, &run.match, nullptr, run.context, run.report);
    // With the block closed and the speaker unchanged, the second line follows on without a
    // heading.
    EXPECT_EQ(run.report.Text(), "]" + kHeading + "Al</b> - What a night! What a night! ");

    // A category without lines says nothing and leaves the block as it is.
    run.report.Clear();
    run.context.m_blockOpen = true;
    // The bank has lines only in category 24. Whether there is anything to say must be settled
    // before the block is closed, or a silent event would leave a stray "]" and heading.
    Commentate(kEventBlood, &run.match, nullptr, run.context, run.report);
    EXPECT_EQ(run.report.Text(), "");
    EXPECT_TRUE(run.context.m_blockOpen);

    // Commentary off: nothing at all, not even a draw.
    run.context.m_includeCommentary = false;
    run.context.m_random.Seed(11);
    Commentate(kEventRandom, &run.match, nullptr, run.context, run.report);
    EXPECT_EQ(run.report.Text(), "");
    EXPECT_EQ(run.context.m_random.State(), 11u);
}

TEST_F(CommentateTest, EachBankIsReadOnceAndAMissingOneIsSilent) {
    CCommentaryBank bank;
    // All lines are the same, so the text does not depend on the draw. With no last speaker set
    // and no block open, no heading is expected either.
    bank.m_lines[10].fill("He wins!");
    ASSERT_TRUE(bank.Save("al.qcm"));
    CCommentator al = Commentator("Al", "al.qcm");
    SRun run;
    run.context.m_settings.programDir = ProgramDir();
    run.context.m_commentators[0] = &al;
    run.context.m_speaker = &al;
    Commentate(kEventWin, &run.match, nullptr, run.context, run.report);
    // The file changes after the first read. The old text in the second line proves that the bank
    // came from the cache.
    bank.m_lines[10].fill("Changed.");
    ASSERT_TRUE(bank.Save("al.qcm"));
    Commentate(kEventWin, &run.match, nullptr, run.context, run.report);
    EXPECT_EQ(run.report.Text(), "He wins! He wins! ");

    CCommentator ghost = Commentator("Ghost", "ghost.qcm");
    run.context.m_commentators[0] = &ghost;
    run.context.m_speaker = &ghost;
    run.report.Clear();
    Commentate(kEventWin, &run.match, nullptr, run.context, run.report);
    EXPECT_EQ(run.report.Text(), "");
    // The missing file has its own entry, a bank without lines, next to that of "al.qcm".
    EXPECT_EQ(run.context.m_bankCache.size(), 2u);
    EXPECT_FALSE(run.context.m_bankCache.at("ghost.qcm").HasLines(10));
}

TEST(BankCache, GivesASpeakersBankOnlyForTheFileHeNamesNow) {
    CBankCache cache;
    CCommentator al = Commentator("Al", "a.qcm");
    CCommentator bo = Commentator("Bo", "a.qcm");
    EXPECT_EQ(cache.Find(&al, "a.qcm"), nullptr);
    // The addresses are kept and compared after further calls, so Add must not move banks that are
    // already stored.
    const CCommentaryBank* a = &cache.Add(&al, "a.qcm", BankOfCategories({1}));
    const CCommentaryBank* b = &cache.Add(&bo, "b.qcm", BankOfCategories({2}));
    EXPECT_EQ(cache.Find(&al, "a.qcm"), a);
    // Bo was added with "b.qcm" but asks for "a.qcm": the file name decides, not the bank last
    // linked to the speaker. The next two lines switch Al to another file and back for the same
    // reason.
    EXPECT_EQ(cache.Find(&bo, "a.qcm"), a);
    EXPECT_EQ(cache.Find(&al, "b.qcm"), b);
    EXPECT_EQ(cache.Find(&al, "a.qcm"), a);
    EXPECT_EQ(cache.Find(&al, "c.qcm"), nullptr);

    // Handed on and taken back, as odds does between runs: the same banks, found again.
    CBankCache next;
    // The banks move without being copied: `a` is still the address found in the new cache. The
    // old one must also forget which bank belonged to which speaker, or it would return one it no
    // longer holds.
    next.Adopt(cache.Release());
    EXPECT_EQ(cache.size(), 0u);
    EXPECT_EQ(cache.Find(&al, "a.qcm"), nullptr);
    EXPECT_EQ(next.Find(&al, "a.qcm"), a);
    // Clearing has to drop the remembered banks of the speakers too, since those pointers would
    // outlive the banks.
    next.clear();
    EXPECT_EQ(next.Find(&al, "a.qcm"), nullptr);
    EXPECT_EQ(next.Find(&bo, "b.qcm"), nullptr);

    // A copy finds its own banks.
    next.Add(&al, "a.qcm", BankOfCategories({3}));
    CBankCache copy = next;
    // Anything remembered per speaker must point into the copy's own banks; pointers copied as
    // they are would lead back to `next`.
    EXPECT_NE(copy.Find(&al, "a.qcm"), next.Find(&al, "a.qcm"));
    EXPECT_TRUE(copy.Find(&al, "a.qcm")->HasLines(3));
}

TEST(CommentateCategories, LocationAndMoveEventsDrawAmongTheirCandidates) {
    CCommentator al = Commentator("Al", "all.qcm");
    std::initializer_list<int> all = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                      13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24};
    // Runs one event under 30 seeds and checks that it draws among exactly these candidates. Their
    // order matters, as the draw is used as an index: with {1, 2, 4, 6} a draw of 2 means category
    // 4. `prepare` sets up the gimmick of each new run.
    const auto check = [&](const std::vector<int>& candidates, auto prepare, int event,
                           const CMove* move) {
        std::set<int> seen;
        for (std::uint32_t seed = 1; seed <= 30; ++seed) {
            SRun run;
            run.context.m_bankCache["all.qcm"] = BankOfCategories(all);
            run.context.m_commentators[0] = &al;
            run.context.m_speaker = &al;
            prepare(run.context.m_gimmick);
            CRandom random(seed);
            std::string expected;
            if (!candidates.empty()) {
                const int category = candidates[random.Draw(static_cast<int>(candidates.size()))];
                // One draw is enough because all lines of all categories are filled, and no names
                // are drawn because the lines have no placeholders.
                random.Draw(kLinesPerCategory);
                seen.insert(category);
                expected = "c" + std::to_string(category) + " ";
            }
            const std::uint32_t end = random.State();
            run.context.m_random.Seed(seed);
            Commentate(event, &run.match, move, run.context, run.report);
            EXPECT_EQ(run.report.Text(), expected) << seed;
            EXPECT_EQ(run.context.m_random.State(), end) << seed;
        }
        // Each candidate must have turned up under some seed, so a category that is listed but
        // cannot be reached fails as well.
        EXPECT_EQ(seen, std::set<int>(candidates.begin(), candidates.end()));
    };

    // Sets two rules on location 0 and two others on location 1, so a move between them changes
    // all four. Going from 0 to 1 gives four candidates, going back three, and staying at 1 none.
    const auto ringToFloor = [](int from, int to) {
        return [from, to](CGimmick& g) {
            g.m_locations[0].m_pinfalls = 1;
            g.m_locations[0].m_weaponsHere = 1;
            g.m_locations[1].m_submissions = 1;
            g.m_locations[1].m_countOut = 1;
            g.m_previous = from;
            g.m_current = to;
        };
    };
    check({1, 2, 4, 6}, ringToFloor(0, 1), kEventLocation, nullptr);
    check({0, 3, 5}, ringToFloor(1, 0), kEventLocation, nullptr);
    check({}, ringToFloor(1, 1), kEventLocation, nullptr);

    struct SMoveCase {
        int type, damage, illegal, highRisk, dq;
        std::vector<int> candidates;
    };
    // A high risk adds 13 in the three cases that have it. Damage 7 brings 11, and 4 or 5 bring
    // 12, though not for the kMatchPrepare move. The illegal moves give 14 where the location has
    // m_dq set, and without it nothing, so no draw is made.
    const SMoveCase moves[] = {
        {kWithAdvantage, 7, 0, 1, 0, {11, 13}}, {kWithoutAdvantage, 3, 1, 0, 1, {14}},
        {kWithAdvantage, 5, 0, 0, 0, {12}},     {kWithoutAdvantage, 4, 0, 1, 1, {12, 13}},
        {kMatchPrepare, 5, 0, 1, 0, {13}},      {kWithAdvantage, 8, 1, 0, 0, {}},
    };
    for (const SMoveCase& c : moves) {
        CMove move;
        move.m_type = c.type;
        move.m_damage = c.damage;
        move.m_illegal = c.illegal;
        move.m_highRisk = c.highRisk;
        check(
            c.candidates, [&](CGimmick& g) { g.m_locations[0].m_dq = c.dq; }, kEventMove, &move);
    }
    // A move event without a move has no candidates; the null pointer must be noticed before its
    // fields are read.
    check(
        {}, [](CGimmick&) {}, kEventMove, nullptr);
}

TEST(CommentaryExchangeTest, QuestionAndAnswerBetweenTwoCommentators) {
    CCommentaryBank asking;
    // The two questions differ in their draws: category 20 has a placeholder and costs a pair of
    // name draws, category 21 has none.
    asking.m_lines[20][7] = "Is #REC# ready?";
    asking.m_lines[21][2] = "Is it over?";
    CCommentaryBank answering;
    answering.m_lines[22][11] = "Sure is.";
    CCommentator al = Commentator("Al", "al.qcm");
    CCommentator bo = Commentator("Bo", "bo.qcm");

    std::set<bool> kinds;
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        CRandom random(seed);
        // The first draw picks the kind of question: 0 takes category 20, answered from category
        // 22, and 1 takes category 21.
        const bool yes = random.Draw(2) == 0;
        kinds.insert(yes);
        std::string expected = "]" + kHeading + "Al</b> - ";
        DrawLine(random, asking, yes ? 20 : 21);
        if (yes) {
            random.Draw(2);
            random.Draw(1);
        }
        expected += yes ? "Is Rook ready? " : "Is it over? ";
        // Al fills two of the three filled slots and is the one asking, so only index 2 ends the
        // redraws.
        while (random.Draw(3) != 2) { // filled slots Al, Al, Bo
        }
        expected += kHeading + "Bo</b> - ";
        if (yes) {
            DrawLine(random, answering, 22);
            expected += "Sure is. ";
        } else {
            // The fixed answer takes no draw and, unlike a line from the bank, has no space after
            // it.
            expected += "Yes."; // no "No response" line: the fixed answer
        }
        const std::uint32_t end = random.State();

        SRun run;
        run.context.m_bankCache["al.qcm"] = asking;
        run.context.m_bankCache["bo.qcm"] = answering;
        run.context.m_commentators = {&al, nullptr, &al, &bo};
        run.context.m_speaker = &al;
        run.context.m_lastSpeaker = &al;
        run.context.m_blockOpen = true;
        run.context.m_random.Seed(seed);
        CommentaryExchange(&run.match, run.context, run.report);
        EXPECT_EQ(run.report.Text(), expected) << seed;
        EXPECT_EQ(run.context.m_random.State(), end) << seed;
        EXPECT_EQ(run.context.m_speaker, &bo);
        // Choosing Bo makes Al the last speaker. An answer drawn from the bank then moves this on
        // to Bo, while the fixed answer leaves it at Al.
        EXPECT_EQ(run.context.m_lastSpeaker, yes ? &bo : &al);
        EXPECT_FALSE(run.context.m_blockOpen);
    }
    // Both kinds of question must have come up, or half of the expectations above would be
    // untested.
    EXPECT_EQ(kinds.size(), 2u);

    // One commentator: no exchange, no draw.
    SRun run;
    run.context.m_bankCache["al.qcm"] = asking;
    run.context.m_commentators = {nullptr, &al, nullptr, nullptr};
    run.context.m_speaker = &al;
    run.context.m_random.Seed(6);
    CommentaryExchange(&run.match, run.context, run.report);
    EXPECT_EQ(run.report.Text(), "");
    EXPECT_EQ(run.context.m_random.State(), 6u);
}

} // namespace
} // namespace qorv
