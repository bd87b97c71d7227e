/*
 * Turns the finger's pull into movement along a line of points, tracked as one number,
 * currentNode_. OnCreate sets that number and adds the press and release handlers: a press starts
 * Move, which steps the number through FollowWay each frame, and a release ends Move and may start
 * Back. Both routines write currentNode_ and the handle's position. Both also read the points
 * afresh each frame, so the path follows points that move.
 */
#include "modes/puzzle/tools/drag_in_way.h"

#include <algorithm>
#include <cmath>

#include "engine/routines/routine.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/rect_transform.h"
#include "modes/puzzle/tools/event_trigger_listener.h"
#include "modes/puzzle/tools/pointer_space.h"

namespace modes::TovikToolScripts {

namespace {

/// A node counts as the start this close to 0, and as away from the end when more than this short of it.
constexpr float kAtStart = 0.001f;
// Compared with the point count, not the last index: with 3 points the end is node 1.999, which is
// 1.001 short and so counts as arrived.
constexpr float kShortOfEnd = 1.002f;

struct OnSegment {
    std::size_t index;
    float fraction;
};

// The index stops at the last segment, so with 3 points node 2 gives index 1, fraction 1. A node
// below 0 keeps index 0 and a negative fraction, which OnWay clamps.
OnSegment Split(std::size_t points, float node) {
    const float last = static_cast<float>(points) - 2;
    const float index = std::clamp(std::floor(node), 0.f, std::max(last, 0.f));
    return {static_cast<std::size_t>(index), node - index};
}

glm::vec2 OnWay(const std::vector<glm::vec2>& way, OnSegment at) {
    const float f = std::clamp(at.fraction, 0.f, 1.f);
    return way[at.index] + (way[at.index + 1] - way[at.index]) * f;
}

bool IsOver(const engine::Object* hit, const engine::Object& tool) {
    return hit && (hit == &tool || hit->IsDescendantOf(tool));
}

}  // namespace

glm::vec2 WayPosition(const std::vector<glm::vec2>& way, float node) {
    if (way.empty()) return {0, 0};
    if (way.size() == 1) return way[0];
    return OnWay(way, Split(way.size(), node));
}

// The step is scaled by the cosine between pull and segment: at speed 3 and dt 0.02, a finger 2
// units away straight along adds 0.06, and at 60 degrees 0.03. Speed counts segments, so a longer
// one is crossed faster in world units. A zero-length segment or pull has no direction and leaves
// the node as it is.
float FollowWay(const std::vector<glm::vec2>& way, float node, glm::vec2 pointer, glm::vec2 handle, float speed,
                float dt) {
    if (way.size() < 2) return node;
    const OnSegment at = Split(way.size(), node);
    const glm::vec2 segment = way[at.index + 1] - way[at.index];
    const glm::vec2 pull = pointer - handle;
    const float distance = glm::length(pull);
    if (glm::length(segment) == 0 || distance == 0) return node;
    const float along = glm::dot(glm::normalize(segment), pull / distance);
    return static_cast<float>(at.index) + at.fraction + along * std::min(distance, 1.f) * speed * dt;
}

std::vector<glm::vec2> DragInWay::Way() const {
    std::vector<glm::vec2> way;
    for (const auto& p : wayPoint)
        if (const engine::Object* o = p.get()) way.push_back(o->WorldPosition());
    return way;
}

void DragInWay::OnCreate() {
    isAtEndEventCalled_ = false;
    const std::size_t points = wayPoint.size();
    // With 3 points, 0.5 gives node 1, while 1 gives 1.999, the same value Move stores on arrival.
    // The handle itself is not moved here.
    currentNode_ = StartPoint == 1 ? WayEnd(points) : StartPoint * (static_cast<float>(points) - 1);
    engine::Object* h = handle.get();
    if (!h) return;
    auto& listener = EventTriggerListener::Get(*h);
    listener.onDown.Add(
        [this](engine::input::PointerEvent& e) {
            if (!IsOver(e.hit, object())) return;
            StartDrag.Invoke();
            isAtEndEventCalled_ = false;
            move_.Dispose();
            move_ = Start(Move());
            if (isAutoBack) back_.Dispose();
        },
        lifetime());
    listener.onUp.Add(
        [this](engine::input::PointerEvent&) {
            EndDrag.Invoke();
            // Move ends before Back can start, so the two never pull the handle against each
            // other.
            move_.Dispose();
            isAtEndEventCalled_ = false;
            const float shortOfEnd = static_cast<float>(wayPoint.size()) - currentNode_;
            if (isAutoBack && (shortOfEnd > kShortOfEnd || AutoBackWhenArriveEndPoint)) StartAutoBack();
        },
        lifetime());
}

void DragInWay::OnDisable() {
    move_.Dispose();
    back_.Dispose();
}

void DragInWay::StartAutoBack() {
    back_.Dispose();
    back_ = Start(Back());
}

engine::Routine DragInWay::Move() {
    if (currentNode_ <= kAtStart) AtStartPoint.Invoke();
    for (;; co_await engine::NextFrame()) {
        engine::Object* h = handle.get();
        const std::vector<glm::vec2> way = Way();
        // In this loop, continue still awaits the next frame, so the drag waits here until the
        // handle and two points exist.
        if (!h || way.size() < 2) continue;
        const OnSegment at = Split(way.size(), currentNode_);
        const glm::vec2 pointer = ScreenToWorld(*h, PointerPosition(runtime()));
        currentNode_ = FollowWay(way, currentNode_, pointer, h->WorldPosition(), handleSpeed, runtime().time().dt);
        // Drawn on the segment the frame began in: a step from 0.98 to 1.04 shows the handle at
        // point 1, and the next frame goes on from there in segment 1.
        h->SetWorldPosition(OnWay(way, {at.index, currentNode_ - static_cast<float>(at.index)}));
        OnMoving.Invoke();
        const float end = WayEnd(way.size());
        if (currentNode_ < 0) {
            currentNode_ = 0;
        } else if (currentNode_ >= static_cast<float>(way.size()) - 1) {
            currentNode_ = end;
            // Holds back repeats while successive frames push past the last point; a frame that
            // ends between the path's ends clears it.
            if (!isAtEndEventCalled_) {
                isAtEndEventCalled_ = true;
                AtEndPoint.Invoke();
            }
            if (isMissHandleWhenArriveEndPoint) {
                isAtEndEventCalled_ = false;
                co_return;
            }
        } else {
            isAtEndEventCalled_ = false;
        }
    }
}

engine::Routine DragInWay::Back() {
    OnStartBack.Invoke();
    for (; currentNode_ > 0; co_await engine::NextFrame()) {
        engine::Object* h = handle.get();
        const std::vector<glm::vec2> way = Way();
        if (!h || way.size() < 2) co_return;
        const OnSegment at = Split(way.size(), currentNode_);
        // May drop below 0: the handle then stands at this segment's start and the next frame
        // continues in the one before.
        const float fraction = at.fraction - autoBackSpeed * runtime().time().dt;
        h->SetWorldPosition(OnWay(way, {at.index, fraction}));
        currentNode_ = static_cast<float>(at.index) + fraction;
        if (currentNode_ <= 0) {
            currentNode_ = 0;
            OnEndBack.Invoke();
        }
    }
}

}  // namespace modes::TovikToolScripts
