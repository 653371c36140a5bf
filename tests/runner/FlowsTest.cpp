/*
 * Runs the match flows end to end on the fixture's shared federation, context and report, then
 * reads back what they left behind. A test books an entry with a kind, title, forced winner and
 * finish, fills in its wrestlers or teams, and hands it to a flow function or to the card runner.
 * The checks cover the report text, win and loss records, title holders and the title history.
 * Report text, records and titles pile up from one run to the next, so a test that runs several
 * matches clears or rebuilds what it compares. Where a flow draws at random, the seed is replayed
 * in a second generator to predict the outcome.
 */
#include "FlowFixture.h"

#include "roster/TextLines.h"
#include "runner/BattleRoyal.h"
#include "runner/CardRunner.h"
#include "runner/Introductions.h"
#include "runner/SinglesFlows.h"
#include "runner/TagFlows.h"
#include "runner/Tournament.h"

namespace qorv::test {
namespace {

using FlowsTest = CFlowFixture;

TEST_F(FlowsTest, EqualHealthKeepsTheAttacker) {
    // Vitality 0: both start with no health, the fight ends at once with equal health.
    CWrestler& a = AddWrestler("Ace", 0);
    CWrestler& b = AddWrestler("Bolt", 0);
    federation.m_onlyEndings = 1;
    for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        // No winner is forced here, so the outcome rests on the opening draw and the equal-health
        // rule.
        auto entry = Match(kSingles);
        SetWrestlers(*entry, {&a, &b});
        // A separate generator with the same seed gives the same first value. This predicts the
        // pair as long as the flow makes this draw before it uses the generator for anything else.
        CWrestler* first = CRandom(seed).Draw(2) != 0 ? &a : &b; // the flow's first pair
        // Seeding comes last before the run, so nothing drawn while the entry was being built can
        // shift the sequence.
        context.m_random.Seed(seed);
        RunSinglesMatch(*entry, context, federation, report);
        // The flows leave the winner in m_attacker. With health tied at zero the roles are not
        // swapped, so the man drawn as first attacker is still there at the end.
        EXPECT_EQ(entry->m_attacker, first) << seed;
    }
}

// A title moves on a pin or submission, and stays put on a disqualification or count-out. In the
// second row Ace holds the title and Bolt pins him: the report says "and new", one history line is
// written and index 1 holds the title. In the fourth row Bolt wins by DQ, so he gets the plain
// winner line, no history is written and Ace keeps the title.
TEST_F(FlowsTest, TitleChangesAnnouncementsAndHistory) {
    struct SCase {
        int kind;
        int holder; // index of the champion, -1 nobody
        int winner;
        int way;
        int location;
        bool commentary;
        // Null goes with commentary switched off, where no winner announcement is expected
        // although the title may still change hands.
        const char* announced;
        int historyLines;
        int newHolder; // who holds the title afterwards
    };
    const SCase cases[] = {
        {kSingles, 0, 0, kWayPin, 0, true, "and still World champion, Ace!!!", 0, 0},
        {kSingles, 0, 1, kWayPin, 0, true, "and new World champion, Bolt!!!", 1, 1},
        {kSingles, 0, 1, kWaySubmission, 0, false, nullptr, 1, 1},
        {kSingles, 0, 1, kWayDq, 0, true, "The winner of this match, Bolt!!!", 0, 0},
        {kSingles, 0, 1, kWayCountOut, 1, true, "The winner of this match, Bolt!!!", 0, 0},
        {kThreeWay, -1, 2, kWayPin, 0, true, "and new World champion, Cruz!!!", 1, 2},
        {kFourWay, 3, 3, kWayPin, 0, true, "and still World champion, Dax!!!", 0, 3},
    };
    for (const SCase& c : cases) {
        // A new federation for each case drops the roster, records and titles of the case before.
        // The commentators and referees are carried over, because the announcements are spoken in
        // their names.
        CFederation fresh;
        std::swap(fresh.m_commentators, federation.m_commentators);
        std::swap(fresh.m_referees, federation.m_referees);
        fresh.m_commentatorCount = federation.m_commentatorCount;
        fresh.m_refereeCount = federation.m_refereeCount;
        fresh.m_path = federation.m_path;
        // This assignment ends the life of the previous case's wrestlers, so pointers to them must
        // not outlive one pass of the loop.
        federation = std::move(fresh);
        // The history is on disk and would survive the new federation. Left in place, lines from
        // earlier title changes would be counted again below.
        std::filesystem::remove(dir + "fed.qfd.txt");
        federation.m_includeCommentary = c.commentary;
        // The context has a commentary flag of its own, so it is prepared after the federation's
        // flag has been set.
        PrepareContext(false);

        std::vector<CWrestler*> w = {&AddWrestler("Ace"), &AddWrestler("Bolt"),
                                     &AddWrestler("Cruz"), &AddWrestler("Dax")};
        // Four wrestlers join the roster in each case, but a singles match books the first two and
        // a three-way the first three. The later checks stop at the same count.
        const int count = c.kind == kSingles ? 2 : c.kind == kThreeWay ? 3 : 4;
        auto entry = Match(c.kind, "World", c.winner, c.way, c.location);
        for (int i = 0; i < count; ++i)
            entry->m_wrestlers[i] = w[i];
        entry->m_wrestlerCount = count;
        // The champion must hold the title before the match starts, since that decides between
        // "still" and "new". A holder of -1 leaves it vacant, and a winner by pin is then
        // announced as new.
        if (c.holder >= 0)
            w[c.holder]->AddTitle("World");
        if (c.kind == kSingles)
            RunSinglesMatch(*entry, context, federation, report);
        else if (c.kind == kThreeWay)
            RunThreeWayMatch(*entry, context, federation, report);
        else
            RunFourWayMatch(*entry, context, federation, report);

        const std::string what =
            std::to_string(c.kind) + "/" + std::to_string(c.winner) + "/" + std::to_string(c.way);
        EXPECT_EQ(entry->m_attacker, w[c.winner]) << what;
        // An exact count of one also catches an announcement that is written twice.
        if (c.announced) {
            EXPECT_EQ(CountOf(Text(), c.announced), 1) << what << "\n" << Text();
        } else {
            EXPECT_EQ(CountOf(Text(), "The winner of this match"), 0) << what;
        }
        const auto history = History();
        // This has to stop the test on a mismatch, because history[0] is read next and would be
        // out of range in an empty list.
        ASSERT_EQ(static_cast<int>(history.size()), c.historyLines) << what;
        if (c.historyLines == 1) {
            EXPECT_EQ(history[0], w[c.winner]->m_name + " wins World title on 1/1/2026");
        }
        for (int i = 0; i < count; ++i) {
            EXPECT_EQ(w[i]->HoldsTitle("World"), i == c.newHolder) << what << " " << i;
            EXPECT_EQ(w[i]->m_wins, i == c.winner ? 1 : 0) << what;
            // Everyone but the winner takes a loss, whoever was beaten for the finish. In the
            // four-way Dax gets one win and the other three get one loss apiece.
            EXPECT_EQ(w[i]->m_losses, i == c.winner ? 0 : 1) << what;
        }
        report.Clear();
    }
}

TEST_F(FlowsTest, OnlyEndingsJoinsTheMatchInProgress) {
    CWrestler& a = AddWrestler("Ace");
    CWrestler& b = AddWrestler("Bolt");
    federation.m_onlyEndings = 1;
    // The context is prepared again after the federation option has changed, so the match starts
    // with the new setting.
    PrepareContext(true);
    auto entry = Match(kSingles, kNonTitleMatch, 1);
    SetWrestlers(*entry, {&a, &b});
    RunSinglesMatch(*entry, context, federation, report);
    // Searching backwards from position 0 can match only at the very start, so this is a "begins
    // with" test: the notice must come before any other text.
    EXPECT_EQ(Text().rfind("<center><b>Match Joined in progress...</b></center>", 0), 0u) << Text();
    // Joining late skips the opening announcement and the bells, so none of these phrases may
    // appear.
    for (const char* absent : {"This match is", "comes to", "(ring, ring, ring)",
                               "(ding, ding, ding)", "(the bell rings)"})
        EXPECT_EQ(CountOf(Text(), absent), 0) << absent;
    EXPECT_EQ(entry->m_attacker, &b);
}

TEST_F(FlowsTest, AutomaticFinishOfAKnockOutFinisherIsTheLastPinOption) {
    CMove finisher;
    finisher.m_name = "Hammer";
    // A knock-out finisher counts as a way to a pin and not to a submission, which is what the 1
    // and 0 in the trace below show.
    finisher.m_type = kKnockOutFinisher;
    finisher.m_attackerStandingBefore = 1;
    finisher.m_receiverStandingBefore = 1;
    finisher.m_texts[0] = "#ATT# hammers #REC#.";
    CWrestler& a = AddWrestler("Ace");
    CWrestler& b = AddWrestler("Bolt");
    a.AppendMove(finisher);
    // The winner is left open with -1, so both men need the move for the trace to be the same
    // whoever wins.
    b.AppendMove(finisher);
    auto entry = Match(kSingles, kNonTitleMatch, -1, kWayAuto);
    // Options are numbered from 1 and slot 0 is not used. Slots 1 and 2 are pins and slot 3 is a
    // count-out, so the last pin is slot 2, at location 1. Taking the first pin would give
    // location 0, and taking the last option would give a count-out.
    entry->m_wayOptionCount = 3;
    entry->m_wayOptions[1] = {0, kWayPin};
    entry->m_wayOptions[2] = {1, kWayPin};
    entry->m_wayOptions[3] = {1, kWayCountOut};
    SetWrestlers(*entry, {&a, &b});
    context.m_settings.debug = true;
    RunSinglesMatch(*entry, context, federation, report);
    // The choice is not written back to the way, which stays automatic, while the chosen location
    // does replace the booked one.
    EXPECT_EQ(entry->m_forcedWay, kWayAuto);
    EXPECT_EQ(entry->m_forcedLocation, 1);
    EXPECT_EQ(CountOf(Text(), "PIN ATT HASMOVE = 1\nSUBMISSION ATT HASMOVE = 0\nWAYS = 3 WINS AT 1 "
                              "BY 0\n"),
              1)
        << Text();
}

TEST_F(FlowsTest, Introductions) {
    CWrestler& a = AddWrestler("Ace");
    CWrestler& b = AddWrestler("Bolt");
    // With no weight there is nothing to say between the commas, which gives the bare ", ," before
    // the names in the expected text.
    a.m_weight = "";
    b.m_weight = "";
    CTeam& one = AddTeam("Team One", {"Ace"});
    CTeam& two = AddTeam("Team Two", {"Bolt"});
    struct SCase {
        int kind;
        const char* gimmick;
        const char* title;
        bool commentary;
        const char* expected;
    };
    // With commentary on, the bracketed action is closed before the announcer speaks and opened
    // again after him. With it off, both entrances share one bracket. The article follows the
    // gimmick's first letter: "an ice rink" but "a Cage".
    const SCase cases[] = {
        {kSingles, "ice rink", "World", true,
         "Jim - This match is an ice rink for the World title. On his way to the ring at this "
         "time, , Ace!!! \n\n[Ace comes to the ring. ]\n\nJim - and his opponent, , Bolt!!! "
         "\n\n[Bolt walks to the ring. Earl is the referee for this contest. "},
        {kSingles, "1 fall", kNonTitleMatch, false,
         "\n\n[Ace comes to the ring. Bolt walks to the ring. Earl is the referee for this "
         "contest. "},
        {kTagElimination, "Cage", "Tag", true,
         "Jim - This match is a Cage tag match for the Tag titles. On there way to the ring at "
         "this time, Team One!!! \n\n[Team One come to the ring. ]\n\nJim - and their "
         "opponents, the team of Team Two. \n\n[Team Two walk to the ring. Earl is the referee "
         "for this match. "},
    };
    for (const SCase& c : cases) {
        CCardEntry entry;
        entry.m_kind = static_cast<EEntryKind>(c.kind);
        entry.m_title = c.title;
        // Singles introductions read the attacker and defender, tag introductions read the teams.
        // Setting both lets one loop serve every row.
        entry.m_attacker = &a;
        entry.m_defender = &b;
        SetTeams(entry, {&one, &two});
        context.m_gimmick = MakeFlowArena(c.gimmick);
        context.m_includeCommentary = c.commentary;
        // The case before left a block open in the context, and clearing the report does not reset
        // that. Without this line the next text would not begin with an opening bracket.
        context.m_blockOpen = false;
        report.Clear();
        WriteIntroduction(entry, context, report);
        EXPECT_EQ(Text(), c.expected);
        // The introduction ends inside its bracket, with no closing one in the expected text, so
        // that the match can go on in the same block.
        EXPECT_TRUE(context.m_blockOpen);
    }

    // The multi-way kinds, with their own words, " titles" for teams and " enter " last.
    CWrestler& c = AddWrestler("Cruz");
    CWrestler& d = AddWrestler("Dax");
    c.m_weight = "";
    d.m_weight = "";
    CTeam& three = AddTeam("Team Three", {"Cruz"});
    CTeam& four = AddTeam("Team Four", {"Dax"});
    // People are introduced in booking order. The words differ by kind: the third man is "And
    // third" when he is last, but "introducing third" when a fourth follows.
    const SCase multi[] = {
        {kThreeWay, "Cage", "World", true,
         "Jim - This match is a Cage for the World title. Coming to the ring first, , Ace!!! "
         "\n\n[Ace comes to the ring. ]\n\nJim - The second in this three way match, , Bolt!!! "
         "\n\n[Bolt walks to the ring. ]\n\nJim - And third, , Cruz!!! \n\n[Cruz walks to the "
         "ring. Earl is the referee for this contest. "},
        {kFourWay, "Street", kNonTitleMatch, true,
         "Jim - This match is a Street. Coming to the ring first, , Ace!!! \n\n[Ace comes to the "
         "ring. ]\n\nJim - The second in this four way match, , Bolt!!! \n\n[Bolt walks to the "
         "ring. ]\n\nJim - introducing third, , Cruz!!! \n\n[Cruz walks to the ring. ]\n\nJim - "
         "And finally, , Dax!!! \n\n[Dax walks to the ring. Earl is the referee for this "
         "contest. "},
        {kFourWay, "Street", kNonTitleMatch, false,
         "\n\n[Ace comes to the ring. Bolt walks to the ring. Cruz walks to the ring. Dax walks "
         "to the ring. Earl is the referee for this contest. "},
        {kThreeWayTag, "Arena", kNonTitleMatch, true,
         "Jim - This match is an Arena three way tag match. On there way to the ring at this "
         "time, Team One!!! \n\n[Team One come to the ring. ]\n\nJim - the second team in this "
         "contest is Team Two. \n\n[Team Two walk to the ring. ]\n\nJim - and their final "
         "opponents, Team Three. \n\n[Team Three walk to the ring. Earl is the referee for this "
         "match. "},
        {kFourWayTag, "Cage", "Tag", true,
         "Jim - This match is a Cage tag match for the Tag titles. On there way to the ring at "
         "this time, Team One!!! \n\n[Team One come to the ring. ]\n\nJim - and their "
         "opponents, the team of Team Two. \n\n[Team Two walk to the ring. ]\n\nJim - team "
         "number three is Team Three. \n\n[Team Three walk to the ring. ]\n\nJim - and their "
         "final opponents, Team Four. \n\n[Team Four enter the ring. Earl is the referee for "
         "this match. "},
    };
    for (const SCase& m : multi) {
        CCardEntry entry;
        entry.m_kind = static_cast<EEntryKind>(m.kind);
        entry.m_title = m.title;
        // Four wrestlers and four teams are set for every row. A three-way kind must stop at the
        // third, so Dax and Team Four are absent from its text.
        SetWrestlers(entry, {&a, &b, &c, &d});
        SetTeams(entry, {&one, &two, &three, &four});
        context.m_gimmick = MakeFlowArena(m.gimmick);
        context.m_includeCommentary = m.commentary;
        context.m_blockOpen = false;
        report.Clear();
        WriteIntroduction(entry, context, report);
        EXPECT_EQ(Text(), m.expected) << m.kind;
    }

    // The last participant's own introduction replaces the referee's sentence.
    two.m_introduction = "Team Two storm the ring.";
    CCardEntry entry;
    entry.m_kind = kTag;
    entry.m_title = kNonTitleMatch;
    SetTeams(entry, {&one, &two});
    // Without commentary the text is just the two entrances, which makes the replaced sentence
    // easy to compare. Team One still gets the stock entrance.
    context.m_includeCommentary = false;
    context.m_blockOpen = false;
    report.Clear();
    WriteIntroduction(entry, context, report);
    EXPECT_EQ(Text(), "\n\n[Team One come to the ring. Team Two storm the ring. \n");
}

TEST_F(FlowsTest, FirstPairDecidesWhoMovesFirstBeforeTheBell) {
    // Each wrestler's only "Match Prepare" move names him, so the first pre-bell move shows
    // the first pair. Singles: a draw other than 0 puts wrestler one first; tag: a draw of 0
    // puts team one's man first. Three-way: 1 on 2, 2 on 3, 3 on 1.
    std::vector<CWrestler*> w;
    for (const char* name : {"Ace", "Bolt", "Cruz"}) {
        CWrestler& wrestler = AddWrestler(name);
        CMove pose;
        pose.m_name = "Pose";
        pose.m_type = kMatchPrepare;
        // The pose starts and ends with both men standing and does no damage, so it leaves the
        // match as it found it and the next man's pose is still possible.
        pose.m_attackerStandingBefore = 1;
        pose.m_receiverStandingBefore = 1;
        pose.m_attackerStandingAfter = 1;
        pose.m_receiverStandingAfter = 1;
        pose.m_damage = 0;
        pose.m_texts[0] = std::string(name) + " poses at #REC#.";
        wrestler.AppendMove(pose);
        w.push_back(&wrestler);
    }
    CTeam& one = AddTeam("Team One", {"Ace"});
    CTeam& two = AddTeam("Team Two", {"Bolt"});
    // With commentary off, no announcer lines are mixed in with the text searched for poses.
    federation.m_includeCommentary = 0;
    PrepareContext(false);
    // The name before the first " poses at ".
    const auto firstPose = [&] {
        const std::string& text = Text();
        const auto at = text.find(" poses at ");
        if (at == std::string::npos)
            return std::string();
        // In "contest. Ace poses at Bolt." the search starts just before the space ahead of
        // "poses" and goes back to the space ahead of "Ace", giving "Ace". If there is no earlier
        // space, npos plus one wraps to 0 and the name is taken from the start of the text.
        const auto start = text.rfind(' ', at - 1) + 1;
        return text.substr(start, at - start);
    };
    for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        const bool singlesDraw = CRandom(seed).Draw(2) != 0;
        // Wrestler one is booked to win for each seed, so a first pose by Bolt shows that the
        // order comes from the draw and not from the booking.
        auto singles = Match(kSingles, kNonTitleMatch, 0);
        SetWrestlers(*singles, {w[0], w[1]});
        report.Clear();
        context.m_random.Seed(seed);
        RunSinglesMatch(*singles, context, federation, report);
        EXPECT_EQ(firstPose(), singlesDraw ? "Ace" : "Bolt") << seed << Text();

        CRandom expected(seed);
        // With one man in a team the result is fixed, but the draw is replayed all the same to
        // keep this generator in step with the flow's.
        expected.Draw(1); // each team's man in the ring
        expected.Draw(1);
        const bool tagDraw = expected.Draw(2) == 0;
        auto tag = Match(kTag, kNonTitleMatch, 0);
        SetTeams(*tag, {&one, &two});
        report.Clear();
        context.m_random.Seed(seed);
        RunTagMatch(*tag, context, federation, report);
        EXPECT_EQ(firstPose(), tagDraw ? "Ace" : "Bolt") << seed << Text();
    }

