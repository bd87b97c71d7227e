/*
 * Dims the screen except for one or two holes and waits for a click on an object with the
 * requested name. ShowTip finds the runtime's panel and passes the request to Show, which stores
 * the name and action and starts the masks scaling onto their places. Follow copies the masks into
 * the layer's holes in the late pass. A matching click closes the panel and then runs the action,
 * while a scene change drops the request through Close.
 */
#include "framework/widgets/tip_panel_script.h"

#include <algorithm>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/core/log.h"
#include "engine/input/event_dispatcher.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"
#include "framework/widgets/instance_slot.h"
#include "framework/widgets/mask_panel_script.h"
#include "framework/widgets/scene_change.h"

namespace framework {

namespace {

/// World pixels per world unit, for masks outside a canvas.
constexpr float kPixelsPerUnit = 100;

/// The world rectangle a mask covers now: centre and size.
std::pair<glm::vec2, glm::vec2> MaskWorldRect(const engine::Object& mask) {
    if (auto* rect = mask.Get<engine::RectTransform>()) {
        glm::vec2 c[4];
        rect->WorldCorners(c);
        // Corners 0 and 2 are taken as opposite ones: their midpoint is the centre, and abs keeps
        // the size positive for a flipped mask.
        return {(c[0] + c[2]) * 0.5f, glm::abs(c[2] - c[0])};
    }
    // A mask at world scale 1 covers kMaskPixels / 100 world units a side.
    return {mask.WorldPosition(), mask.World().Scale() * (TipPanelScript::kMaskPixels / kPixelsPerUnit)};
}

}  // namespace

TipPanelScript* TipPanelScript::Instance(engine::Runtime& runtime) {
    return InstanceSlot<TipPanelScript>::Get(runtime);
}

bool TipPanelScript::ShowTip(engine::Runtime& runtime, glm::vec3 pos, glm::vec2 size, std::string target,
                             ClickAction clickAction) {
    TipPanelScript* tip = Instance(runtime);
    // With no panel the request is dropped: the action will not run, and false tells the caller
    // so.
    if (!tip) {
        engine::log::Warn("没有提示面板：{}", target);
        return false;
    }
    // The null second position asks for a single hole.
    tip->Show(pos, nullptr, size, std::move(target), std::move(clickAction));
    return true;
}

bool TipPanelScript::ShowTip(engine::Runtime& runtime, glm::vec3 pos, glm::vec3 pos2, glm::vec2 size,
                             std::string target, ClickAction clickAction) {
    TipPanelScript* tip = Instance(runtime);
    if (!tip) {
        engine::log::Warn("没有提示面板：{}", target);
        return false;
    }
    tip->Show(pos, &pos2, size, std::move(target), std::move(clickAction));
    return true;
}

void TipPanelScript::OnCreate() {
    InstanceSlot<TipPanelScript>::Set(runtime(), *this);
    // After layout and the tweens, before drawing: the holes show where the masks are this frame.
    runtime().AddPass(
        engine::Runtime::Phase::Late, [this](const engine::FrameTime&) { Follow(); }, lifetime());
    OnSceneChangeBegins(runtime(), lifetime(), [this] { Close(); });
    object().SetActive(false);
}

void TipPanelScript::Close() {
    // A scene change while the panel is hidden has nothing to end.
    if (!object().activeSelf()) return;
    engine::Tweens& tweens = engine::Tweens::Of(runtime());
    for (const auto& mask : {mask1, mask2})
        if (engine::Object* m = mask.get()) tweens.KillTweensOf(*m);
    if (auto* dim = background.get()) tweens.KillTweensOf(dim->object());  // a fade-out and its action
    targetName.clear();
    clickAction = nullptr;
    object().SetActive(false);
}

void TipPanelScript::OnDestroy() {
    InstanceSlot<TipPanelScript>::Drop(runtime(), *this);
}

void TipPanelScript::Show(glm::vec3 pos, const glm::vec3* pos2, glm::vec2 size, std::string target,
                          ClickAction action) {
    targetName = std::move(target);
    clickAction = std::move(action);
    // Must come before the Follow call below, which does nothing while the object is inactive.
    object().SetActive(true);
    engine::Tweens& tweens = engine::Tweens::Of(runtime());
    if (auto* dim = background.get()) {
        tweens.KillTweensOf(dim->object());  // a fade-out of the previous request
        glm::vec4 c = dim->GetColor();
        // A fade-out cut short leaves a lowered alpha, so it is put back; the layer's own colour
        // is kept.
        dim->SetColor({c.r, c.g, c.b, kDimAlpha});
    }
    mask1->SetActive(true);
    // A second mask left over from an earlier request is switched off here, and Follow then skips
    // it.
    if (mask2) mask2->SetActive(pos2 != nullptr);
    Open(*mask1, pos, size, pos2 == nullptr);
    if (pos2) Open(*mask2, *pos2, size, true);
    // Places the holes at once instead of waiting for the next late pass.
    Follow();
}

void TipPanelScript::Open(engine::Object& mask, glm::vec3 pos, glm::vec2 size, bool last) {
    engine::Tweens& tweens = engine::Tweens::Of(runtime());
    tweens.KillTweensOf(mask);
    mask.SetWorldPosition({pos.x, pos.y});
    // A scale of 1 stands for kMaskPixels, so the mask starts as tall as the screen. A size.x of
    // twice kMaskPixels ends at an x scale of 2.
    const float from = runtime().screen().y / kMaskPixels;
    mask.SetScale(from);
    engine::Tween t = tweens.Scale(mask, glm::vec3(size.x / kMaskPixels, size.y / kMaskPixels, 1), kOpenSeconds)
                          .From(glm::vec3(from));
    // Only one mask reports completion, so a request with two holes lifts the input mask once.
    if (last)
        t.OnComplete([this] {
            if (MaskPanelScript* m = MaskPanelScript::Instance(runtime())) m->ShowMask(false);
        });
}

void TipPanelScript::Follow() {
    engine::ui::DimLayer* dim = background.get();
    // The late pass stays registered while the panel is hidden, hence the activity test.
    if (!dim || !object().activeInHierarchy()) return;
    dim->ClearHoles();
    for (const auto& ref : {mask1, mask2}) {
        engine::Object* mask = ref.get();
        if (!mask || !mask->activeInHierarchy()) continue;
        auto [center, extent] = MaskWorldRect(*mask);
        // A circle takes the longer side: an extent of 3 by 2 becomes 3 by 3.
        if (cutout == engine::ui::DimLayer::Shape::Circle) extent = glm::vec2(std::max(extent.x, extent.y));
        dim->holes.push_back({cutout, engine::ui::DimLayer::Space::World, center, extent});
        // The hand follows the first mask only. For a centre of (0, 0) and an extent of (2, 2) it
        // sits at (0.7, -0.7).
        if (ref == mask1 && hand) hand->SetWorldPosition(center + glm::vec2(0.35f, -0.35f) * extent);
    }
}

void TipPanelScript::OnPointerClick(engine::input::PointerEvent& e) {
    // Held as references because the action runs after the closing delay, when a hit object may be
    // gone.
    std::vector<engine::Ref<engine::Object>> found;
    for (const auto& hit : engine::input::EventDispatcher::Of(runtime()).AllHits(e.position))
        if (hit.object && hit.object != &object() && hit.object->name() == targetName) found.emplace_back(hit.object);
    engine::Ref<TipPanelScript> self(this);
    // A click that misses the target finds nothing, so the panel stays open.
    for (const auto& ref : found) {
        auto finish = [self, ref, action = clickAction] {
            TipPanelScript* s = self.get();
            if (!s) return;
            // Hidden before the action runs, so an action that shows the next tip is not undone by
            // this line.
            s->object().SetActive(false);
            if (engine::Object* hit = ref.get(); hit && action) action(*hit);
        };
        // Without a dim layer there is nothing to fade, so a plain delay of the same length takes
        // its place.
        if (auto* dim = background.get())
            engine::Tweens::Of(runtime()).Fade(*dim, 0, kCloseSeconds).OnComplete(finish);
        else
            engine::Tweens::Of(runtime()).DelayedCall(kCloseSeconds, finish, lifetime());
    }
}

}  // namespace framework
