/*
 * Drives the camera over a big map from messages, touches and hint requests. A start message leads
 * to Intro a frame later, whose zoom sets gameplaying_ when it completes; from then on OnUpdate
 * either follows the fingers or, with none down, eases the view back onto the map.
 * DragEventHandler and CamController meet in the MapStatics slot: the handler raises
 * isInMapDragging, and touches move the camera only while it is set. Corners must run before
 * ScreenToWorldAtStart, which reads the points it stores. MoveCamToTarget holds OnUpdate off
 * through isMovingToTarget_ while its move runs.
 */
#include "modes/finding/cam_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/tween.h"
#include "engine/input/touches.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"
#include "framework/senders/pointer_event_sender.h"
#include "framework/widgets/instance_slot.h"

namespace modes {

using framework::EventMessage;
using framework::EventType;

float MapCoverSize(glm::vec2 map, glm::vec2 view, float size) {
    if (view.x <= 0 || view.y <= 0 || map.x <= 0 || map.y <= 0) return size;
    // The axis that would leave the map first decides. A 16 by 9 view at size 5 over a 40 by 30
    // map is relatively wider, so the size becomes 5 * 40 / 16 = 12.5 and the view 40 by 22.5.
    return size * (view.x / view.y > map.x / map.y ? map.x / view.x : map.y / view.y);
}

glm::vec2 MapBackPoint(glm::vec2 c, glm::vec2 map, glm::vec2 view, bool& clamped) {
    // Half the free room on each axis. Map 20 and view 12 leave 4, so a centre at 6 goes back to
    // 4; a map smaller than the view leaves 0 and pins that axis to the origin.
    const glm::vec2 half = glm::max((map - view) * 0.5f, glm::vec2(0));
    clamped = false;
    glm::vec2 out = c;
    for (int i = 0; i < 2; ++i)
        if (std::abs(c[i]) > half[i]) {
            out[i] = half[i] * (c[i] < 0 ? -1.f : 1.f);
            clamped = true;
        }
    return out;
}

glm::vec2 MapHintTarget(glm::vec2 target, glm::vec2 map, glm::vec2 view) {
    // With map width 20 and view width 8, a target at 9 would show up to 13, past the edge at 10,
    // so it is pulled to (20 - 8) / 2 = 6.
    for (int i = 0; i < 2; ++i)
        if (std::abs(target[i]) + view[i] / 2 > map[i] / 2)
            target[i] = (target[i] < 0 ? -1.f : 1.f) * std::max(map[i] - view[i], 0.f) / 2;
    return target;
}

namespace {

struct MapStatics {
    engine::Ref<engine::render::Camera> cam;
    bool scaleStatue = false;
    bool isInMapDragging = false;
};

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

}  // namespace

// ---- DragEventHandler

bool& DragEventHandler::isInMapDragging(engine::Runtime& runtime) {
    return runtime.Slot<MapStatics>().isInMapDragging;
}

void DragEventHandler::OnCreate() {
    engine::Runtime& rt = runtime();
    isInMapDragging(rt) = false;
    PictureDrag::Events events;
    // Raised on drag rather than on press, so a tap that stays within the threshold leaves the
    // camera alone.
    events.drag = [&rt](glm::vec2) { isInMapDragging(rt) = true; };
    events.end = [&rt](glm::vec2, engine::Object* pressed) {
        isInMapDragging(rt) = false;
        // As on the normal levels: the pan was ours, the next tap on that object must count.
        ForgetDragOn(pressed);
    };
    events.lift = ForgetDragOn;
    drag_.Watch(rt, object(), std::move(events), lifetime());
}

void DragEventHandler::OnDestroy() {
    // The flag lives in the runtime's slot and outlasts this component, so it has to be lowered
    // here.
    isInMapDragging(runtime()) = false;
}

// ---- CamController

CamController* CamController::Instance(engine::Runtime& runtime) {
    return framework::InstanceSlot<CamController>::Get(runtime);
}

engine::render::Camera* CamController::cam(engine::Runtime& runtime) {
    // The stored camera may be gone by now; the search of the tree is the fallback.
    if (auto* c = runtime.Slot<MapStatics>().cam.get()) return c;
    return runtime.root().GetInChildren<engine::render::Camera>();
}

bool& CamController::scaleStatue(engine::Runtime& runtime) {
    return runtime.Slot<MapStatics>().scaleStatue;
}

void CamController::OnCreate() {
    engine::Runtime& rt = runtime();
    engine::render::Camera* camera = Get<engine::render::Camera>();
    if (!camera) camera = rt.root().GetInChildren<engine::render::Camera>();
    if (!camera) throw engine::UsageError(object().path() + ": CamController finds no camera");
    camera_ = *camera;
    framework::InstanceSlot<CamController>::Set(rt, *this);
    rt.Slot<MapStatics>().cam = *camera;
    scaleStatue(rt) = false;
    // Taken before anything zooms or moves the camera, since Restore returns to these values.
    originOrthograghicSize_ = camera->orthographicSize;
    originPosition_ = camera->object().WorldPosition();

    Receive<EventMessage>()
        .Where([](const EventMessage& m) {
            return m.type == EventType::FGStart && m.FGType == framework::FindingType::BigNormalItem &&
                   !m.passingObject.empty();
        })
        .Subscribe(*this, [this](const EventMessage& m) {
            // Held as a Ref because Intro runs a frame later and the level may be destroyed by
            // then; Intro accepts null.
            engine::Ref<engine::Object> level(m.passingObject.object());
            runtime().scheduler().NextFrame().Subscribe(*this, [this, level] { Intro(level.get()); });
        });
    Receive<EventMessage>()
        .Where([](const EventMessage& m) {
            return m.type == EventType::FGEnd && m.FGType == framework::FindingType::BigNormalItem;
        })
        .Subscribe(*this, [this] {
            gameplaying_ = false;
            Restore();
            isBacking_ = isScaling_ = false;
            curPosi_ = lastPosi_ = {0, 0};
        });
}

void CamController::Restore() {
    engine::render::Camera* camera = camera_.get();
    if (!camera) return;
    engine::Tweens::Of(runtime()).KillTweensOf(camera->object());
    camera->orthographicSize = originOrthograghicSize_;
    camera->object().SetWorldPosition(originPosition_);
}

void CamController::OnDestroy() {
    engine::Runtime& rt = runtime();
    framework::InstanceSlot<CamController>::Drop(rt, *this);
    scaleStatue(rt) = false;
    Restore();
}

void CamController::Corners() {
    engine::Runtime& rt = runtime();
    engine::render::Camera* camera = camera_.get();
    if (!camera) return;
    // Screen y runs downwards, so the bottom left corner, at y = screen height, gives the minimum.
    // Despite the member names, OnUpdate takes both corners afresh each frame.
    dragStartMin_ = camera->ScreenToWorld({0, rt.screen().y}, rt.screen());
    dragStartMax_ = camera->ScreenToWorld({rt.screen().x, 0}, rt.screen());
}

glm::vec2 CamController::MapSize() const {
    engine::render::SpriteRenderer* map = currentMap_.get();
    // A zero size stands for no map: MapCoverSize then leaves the camera size as it is, and
    // OnUpdate starts no zoom.
    if (!map) return {0, 0};
    const engine::Rect r = map->localBounds();
    return r.size * glm::abs(map->object().World().Scale());
}

glm::vec2 CamController::ViewSize() const {
    // Without both markers the whole screen counts as the window.
    if (!LDRect || !RURect) return dragStartMax_ - dragStartMin_;
    return glm::abs(RURect->object().WorldPosition() - LDRect->object().WorldPosition());
}

glm::vec2 CamController::ScreenToWorldAtStart(glm::vec2 s) const {
    engine::Runtime& rt = const_cast<CamController*>(this)->runtime();
    const glm::vec2 size = rt.screen();
    // Flips y, then maps linearly between the corners. On a 1000 by 500 screen with corners (-10,
    // -5) and (10, 5), the point (750, 125) becomes (750, 375) and lands at (5, 2.5).
    const glm::vec2 up{s.x, size.y - s.y};
    return dragStartMin_ + up * (dragStartMax_ - dragStartMin_) / size;
}

void CamController::Intro(engine::Object* level) {
    engine::render::Camera* camera = camera_.get();
    if (!camera) return;
    currentMap_ = level ? level->Get<engine::render::SpriteRenderer>() : nullptr;
    camera->orthographicSize = kMapHintSize;
    // MapCoverSize needs the view and the size to belong together, so the layout and the corners
    // are renewed after the size is set and before ViewSize is read.
    engine::RectTransform::LayoutTree(runtime().root());
    Corners();
    const float target = MapCoverSize(MapSize(), ViewSize(), camera->orthographicSize);
    engine::Ref<engine::render::Camera> ref(camera);
    engine::Tweens::Of(runtime())
        .Float([ref] { return ref ? ref->orthographicSize : 0.f; },
               [ref](float v) {
                   if (ref) ref->orthographicSize = v;
               },
               target, kMapIntroSeconds, lifetime())
        .SetDelay(kMapIntroDelay)
        .SetEase(engine::Ease::OutQuad)
        .OnComplete([this] { gameplaying_ = true; });
}

void CamController::OnUpdate(float dt) {
    if (!gameplaying_ || isMovingToTarget_) return;
    engine::render::Camera* camera = camera_.get();
    if (!camera) return;
    engine::Runtime& rt = runtime();
    Corners();
    const auto& touches = engine::input::Touches::Of(rt);
    const int count = touches.touchCount();
    engine::Object& camObject = camera->object();

    if (count > 0) {
        // Returning here also holds back the easing below, so the camera rests while any finger
        // that is not dragging the map stays down.
        if (count > 2 || !DragEventHandler::isInMapDragging(rt)) return;
        if (count == 1) {
            curPosi_ = touches.GetTouch(0).position;
            // The first frame of a one-finger pan only records where it starts. Coming from a
            // pinch, lastPosi_ is still the midpoint of two fingers, and using it would make the
            // map jump.
            if (lastFrameTouchCount_ != 1) {
                scaleStatue(rt) = false;
                lastPosi_ = curPosi_;
                lastFrameTouchCount_ = 1;
                return;
            }
        } else {
            const glm::vec2 a = touches.GetTouch(0).position, b = touches.GetTouch(1).position;
            const float d = glm::distance(a, b);
            curPosi_ = (a + b) * 0.5f;
            // Likewise for two fingers: the size and finger distance recorded here are what the
            // whole pinch is measured against.
            if (lastFrameTouchCount_ != 2) {
                scaleStatue(rt) = true;
                lastScaleSize_ = camera->orthographicSize;
                handstartScaleSize_ = d;
                lastPosi_ = curPosi_;
                lastFrameTouchCount_ = 2;
                return;
            }
            // Spreading the fingers zooms in: from size 6, a distance growing from 200 to 300
            // gives 6 * 200 / 300 = 4, then clamped. Two touches on one point would divide by
            // zero.
            if (d > 0)
                camera->orthographicSize =
                    std::clamp(lastScaleSize_ * (handstartScaleSize_ / d), minCamSize, maxCamSize);
        }
        // Both points go through the same corners, so the difference is pure finger travel;
        // subtracting it keeps the map under the finger.
        const glm::vec2 moved = ScreenToWorldAtStart(curPosi_) - ScreenToWorldAtStart(lastPosi_);
        camObject.SetWorldPosition(camObject.WorldPosition() - moved);
        lastPosi_ = curPosi_;
        return;
    }

    // The first frame without fingers drops any easing begun before the gesture, so the next frame
    // plans afresh from where the camera was left.
    if (lastFrameTouchCount_ != 0) {
        scaleStatue(rt) = false;
        isBacking_ = isScaling_ = false;
        backToPoint_ = startAutoBackPosi_ = {0, 0};
        autoBackProgress_ = startScaleSize_ = targetScaleSize_ = autoScaleProgress_ = 0;
        lastFrameTouchCount_ = 0;
        return;
    }

    const glm::vec2 map = MapSize(), view = ViewSize();
    // Progress grows by dt * scaleSpeed, so a speed of 2 takes half a second. The closing branch
    // sets the exact target, as the last step evaluated lies short of 1.
    if (isScaling_) {
        if (autoScaleProgress_ < 1) {
            camera->orthographicSize =
                Lerp(startScaleSize_, targetScaleSize_, outRangeBackSpeedCurve.Evaluate(autoScaleProgress_));
            autoScaleProgress_ += dt * scaleSpeed;
        } else {
            camera->orthographicSize = targetScaleSize_;
            isScaling_ = false;
        }
    } else if (map.x > 0 && map.y > 0 && view.y > 0) {
        const bool wider = map.x / map.y < view.x / view.y;
        // Zooms only when the window exceeds the map on the deciding axis, so this always makes
        // the size smaller.
        if ((wider && view.x > map.x) || (!wider && view.y > map.y)) {
            targetScaleSize_ = MapCoverSize(map, view, camera->orthographicSize);
            startScaleSize_ = camera->orthographicSize;
            autoScaleProgress_ = 0;
            isScaling_ = true;
        }
    }

    // The window's centre need not be the camera's. MapBackPoint works on the window, and the
    // offset, measured anew each frame because zooming can change it, turns its answer into a
    // camera position.
    const glm::vec2 centre = mapCenter ? mapCenter->object().WorldPosition() : camObject.WorldPosition();
    const glm::vec2 offset = camObject.WorldPosition() - centre;
    if (isBacking_) {
        if (autoBackProgress_ < 1) {
            const float t = outRangeBackSpeedCurve.Evaluate(autoBackProgress_);
            camObject.SetWorldPosition(startAutoBackPosi_ + (backToPoint_ + offset - startAutoBackPosi_) * t);
            autoBackProgress_ += dt * moveSpeed;
        } else {
            camObject.SetWorldPosition(backToPoint_ + offset);
            isBacking_ = false;
        }
    } else {
        bool clamped = false;
        // Checked again once a move has ended, so if zooming meanwhile made the goal outdated,
        // another move follows.
        backToPoint_ = MapBackPoint(centre, map, view, clamped);
        if (clamped) {
            startAutoBackPosi_ = camObject.WorldPosition();
            autoBackProgress_ = 0;
            isBacking_ = true;
        }
    }
}

void CamController::MoveCamToTarget(glm::vec3 targetPosi) {
    engine::render::Camera* camera = camera_.get();
    if (!camera) return;
    engine::Runtime& rt = runtime();
    isMovingToTarget_ = true;
    // Drops any easing under way, so that it does not resume towards an old goal after the flight.
    isBacking_ = isScaling_ = false;
    const glm::vec2 screen = rt.screen();
    // The window's height in pixels: its world height times pixels per world unit. The lower bound
    // keeps a zero camera size from dividing by zero.
    const float windowPixels = mapCenter ? mapCenter->rect().size.y * mapCenter->object().World().Scale().y *
                                               (screen.y / std::max(2 * camera->orthographicSize, 1e-3f))
                                         : screen.y;
    // The view as it will be at the hint size, not as it is now. A 1000 by 2000 screen with a 1500
    // pixel window gives 5.5 by 8.25 world units.
    const glm::vec2 view{2 * kMapHintSize * screen.x / screen.y, 2 * kMapHintSize * windowPixels / screen.y};
    const glm::vec2 to = MapHintTarget({targetPosi.x, targetPosi.y}, MapSize(), view);
    engine::Tweens& tweens = engine::Tweens::Of(rt);
    engine::Ref<engine::render::Camera> ref(camera);
    tweens.Float([ref] { return ref ? ref->orthographicSize : 0.f; },
                 [ref](float v) {
                     if (ref) ref->orthographicSize = v;
                 },
                 kMapHintSize, kMapHintZoomSeconds, lifetime());
    // The move outlasts the zoom, so OnUpdate takes over again only when the size has settled too.
    tweens.MoveWorld(camera->object(), to, kMapHintMoveSeconds).BindTo(lifetime()).OnComplete([this] {
        isMovingToTarget_ = false;
    });
}

}  // namespace modes