    // No seed is set here because the order of the poses does not depend on a draw.
    auto threeWay = Match(kThreeWay, kNonTitleMatch, 0);
    SetWrestlers(*threeWay, {w[0], w[1], w[2]});
    report.Clear();
    RunThreeWayMatch(*threeWay, context, federation, report);
    const std::string text = Text();
    const auto ab = text.find("Ace poses at Bolt.");
    const auto bc = text.find("Bolt poses at Cruz.");
    const auto ca = text.find("Cruz poses at Ace.");
    // Checking the last position is enough. npos is the largest value, so a missing first or
    // second pose fails one of the comparisons below, while a missing third would pass them
    // unnoticed.
    ASSERT_NE(ca, std::string::npos) << text;
    EXPECT_LT(ab, bc);
    EXPECT_LT(bc, ca);
}

TEST_F(FlowsTest, RunnerChoosesTheFinishOfAnAutomaticTagMatch) {
    // Team One holds the title, Team Two is forced to win: a pin or submission moves the
    // title, a count-out does not. The booking keeps -1 and the location chosen.
    AddWrestler("Ace");
    AddWrestler("Bolt");
    CTeam& one = AddTeam("Team One", {"Ace"});
    CTeam& two = AddTeam("Team Two", {"Bolt"});
    struct SCase {
        std::vector<SWayOption> options; // {location, way}
        bool titleMoves;
        const char* mustSay;
        int location;
    };
    const SCase cases[] = {
        // The last pin option, whatever comes after it.
        {{{0, kWayDq}, {0, kWayPin}, {0, kWaySubmission}, {1, kWayCountOut}}, true, "...3 ", 0},
        // No pin: the last submission.
        {{{1, kWayCountOut}, {0, kWaySubmission}, {0, kWayDq}}, true, " taps out. ", 0},
        // Neither: the option drawn, numbered from 1, so the only one is always taken.
        {{{1, kWayCountOut}}, false, "", 1},
    };
    for (const SCase& c : cases) {
        // The teams are shared by the cases, so the title is taken from both and given back to
        // Team One before each run.
        one.m_titles = {};
        two.m_titles = {};
        one.AddTitle("Tag");
        auto entry = Match(kTag, "Tag", 1, kWayAuto, 0);
        entry->m_wayOptionCount = static_cast<int>(c.options.size());
        // The list counts from 0 and the entry's options from 1, hence the shift by one.
        for (std::size_t i = 0; i < c.options.size(); ++i)
            entry->m_wayOptions[i + 1] = c.options[i];
        SetTeams(*entry, {&one, &two});
        report.Clear();
        // The match goes through the card runner's entry point here and not straight to the tag
        // flow.
        RunEntry(*entry, context, federation, report);
        EXPECT_EQ(two.HoldsTitle("Tag"), c.titleMoves) << Text();
        EXPECT_EQ(one.HoldsTitle("Tag"), !c.titleMoves);
        // "champions" belongs to the title announcement, so it appears once when the title moves
        // and not at all after a count-out.
        EXPECT_EQ(CountOf(Text(), "champions"), c.titleMoves ? 1 : 0);
        EXPECT_NE(Text().find(c.mustSay), std::string::npos) << c.mustSay << "\n" << Text();
        EXPECT_EQ(entry->m_forcedWay, kWayAuto);
        // The entry was booked at location 0. In the last case the count-out is at location 1, so
        // the runner must have overwritten it.
        EXPECT_EQ(entry->m_forcedLocation, c.location);
    }
}

