#pragma once
// A sprite in the world: drawn at its authored size (100 authored px = 1 world unit) around the
// sprite's pivot, or nine-sliced to `size` (world units) when drawMode is Sliced.
#include <glm/glm.hpp>

#include "engine/render/animatable.h"
#include "engine/render/drawable.h"
#include "engine/render/sprite_source.h"
#include "engine/scene/rect_transform.h"

namespace engine::render {

enum class SpriteDrawMode { Simple, Sliced };

class SpriteRenderer : public Drawable, public Colored, public SpriteTarget {
public:
    SpritePtr sprite;
    glm::vec4 color{1, 1, 1, 1};
    glm::vec4 GetColor() const override { return color; }
    void SetColor(glm::vec4 c) override { color = c; }
    void SwapSprite(const SpritePtr& s) override { sprite = s; }
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    /// The drawn size in world units when sliced; zero means the sprite's own size.
    glm::vec2 size{0, 0};

    void Draw(DrawContext& ctx) override;
    /// The drawn rectangle in the object's local units (world units before the object's scale).
    Rect localBounds() const;

    static void Describe(auto& s) {
        s.Field("sprite", &SpriteRenderer::sprite)
            .Field("color", &SpriteRenderer::color)
            .Field("flipX", &SpriteRenderer::flipX)
            .Field("flipY", &SpriteRenderer::flipY)
            .Field("sortingOrder", &SpriteRenderer::sortingOrder)
            .Field("drawMode", &SpriteRenderer::drawMode)
            .Field("size", &SpriteRenderer::size);
    }
};

}  // namespace engine::render

namespace engine {
template <>
struct EnumNames<render::SpriteDrawMode> {
    static constexpr std::pair<render::SpriteDrawMode, const char*> values[] = {
        {render::SpriteDrawMode::Simple, "Simple"}, {render::SpriteDrawMode::Sliced, "Sliced"}};
};
}  // namespace engine
