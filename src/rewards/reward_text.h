#pragma once
// Counts on the reward pages are drawn with the digit sprites, inline in rich text: the sign "×", a blank,
// then one sprite per decimal digit, most significant first.
#include <string>

namespace rewards {

/// Index in the digit sheet of the sign drawn before a count; 0 to 9 are the digits.
inline constexpr int kCountSignSprite = 10;

/// The inline tag of sheet entry `index` (0..10): `<sprite name="ui/digits/N">`. Throws UsageError outside
/// the sheet.
std::string DigitSpriteTag(int index);

/// The rich text of a count: the sign's tag and a blank, then the digits' tags (105 gives sign, 1, 0, 5;
/// 0 gives one tag for 0). Throws UsageError for a negative count.
std::string CountSpriteText(int count);

}  // namespace rewards
