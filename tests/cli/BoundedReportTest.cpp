// A card whose report would grow without end is refused: one line naming the entry and why,
// nothing written, exit 1.

#include "cli/CliFixture.h"

#include "roster/Federation.h"

#include <filesystem>

namespace qorv::test {
namespace {

class BoundedReportTest : public CCliFixture {
protected:
    // The fixture's federation and `count` wrestlers "W1".. of no strength whose every move
    // needs a lift: no move lands, so no one is ever worn down.
    static CFederation Liftless(int count) {
        CFederation federation = MakeFederation();
        for (int i = 1; i <= count; ++i) {
            auto wrestler = std::make_unique<CWrestler>();
            wrestler->m_name = "W" + std::to_string(i);
            wrestler->m_escort = "None";
            wrestler->m_strength = 0;
            for (const int type : {kMatchPrepare, kWithoutAdvantage, kWithAdvantage, kCover,
                                   kKnockOutFinisher, kSubmissionFinisher}) {
                CMove move = MakeMove("Lift " + std::to_string(type), type, 1, 0, 5);
                move.m_lift = 1;
                wrestler->AppendMove(std::move(move));
            }
            federation.AddWrestler(std::move(wrestler));
        }
        return federation;
    }
};

TEST_F(BoundedReportTest, ARoyalThatCannotEndIsRefusedAndWritesNothing) {
    // Each elimination fills some 13 MB before its fight gives up: ten pass the limit.
    ASSERT_TRUE(Liftless(10).Save(fedPath));
    std::string royal;
    for (int i = 1; i <= 10; ++i)
        royal += std::string(i > 1 ? ", " : "") + "\"W" + std::to_string(i) + "\"";
    WriteCard(R"({ "event": "Endless", "entries": [
  { "kind": "singles", "wrestlers": ["Sly", "Ace"] },
  { "kind": "text", "description": "Later", "body": "The royal." },
  { "kind": "battle-royal", "wrestlers": [)" +
              royal + R"(] } ] })");
    const std::string before = Read(fedPath);
    const SProcessResult run =
        Run("card.json", {"--seed", "1", "--date", "2026-05-01", "--save", "--quiet"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "entry 3: the match cannot end: no wrestler can land a move\n");
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(std::filesystem::is_empty(dir + "results"));
    EXPECT_FALSE(std::filesystem::exists(root + "fed.qfd.txt"));
    EXPECT_EQ(Read(fedPath), before);
}

} // namespace
} // namespace qorv::test
