/*
 * Walks the prize rows in order to turn a draw into a wheel segment, and blends between a
 * segment's padded edges.
 */
#include "meta/shop/turntable_prize.h"

namespace meta {

const TurntablePrize& TurntablePrizeFor(float itemValue) {
    // The comparison is strict, so a draw of exactly 40 passes the first row and takes the second.
    for (const TurntablePrize& row : kTurntablePrizes)
        if (itemValue < row.below) return row;
    return kTurntablePrizes.back();
}

float PaddedAngle(float startAngle, float endAngle, float padding, float u) {
    const float lo = startAngle + padding, hi = endAngle - padding;
    return lo + (hi - lo) * u;
}

}  // namespace meta