TEST_F(FlowsTest, TagMatchesRecordTeamsNotWrestlers) {
    CWrestler& a = AddWrestler("Ace");
    CWrestler& b = AddWrestler("Bolt");
    CWrestler& c = AddWrestler("Cruz");
    CTeam& one = AddTeam("Team One", {"Ace"});
    CTeam& two = AddTeam("Team Two", {"Bolt"});
    CTeam& three = AddTeam("Team Three", {"Cruz"});
    one.AddTitle("Tag");

    // A team title defended by DQ stays where it was; no title phrase.
    auto tag = Match(kTag, "Tag", 1, kWayDq);
    SetTeams(*tag, {&one, &two});
    RunTagMatch(*tag, context, federation, report);
    EXPECT_EQ(CountOf(Text(), "Jim - The winners of this match, Team Two!!!\n\n"), 1) << Text();
    EXPECT_TRUE(one.HoldsTitle("Tag"));
    EXPECT_FALSE(two.HoldsTitle("Tag"));
    EXPECT_TRUE(History().empty());

    // Same teams and same title, now with a pin. The title leaves Team One, which still held it
    // after the DQ.
    auto threeWay = Match(kThreeWayTag, "Tag", 2, kWayPin);
    SetTeams(*threeWay, {&one, &two, &three});
    report.Clear();
    RunThreeWayTagMatch(*threeWay, context, federation, report);
    EXPECT_EQ(CountOf(Text(), "and new Tag champions, Team Three!!!"), 1) << Text();
    // Comparing the whole list checks the wording and also that the earlier DQ added no line.
    EXPECT_EQ(History(), std::vector<std::string>{"Team Three wins Tag title on 1/1/2026"});
    EXPECT_TRUE(three.HoldsTitle("Tag"));
    EXPECT_FALSE(one.HoldsTitle("Tag"));

    // The records add up over both matches: Team One loses twice, Team Two wins by DQ and then
    // loses, Team Three wins its one match. The men in the teams keep clean personal records.
    EXPECT_EQ(one.m_wins, 0);
    EXPECT_EQ(one.m_losses, 2);
    EXPECT_EQ(two.m_wins, 1);
    EXPECT_EQ(two.m_losses, 1);
    EXPECT_EQ(three.m_wins, 1);
    EXPECT_EQ(three.m_losses, 0);
    for (CWrestler* w : {&a, &b, &c}) {
        EXPECT_EQ(w->m_wins, 0);
        EXPECT_EQ(w->m_losses, 0);
    }
}

