/*
 * Builds one affine map from world units to screen pixels and derives the other conversions from
 * it, by applying it, inverting it or joining it to an object's world transform. The short form of
 * ScreenPointToLocal looks up the canvas camera and the runtime's screen size, then calls the full
 * form. Nothing is kept between calls.
 */
#include "engine/ui/rect_utility.h"

#include "engine/render/camera.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas.h"

namespace engine::ui {

namespace {
constexpr float kDefaultHalfHeight = 6.4f;  // what a camera shows before anyone sets its size
}

Affine ViewAffine(const render::Camera* camera, glm::vec2 screen) {
    if (camera) return camera->WorldToScreenAffine(screen);
    // On a 720 by 1280 screen s is 640 / 6.4 = 100, so world {1, 2} lands on pixel {460, 440}; the
    // negative y scale turns y up into y down.
    float s = screen.y * 0.5f / kDefaultHalfHeight;
    return {{s, 0}, {0, -s}, screen * 0.5f};
}

glm::vec2 ScreenPointToWorld(const render::Camera* camera, glm::vec2 pixel, glm::vec2 screen) {
    return ViewAffine(camera, screen).Inverse().Apply(pixel);
}

glm::vec2 WorldToScreen(const render::Camera* camera, glm::vec2 world, glm::vec2 screen) {
    return ViewAffine(camera, screen).Apply(world);
}

bool ScreenPointToLocal(const RectTransform& rect, const render::Camera* camera, glm::vec2 pixel, glm::vec2 screen,
                        glm::vec2& local) {
    // The right-hand map applies first: local to world, then world to screen.
    Affine toScreen = ViewAffine(camera, screen) * rect.object().World();
    // A zero determinant has no inverse, so `local` is left untouched and callers must check the
    // result before using it.
    if (toScreen.Determinant() == 0) return false;
    local = toScreen.Inverse().Apply(pixel);
    return true;
}

const render::Camera* InterfaceCamera(const Object& o) {
    auto* canvas = o.GetInParent<Canvas>();
    return canvas ? canvas->resolvedCamera() : nullptr;
}

glm::vec2 ScreenSizeOf(const Object& o) {
    if (o.tree() && o.tree()->runtime()) return o.tree()->runtime()->screen();
    return {720, 1280};
}

bool ScreenPointToLocal(const RectTransform& rect, glm::vec2 pixel, glm::vec2& local) {
    const Object& o = rect.object();
    return ScreenPointToLocal(rect, InterfaceCamera(o), pixel, ScreenSizeOf(o), local);
}

}  // namespace engine::ui
