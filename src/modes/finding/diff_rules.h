#pragma once
// The arithmetic of a spot-the-difference level, apart from the screen that uses it: how far the two
// copies may be panned at a zoom, how a pinch zooms them, how large a found marker is, and how the
// bottom bar's progress is figured and eased.
#include <algorithm>

#include <glm/glm.hpp>

namespace modes {

/// Pan limits per unit of zoom above the resting scale: a copy drawn at scale 1 may move this far off
/// centre in each direction, so the frame never shows past the picture's edge.
inline constexpr glm::vec2 kDiffPanLimits{6.2f, 3.4f};
/// The copies' zoom range; at the resting scale (the smallest) the whole picture fills its frame.
inline constexpr float kDiffMinScale = 0.5f;
inline constexpr float kDiffMaxScale = 1.0f;
/// A spot-the-difference found marker's ring is this many pixels across at scale 1.
inline constexpr float kDiffCorrectSpriteSize = 100;
/// How fast the progress slider climbs, in fractions of the bar per second.
inline constexpr float kProgressRisePerSecond = 0.2f;

/// The copy's position kept inside the limits for its scale (at the resting scale it stays centred).
inline glm::vec2 ClampCopyPosition(glm::vec2 position, float scale, glm::vec2 limits = kDiffPanLimits) {
    glm::vec2 b = glm::max(limits * (scale - kDiffMinScale), glm::vec2(0));
    return glm::clamp(position, -b, b);
}

/// The copies' scale during a pinch that began at `startScale` with the fingers `startDistance` apart.
inline float PinchScale(float startScale, float distance, float startDistance) {
    if (startDistance <= 0) return std::clamp(startScale, kDiffMinScale, kDiffMaxScale);
    return std::clamp(startScale * distance / startDistance, kDiffMinScale, kDiffMaxScale);
}

/// The found marker's scale for a difference whose sprite measures `spritePixels`: the ring goes round it.
inline float DiffMarkerScale(glm::vec2 spritePixels) {
    return std::max(spritePixels.x, spritePixels.y) / kDiffCorrectSpriteSize;
}

/// Found over total, 0..1; a level with nothing to find shows an empty bar.
inline float ProgressOf(int found, int total) {
    if (total <= 0) return 0;
    return std::clamp(static_cast<float>(found) / static_cast<float>(total), 0.f, 1.f);
}

/// The slider one frame on: it climbs towards the progress at kProgressRisePerSecond and never passes it;
/// a lower progress sets it down at once.
inline float StepProgressSlider(float shown, float progress, float dt) {
    if (progress <= shown) return progress;
    return std::min(shown + kProgressRisePerSecond * dt, progress);
}

}  // namespace modes