TEST_F(FlowsTest, TagEliminationFalls) {
    AddWrestler("Ace");
    AddWrestler("Bolt");
    AddWrestler("Cruz");
    AddWrestler("Dax");
    CTeam& singlesOne = AddTeam("Solo One", {"Ace"});
    CTeam& singlesTwo = AddTeam("Solo Two", {"Bolt"});
    auto entry = Match(kTagElimination, kNonTitleMatch, -1, kWayAuto);
    SetTeams(*entry, {&singlesOne, &singlesTwo});
    RunTagEliminationMatch(*entry, context, federation, report);
    // One man a side means a single elimination settles it. The winner is open, so the records are
    // checked as sums over both teams.
    EXPECT_EQ(CountOf(Text(), " was elimintated by "), 1) << Text();
    EXPECT_EQ(singlesOne.m_wins + singlesTwo.m_wins, 1);
    EXPECT_EQ(singlesOne.m_losses + singlesTwo.m_losses, 1);

    // Two men a side, only endings with headings: every elimination but the last is
    // followed by "Later in the match...".
    CTeam& pairOne = AddTeam("Pair One", {"Ace", "Cruz"});
    CTeam& pairTwo = AddTeam("Pair Two", {"Bolt", "Dax"});
    // These options are switched on after the first match, so its text has no part in the count of
    // headings below.
    federation.m_onlyEndings = 1;
    federation.m_matchHeadings = 1;
    auto pairs = Match(kTagElimination, kNonTitleMatch, 0, kWayPin);
    SetTeams(*pairs, {&pairOne, &pairTwo});
    report.Clear();
    RunTagEliminationMatch(*pairs, context, federation, report);
    const int eliminations = CountOf(Text(), " was elimintated by ");
    // Both men of Pair Two must go, which makes two. Pair One may lose one man and still win,
    // which makes three; losing both would mean losing the match.
    EXPECT_GE(eliminations, 2);
    EXPECT_LE(eliminations, 3);
    EXPECT_EQ(CountOf(Text(), "\n\nLater in the match...\n"), eliminations - 1) << Text();
    EXPECT_EQ(pairOne.m_wins, 1);
    EXPECT_EQ(pairTwo.m_losses, 1);
    // Eliminated men are taken out of the team's list of members in the match, so the losing side
    // ends with none.
    EXPECT_EQ(pairTwo.m_memberPtrCount, 0);
}

