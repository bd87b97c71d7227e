#pragma once
// A runtime with a camera and a canvas, helpers to build widgets, and a small stand-in for the input
// dispatcher: hit tests go through PointerTarget (the last graphic drawn on top) and events rise to the
// first ancestor that handles them, as the real dispatcher does.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/input/pointer_events.h"
#include "engine/render/camera.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace engine::ui::uitest {

class UiFixture {
public:
    explicit UiFixture(glm::ivec2 screen = {720, 1280}) : runtime(Runtime::Options{.screen = screen}) {
        camera = &runtime.root().CreateChild("Camera").Add<render::Camera>();
        canvasObject = &runtime.root().CreateChild("Canvas");
        canvas = &canvasObject->Add<Canvas>();
    }

    /// A child with a rectangle: anchors, anchored position and size delta.
    Object& Widget(Object& parent, std::string name, glm::vec2 anchorMin, glm::vec2 anchorMax,
                   glm::vec2 position = {0, 0}, glm::vec2 sizeDelta = {100, 100}) {
        Object& o = parent.CreateChild(std::move(name));
        auto& rt = o.Add<RectTransform>();
        rt.SetAnchors(anchorMin, anchorMax);
        rt.SetAnchoredPosition(position);
        rt.SetSizeDelta(sizeDelta);
        return o;
    }
    Object& Widget(std::string name, glm::vec2 position, glm::vec2 size) {
        return Widget(*canvasObject, std::move(name), {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    }

    void Frame(float dt = 1.f / 60) { runtime.Step(dt); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    glm::vec2 screen() const { return const_cast<Runtime&>(runtime).screen(); }

    /// Screen pixel of a canvas point (canvas pixels from its centre, y up).
    glm::vec2 Px(glm::vec2 canvasPoint) const { return canvas->CanvasToScreen(canvasPoint); }

    /// The top-most graphic under a screen point: the last in tree order that takes the hit.
    Object* HitAt(glm::vec2 pixel) {
        Object* top = nullptr;
        for (auto* g : runtime.root().GetAllInChildren<Graphic>())
            if (g->HitsScreenPoint(pixel, screen())) top = &g->object();
        return top;
    }

    template <class H>
    static H* Handler(Object* from) {
        for (Object* o = from; o; o = o->parent())
            for (const auto& c : o->components())
                if (c->activeAndEnabled())
                    if (auto* h = dynamic_cast<H*>(c.get())) return h;
        return nullptr;
    }

    /// A touch that goes down at `from`, moves to `to` in `steps` frames and lifts, as the dispatcher
    /// sends it: drags start past a 10 px threshold, a click needs no drag.
    void Touch(glm::vec2 from, glm::vec2 to, int steps = 6) {
        input::PointerEvent e;
        e.position = e.pressPosition = from;
        e.hit = HitAt(from);
        if (auto* h = Handler<input::PointerDownHandler>(e.hit)) h->OnPointerDown(e);
        input::BeginDragHandler* dragger = nullptr;
        Object* dragTarget = nullptr;
        for (int i = 1; i <= steps; ++i) {
            glm::vec2 p = from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps));
            e.delta = p - e.position;
            e.position = p;
            if (!e.dragging && glm::length(p - from) > 10) {
                e.dragging = true;
                dragTarget = FirstWith<input::BeginDragHandler>(e.hit);
                if ((dragger = Handler<input::BeginDragHandler>(dragTarget))) dragger->OnBeginDrag(e);
            } else if (e.dragging) {
                if (auto* d = Handler<input::DragHandler>(dragTarget)) d->OnDrag(e);
            }
            Frame();
        }
        e.delta = {0, 0};
        if (auto* h = Handler<input::PointerUpHandler>(e.hit)) h->OnPointerUp(e);
        if (e.dragging) {
            if (auto* d = Handler<input::EndDragHandler>(dragTarget)) d->OnEndDrag(e);
        } else if (HitAt(e.position) == e.hit) {
            if (auto* c = Handler<input::PointerClickHandler>(e.hit)) c->OnPointerClick(e);
        }
    }
    void Tap(glm::vec2 at) { Touch(at, at, 1); }

    Runtime runtime;
    render::Camera* camera;
    Object* canvasObject;
    Canvas* canvas;

private:
    template <class H>
    static Object* FirstWith(Object* from) {
        H* h = Handler<H>(from);
        return h ? &dynamic_cast<Component*>(h)->object() : nullptr;
    }
};

}  // namespace engine::ui::uitest
