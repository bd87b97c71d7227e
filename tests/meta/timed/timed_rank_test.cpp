// The timed leaderboard's arithmetic: first opponents, growth, the player's place and the estimate.
#include <gtest/gtest.h>

#include "engine/anim/clip.h"
#include "engine/core/random.h"
#include "meta/timed/timed_rank.h"

namespace meta {
namespace {

using data::NpcInfo;

// Eleven rows in rising strength, from 0.1 for "a" through 0.18 for "b" to 0.9 for "k". The names
// are distinct, so a generated opponent can be traced back to its row.
std::vector<data::FakeRankInfo::NInfo> Table() {
    std::vector<data::FakeRankInfo::NInfo> t;
    const char* names[] = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k"};
    for (int i = 0; i < 11; ++i) t.push_back({names[i], 0.1f + 0.08f * static_cast<float>(i)});
    return t;
}

TEST(TimedRank, FirstOpponentsAreTheNineStrongestHighestFirst) {
    engine::Random random(4);
    const auto table = Table();
    const auto npcs = GenerateOpponents(table, random);
    ASSERT_EQ(npcs.size(), 9u);
    for (std::size_t i = 0; i < npcs.size(); ++i) {
        EXPECT_NE(npcs[i].npcName, "a") << "the two weakest stay out";
        EXPECT_NE(npcs[i].npcName, "b");
        if (i > 0) {
            EXPECT_GE(npcs[i - 1].npcScore, npcs[i].npcScore);
        }
        // The result is ordered by score, not by table position, so each opponent's strength has
        // to be looked up by name before its score range can be checked.
        const auto row =
            std::find_if(table.begin(), table.end(), [&](const auto& r) { return r.name == npcs[i].npcName; });
        // The score is a whole number while strength times factor is not, so both limits allow one
        // point of slack for truncation.
        EXPECT_GE(npcs[i].npcScore, static_cast<int>(row->value * kFirstScoreMin) - 1);
        EXPECT_LT(npcs[i].npcScore, static_cast<int>(row->value * kFirstScoreMax) + 1);
    }
}

TEST(TimedRank, OpponentsGrowUnderTheCeilingAndUnknownNamesStayPut) {
    engine::Random random(8);
    std::vector<data::FakeRankInfo::NInfo> table{{"weak", 0}, {"strong", 0.99f}};
    std::vector<NpcInfo> npcs{{"capped", 400000}, {"gone", 1000}, {"weak", 100000}, {"strong", 100000}};
    // "capped" gets a row so that its standing still shows the ceiling at work; without one it
    // would pass merely for being unknown, as "gone" does.
    table.push_back({"capped", 0});
    int weakGrowth = 0;
    // Each day's result is the next day's input, so growth accumulates and the order must hold
    // after every round, not only the first.
    for (int day = 0; day < 30; ++day) {
        npcs = GrowOpponents(npcs, table, random);
        for (const auto& n : npcs) {
            if (n.npcName == "capped") {
                EXPECT_EQ(n.npcScore, 400000);
            }
            if (n.npcName == "gone") {
                EXPECT_EQ(n.npcScore, 1000) << "no strength to grow by";
            }
            // Overwritten daily, this ends as the total growth over thirty days. It must be
            // positive although the strength is 0: a row with no strength still grows, a missing
            // row does not.
            if (n.npcName == "weak") weakGrowth = n.npcScore - 100000;
        }
        for (std::size_t i = 1; i < npcs.size(); ++i) EXPECT_GE(npcs[i - 1].npcScore, npcs[i].npcScore);
    }
    EXPECT_GT(weakGrowth, 0);
}

TEST(TimedRank, PlayerEntersBeforeTheFirstScoreAtOrBelowTheBest) {
    struct Case {
        int best;
        bool inserted;
        int at;  // index of the player's row
    };
    // The board is 250, 200, 100. A best of 300 gives player, x, y; 200 ties with y and goes ahead
    // of it; 150 takes the last place from z; 50 leaves the board untouched.
    for (const Case& c : std::vector<Case>{{300, true, 0}, {200, true, 1}, {150, true, 2}, {50, false, -1}}) {
        SCOPED_TRACE(c.best);
        std::vector<NpcInfo> board{{"x", 250}, {"y", 200}, {"z", 100}};
        EXPECT_EQ(InsertPlayer(board, c.best), c.inserted);
        ASSERT_EQ(board.size(), 3u) << "the list keeps its length";
        if (c.inserted) {
            EXPECT_EQ(board[static_cast<std::size_t>(c.at)].npcName, kPlayerRowName);
            EXPECT_EQ(board.back().npcName, c.at == 2 ? kPlayerRowName : "y") << "the last one drops out";
        } else {
            EXPECT_EQ(board.back().npcName, "z");
        }
    }
}

// With a lowest opponent of 160000 the estimate starts at a quarter of it: 39999 is under and
// reads "999+", while 40000 takes the curve's start, 0.999 * 999 = 998.001, floored to 998. At the
// far end 0.0095 * 999 is about 9.49, floored to 9 and shown as 10.
TEST(TimedRank, EstimateBelowEveryOpponent) {
    const engine::Curve curve = engine::Curve::Linear({{0, 0.999f}, {1, 0.0095f}});
    EXPECT_EQ(RankText(39999, 160000, curve), "999+");
    EXPECT_EQ(RankText(40000, 160000, curve), "998") << "floor(curve(0) * 999)";
    EXPECT_EQ(RankText(159999, 160000, curve), "10") << "curve(1) gives 9, which reads as 10";
    for (int lowest : {0, 1, 3}) {
        SCOPED_TRACE(lowest);
        EXPECT_EQ(RankText(0, lowest, curve), "998") << "no range to divide: the curve's start";
    }
}

}  // namespace
}  // namespace meta