TEST_F(FlowsTest, BattleRoyalOfFour) {
    std::vector<CWrestler*> w = {&AddWrestler("Ace"), &AddWrestler("Bolt"), &AddWrestler("Cruz"),
                                 &AddWrestler("Dax")};
    w[3]->m_name = "Dax;The Axe";
    // Only a DQ can end an elimination: the title is awarded all the same.
    auto entry = Match(kBattleRoyal, "World", 3);
    entry->m_wayOptionCount = 1;
    entry->m_wayOptions[1] = {0, kWayDq};
    SetWrestlers(*entry, {w[0], w[1], w[2], w[3]});
    entry->m_listText = "4 Man Battle Royal";
    // The card owns the entry from here on and the local pointer is empty, so the entry is read
    // through the card afterwards.
    card.m_entries[0] = std::move(entry);
    card.m_entryCount = 1;
    card.m_format = &kTextFormat;
    const std::string path = dir + "results/royal.txt";
    // A result that tests as false means the card ran through.
    ASSERT_FALSE(RunCardTo(card, federation, path, settings));
    std::string text;
    ASSERT_TRUE(ReadWholeFile(path, text));

    // Four men need three eliminations to leave one.
    EXPECT_EQ(CountOf(text, " was elimintated by "), 3) << text;
    // The name has two forms split by a semicolon. The winner's line and the history use the
    // first, but an elimination could name him by either, so both are looked for.
    EXPECT_EQ(CountOf(text, "Dax was elimintated by"), 0);
    EXPECT_EQ(CountOf(text, "The Axe was elimintated by"), 0);
    EXPECT_EQ(CountOf(text, "Jim - The following is a 4 man Test Arena battle royal.\n\n"), 1);
    EXPECT_EQ(CountOf(text, "The winner of the battle royal, and new World champion, Dax!!!"), 1)
        << text;
    EXPECT_EQ(History(), std::vector<std::string>{"Dax wins World title on 1/1/2026"});
    EXPECT_TRUE(w[3]->HoldsTitle("World"));

    const CCardEntry& booked = *card.m_entries[0];
    // Run from a card, the booking keeps its four men, although a battle royal removes the losers
    // from the entry it works on. A battle royal also adds nothing to personal wins and losses.
    EXPECT_EQ(booked.m_wrestlerCount, 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(booked.m_wrestlers[i], w[i]);
        EXPECT_EQ(w[i]->m_wins, 0);
        EXPECT_EQ(w[i]->m_losses, 0);
    }
    EXPECT_EQ(booked.m_forcedWay, kWayDq);
}

