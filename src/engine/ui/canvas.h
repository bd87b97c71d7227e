#pragma once
// The root of an interface. A canvas hangs in front of a camera and follows it every frame: its object
// sits at the camera's position, in front of the world, scaled so that one canvas pixel covers the same
// part of the screen whatever the window. Its rectangle is the screen's shape in canvas pixels: the
// reference resolution (720x1280) scaled by matching the width, the height or a blend of the two, so
// that a layout made for the reference fits uncut on every shape from 3:4 to 9:21.
//
// The canvas follows in the layout pass (before its widgets are laid out) and whenever Follow() is
// called; it needs a RectTransform on its object (added on create when missing).
#include <glm/glm.hpp>

#include "engine/scene/rect_transform.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"

#include "engine/render/scene_drawer.h"

namespace engine::ui {

/// Canvases are the drawer's interface roots.
using CanvasRoot = render::CanvasRoot;

class Canvas : public Component, public CanvasRoot, public LayoutController {
public:
    /// The camera to hang in front of; the first camera of the tree when unset.
    Ref<render::Camera> camera;
    glm::vec2 referenceResolution{720, 1280};
    /// 0 matches the width, 1 the height, between blends them; negative picks by shape: width on screens
    /// taller than the reference, height on wider ones, so the reference rectangle always fits.
    float matchWidthOrHeight = -1;
    int sortOrder = 0;
    /// How far in front of the camera's z the canvas sits (smaller z is nearer).
    float planeDistance = 100;

    /// Screen pixels per canvas pixel on a screen of that size.
    static float ScaleFactorFor(glm::vec2 screen, glm::vec2 reference, float match);
    /// Screen pixels per canvas pixel, as of the last follow.
    float scaleFactor() const { return scale_factor_; }
    /// The canvas size in canvas pixels, as of the last follow.
    glm::vec2 size() const { return size_; }
    /// The camera the canvas follows now (the set one, or the tree's first), or null.
    const render::Camera* resolvedCamera() const;

    /// Moves and scales the canvas to its camera and the runtime's screen now.
    void Follow();

    /// Screen pixels to canvas space (origin at the canvas centre, y up, canvas pixels) and back.
    glm::vec2 ScreenToCanvas(glm::vec2 pixel) const;
    glm::vec2 CanvasToScreen(glm::vec2 canvasPoint) const;

    // CanvasRoot
    int canvasSortOrder() const override { return sortOrder; }
    const render::Camera* viewCamera() const override { return resolvedCamera(); }
    Affine WorldToScreen(glm::vec2 screen) const override;

    // LayoutController
    void LayOutSelf() override { Follow(); }

    static void Describe(auto& s) {
        s.Field("camera", &Canvas::camera)
            .Field("referenceResolution", &Canvas::referenceResolution)
            .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
            .Field("sortOrder", &Canvas::sortOrder)
            .Field("planeDistance", &Canvas::planeDistance);
    }

protected:
    void OnCreate() override;
    bool wantsUpdate() const override { return false; }

private:
    mutable Ref<render::Camera> found_;
    float scale_factor_ = 1;
    glm::vec2 size_{720, 1280};
    glm::vec2 screen_{720, 1280};
};

}  // namespace engine::ui
