#pragma once
// Sprite geometry shared by world sprites and interface images: a sprite stretched over a rectangle,
// or nine-sliced so that its corners keep their authored size while the edges and middle stretch.
#include <glm/glm.hpp>

#include "engine/render/draw_list.h"
#include "engine/render/texture.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/transform.h"

namespace engine::render {

/// Adds the sprite stretched over `rect` (local units, y up), mapped to the screen by `localToScreen`.
/// The sprite's texture is kept alive by the list.
void AddSprite(DrawList& list, const Sprite& sprite, const Affine& localToScreen, const Rect& rect, glm::u8vec4 color,
               bool flipX = false, bool flipY = false);

/// The edges of a nine-slice over `rect`: four column and four row positions in local units, and the
/// texture coordinates that go with them between uvMin and uvMax (the sprite's corners). When the
/// rectangle is smaller than the borders, they shrink in proportion so that they meet.
struct SliceGrid {
    float xs[4], ys[4], us[4], vs[4];
};
SliceGrid SliceSprite(const Sprite& sprite, const Rect& rect, float borderScale, glm::vec2 uvMin, glm::vec2 uvMax);

/// Adds the sprite nine-sliced over `rect`. `borderScale` is local units per authored pixel (0.01 for
/// world sprites, 1 for canvas pixels). When the rectangle is smaller than the borders, the borders
/// shrink in proportion so that they meet. A sprite without a border is drawn stretched.
void AddSlicedSprite(DrawList& list, const Sprite& sprite, const Affine& localToScreen, const Rect& rect,
                     float borderScale, glm::u8vec4 color);

/// Whether a rectangle mapped to the screen misses the screen entirely (cheap culling).
bool OffScreen(const Affine& localToScreen, const Rect& rect, glm::vec2 screen);

}  // namespace engine::render