TEST_F(FlowsTest, BattleRoyalDebugTraces) {
    std::vector<CWrestler*> w = {&AddWrestler("Ace"), &AddWrestler("Bolt"), &AddWrestler("Cruz"),
                                 &AddWrestler("Dax")};
    for (const bool debug : {true, false}) {
        context.m_settings.debug = debug;
        // A new entry is needed for each pass, because the run strips the list down to the winner.
        auto entry = Match(kBattleRoyal, kNonTitleMatch, 2);
        SetWrestlers(*entry, {w[0], w[1], w[2], w[3]});
        report.Clear();
        RunBattleRoyal(*entry, context, federation, report);
        // The traces open the report when debug is on and must be absent when it is off, so the
        // test for the start of the text is itself compared with the flag.
        EXPECT_EQ(Text().rfind("[GIMMICK = Test Arena\n[CUR = 0\n", 0) == 0, debug) << Text();
        EXPECT_EQ(CountOf(Text(), "After getadvantage m->wnum = 4\n"), debug ? 1 : 0);
        // One fight per elimination: three for four men.
        EXPECT_EQ(CountOf(Text(), "After fight\n"), debug ? 3 : 0);
        EXPECT_EQ(CountOf(Text(), "The winner of the battle royal, Cruz!!!\n\n"), 1);
        // Called directly, the flow works on this very entry, and the winner is the one left in
        // it.
        EXPECT_EQ(entry->m_wrestlerCount, 1);
    }
}

