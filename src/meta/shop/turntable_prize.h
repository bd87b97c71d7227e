#pragma once
// The lucky turntable's arithmetic: which prize a draw gives, where on the wheel it lies, and how far the
// wheel turns to land there. The wheel art draws the six prizes at these angles.
#include <array>

#include "data/rules/items.h"

namespace meta {

/// One segment of the wheel. Angles are degrees measured the way the wheel turns (clockwise on screen,
/// counted from the pointer at the top).
struct TurntablePrize {
    /// Draws below this value (out of 100) give this prize, unless an earlier row took them.
    float below = 0;
    data::ItemType type = data::ItemType::Key;
    int count = 0;
    float segmentStart = 0;
    float segmentEnd = 0;
};

/// The prize rows in draw order; the last row takes everything from 99.5 up, 100 included.
inline constexpr std::array<TurntablePrize, 6> kTurntablePrizes{{
    {40, data::ItemType::Key, 1, 120, 180},
    {84, data::ItemType::Timer, 1, 240, 300},
    {87, data::ItemType::Key, 2, 300, 360},
    {94, data::ItemType::Timer, 3, 60, 120},
    {99.5f, data::ItemType::Hammer, 1, 180, 240},
    {101, data::ItemType::Key, 5, 0, 60},
}};

/// Whole turns a spin makes before it settles, at least and at most.
inline constexpr int kMinSpinTurns = 3;
inline constexpr int kMaxSpinTurns = 9;

/// The row of a draw v in [0, 100].
const TurntablePrize& TurntablePrizeFor(float itemValue);

/// An angle inside [start + padding, end - padding], at share `u` (0..1) of the way.
float PaddedAngle(float startAngle, float endAngle, float padding, float u);

/// The whole turn of a spin: `turns` full turns, then the landing angle.
inline float TotalTurn(float landingAngle, int turns) {
    return landingAngle + static_cast<float>(turns) * 360.f;
}

}  // namespace meta
