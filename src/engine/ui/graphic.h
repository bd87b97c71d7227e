#pragma once
// The base of every widget that draws: a colour, a mesh built in its rectangle's local space, and hit
// tests through its RectTransform and its canvas's camera. Hits are refused when the graphic is off,
// when raycastTarget is off, or when a RaycastFilter on the object or above it (a canvas group that does
// not block, a mask or scroll view the point is outside of) says no.
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/input/pointer_events.h"
#include "engine/render/animatable.h"
#include "engine/render/drawable.h"
#include "engine/scene/rect_transform.h"

namespace engine::ui {

class Canvas;

/// Triangles in a rectangle's local space; uv over the texture, colour multiplies the graphic's colour.
struct UiMesh {
    struct Vertex {
        glm::vec2 pos;
        glm::vec2 uv{0, 0};
        glm::vec4 color{1, 1, 1, 1};
    };
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    /// A quad from corners (bottom left, top left, top right, bottom right) and their uvs.
    void AddQuad(const glm::vec2 pos[4], const glm::vec2 uv[4]);
    /// An axis-aligned quad with uvs laid over it linearly.
    void AddRect(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax);
    /// Total area of the triangles (for checks and tests).
    float Area() const;
};

/// Something on a graphic's object or above it that can refuse a hit at a world point.
class RaycastFilter {
public:
    virtual ~RaycastFilter() = default;
    virtual bool PassesHit(glm::vec2 world) const = 0;
};

class Graphic : public render::Drawable, public input::PointerTarget, public Colored {
public:
    glm::vec4 color{1, 1, 1, 1};
    glm::vec4 GetColor() const override { return color; }
    void SetColor(glm::vec4 c) override { color = c; }
    /// Whether this graphic takes touches (and so hides what is beneath it from them).
    bool raycastTarget = true;

    /// A multiplier over the colour that transitions set (pressed, disabled) without touching `color`.
    void SetTint(glm::vec4 tint) { tint_ = tint; }
    glm::vec4 tint() const { return tint_; }

    RectTransform& rectTransform() const;
    /// The nearest canvas above (or on) the object, or null.
    Canvas* canvas() const;

    /// Builds the mesh as it would be drawn now, in local space (on a screen of that size).
    void BuildMesh(UiMesh& mesh, glm::vec2 screen) const;

    void Draw(render::DrawContext& ctx) override;
    bool HitsScreenPoint(glm::vec2 pixel, glm::vec2 screen) const override;
    bool isInterface() const override { return true; }

    static void Describe(auto& s) {
        s.Field("color", &Graphic::color)
            .Field("raycastTarget", &Graphic::raycastTarget)
            .Custom("sortingOrder", [](auto& g, const auto& n, auto&) { g.sortingOrder = n.AsInt(); });
    }

protected:
    void OnCreate() override;

    /// Fills the mesh in local space; `localToScreen` maps local units to screen pixels. The default is
    /// the whole rectangle in plain colour.
    virtual void PopulateMesh(UiMesh& mesh, const Affine& localToScreen) const;
    /// The texture drawn, or null for plain colour.
    virtual std::shared_ptr<render::Texture> mainTexture() const { return nullptr; }
    /// Whether a local point takes the hit; the default is the whole rectangle.
    virtual bool HitsLocal(glm::vec2 local, const Affine& localToScreen) const;

private:
    Affine LocalToScreen(glm::vec2 screen) const;

    glm::vec4 tint_{1, 1, 1, 1};
    mutable UiMesh scratch_;
};

}  // namespace engine::ui