TEST_F(FlowsTest, TournamentWithByes) {
    std::vector<CWrestler*> w;
    for (const char* name : {"Ace", "Bolt", "Cruz", "Dax", "Eon", "Fox", "Gus", "Hal"})
        w.push_back(&AddWrestler(name));
    federation.m_matchHeadings = 1;

    // Slots 2 and 4 empty: slots 1 and 3 meet in the second round.
    CCardEntry entry;
    entry.m_kind = kTournament;
    entry.m_gimmickPath = gimmickPath;
    BuildWayOptions(MakeFlowArena(), entry);
    // Eight slots with two empty leave six wrestlers, so five matches are needed. Ace and Cruz
    // have no opponent in the first round and go through without a match. Round one has two
    // matches, round two has two and the final is the fifth.
    entry.m_wrestlers = {w[0], nullptr, w[2], nullptr, w[4], w[5], w[6], w[7]};
    entry.m_tournamentWinner = w[0];
    RunTournament(entry, context, federation, report);

    EXPECT_EQ(CountOf(Text(), " Vs. "), 5) << Text();
    EXPECT_EQ(CountOf(Text(), "\nAce Vs. Cruz\n\n"), 1);
    EXPECT_EQ(CountOf(Text(), "Ace Vs. Bolt"), 0);
    for (const char* heading :
         {"1st Round Tournament Matches\n\n", "2nd Round Tournament Matches\n\n",
          "Final Tournament Match\n\n", "Ace won the tournament!\n\n"})
        EXPECT_EQ(CountOf(Text(), heading), 1) << heading;
    // Two wins, one over Cruz and one in the final. The bye is not recorded as a win.
    EXPECT_EQ(w[0]->m_wins, 2);
    EXPECT_EQ(w[0]->m_losses, 0);
    int wins = 0, losses = 0;
    for (CWrestler* wrestler : w) {
        wins += wrestler->m_wins;
        losses += wrestler->m_losses;
    }
    // Each match gives one win and one loss, so both sums equal the number of matches.
    EXPECT_EQ(wins, 5);
    EXPECT_EQ(losses, 5);
    EXPECT_EQ(CountOf(Text(), "champion"), 0);
    // The bracket is played out without filling the booked slots, so the same entry can be run
    // again below.
    EXPECT_EQ(entry.m_wrestlers[1], nullptr);

    // Headings off: the match lines stay, the round headings go.
    federation.m_matchHeadings = 0;
    // With no forced winner somebody else may come through, so from here on the text is counted
    // without naming the winner.
    entry.m_tournamentWinner = nullptr;
    report.Clear();
    RunTournament(entry, context, federation, report);
    EXPECT_EQ(CountOf(Text(), " Vs. "), 5);
    EXPECT_EQ(CountOf(Text(), "Round Tournament"), 0);
    EXPECT_EQ(CountOf(Text(), " won the tournament!"), 1);
}

