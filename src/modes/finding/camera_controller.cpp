/*
 * Turns touches and level events into the position and orthographic size of one camera.
 * FindingGameDragHandler writes the finger's world positions into a per-runtime State, and
 * CameraController::Control reads it on each update once the intro tween has switched control on.
 * The free functions hold the arithmetic and keep no state, so Control and MoveTo share the same
 * bounds. OnCreate records the camera's position and size before the intro changes them, and
 * OnDestroy puts them back.
 */
#include "modes/finding/camera_controller.h"

#include <algorithm>

#include "data/settings/game_setting.h"
#include "engine/anim/tween.h"
#include "engine/input/touches.h"
#include "engine/render/camera.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"
#include "framework/senders/pointer_event_sender.h"

namespace modes {

using framework::EventMessage;
using framework::EventType;

float PlayAreaFitSize(glm::vec2 screen) {
    return screen.y / screen.x * kPlayHalfWidth;
}

float RestingCameraSize(glm::vec2 screen) {
    return std::clamp(PlayAreaFitSize(screen), 6.f, 100.f);
}

// Divides the room below and above startY by the fit size. CameraBounds multiplies by the same
// aspect ratio again, so for an unchanged screen the ratio cancels out: at half of startSize the
// room above is half of kPlayHalfHeight - startY.
glm::vec2 VerticalGap(float startY, glm::vec2 screen) {
    const float a = PlayAreaFitSize(screen);
    return {(-kPlayHalfHeight - startY) / a, (kPlayHalfHeight - startY) / a};
}

// With startSize 6 and size 3, d is 0.5 x 3.2 = 1.6, so x runs from -1.6 to 1.6. A size above
// startSize makes d negative and min.x larger than max.x, so callers must accept a reversed box.
ViewBox CameraBounds(float size, float startSize, glm::vec2 gap, float startY, glm::vec2 screen) {
    const float d = (1 - size / startSize) * kPlayHalfWidth;
    const glm::vec2 g = gap * (d * screen.y / screen.x);
    return {{-d, startY + g.x}, {d, startY + g.y}};
}

// Inside the range p lies between a and b and is unchanged. With p = 2, a range of -1.6 to 1.6 and
// rate 0.5, a is 0.2 and b is 1.8, so p becomes 1.8. Ordering a and b keeps std::clamp valid for a
// reversed box; rate 1 is a hard clamp.
float SoftClamp(float p, float lo, float hi, float rate) {
    const float a = p + (lo - p) * rate, b = p + (hi - p) * rate;
    return std::clamp(p, std::min(a, b), std::max(a, b));
}

// Works per call, not per second: from 6.6 with startSize 6 the next size is 6.24. The snap ends
// the approach on the exact limit, which the fraction alone would only come near.
float ZoomSpring(float size, float startSize) {
    if (size > startSize) {
        size += (startSize - size) * kSpringRate;
        return size - startSize < kSpringSnap ? startSize : size;
    }
    const float low = kSpringMin * startSize;
    if (size < low) {
        size += (low - size) * kSpringRate;
        return low - size < kSpringSnap ? low : size;
    }
    return size;
}

float PinchSize(float lastSize, float startDistance, float distance, float startSize) {
    if (distance <= 0) return std::clamp(lastSize, kPinchMin * startSize, kPinchMax * startSize);
    // From size 6 with startSize 6, spreading the fingers from 200 to 300 pixels gives 4;
    // spreading them to 600 gives 2, held at the lower limit of 2.4.
    return std::clamp(lastSize * (startDistance / distance), kPinchMin * startSize, kPinchMax * startSize);
}

namespace {

struct CameraStatics {
    engine::Ref<CameraController> instance;
    engine::Ref<engine::render::Camera> cam;
    bool StartScaling = false;
};

engine::render::Camera* TreeCamera(engine::Runtime& runtime) {
    return runtime.root().GetInChildren<engine::render::Camera>();
}

glm::vec2 WorldAt(engine::Runtime& runtime, glm::vec2 screen) {
    engine::render::Camera* cam = CameraController::cam(runtime);
    return cam ? cam->ScreenToWorld(screen, runtime.screen()) : screen;
}

}  // namespace

// ---- FindingGameDragHandler

FindingGameDragHandler::State& FindingGameDragHandler::Of(engine::Runtime& runtime) {
    return runtime.Slot<State>();
}

void FindingGameDragHandler::OnCreate() {
    engine::Runtime& rt = runtime();
    // The state belongs to the runtime, not to this component, so a drag left over from an earlier
    // surface is cleared here.
    Of(rt) = {};
    PictureDrag::Events events;
    events.press = [&rt](glm::vec2 screen, engine::Object*) {
        State& s = Of(rt);
        s.DragStartPos = WorldAt(rt, screen);
        s.DragCurrentPos = s.DragStartPos;
        // Screen pixels run down from the top; the corners are the world's lower left and upper right.
        s.dragStartMin = WorldAt(rt, {0, rt.screen().y});
        s.dragStartMax = WorldAt(rt, {rt.screen().x, 0});
    };
    events.begin = [&rt](glm::vec2) { Of(rt).IsDragging = true; };
    events.drag = [&rt](glm::vec2 screen) {
        State& s = Of(rt);
        s.DraggingStart = true;
        const glm::vec2 size = rt.screen();
        const glm::vec2 up{screen.x, size.y - screen.y};
        // Maps the pixel through the corners saved at press, because the camera pans during the
        // drag and its current view would feed back into the result. A pixel halfway across and a
        // quarter of the way down lands 0.5 and 0.75 of the way from min to max.
        s.DragCurrentPos = s.dragStartMin + (s.dragStartMax - s.dragStartMin) * up / size;
    };
    events.end = [&rt](glm::vec2, engine::Object* pressed) {
        State& s = Of(rt);
        s.IsDragging = false;
        s.DraggingStart = false;
        // The picture's senders swallow the lift of a drag that ends on them; one that ended elsewhere
        // would swallow the next real tap. The pan was ours, so the mark goes.
        ForgetDragOn(pressed);
    };
    events.lift = ForgetDragOn;
    drag_.Watch(rt, object(), std::move(events), lifetime());
}

// ---- CameraController

engine::render::Camera* CameraController::cam(engine::Runtime& runtime) {
    if (auto* c = runtime.Slot<CameraStatics>().cam.get()) return c;
    return TreeCamera(runtime);
}

bool& CameraController::StartScaling(engine::Runtime& runtime) {
    return runtime.Slot<CameraStatics>().StartScaling;
}

void CameraController::SetCameraPos(engine::Runtime& runtime, float rate, glm::vec2 pos) {
    if (CameraController* c = runtime.Slot<CameraStatics>().instance.get()) c->MoveTo(rate, pos);
}

void CameraController::OnCreate() {
    engine::Runtime& rt = runtime();
    engine::render::Camera* camera = Get<engine::render::Camera>();
    if (!camera) camera = TreeCamera(rt);
    if (!camera) throw engine::UsageError(object().path() + ": CameraController finds no camera");
    camera_ = *camera;
    CameraStatics& statics = rt.Slot<CameraStatics>();
    statics.instance = *this;
    statics.cam = *camera;
    statics.StartScaling = false;

    engine::Object& o = camera->object();
    restPos_ = {o.WorldPosition(), o.local().z};
    restSize_ = camera->orthographicSize;
    startSize = RestingCameraSize(rt.screen());
    gap = VerticalGap(restPos_.y, rt.screen());
    startPos = restPos_;

    Receive<EventMessage>()
        .Where([](const EventMessage& m) {
            return m.type == EventType::FGStart && m.FGType == framework::FindingType::NormalItem;
        })
        .Subscribe(*this, [this](const EventMessage& m) { OnLevelStart(m); });
    Receive<EventMessage>()
        .Where([](const EventMessage& m) {
            return m.type == EventType::FGEnd && m.FGType == framework::FindingType::NormalItem;
        })
        .Subscribe(*this, [this](const EventMessage& m) { OnLevelEnd(m); });
}

void CameraController::OnLevelStart(const EventMessage& m) {
    engine::render::Camera* camera = camera_.get();
    if (!camera) return;
    // Also clears controlling, so Control stays off while the intro tween drives the size.
    level_ = {};
    level_.lastPos = camera->object().WorldPosition();
    level_.targetName = m.senderName;
    camera->orthographicSize = kIntroFromSize;
    engine::Ref<engine::render::Camera> ref(camera);
    engine::Tweens::Of(runtime())
        .Float([ref] { return ref ? ref->orthographicSize : 0.f; },
               [ref](float v) {
                   if (ref) ref->orthographicSize = v;
               },
               kIntroToSize, kIntroSeconds, lifetime())
        .SetDelay(kIntroDelay)
        .SetEase(engine::Ease::OutQuart)
        .OnComplete([this] {
            // Control takes over from the size the tween reached; lastSize is set so that a pinch
            // already under way has a base to scale from.
            level_.controlling = true;
            level_.lastSize = camera_ ? camera_->orthographicSize : kIntroToSize;
        });
}

void CameraController::OnLevelEnd(const EventMessage& m) {
    if (m.senderName != level_.targetName) return;
    level_.controlling = false;
    level_.targetName.clear();
    engine::render::Camera* camera = camera_.get();
    if (!camera) return;
    camera->object().SetWorldPosition({startPos.x, startPos.y});
    if (camera->orthographicSize != kIntroFromSize) camera->orthographicSize = startSize;
}

void CameraController::OnUpdate(float) {
    if (level_.controlling) Control();
}

void CameraController::Control() {
    engine::Runtime& rt = runtime();
    engine::render::Camera* camera = camera_.get();
    if (!camera) return;
    const auto& touches = engine::input::Touches::Of(rt);
    FindingGameDragHandler::State& drag = FindingGameDragHandler::Of(rt);
    bool& scaling = StartScaling(rt);

    if (touches.touchCount() >= 2) {
        // A second finger ends the pan, which resumes only after a new begin event, even if one
        // finger stays down.
        drag.IsDragging = false;
        if (!level_.isScaling) {
            level_.isScaling = true;
            level_.startDis = glm::distance(touches.GetTouch(0).position, touches.GetTouch(1).position);
        }
        // A pinch takes hold only once a drag has really moved; two resting fingers leave the zoom
        // to the spring.
        if (!scaling && drag.DraggingStart) scaling = true;
    } else {
        level_.isScaling = false;
        // Cleared only when no finger is left, so the finger remaining after a pinch does not pan.
        if (touches.touchCount() == 0) scaling = false;
    }

    if (level_.isScaling && scaling) {
        const float d = glm::distance(touches.GetTouch(0).position, touches.GetTouch(1).position);
        camera->orthographicSize = PinchSize(level_.lastSize, level_.startDis, d, startSize);
        // Returns before lastSize is written, so each pinch frame scales from the size at the
        // start instead of compounding. The spring and the bounds wait until the pinch ends.
        return;
    }

    engine::Object& o = camera->object();
    glm::vec2 p = o.WorldPosition();
    // The camera moves against the finger: a drag 1 unit to the right puts it 1 unit left of
    // lastPos, which stays fixed during the pan.
    if (drag.IsDragging && !scaling)
        p = level_.lastPos + (drag.DragStartPos - drag.DragCurrentPos);
    else
        level_.lastPos = p;

    // Must come before CameraBounds, which depends on this frame's size.
    camera->orthographicSize = ZoomSpring(camera->orthographicSize, startSize);

    const float rate = data::GameSetting::Main(rt) ? data::GameSetting::Main(rt)->CameraLerpSpeed : 1.f;
    const ViewBox box = CameraBounds(camera->orthographicSize, startSize, gap, startPos.y, rt.screen());
    const glm::vec2 next{SoftClamp(p.x, box.min.x, box.max.x, rate), SoftClamp(p.y, box.min.y, box.max.y, rate)};
    o.SetWorldPosition(next);
    level_.lastSize = camera->orthographicSize;
}

void CameraController::MoveTo(float rate, glm::vec2 pos) {
    engine::render::Camera* camera = camera_.get();
    if (!camera) return;
    engine::Runtime& rt = runtime();
    const float size = startSize * rate;
    // The bounds are those of the size to be reached, not the current one. With startSize 6 and
    // rate 0.5, x runs from -1.6 to 1.6, so a target at 2.5 stops at 1.6; rate 1 leaves only (0,
    // startPos.y).
    const ViewBox box = CameraBounds(size, startSize, gap, startPos.y, rt.screen());
    const glm::vec2 to{std::clamp(pos.x, std::min(box.min.x, box.max.x), std::max(box.min.x, box.max.x)),
                       std::clamp(pos.y, std::min(box.min.y, box.max.y), std::max(box.min.y, box.max.y))};
    engine::Tweens& tweens = engine::Tweens::Of(rt);
    tweens.MoveWorld(camera->object(), to, kSetPosSeconds).BindTo(lifetime());
    engine::Ref<engine::render::Camera> ref(camera);
    tweens.Float([ref] { return ref ? ref->orthographicSize : 0.f; },
                 [ref](float v) {
                     if (ref) ref->orthographicSize = v;
                 },
                 size, kSetPosSeconds, lifetime());
}

void CameraController::OnDestroy() {
    engine::Runtime& rt = runtime();
    CameraStatics& statics = rt.Slot<CameraStatics>();
    // A newer controller may have taken the slot; its entries must then stay.
    if (statics.instance.get() == this) {
        statics.instance.Reset();
        statics.StartScaling = false;
    }
    // The camera is shared with the screens that come next: they find it as this level found it.
    if (engine::render::Camera* camera = camera_.get()) {
        // A hint's move still running would overwrite the position set next.
        engine::Tweens::Of(rt).KillTweensOf(camera->object());
        camera->object().SetWorldPosition({restPos_.x, restPos_.y});
        camera->orthographicSize = restSize_;
    }
}

}  // namespace modes
