#pragma once
// Components that put something on the screen. World drawables (sprites, particles) are drawn by each
// camera sorted by sortingOrder, then farther z first, then tree order; interface drawables under a
// canvas are drawn in tree order after the world, canvases by their own sort order.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/draw_list.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace engine::render {

/// A colour in 0..1 as bytes (clamped, rounded).
glm::u8vec4 ColorBytes(glm::vec4 c);

/// What a drawable needs while drawing: the list, the world-to-screen map and the inherited opacity.
struct DrawContext {
    DrawList& list;
    Affine worldToScreen;  // world units to screen pixels
    glm::vec2 screen;      // screen size in pixels
    float alpha = 1;       // product of the transparency groups above
    std::uint64_t frame = 0;

    /// A world point in screen pixels.
    glm::vec2 ToScreen(glm::vec2 world) const { return worldToScreen.Apply(world); }
    /// Colour with the inherited opacity applied, as bytes.
    glm::u8vec4 Color(glm::vec4 c) const;
};

class Drawable : public Component {
public:
    int sortingOrder = 0;
    /// Adds this drawable's triangles. Called only while active and enabled.
    virtual void Draw(DrawContext& ctx) = 0;

protected:
    bool wantsUpdate() const override { return false; }
};

/// Marks a subtree whose drawables clip to a screen rectangle (scroll views, masks, a spot-the-difference
/// frame). The rectangle is asked for while drawing.
class Clipper {
public:
    virtual ~Clipper() = default;
    virtual ClipRect ClipRectOnScreen(const DrawContext& ctx) const = 0;
};

/// Marks a subtree whose opacity multiplies everything drawn below it.
class AlphaGroup {
public:
    virtual ~AlphaGroup() = default;
    virtual float groupAlpha() const = 0;
};

}  // namespace engine::render
