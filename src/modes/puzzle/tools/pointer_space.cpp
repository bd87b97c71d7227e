/*
 * Maps points between the screen, the world and an object's own units, and tells which area an
 * object marks and whether it takes touches. Both world conversions go through ViewCameraOf, and
 * ScreenToLocal builds on ScreenToWorld by undoing the object's world transform. Nothing is
 * cached, so results follow the tree as it stands at the call.
 */
#include "modes/puzzle/tools/pointer_space.h"

#include "engine/input/touches.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/camera.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_utility.h"

namespace modes::TovikToolScripts {

namespace {

const engine::Object* TreeRoot(const engine::Object& o) {
    const engine::Object* top = &o;
    while (top->parent()) top = top->parent();
    return top;
}

}  // namespace

const engine::render::Camera* ViewCameraOf(const engine::Object& o) {
    if (o.GetInParent<engine::ui::Canvas>()) return engine::ui::InterfaceCamera(o);
    // The search starts at the top of the tree, so an object finds a camera that is no ancestor or
    // child of its own.
    return TreeRoot(o)->GetInChildren<engine::render::Camera>();
}

glm::vec2 ScreenToWorld(const engine::Object& o, glm::vec2 pixel) {
    return engine::ui::ScreenPointToWorld(ViewCameraOf(o), pixel, engine::ui::ScreenSizeOf(o));
}

glm::vec2 WorldToScreen(const engine::Object& o, glm::vec2 world) {
    return engine::ui::WorldToScreen(ViewCameraOf(o), world, engine::ui::ScreenSizeOf(o));
}

std::optional<glm::vec2> ScreenToLocal(const engine::Object& o, glm::vec2 pixel) {
    const engine::Affine& world = o.World();
    // A flattened transform has no inverse, so this must come before Inverse().
    if (world.Determinant() == 0) return std::nullopt;
    return world.Inverse().Apply(ScreenToWorld(o, pixel));
}

glm::vec2 PointerPosition(engine::Runtime& runtime) {
    return engine::input::Touches::Of(runtime).pointerPosition();
}

std::optional<engine::Rect> LocalArea(const engine::Object& o) {
    if (auto* rect = o.Get<engine::RectTransform>()) return rect->rect();
    // A box is given by its centre and a Rect by its lowest corner: offset (0, 0) with size (2, 1)
    // starts at (-1, -0.5).
    if (auto* box = o.Get<engine::physics::BoxCollider2D>())
        return engine::Rect{box->offset - box->size * 0.5f, box->size};
    return std::nullopt;
}

bool TakesHits(const engine::Object& o) {
    // A graphic decides alone here; colliders count only on objects without one.
    if (auto* graphic = o.Get<engine::ui::Graphic>()) return graphic->raycastTarget;
    for (const auto& c : o.components())
        if (auto* collider = dynamic_cast<engine::physics::Collider2D*>(c.get()); collider && collider->enabled())
            return true;
    return false;
}

void SetTakesHits(engine::Object& o, bool takes) {
    if (auto* graphic = o.Get<engine::ui::Graphic>()) graphic->raycastTarget = takes;
    // Earlier collider states are not remembered, so passing true also enables one that was
    // disabled beforehand.
    for (const auto& c : o.components())
        if (auto* collider = dynamic_cast<engine::physics::Collider2D*>(c.get())) collider->SetEnabled(takes);
}

glm::vec3 WorldPoint3(const engine::Object& o) {
    return {o.WorldPosition(), o.WorldZ()};
}

}  // namespace modes::TovikToolScripts
