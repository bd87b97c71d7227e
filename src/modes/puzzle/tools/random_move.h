#pragma once
// Wandering: once started, the object drifts about inside `moveArea` (a fish in a bowl, a firefly, a
// mouse that must be caught), `moveSpeed` world units a second. Every now and then
// (`minChangeDirDelay` to `maxChangeDirDelay` seconds) it turns, over one to three seconds divided by
// `changingDirSpeed`, towards a new random direction, and it bounces off the area's edges. One that starts
// outside the area is put on its nearest edges at once.
//
//   StartMove  starts wandering (ignored while it wanders);
//   StopMove   stops where it is.
//
// Where it wandered to is not saved; catching it is a tap on an item that saves (a target, a Click item).
//
//   - name: fish
//     SpriteRenderer: {sprite: objects/fish}
//     BoxCollider2D: {size: [0.8, 0.5]}
//     PuzzleGameSingleItem: {defaultUnlocked: true}
//     RandomMove: {moveArea: ../bowl, moveSpeed: 1.5, minChangeDirDelay: 0.5, maxChangeDirDelay: 2}
//   - name: bowl
//     rect: {at: [0, 1], size: [3, 2]}
//
// The random turns come from the runtime's random source, so a seed replays them. The wandering ends with
// the tool. Main thread only.
#include <optional>
#include <utility>

#include <glm/glm.hpp>

#include "engine/core/lifetime.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/ref.h"
#include "engine/scene/schema.h"

namespace engine {
class Routine;
}

namespace modes::TovikToolScripts {

class RandomMove : public engine::Component {
public:
    enum class CollidEdge : int {
        unkown = 0,
        up = 1,
        right = 2,
        down = 3,
        left = 4,
        upLeft = 5,
        upRight = 6,
        downLeft = 7,
        downRight = 8,
    };

    engine::Ref<engine::Object> moveArea;
    float maxChangeDirDelay = 2;
    float minChangeDirDelay = 1;
    float changingDirSpeed = 1;
    float moveSpeed = 1;

    CollidEdge collidState = CollidEdge::unkown;
    glm::vec2 curMoveDir{0, 0}, oldMoveDir{0, 0}, newMoveDir{0, 0};
    bool isChangingDir = false;

    bool moving() const { return move_.alive(); }

    void StartMove();
    void StopMove();

    /// Puts `p` inside `area` (on the edges it crossed) and names the edge or corner it was put on.
    static CollidEdge KeepInside(glm::vec2& p, const engine::Rect& area);
    /// The direction a mover going `dir` takes off an edge or a corner.
    static glm::vec2 Bounce(glm::vec2 dir, CollidEdge edge);

    static void Describe(auto& s) {
        s.Field("moveArea", &RandomMove::moveArea)
            .Field("maxChangeDirDelay", &RandomMove::maxChangeDirDelay)
            .Field("minChangeDirDelay", &RandomMove::minChangeDirDelay)
            .Field("changingDirSpeed", &RandomMove::changingDirSpeed)
            .Field("moveSpeed", &RandomMove::moveSpeed)
            .Action("StartMove", &RandomMove::StartMove)
            .Action("StopMove", &RandomMove::StopMove);
    }

protected:
    void OnCreate() override;
    bool wantsUpdate() const override { return false; }

private:
    engine::Routine Move();
    void Step(float dt);
    void StayInArea();
    glm::vec2 RandomDirection();

    float createChangingDirDelayRemain_ = 0;
    float changingDirTime_ = 1;
    float changingDirTimeRemain_ = 0;
    engine::Handle move_;
};

}  // namespace modes::TovikToolScripts

namespace engine {
template <>
struct EnumNames<modes::TovikToolScripts::RandomMove::CollidEdge> {
    using E = modes::TovikToolScripts::RandomMove::CollidEdge;
    static constexpr std::pair<E, const char*> values[] = {
        {E::unkown, "unkown"},       {E::up, "up"},         {E::right, "right"},     {E::down, "down"},
        {E::left, "left"},           {E::upLeft, "upLeft"}, {E::upRight, "upRight"}, {E::downLeft, "downLeft"},
        {E::downRight, "downRight"},
    };
};
}  // namespace engine
