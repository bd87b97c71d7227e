#pragma once
// Turns the tree into a frame's DrawList. For each active camera by ascending depth: the world
// drawables, by sortingOrder, then farther z first (larger world z is farther), then tree order; then
// the canvases that hang in front of that camera, by sort order, each drawing its drawables in tree
// order. Canvases with no camera are drawn last, over everything, in screen pixels.
//
// Inactive objects and disabled drawables are skipped. A Clipper on an object (or an ancestor) clips
// its subtree, itself included, to its screen rectangle; an AlphaGroup multiplies the opacity of its
// subtree. Markers on disabled components do nothing.
#include <cstdint>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/camera.h"
#include "engine/render/drawable.h"

namespace engine {
class Object;
}

namespace engine::render {

/// Marks an object as the root of an interface canvas. A canvas nested in another canvas is drawn as
/// part of the outer one, in tree order.
class CanvasRoot {
public:
    virtual ~CanvasRoot() = default;
    /// Canvases draw in ascending sort order (tree order among equals).
    virtual int canvasSortOrder() const = 0;
    /// The camera the canvas hangs in front of: it is drawn right after that camera's world. Null: it
    /// is drawn after every camera, over everything.
    virtual const Camera* viewCamera() const = 0;
    /// World to screen pixels for the canvas's drawables on a screen of that size. By default the view
    /// camera's map, or with no camera, world units as screen pixels (y up from the bottom left).
    virtual Affine WorldToScreen(glm::vec2 screen) const;
};

class SceneDrawer {
public:
    /// Clears `list` and fills it with what the tree under `root` shows on a screen of `screen` pixels.
    /// Returns the background of the first camera that clears, or nothing when no camera draws.
    /// Drawables' Draw runs here, on the calling (main) thread.
    std::optional<glm::vec4> Draw(Object& root, glm::vec2 screen, DrawList& list, std::uint64_t frame = 0);

private:
    struct Item {
        Drawable* drawable;
        float z;
        std::optional<ClipRect> clip;
        float alpha;
    };
    struct Canvas {
        Object* object;
        const CanvasRoot* root;
    };
    struct State {
        std::optional<ClipRect> clip;
        float alpha = 1;
    };

    void Gather(Object& o);
    void Walk(Object& o, State state, bool world, const DrawContext& ctx);
    void Emit(DrawList& list, const Affine& worldToScreen, glm::vec2 screen, std::uint64_t frame);

    std::vector<const Camera*> cameras_;
    std::vector<Canvas> canvases_;
    std::vector<Item> items_;
};

}  // namespace engine::render
