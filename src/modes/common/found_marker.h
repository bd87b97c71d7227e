#pragma once
// The mark a find leaves on the picture: a ring that pops up around the found thing, then swells and
// fades. Shared by the hidden-object levels and the spot-the-difference level.
#include <glm/glm.hpp>

namespace engine {
class Object;
class Runtime;
namespace render {
class SpriteRenderer;
}
}  // namespace engine

namespace modes {

/// The pixel size the marker's own picture is drawn for: a thing this big gets a marker at scale 1.
inline constexpr float kCorrectSpriteSize = 180;
/// The smallest marker scale, so that tiny things still get a ring one can see.
inline constexpr float kMinFoundMarkerScale = 0.3f;

/// The marker's scale for a found thing whose picture is `spritePixels` large: half its longer side over
/// kCorrectSpriteSize, at least kMinFoundMarkerScale.
float FoundMarkerScale(glm::vec2 spritePixels);

/// Timings of the marker's animation, in seconds.
inline constexpr float kFoundPopSeconds = 0.2f;
inline constexpr float kFoundFadeAt = 0.7f;
inline constexpr float kFoundFadeSeconds = 1.0f;
inline constexpr float kFoundSwell = 1.35f;
/// When the marker is taken away and the found thing goes back to its place among the others.
inline constexpr float kFoundMarkerSeconds = 1.8f;

/// Plays the marker's animation on `marker` (its scale and its renderer's alpha, when it has one): it pops
/// from 0 to `scale`, then swells to kFoundSwell times that while fading out. Bound to the marker; the
/// caller destroys the marker (kFoundMarkerSeconds after the find).
void PlayFoundMarker(engine::Runtime& runtime, engine::Object& marker, float scale);

}  // namespace modes
