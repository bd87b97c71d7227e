#include "engine/ui/canvas.h"

#include <cmath>

#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/rect_utility.h"

namespace engine::ui {

float Canvas::ScaleFactorFor(glm::vec2 screen, glm::vec2 reference, float match) {
    if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1;
    if (match < 0) match = screen.x / screen.y < reference.x / reference.y ? 0.f : 1.f;
    match = std::min(match, 1.f);
    // Blend in log space, so that half way between matching width and height is the geometric mean.
    float w = std::log2(screen.x / reference.x), h = std::log2(screen.y / reference.y);
    return std::exp2(w + (h - w) * match);
}

void Canvas::OnCreate() {
    auto* rt = Get<RectTransform>();
    if (!rt) rt = &object().Add<RectTransform>();
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetPivot({0.5f, 0.5f});
    Follow();
}

const render::Camera* Canvas::resolvedCamera() const {
    if (auto* c = camera.get()) return c;
    if (auto* c = found_.get()) return c;
    Object* o = &object();
    if (!o->tree()) return nullptr;
    found_ = Ref<render::Camera>(o->tree()->root().GetInChildren<render::Camera>());
    return found_.get();
}

Affine Canvas::WorldToScreen(glm::vec2 screen) const {
    return ViewAffine(resolvedCamera(), screen);
}

void Canvas::Follow() {
    screen_ = ScreenSizeOf(object());
    const render::Camera* cam = resolvedCamera();
    scale_factor_ = ScaleFactorFor(screen_, referenceResolution, matchWidthOrHeight);
    size_ = screen_ / scale_factor_;

    // One screen pixel in world units, from the camera's view.
    Affine view = ViewAffine(cam, screen_);
    float worldPerPixel = 1.0f / glm::length(view.x);
    float scale = scale_factor_ * worldPerPixel;
    glm::vec2 camPos = cam ? cam->object().WorldPosition() : glm::vec2{0, 0};
    float camZ = cam ? cam->object().WorldZ() : 0.f;

    // The rectangle's own Apply keeps the object where the anchored position says, so aim through it.
    Object& o = object();
    glm::vec2 local = camPos;
    float parentZ = 0;
    if (Object* p = o.parent()) {
        local = p->World().Inverse().Apply(camPos);
        parentZ = p->WorldZ();
        glm::vec2 ps = p->World().Scale();
        if (ps.x > 0 && ps.y > 0) scale /= ps.y;
    }
    auto& rt = object().Require<RectTransform>();
    if (rt.sizeDelta() != size_) rt.SetSizeDelta(size_);
    if (rt.anchoredPosition() != local) rt.SetAnchoredPosition(local);
    float z = camZ - planeDistance - parentZ;
    if (o.local().z != z) o.SetZ(z);
    glm::vec3 s{scale, scale, 1};
    if (o.local().scale != s) o.SetScale(s);
}

glm::vec2 Canvas::ScreenToCanvas(glm::vec2 pixel) const {
    glm::vec2 local;
    ScreenPointToLocal(object().Require<RectTransform>(), resolvedCamera(), pixel, screen_, local);
    // The pivot is at the centre, so local space is canvas space.
    return local;
}

glm::vec2 Canvas::CanvasToScreen(glm::vec2 canvasPoint) const {
    return (WorldToScreen(screen_) * object().World()).Apply(canvasPoint);
}

}  // namespace engine::ui
