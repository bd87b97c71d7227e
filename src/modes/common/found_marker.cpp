/*
 * Sizes the ring for a found thing and plays its pop, swell and fade as one sequence bound to the
 * marker's lifetime.
 */
#include "modes/common/found_marker.h"

#include <algorithm>

#include "engine/anim/tween.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"

namespace modes {

float FoundMarkerScale(glm::vec2 spritePixels) {
    // A picture of 360 by 200 gives 360 * 0.5 / 180 = 1; one 90 wide and high gives 0.25, raised
    // to 0.3.
    return std::max(std::max(spritePixels.x, spritePixels.y) * 0.5f / kCorrectSpriteSize, kMinFoundMarkerScale);
}

void PlayFoundMarker(engine::Runtime& runtime, engine::Object& marker, float scale) {
    engine::Tweens& tweens = engine::Tweens::Of(runtime);
    marker.SetScale(0.f);
    engine::Sequence seq = tweens.MakeSequence(marker.lifetime());
    seq.Append(tweens.Scale(marker, scale, kFoundPopSeconds).SetEase(engine::Ease::OutBack));
    // The pop ends at 0.2, so the ring rests until 0.7; swell and fade then overlap and end at
    // 1.7, within kFoundMarkerSeconds.
    seq.Insert(kFoundFadeAt, tweens.Scale(marker, scale * kFoundSwell, kFoundFadeSeconds)
                                 .From(glm::vec3(scale, scale, scale))
                                 .SetEase(engine::Ease::OutCubic));
    if (auto* sprite = marker.GetInChildren<engine::render::SpriteRenderer>())
        seq.Insert(kFoundFadeAt, tweens.Fade(*sprite, 0, kFoundFadeSeconds).SetEase(engine::Ease::OutCubic));
}

}  // namespace modes
