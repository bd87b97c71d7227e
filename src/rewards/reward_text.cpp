/*
 * Builds the rich text for reward counts out of inline sprite tags, refusing values that have no
 * sprite.
 */
#include "rewards/reward_text.h"

#include "engine/core/error.h"

namespace rewards {

std::string DigitSpriteTag(int index) {
    if (index < 0 || index > kCountSignSprite) throw engine::UsageError("no digit sprite " + std::to_string(index));
    return "<sprite name=\"ui/digits/" + std::to_string(index) + "\">";
}

std::string CountSpriteText(int count) {
    if (count < 0) throw engine::UsageError("a reward count is never negative: " + std::to_string(count));
    std::string text = DigitSpriteTag(kCountSignSprite) + " ";
    // A count of zero or more prints as digits alone, so the index stays within 0 to 9; 42 appends
    // tags 4 and 2.
    for (char digit : std::to_string(count)) text += DigitSpriteTag(digit - '0');
    return text;
}

}  // namespace rewards
