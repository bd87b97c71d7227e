#pragma once
// What a game gift holds, drawn with the runtime's random numbers (engine::Random, or anything with the
// same Value() and Range(lo, hi) operations).
#include <vector>

#include "data/rules/items.h"

namespace rewards {

/// Start: offered before a level. End: offered when a level is won.
enum class GameGiftPageType { Start = 0, End = 1 };

/// A Start gift has two lines from this draw on, three from the next.
inline constexpr float kStartGiftTwoLines = 0.6f;
inline constexpr float kStartGiftThreeLines = 0.9f;
/// An End gift's second line is a timer above this draw, else a flashlight.
inline constexpr float kEndGiftTimerAbove = 0.5f;

/// Start: a key, then none, one or two more lines of one Key, Timer, Hammer or FindHint each (drawn
/// uniformly). End: a key, then a timer or a flashlight. Every line holds one item.
template <class Random>
std::vector<data::GetItemInfo> GenerateGift(GameGiftPageType type, Random& random) {
    using data::ItemType;
    std::vector<data::GetItemInfo> gift{{ItemType::Key, 1}};
    if (type == GameGiftPageType::End) {
        gift.push_back({random.Value() > kEndGiftTimerAbove ? ItemType::Timer : ItemType::FindHint, 1});
        return gift;
    }
    const float r = random.Value();
    const int lines = r < kStartGiftTwoLines ? 1 : r < kStartGiftThreeLines ? 2 : 3;
    for (int i = 1; i < lines; ++i)
        gift.push_back({static_cast<ItemType>(random.Range(0, static_cast<int>(ItemType::FindHint) + 1)), 1});
    return gift;
}

}  // namespace rewards
