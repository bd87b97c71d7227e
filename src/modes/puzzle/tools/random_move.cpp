/*
 * Wanders an object about with a routine that calls Step once a frame. StartMove clears the
 * heading state before launching it, and StopMove disposes of its handle. Step first brings the
 * object back into the area, then advances either the current turn or the wait for the next, and
 * moves last. oldMoveDir and newMoveDir are the two ends of a turn and curMoveDir the blend
 * between them; equal ends mean that no turn is under way.
 */
#include "modes/puzzle/tools/random_move.h"

#include <algorithm>
#include <cmath>

#include "engine/routines/routine.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/rect_transform.h"
#include "modes/puzzle/tools/drag_to_rotate.h"
#include "modes/puzzle/tools/pointer_space.h"

namespace modes::TovikToolScripts {

namespace {

/// Seconds a turn takes at changingDirSpeed 1, drawn from this range.
constexpr float kMinTurnSeconds = 1, kMaxTurnSeconds = 3;

// Positive degrees turn counter-clockwise: (1, 0) by 90 becomes (0, 1).
glm::vec2 Turned(glm::vec2 v, float degrees) {
    const float r = glm::radians(degrees);
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

RandomMove::CollidEdge RandomMove::KeepInside(glm::vec2& p, const engine::Rect& area) {
    const glm::vec2 lo = area.min, hi = area.max();
    int x = 0, y = 0;  // -1 left/down, +1 right/up
    // The comparisons are strict, so a point exactly on an edge counts as inside. In an area from
    // (0, 0) to (3, 2), the point (4, -1) is put at (3, 0) with x = 1 and y = -1, which gives
    // downRight.
    if (p.x > hi.x) p.x = hi.x, x = 1;
    if (p.x < lo.x) p.x = lo.x, x = -1;
    if (p.y > hi.y) p.y = hi.y, y = 1;
    if (p.y < lo.y) p.y = lo.y, y = -1;
    if (x == 0 && y == 0) return CollidEdge::unkown;
    if (x == 0) return y > 0 ? CollidEdge::up : CollidEdge::down;
    if (y == 0) return x > 0 ? CollidEdge::right : CollidEdge::left;
    if (y > 0) return x > 0 ? CollidEdge::upRight : CollidEdge::upLeft;
    return x > 0 ? CollidEdge::downRight : CollidEdge::downLeft;
}

glm::vec2 RandomMove::Bounce(glm::vec2 dir, CollidEdge edge) {
    switch (edge) {
        case CollidEdge::up:
        case CollidEdge::down:
            return {dir.x, -dir.y};
        case CollidEdge::right:
        case CollidEdge::left:
            return {-dir.x, dir.y};
        case CollidEdge::unkown:
            return dir;
        default:
            // Corners reverse both axes, sending the mover back the way it came.
            return -dir;
    }
}

void RandomMove::OnCreate() {
    collidState = CollidEdge::unkown;
    isChangingDir = false;
}

void RandomMove::StartMove() {
    if (moving()) return;
    isChangingDir = false;
    // A zero delay makes the first Step begin a turn at once instead of waiting.
    createChangingDirDelayRemain_ = changingDirTime_ = changingDirTimeRemain_ = 0;
    curMoveDir = oldMoveDir = newMoveDir = {0, 0};
    move_ = Start(Move());
}

void RandomMove::StopMove() {
    move_.Dispose();
    move_ = {};
}

glm::vec2 RandomMove::RandomDirection() {
    engine::Random& random = runtime().random();
    for (;;) {
        const glm::vec2 d{random.Range(-1.f, 1.f), random.Range(-1.f, 1.f)};
        // A zero vector has no direction and cannot be normalised, so it is drawn again.
        if (d != glm::vec2(0, 0)) return glm::normalize(d);
    }
}

void RandomMove::StayInArea() {
    const engine::Object* area = moveArea.get();
    const auto rect = area ? LocalArea(*area) : std::nullopt;
    if (!rect) return;
    // The check runs in the area's own units, so a rotated or scaled area still bounds correctly;
    // the result is mapped back below.
    glm::vec2 p = area->World().Inverse().Apply(object().WorldPosition());
    collidState = KeepInside(p, *rect);
    if (collidState == CollidEdge::unkown) return;
    object().SetWorldPosition(area->World().Apply(p));
    const glm::vec2 bounced = Bounce(curMoveDir, collidState);
    if (oldMoveDir == newMoveDir) {
        curMoveDir = oldMoveDir = newMoveDir = bounced;
        return;
    }
    // Mid-turn, the whole turn bounces with the mover.
    const float turn = SignedAngle(curMoveDir, bounced);
    // Turning both ends by the same angle keeps the blend in step with the bounce. A heading of
    // (1, 0) bounced to (-1, 0) turns both by 180 degrees; otherwise the next blend would pull the
    // mover back towards the edge.
    oldMoveDir = Turned(oldMoveDir, turn);
    newMoveDir = Turned(newMoveDir, turn);
}

void RandomMove::Step(float dt) {
    StayInArea();
    engine::Random& random = runtime().random();
    if (isChangingDir) {
        // Counts up despite its name: a drawn time of 2 at changingDirSpeed 2 is over after one
        // second.
        changingDirTimeRemain_ += changingDirSpeed * dt;
        const float t = changingDirTime_ > 0 ? std::clamp(changingDirTimeRemain_ / changingDirTime_, 0.f, 1.f) : 1.f;
        const glm::vec2 mix = oldMoveDir * (1 - t) + newMoveDir * t;
        // Opposite directions cancel out halfway through the turn; the previous heading is then
        // kept.
        if (mix != glm::vec2(0, 0)) curMoveDir = glm::normalize(mix);
        if (changingDirTimeRemain_ >= changingDirTime_) {
            oldMoveDir = newMoveDir;
            isChangingDir = false;
            createChangingDirDelayRemain_ = random.Range(minChangeDirDelay, maxChangeDirDelay);
        }
    } else {
        createChangingDirDelayRemain_ -= dt;
        if (createChangingDirDelayRemain_ <= 0) {
            // Only the first turn after StartMove finds no old direction.
            if (oldMoveDir == glm::vec2(0, 0)) oldMoveDir = RandomDirection();
            newMoveDir = RandomDirection();
            changingDirTime_ = random.Range(kMinTurnSeconds, kMaxTurnSeconds);
            changingDirTimeRemain_ = 0;
            isChangingDir = true;
        }
    }
    // The move comes after the area check, so the object may stand up to one step outside until
    // the next frame.
    object().SetWorldPosition(object().WorldPosition() + curMoveDir * moveSpeed * dt);
}

engine::Routine RandomMove::Move() {
    for (;; co_await engine::NextFrame()) Step(runtime().time().dt);
}

}  // namespace modes::TovikToolScripts
