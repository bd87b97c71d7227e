// The arithmetic of the reward pages: counts in digit sprites and the gift draws.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/random.h"
#include "rewards/gift_draw.h"
#include "rewards/reward_text.h"

namespace rewards {
namespace {

using data::GetItemInfo;
using I = data::ItemType;

// Pins down the two pure pieces of the reward pages with fixed expectations. Tag spells out the
// expected sprite markup by hand, so the count text is compared with something built apart from
// the code under test. For gifts, ScriptedDraws stands in for the random source, feeding
// GenerateGift known numbers and reporting draws beyond the script; a second test then runs a real
// engine::Random and checks only what must hold for every gift.
std::string Tag(int n) {
    return "<sprite name=\"ui/digits/" + std::to_string(n) + "\">";
}

TEST(RewardCountText, SignBlankThenDigitsMostSignificantFirst) {
    const std::vector<std::pair<int, std::string>> cases = {
        {105, Tag(10) + " " + Tag(1) + Tag(0) + Tag(5)},
        {0, Tag(10) + " " + Tag(0)},
        {12, Tag(10) + " " + Tag(1) + Tag(2)},
        {3, Tag(10) + " " + Tag(3)},
    };
    for (const auto& [count, text] : cases) EXPECT_EQ(CountSpriteText(count), text) << count;
    EXPECT_THROW(CountSpriteText(-1), engine::UsageError);
    // Sprite 10 leads every count, so 11 is the first index past the digit sprites.
    EXPECT_THROW(DigitSpriteTag(11), engine::UsageError);
}

/// Hands out the draws it was given, in order; running out is a fault of the test.
struct ScriptedDraws {
    // The two queues are separate, so a script fixes the order within each kind of draw but not
    // how Value and Range calls interleave.
    std::deque<float> values;
    std::deque<int> ranges;
    float Value() {
        EXPECT_FALSE(values.empty()) << "one draw from [0, 1] too many";
        // The fallback to 0 lets the test go on after the failure is reported; front() on an empty
        // deque would be undefined.
        float v = values.empty() ? 0 : values.front();
        if (!values.empty()) values.pop_front();
        return v;
    }
    int Range(int lo, int hi) {
        EXPECT_EQ(lo, 0);
        EXPECT_EQ(hi, 4) << "the four kinds Key, Timer, Hammer and FindHint";
        EXPECT_FALSE(ranges.empty()) << "one kind drawn too many";
        int v = ranges.empty() ? 0 : ranges.front();
        if (!ranges.empty()) ranges.pop_front();
        return v;
    }
};

TEST(GiftDraw, LinesFollowTheDraws) {
    struct Case {
        GameGiftPageType type;
        std::deque<float> values;
        std::deque<int> kinds;
        std::vector<GetItemInfo> gift;
    };
    // Start gifts hold one line below 0.6, two from 0.6 and three from 0.9: a draw of 0.9 with
    // kinds 0 and 1 gives Key, Key, Timer, and equal kinds stay separate lines. 0.9f lies just
    // under the double 0.9, so the threshold has to be compared as a float. End gifts draw no
    // kind, and exactly 0.5 still falls to FindHint.
    const std::vector<Case> cases = {
        {GameGiftPageType::Start, {0.f}, {}, {{I::Key, 1}}},
        {GameGiftPageType::Start, {0.599f}, {}, {{I::Key, 1}}},
        {GameGiftPageType::Start, {0.6f}, {2}, {{I::Key, 1}, {I::Hammer, 1}}},
        {GameGiftPageType::Start, {0.899f}, {3}, {{I::Key, 1}, {I::FindHint, 1}}},
        {GameGiftPageType::Start, {0.9f}, {0, 1}, {{I::Key, 1}, {I::Key, 1}, {I::Timer, 1}}},
        {GameGiftPageType::Start, {1.f}, {0, 0}, {{I::Key, 1}, {I::Key, 1}, {I::Key, 1}}},
        {GameGiftPageType::End, {0.51f}, {}, {{I::Key, 1}, {I::Timer, 1}}},
        {GameGiftPageType::End, {0.5f}, {}, {{I::Key, 1}, {I::FindHint, 1}}},
        {GameGiftPageType::End, {0.f}, {}, {{I::Key, 1}, {I::FindHint, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.type == GameGiftPageType::End ? "End " : "Start ") << c.values[0]);
        ScriptedDraws draws{c.values, c.kinds};
        EXPECT_EQ(GenerateGift(c.type, draws), c.gift);
        // Leftover numbers would mean too few draws, which ScriptedDraws cannot notice itself.
        EXPECT_TRUE(draws.values.empty() && draws.ranges.empty()) << "every draw is used";
    }
}

TEST(GiftDraw, RuntimeRandomGiftsKeepTheirShape) {
    engine::Random random(17);
    // Indexed by gift size, 1 to 3; the two size assertions come first and keep the index in
    // bounds.
    int lines[4] = {};
    for (int i = 0; i < 2000; ++i) {
        auto start = GenerateGift(GameGiftPageType::Start, random);
        ASSERT_GE(start.size(), 1u);
        ASSERT_LE(start.size(), 3u);
        ++lines[start.size()];
        EXPECT_EQ(start[0], (GetItemInfo{I::Key, 1}));
        for (const auto& line : start) EXPECT_LE(static_cast<int>(line.type), static_cast<int>(I::FindHint));
        auto end = GenerateGift(GameGiftPageType::End, random);
        ASSERT_EQ(end.size(), 2u);
        EXPECT_EQ(end[0], (GetItemInfo{I::Key, 1}));
        EXPECT_TRUE(end[1].type == I::Timer || end[1].type == I::FindHint);
    }
    // With even draws about a tenth of the 2000 gifts, some 200, have three lines, so an empty
    // slot points to a broken threshold rather than bad luck.
    for (int n = 1; n <= 3; ++n) EXPECT_GT(lines[n], 0) << n << " lines never drawn";
}

}  // namespace
}  // namespace rewards
