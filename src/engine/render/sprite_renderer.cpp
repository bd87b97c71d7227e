/*
 * Draws an object's sprite into the frame's draw list, working out its local rectangle and
 * skipping it when off screen.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/sprite_mesh.h"
#include "engine/scene/object.h"

namespace engine::render {

Rect SpriteRenderer::localBounds() const {
    if (!sprite) return {};
    bool sliced = drawMode == SpriteDrawMode::Sliced && size.x > 0 && size.y > 0;
    glm::vec2 s = sliced ? size : sprite->worldSize();
    // Puts the pivot on the origin: a 2 by 1 rectangle with pivot 0.5, 0.5 starts at -1, -0.5.
    return {-s * sprite->pivot, s};
}

void SpriteRenderer::Draw(DrawContext& ctx) {
    if (!sprite || !sprite->texture || color.a <= 0) return;
    Affine toScreen = ctx.worldToScreen * object().World();
    Rect r = localBounds();
    if (OffScreen(toScreen, r, ctx.screen)) return;
    // Must stay the same test as in localBounds, which sized r.
    if (drawMode == SpriteDrawMode::Sliced && size.x > 0 && size.y > 0)
        AddSlicedSprite(ctx.list, *sprite, toScreen, r, 0.01f, ctx.Color(color));
    else
        AddSprite(ctx.list, *sprite, toScreen, r, ctx.Color(color), flipX, flipY);
}

}  // namespace engine::render
