#pragma once
// A dimming colour over its whole rectangle with holes cut in it (a tutorial pointing at one button).
// Holes are rectangles or circles given in screen pixels or in world units; the dim is drawn as
// triangles around them. Touches inside a hole pass through to what is beneath; elsewhere the layer
// takes them and handles their clicks itself, so they neither reach what is beneath nor rise to an
// ancestor (a tutorial's step that holds the layer must not be pressed through its dim). Holes should not
// overlap one another.
#include <utility>
#include <vector>

#include "engine/input/pointer_events.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

class DimLayer : public Graphic, public input::PointerClickHandler {
public:
    enum class Shape { Rect, Circle };
    enum class Space { Screen, World };
    struct Hole {
        Shape shape = Shape::Rect;
        Space space = Space::Screen;
        /// The centre: screen pixels (top-left origin) or world units.
        glm::vec2 center{0, 0};
        /// Rectangles: width and height; circles: the diameter in x. In pixels or world units.
        glm::vec2 size{100, 100};

        static void Describe(auto& s) {
            s.Field("shape", &Hole::shape)
                .Field("space", &Hole::space)
                .Field("center", &Hole::center)
                .Field("size", &Hole::size);
        }
    };

    DimLayer() { color = {0, 0, 0, 0.6f}; }

    std::vector<Hole> holes;
    /// Segments of a circle's edge.
    int circleSegments = 48;

    void ClearHoles() { holes.clear(); }
    void AddScreenCircle(glm::vec2 center, float radius) {
        holes.push_back({Shape::Circle, Space::Screen, center, {radius * 2, radius * 2}});
    }
    void AddWorldRect(glm::vec2 center, glm::vec2 size) { holes.push_back({Shape::Rect, Space::World, center, size}); }
    void AddWorldCircle(glm::vec2 center, float radius) {
        holes.push_back({Shape::Circle, Space::World, center, {radius * 2, radius * 2}});
    }

    static void Describe(auto& s) {
        s.template Inherit<Graphic>()
            .Field("holes", &DimLayer::holes)
            .Field("circleSegments", &DimLayer::circleSegments);
    }

    void OnPointerClick(input::PointerEvent& e) override { e.used = true; }

protected:
    void PopulateMesh(UiMesh& mesh, const Affine& localToScreen) const override;
    bool HitsLocal(glm::vec2 local, const Affine& localToScreen) const override;

private:
    struct LocalHole {
        Shape shape;
        glm::vec2 center;
        glm::vec2 half;  // half size; circles use x as the radius
        bool Contains(glm::vec2 p) const;
    };
    std::vector<LocalHole> LocalHoles(const Affine& localToScreen) const;
};

}  // namespace engine::ui

namespace engine {
template <class E>
struct EnumNames;
template <>
struct EnumNames<ui::DimLayer::Shape> {
    static constexpr std::pair<ui::DimLayer::Shape, const char*> values[] = {{ui::DimLayer::Shape::Rect, "Rect"},
                                                                             {ui::DimLayer::Shape::Circle, "Circle"}};
};
template <>
struct EnumNames<ui::DimLayer::Space> {
    static constexpr std::pair<ui::DimLayer::Space, const char*> values[] = {{ui::DimLayer::Space::Screen, "Screen"},
                                                                             {ui::DimLayer::Space::World, "World"}};
};
}  // namespace engine