TEST_F(FlowsTest, OddBookingsStillRunToTheEnd) {
    CWrestler& a = AddWrestler("Ace"); // no moves at all
    CWrestler& b = AddWrestler("Bolt");
    // None of these names is in the roster, so the team ends up with nobody to send to the ring.
    CTeam& gone = AddTeam("Gone", {"Nobody", "", "Ghost"});
    CTeam& here = AddTeam("Here", {"Ace"});

    auto missingGimmick = Match(kSingles);
    // This match is booked first on the card, so no earlier match has loaded a gimmick that it
    // could go on using.
    missingGimmick->m_gimmickPath = dir + "gimmicks/missing.q3g";
    SetWrestlers(*missingGimmick, {&a, &b});
    auto tag = Match(kTag, kNonTitleMatch, -1, kWayAuto);
    SetTeams(*tag, {&here, &gone});
    auto singles = Match(kSingles, kNonTitleMatch, -1, kWayAuto);
    SetWrestlers(*singles, {&a, &b});
    // The only finish is at a place no route leads to.
    CGimmick island;
    island.m_name = "Island";
    island.m_locations[0].m_name = "the ring";
    island.m_locations[1].m_name = "the island";
    // A pin is possible at the island and no transition to it is defined, so the booked finish
    // cannot be reached by moving there. The match must still end.
    island.m_locations[1].m_pinfalls = 1;
    ASSERT_TRUE(island.Save(dir + "gimmicks/island.q3g"));
    auto unreachable = Match(kSingles, kNonTitleMatch, -1, kWayAuto);
    unreachable->m_gimmickPath = dir + "gimmicks/island.q3g";
    // The options have to come from this gimmick, otherwise the entry could offer a finish in the
    // ring.
    BuildWayOptions(island, *unreachable);
    SetWrestlers(*unreachable, {&b, &a});
    card.Append(std::move(missingGimmick));
    card.Append(std::move(tag));
    card.Append(std::move(singles));
    card.Append(std::move(unreachable));
    card.m_format = &kTextFormat;
    federation.m_website = "www.fed.example";
    const std::string path = dir + "results/odd.txt";
    ASSERT_FALSE(RunCardTo(card, federation, path, settings));
    std::string text;
    ASSERT_TRUE(ReadWholeFile(path, text));
    EXPECT_EQ(CountOf(text, "\nGone has no wrestlers in the roster\n"), 1) << text;
    // The three singles matches each announce a winner. The tag match gets the notice about the
    // empty team instead and changes no team record.
    EXPECT_EQ(CountOf(text, "The winner of this match, "), 3);
    EXPECT_EQ(a.m_wins + b.m_wins, 3);
    EXPECT_EQ(here.m_wins + here.m_losses + gone.m_wins + gone.m_losses, 0);
    // The closing line is 21 characters plus two line breaks, which makes the 23 taken from the
    // end. It comes last even with a website set.
    EXPECT_EQ(text.substr(text.size() - 23), "Generated by Qorv Pro\n\n");
}

} // namespace
} // namespace qorv::test
